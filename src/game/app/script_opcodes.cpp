// What each line of an event script does.
#include <climits>

#include "framework/app/config.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/lib.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/app/window_kind.h"
#include "game/data/activity_data.h"
#include "game/data/event_data.h"
#include "game/data/guest_data.h"
#include "game/data/hsc_data.h"
#include "game/screens/game_form.h"
#include "game/sim/camera.h"
#include "game/sim/human.h"
#include "game/state/user_data.h"
#include "game/windows/menus/menu_id.h"
#include "game/windows/store/service_list.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

using E = EventData;

// An argument from INT_MIN on stands for one of the caller's numbers.
constexpr int ARGUMENT_REFERENCES = 100;
// The event message that is too long for the usual text size.
constexpr int SMALL_TEXT_MESSAGE = 6;

// The lines that open a reward window. Their first argument is its value, if they have one.
struct Reward {
    enum Details {
        NO_VALUE = 1 << 0,
        WITH_ROW = 1 << 1,    // the window also gets the row that the value names
        WITH_COUNT = 1 << 2,  // the second argument
        FROM_GUEST = 1 << 3,  // the second argument is the giver's row
    };

    int opcode;
    int window;
    int kind;
    int details = 0;
};

constexpr Reward REWARDS[] = {
    {E::SCR_GET_GAMEDATA, TYPE_GET_OBJ, ITEMGETTYPE_GAMEMACHINE},
    {E::SCR_GET_ITEM, TYPE_GET_OBJ, ITEMGETTYPE_ITEM},
    {E::SCR_GET_POPULAR_WIN, TYPE_GET_OBJ_WIN, ITEMGETTYPE_POPULAR},
    {E::SCR_GAMEDEVELKIT, TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_GAMEDEVELKIT, Reward::NO_VALUE},
    {E::SCR_MOVETENANT, TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_GAMEMACHINEMOVE, Reward::NO_VALUE},
    {E::SCR_HSC_MONEY, TYPE_GET_OBJ_FROM_HSC, ITEMGETTYPE_MONEY},
    {E::SCR_HSC_GAME, TYPE_GET_OBJ_FROM_HSC, ITEMGETTYPE_GAMEMACHINE},
    {E::SCR_HSC_ITEM, TYPE_GET_OBJ_FROM_HSC, ITEMGETTYPE_ITEM},
    {E::SCR_GUEST_GF_HEART, TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_HEART, Reward::FROM_GUEST},
    {E::SCR_GUEST_GF_TICKET, TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_TICKET, Reward::FROM_GUEST},
    {E::SCR_GUEST_GF_DEVEL, TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_DEVEL, Reward::FROM_GUEST},
    {E::SCR_GUEST_GF_ACTIVITY, TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_ACTIVITY, Reward::FROM_GUEST},
    {E::SCR_GUEST_GF_GAME, TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_GAMEMACHINE, Reward::FROM_GUEST | Reward::WITH_ROW},
    {E::SCR_GUEST_GF_MONEY, TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_MONEY, Reward::FROM_GUEST},
    {E::SCR_GUEST_GF_ITEM, TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_ITEM, Reward::FROM_GUEST | Reward::WITH_ROW},
    {E::SCR_ASSO_GAME, TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_GAMEMACHINE, Reward::WITH_ROW},
    {E::SCR_ASSO_ITEM_MANY, TYPE_GET_OBJ_FROM_AWARD_MANY, ITEMGETTYPE_ITEM, Reward::WITH_COUNT},
    {E::SCR_PRIZE_GAME, TYPE_GET_OBJ, ITEMGETTYPE_GAMEMACHINE, Reward::WITH_ROW},
    {E::SCR_PRIZE_SPCORNER, TYPE_GET_OBJ, ITEMGETTYPE_SPCORNER, Reward::WITH_ROW},
    {E::SCR_PRIZE_ACTIVITY, TYPE_GET_OBJ, ITEMGETTYPE_ACTIVITY, Reward::WITH_ROW},
    {E::SCR_PRIZE_ITEM_MANY, TYPE_GET_OBJ, ITEMGETTYPE_ITEM_MULTI, Reward::WITH_COUNT},
    {E::SCR_PRIZE_HEART, TYPE_GET_OBJ, ITEMGETTYPE_HEART},
    {E::SCR_PRIZE_TICKET, TYPE_GET_OBJ, ITEMGETTYPE_TICKET},
    {E::SCR_PRIZE_MONEY, TYPE_GET_OBJ, ITEMGETTYPE_MONEY},
};

