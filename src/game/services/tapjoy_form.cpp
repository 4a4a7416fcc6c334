/*
 * Puts at most one form of each type on the stack and takes it off again at its first update.
 * AcquireBalance checks the balance before the push and Init reads it again when the form opens;
 * nothing here lowers it.
 */
#include "game/services/tapjoy_form.h"

#include "framework/io/storage.h"
#include "framework/media/resource_manager.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/services/tapjoy.h"

namespace brix::game {

void TapjoyForm::ShowOfferwall() {
    if (!MyConfig::DEBUG_NOTUSE_TAPJOY) PushOnce(TYPE_OFFERWALL);
}

bool TapjoyForm::AcquireBalance() {
    return MyTapjoy::GetInstance().GetBalance() > 0 && PushOnce(TYPE_GET_TAP_JOY);
}

bool TapjoyForm::PushOnce(Type type) {
    FormManager& forms = FormManager::GetInstance();
    // Only a form of the same type blocks the push, so the offer wall and the hand-out can be open
    // together.
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        const Ref<TapjoyForm> open = forms.GetForm(i).As<TapjoyForm>();
        if (open && open->type_ == type) return false;
    }
    return forms.Push(MakeRef<TapjoyForm>(type));
}

TapjoyForm::TapjoyForm(Type type) : MyFormBase(FORMID_TAPJOY), type_(type) {}

bool TapjoyForm::Init() {
    MyFormBase::Init();
    MyTapjoy& offerWall = MyTapjoy::GetInstance();
    if (type_ == TYPE_OFFERWALL) {
        offerWall.ShowOffers();
    } else if ((balance_ = offerWall.GetBalance()) < 1) {
        return Pop();
    } else if (const Bytes package = Storage::Read(Storage::MEDIA_RESOURCE, false, "billing.dat")) {
        resBilling_ = MakeRef<ResourceManager>();
        resBilling_->Load(package);
    }
    return true;
}

bool TapjoyForm::Update() {
    Pop();
    return true;
}

bool TapjoyForm::Finish() {
    MyFormBase::Finish();
    if (resBilling_) resBilling_->Dispose();
    return true;
}

}  // namespace brix::game
