#include "game/windows/rewards/reward_window.h"

#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_manager.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/sp_corner_data.h"
#include "game/state/user_data.h"
#include "game/windows/store/service_list.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// The store's own finds, as against what somebody hands over.
bool IsOwnFind(const SubForm& window) {
    return window.type_ == TYPE_GET_OBJ || window.type_ == TYPE_GET_OBJ_TOGATHER;
}

void GrantMachine(int id, bool withOneInStock) {
    const Ref<GameData> game = GameData::GetGame(id);
    if (withOneInStock) game->AddNum(1);
    AddPopupMessage(PUPID_GET_GAME, Concat("<pic=pic_icon_genre", game->icon_, ">\t", game->name_));
}

void GrantItem(const SubForm& window) {
    ItemData& item = *AppData::GetInstance().itemData_[window.getObjValue_];
    const String iconAndName = Concat("<pic=pic_tresureIcon", item.icon_, ">\t", item.name_);
    if (RewardWindow::IsSeveralItems(window)) {
        item.AddItem(window.getObjValue2_);
        AddPopupMessage(PUPID_GET_ITEM2, Concat(iconAndName, '\t', window.getObjValue2_));
    } else {
        item.AddItem();
        AddPopupMessage(PUPID_GET_ITEM, iconAndName);
    }
}

void GrantPoints(int currency, int amount, int popup, const char* name) {
    UserData::GetInstance().Add_researchPoint(currency, amount);
    AddPopupMessage(popup, Concat(LT(name), '\t', amount));
}

void GrantCorner(SpCornerData& corner) {
    corner.ChangeState(SpCornerData::STATE_FINDED);
    AppData::GetInstance().Push(MakeRef<SubForm>(TYPE_INFO_SPCORNER_CONFIRM, corner.id_));
}

void GrantMoveTool() {
    UserData::GetInstance().OnEventFlg(EVENTFLG_MOVETENANT | EVENTFLG_MOVETENANT_NEW);
    AddPopupMessage(PUPID_ABLE_MOVETENANT, LT(ITEMGETTYPE_NAME[ITEMGETTYPE_GAMEMACHINEMOVE]));
}

// What is not listed is only announced; whoever opened the window grants it.
void Grant(const SubForm& window) {
    AppData& app = AppData::GetInstance();
    const int value = window.getObjValue_;
    switch (window.getObjType_) {
        case ITEMGETTYPE_MONEY: app.AddMoney(value, RECORD_ID_ELSE); break;
        case ITEMGETTYPE_GAMEMACHINE: GrantMachine(value, !IsOwnFind(window)); break;
        case ITEMGETTYPE_ITEM:
        case ITEMGETTYPE_ITEM_MULTI: GrantItem(window); break;
        case ITEMGETTYPE_HEART:
            GrantPoints(RESEARCHPOINT_HEART, value, PUPID_GET_HEART, RESEARCHPOINT_NAME[RESEARCHPOINT_HEART]);
            break;
        case ITEMGETTYPE_TICKET:
            GrantPoints(RESEARCHPOINT_TICKET, value, PUPID_GET_TICKET, ITEMGETTYPE_NAME[ITEMGETTYPE_TICKET]);
            break;
        case ITEMGETTYPE_ACTIVITY: GrantService(*app.activityData_[value]); break;
        case ITEMGETTYPE_CLERK:
            if (IsOwnFind(window)) app.guestData_[value]->ChangeState(GuestData::STATE_FINDED);
            break;
        case ITEMGETTYPE_SPCORNER:
            if (IsOwnFind(window)) GrantCorner(*app.spCornerData_[value]);
            break;
        case ITEMGETTYPE_GAMEMACHINEMOVE:
            if (!IsOwnFind(window)) GrantMoveTool();
            break;
        default: break;
    }
}

}  // namespace

bool RewardWindow::IsSeveralItems(const SubForm& window) {
    return window.getObjType_ == ITEMGETTYPE_ITEM_MULTI ||
           (window.getObjType_ == ITEMGETTYPE_ITEM && window.type_ == TYPE_GET_OBJ_FROM_AWARD_MANY);
}

// The tap that closes the window grants what it tells of: its "Prize money: 2,000G" stands while the top bar still
// shows the money before it, which moves once the window has gone. Points so granted are told once more by the news
// line that the grant queues ("Hearts +20" after a guest's present of them), booked once. The window's rule, kept.
// So is its pace: the first press shows the whole text and the next grants and closes, however soon it comes. A
// quick second click on a hired clerk's welcome, which comes up over the applicants at their question's Yes, closes it
// at once, as that rule sets; it is not held as a talk over a window is, nor kept for later.
bool RewardWindow::Update(SubForm& window) {
    if (UpdateAnnouncement(window, RESSOUND_SND_SE_YOROKOBI_SMALL)) {
        Grant(window);
        window.Pop();
    }
    return true;
}

void Grant_shownRewardsForTheLastSave() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; --i) {
        const Ref<SubForm> window = SubForm::From(forms.GetForm(i));
        if (!window) continue;
        if (window->HasBehaviour<RewardWindow>()) {
            Grant(*window);
        } else if (window->HasBehaviour<SilentRewardWindow>()) {
            SilentRewardWindow::Grant(*window);
        } else {
            continue;
        }
        window->Pop();
    }
}

void SilentRewardWindow::Grant(const SubForm& window) {
    switch (window.getObjType_) {
        case ITEMGETTYPE_MONEY:
        case ITEMGETTYPE_ITEM: game::Grant(window); break;
        case ITEMGETTYPE_GAMEMACHINE: GrantMachine(window.getObjValue_, false); break;
        case ITEMGETTYPE_POPULAR: UserData::GetInstance().Add_storePopularCommon(window.getObjValue_); break;
        default: break;
    }
}

bool SilentRewardWindow::Update(SubForm& window) {
    Grant(window);
    window.Pop();
    return true;
}

}  // namespace brix::game