struct MenuUnlock {
    static constexpr int UNANNOUNCED = -1;

    int flags;
    int menu;
};

// By the argument of SCR_MENUOPEN.
constexpr Table<MenuUnlock, 6> MENU_UNLOCKS = {{
    {EVENTFLG_MENU_ASSOCIATION | EVENTFLG_MENU_ASSOCIATION_NEW, MENU_ACTION_RANKUP},
    {EVENTFLG_MENU_HIGHSCORE | EVENTFLG_MENU_HIGHSCORE_NEW, MENU_GAMEMACHINE_HIGHSCORE},
    {EVENTFLG_MENU_RIVAL | EVENTFLG_MENU_RIVAL_NEW, MENU_RIVAL_TOURNAMENT},
    {EVENTFLG_MENU_GAMEROOM | EVENTFLG_MENU_GAMEROOM_NEW, MENU_ACTION_GAMEEVENT},
    {EVENTFLG_MENU_DEVELOP | EVENTFLG_MENU_DEVELOP_NEW, MenuUnlock::UNANNOUNCED},
    {EVENTFLG_MENU_SHOP | EVENTFLG_MENU_SHOP_NEW, MENU_ACTION_SHOP},
}};

void ExplainBadReference(int index, const Array<int>& argi) {
    if (!argi) {
        Lib::ShowDialog("スクリプトの実行に失敗しました。整数引数への参照が null です。");
    } else if (index >= argi.Length()) {
        Lib::ShowDialog(StringUtil::Replace("スクリプトの実行に失敗しました。整数引数への参照番号が範囲外です。<0>/<1>",
                                            Concat(index, '\t', argi.Length())));
    }
}

ScriptLine ResolveArguments(const ScriptLine& line, const Array<int>& argi) {
    ScriptLine resolved = line.Clone();
    for (int i = 1; i < resolved.Length(); ++i) {
        if (resolved[i] >= INT_MIN + ARGUMENT_REFERENCES) continue;
        const int index = resolved[i] - INT_MIN;
        if (Config::DEBUG) ExplainBadReference(index, argi);
        resolved[i] = argi[index];
    }
    return resolved;
}

void Follow(const Ref<Human>& human) {
    Camera::GetInstance().subPlayer_ = human;
    Camera::GetInstance().ChangeState(Camera::STATE_CHASE);
    GameForm::GetInstance().ChangeState(GameForm::STATE_CHASE_CHARA);
}

// One line, with its arguments resolved.
class Command {
public:
    Command(AppData& app, const ScriptLine& line, const String& args, const Array<int>& argi)
        : app_(app), line_(ResolveArguments(line, argi)), args_(args), argi_(argi) {}

    Ref<SubForm> Run() const {
        switch (Opcode()) {
            case E::SCR_EVENT: return app_.ExecEvent(Arg(1), args_, argi_);
            default: break;
        }
        Ref<SubForm> window = MakeWindow();
        if (window) app_.Push(window);
        Apply();
        return window;
    }

private:
    int Opcode() const { return line_[0]; }
    int Arg(int number) const { return line_[number]; }

