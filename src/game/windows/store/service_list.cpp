#include "game/windows/store/service_list.h"

#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/popup_ids.h"
#include "game/data/activity_data.h"
#include "game/data/guest_data.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

Ref<ActivityData> FindByEffect(const auto& services, int effect) {
    for (const Ref<ActivityData>& service : services) {
        if (service->effect_[ActivityData::EFFECTIDX_ROOT] == effect) return service;
    }
    return nullptr;
}

void OfferExtension(Vector<Ref<ActivityData>>& list) {
    const AppData& app = AppData::GetInstance();
    const UserData& store = UserData::GetInstance();
    const Ref<ActivityData> extension = FindByEffect(app.activityData_, ActivityData::EFFECTROOT_EXTENSION);
    if (!extension) return;
    if (!list.Contains(extension) && store.extendNum_ < store.extendAbleNum_) {
        extension->ChangeState(ActivityData::STATE_FINDED);
        extension->ChangeActState(ActivityData::ACTSTATE_YET);
        list.Add(extension);
    }
    if (store.extendNum_ >= app.extendData_.Length()) list.RemoveElement(extension);
}

}  // namespace

// A finished service leaves the list for good, as the rule of the list has it: only hiring comes back, four weeks
// after it ends, the extension while the store may still grow, and the seasonal ones with their season. So the
// flyers, once handed out, are not offered again.
void Set_activityList(Vector<Ref<ActivityData>>& list) {
    for (const Ref<ActivityData>& service : AppData::GetInstance().activityData_) {
        if (service->Check(ActivityData::FLAG_TESTDISP) && service->state_ == ActivityData::STATE_FINDED &&
            service->paramI_[ActivityData::PARAMI_ACTSTATE] != ActivityData::ACTSTATE_FINISH) {
            list.Add(service);
        }
    }
    if (GuestData::GetEmployClerkNum() == 0)
        list.RemoveElement(FindByEffect(list, ActivityData::EFFECTROOT_CLERKRECRUIT));
    OfferExtension(list);
}

void GrantService(ActivityData& service) {
    service.ChangeState(ActivityData::STATE_FINDED);
    AddPopupMessage(PUPID_GET_ACTIVITY,
                    Concat("<pic=pic_icon_activity", service.Get_iconIndex(), ">\t", service.name_));
}

}  // namespace brix::game