    // The window that is the line's result, or null.
    Ref<SubForm> MakeWindow() const {
        switch (Opcode()) {
            case E::SCR_NEWS: return AnnounceNews();
            case E::SCR_TALK: return SubForm::MakeTalkForm(Arg(1), Text());
            case E::SCR_TALK_CHARA: return SubForm::MakeTalkForm(AppData::talks_[Arg(1)], args_, Arg(2), Arg(3), -1);
            case E::SCR_EVTMSG: return SubForm::MakeEvent(app_.eventMsgs_[Arg(1)], Text());
            case E::SCR_WAIT: return SubForm::MakeWait(Arg(1));
            case E::SCR_RIVAL_APPEAR: return MakeRivalAppearance();
            case E::SCR_RANKUP: return MakeConfirmation(TYPE_AS_RANKUP_TOWN_AUTO);
            case E::SCR_ASSO_PRESENT:
                return MakeReward(TYPE_GET_OBJ_FROM_AWARD, Arg(1), Arg(2), line_.Length() > 3 ? Arg(3) : 0);
            case E::SCR_GET_EXTEND: return MakeReward(TYPE_GET_OBJ_CHARA4, ITEMGETTYPE_ACTIVITY, Arg(1));
            case E::SCR_SHOP_OPEN: return MakeRef<SubForm>(TYPE_SHOPPING_TOP, 1);
            case E::SCR_STOREPOPULAR_LOCKOFF: return MakeRef<SubForm>(TYPE_TP_LOCKOFF);
            case E::SCR_BOOM: return MakeRef<SubForm>(TYPE_START_BOOM);
            default: break;
        }
        for (const Reward& reward : REWARDS) {
            if (reward.opcode == Opcode()) return MakeReward(reward);
        }
        return nullptr;
    }

    // Whatever else the line does. Opcodes that appear in neither list have no effect.
    void Apply() const {
        switch (Opcode()) {
            case E::SCR_MONEY: return ChangeMoney(Arg(1));
            case E::SCR_EVTMSG: AppData::smallFlag |= Arg(1) == SMALL_TEXT_MESSAGE; return;
            case E::SCR_FLAG_ON: app_.save_->ints[SAVEI_FLAG] |= Arg(1); return;
            case E::SCR_FLAG_OFF: app_.save_->ints[SAVEI_FLAG] &= ~Arg(1); return;
            case E::SCR_GET_ACTIVITY: return GrantService(*app_.activityData_[Arg(1)]);
            case E::SCR_MENUOPEN: return UnlockMenu(Arg(1));
            case E::SCR_HSC_HSC: return app_.hscData_[Arg(1)]->ChangeState(HscData::STATE_FINDED);
            case E::SCR_GET_EXTEND: ++UserData::GetInstance().extendAbleNum_; return;
            case E::SCR_CAMERACHASE_AURACHARA: return FollowAuras();
            case E::SCR_GUEST_APPEAR_POPULARGAME: CheckIndex(Arg(2), app_.gameData_.Length()); [[fallthrough]];
            case E::SCR_GUEST_APPEAR_STOREPOPULAR: return IntroduceGuest(app_.guestData_[Arg(1)]);
            case E::SCR_GUEST_FORCUS: return FocusOnGuest(Arg(1));
            case E::SCR_PLAY_BGMMAIN: return app_.PlayBgmMain();
            case E::SCR_CREATE_CONTINUEDATA: return CreateContinueData();
            case E::SCR_EVENT_REVIEW: app_.Push(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN_RANKMAX)); return;
            default: return;
        }
    }

    // The caller's text, unless the line cites texts of the event table.
    String Text() const {
        constexpr int FIRST_TEXT_ID = 2;
        if (line_.Length() <= FIRST_TEXT_ID) return args_;
        StringBuilder text;
        for (int i = FIRST_TEXT_ID; i < line_.Length(); ++i) {
            text.Append(i > FIRST_TEXT_ID ? "\t" : "").Append(StringUtil::Replace(E::stringTable_[Arg(i)], args_));
        }
        return text.ToString();
    }

    // The announcement goes first, so that it shows above the sheet. Its text breaks the line after the paper's name,
    // before the particle in Japanese: the break is the text's own, as in every other announcement of the paper.
    Ref<SubForm> AnnounceNews() const {
        app_.Push(SubForm::MakeDialog(Language::LT("<0>\nが発行されました", newsName)));
        return SubForm::MakeNews(Arg(1), args_);
    }

    static Ref<SubForm> MakeConfirmation(int type) {
        auto window = MakeRef<SubForm>(type);
        window->isConfirm_ = true;
        return window;
    }

    Ref<SubForm> MakeRivalAppearance() const {
        auto window = MakeRef<SubForm>(TYPE_WORLDMAP_RIVALAPPEAR);
        window->rivalData_ = app_.rivalData_[Arg(1)];
        return window;
    }

    static Ref<SubForm> MakeReward(int type, int kind, int value, int value2 = 0) {
        auto window = MakeRef<SubForm>(type);
        window->getObjType_ = kind;
        window->getObjValue_ = value;
        window->getObjValue2_ = value2;
        return window;
    }

    Ref<SubForm> MakeReward(const Reward& reward) const {
        const int value = reward.details & Reward::NO_VALUE ? 0 : Arg(1);
        const int value2 = reward.details & (Reward::WITH_COUNT | Reward::FROM_GUEST) ? Arg(2) : 0;
        Ref<SubForm> window = MakeReward(reward.window, reward.kind, value, value2);
        if (reward.details & Reward::FROM_GUEST) window->guestData_ = app_.guestData_[value2];
        if (reward.details & Reward::WITH_ROW) {
            if (reward.kind == ITEMGETTYPE_GAMEMACHINE) window->gameData_ = app_.gameData_[value];
            if (reward.kind == ITEMGETTYPE_ITEM) window->itemData_ = app_.itemData_[value];
            if (reward.kind == ITEMGETTYPE_SPCORNER) window->spCornerData_ = app_.spCornerData_[value];
            if (reward.kind == ITEMGETTYPE_ACTIVITY) window->activityData_ = app_.activityData_[value];
        }
        return window;
    }

    void ChangeMoney(int amount) const {
        if (amount < 0) {
            app_.SubMoney(-amount, RECORD_ID_ELSE);
            return;
        }
        app_.AddMoney(amount, RECORD_ID_ELSE);
        AddPopupMessage(PUPID_GET_MONEY, Language::LT("<0>円", CommaSeparate(amount)));
    }

    static void UnlockMenu(int index) {
        if (index < 0 || index >= MENU_UNLOCKS.Length()) return;
        const MenuUnlock& unlock = MENU_UNLOCKS[index];
        UserData::GetInstance().OnEventFlg(unlock.flags);
        if (unlock.menu != MenuUnlock::UNANNOUNCED) AddPopupMessage(PUPID_ADD_MENU, MENU_STR[unlock.menu]);
    }

    void FollowAuras() const {
        for (const Ref<Human>& human : app_.humans_) {
            if (human->IsAura()) Follow(human);
        }
    }

    void FocusOnGuest(int focus) const {
        UserData::GetInstance().paramI_[PARAMI_GUEST_FORCUS_ID] = focus;
        if (focus != 1) return;
        for (const Ref<Human>& human : app_.humans_) {
            if (human->Is_charaType_guest() && human->Is_inStore()) return Follow(human);
        }
    }

    void IntroduceGuest(const Ref<GuestData>& guest) const {
        app_.ExecuteScript(guest->execsScript_appear, args_);
        for (const auto& window : {MakeRef<SubForm>(TYPE_GETGUEST_POPULAR_BUILD), MakeConfirmation(TYPE_CHARA_INFO)}) {
            window->guestData_ = guest;
            app_.Push(window);
        }
    }

    void CreateContinueData() const {
        UserData::GetInstance().SetContinueGameData();
        AddPopupMessage(PUPID_CREATE_CONTINUEDATA, "");
        app_.SaveSystem();
    }

    AppData& app_;
    ScriptLine line_;
    const String& args_;
    const Array<int>& argi_;
};

}  // namespace

Ref<SubForm> AppData::ExecuteScript(const ScriptLine& line, const String& args, const Array<int>& argi) {
    return line.IsNullOrEmpty() ? nullptr : Command(*this, line, args, argi).Run();
}

}  // namespace brix::game
