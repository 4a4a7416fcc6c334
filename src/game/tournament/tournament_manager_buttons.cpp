// How the user steers a fight: the three buttons, the charge that they build up, and the shouts that go with them.
#include "framework/graphics/canvas.h"
#include "game/app/clamp.h"
#include "game/data/act_data.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"

namespace brix::game {
namespace {

using Scene = TournamentManager;

// PARAMFUKIDASHI_STR: the cries that go with commands, and a row of cheering and panic.
constexpr int kCryRow = 0, kPanicRow = 1;
// CryOf answers places in this table, so its order must match the PARAMFUKIDASHIID values.
constexpr Table kCries = {"えい", "やぁ", "とぅ!", "おりゃ", "あわわ"};
constexpr Table kPanic = {"がんばれ!", "それ!",   "動け!",     "動いて!",   "えい!",    "あれ!?", "まずい!",
                          "しまった!", "わー!",   "まいった!", "やられる!", "ヒィッ!!", "体が…",  "指が…",
                          "うわっ!",   "待って!", "タンマ!",   "ちょっと!", "危ない!",  "困った", "早く!!"};

// The place of a key is its button's offset from TOUCHID_BUTTON00, and the order also decides
// which key wins when several are held.
constexpr Table kButtonKeys = {Canvas::KEY_LEFT, Canvas::KEY_SELECT, Canvas::KEY_RIGHT};
constexpr int kChargeHoldFrames = 10;
constexpr int kChargeAuraFrames = 30;

// The default takes in the third attack, the jump attack and whatever else a button may bring up.
int CryOf(int actId) {
    switch (actId) {
        case ACT_ATTACK1: return Scene::PARAMFUKIDASHIID_00_ATK1;
        case ACT_ATTACK2: return Scene::PARAMFUKIDASHIID_01_ATK2;
        case ACT_ATTACK_SPCIAL: return Scene::PARAMFUKIDASHIID_03_ATKSP;
        case ACT_GUARD: return Scene::PARAMFUKIDASHIID_04_GUARD;
        default: return Scene::PARAMFUKIDASHIID_02_ATK3;
    }
}

}  // namespace

// A click on a button arrives as its touch value together with the select key.
void TournamentManager::UpdateButtons() {
    isOnKeyPad_ = {};
    for (int button = 0; button < kButtonKeys.Length(); ++button) {
        if (!Canvas::GetInstance().CheckKeyState(kButtonKeys[button])) continue;
        // A touch that is already set keeps its value and the key merely triggers it. With no
        // touch, the key stands in for its own button: the select key, at place 1, gives
        // TOUCHID_BUTTON00 + 1.
        if (buttonTouchIndex == 0) {
            buttonTouchIndex = TOUCHID_BUTTON00 + button;
            isOnKeyPad_[button] = true;
        }
        // The touch may lie outside the three buttons. Its offset later indexes the charge table,
        // so other values must stop here.
        const bool isButton = buttonTouchIndex >= TOUCHID_BUTTON00 && buttonTouchIndex <= TOUCHID_BUTTON02;
        if (isButton && state_ == STATE_FIGHT) Proc_touchButton(buttonTouchIndex);
        break;
    }
    // Clearing the touch makes it count for one update only.
    old_buttonTouchIndex = buttonTouchIndex;
    buttonTouchIndex = 0;
}

void TournamentManager::Proc_touchButton(int touchId) {
    // The charge moves even if the command is then refused, so this comes before the early
    // returns.
    Add_userChargePoint(touchId - TOUCHID_BUTTON00);
    // Guarding lasts while its button is held, which the fighter sees to.
    if (touchId == TOUCHID_BUTTON02) return;

    TournamentPlayer& fighter = *Get_user_tournamentPlayer();
    // A command still waiting is not overwritten by a later press.
    if (fighter.HasAssistInput()) return;
    const Ref<ActData> act = fighter.GetAssistActionData(touchId);
    if (!act) return;

    fighter.SetAssistInput(act->actId_);
    fighter.assist_[TournamentPlayer::ASSISTIDX_INPUT_TOUCHID] =
        act->actId_ == ACT_JAMP_ATTACK ? TOUCHID_BUTTON00 : touchId;
    SetPlayerFukidashi(kCryRow, CryOf(act->actId_));
}

void TournamentManager::SetPlayerFukidashi(int row, int line) {
    // Panic waits until no line is showing, while a cry replaces whatever is there.
    if (row == kPanicRow && paramI_[PARAMI_FUKIDASHI_ID] != TournamentPlayer::kNone) return;
    paramI_[PARAMI_FUKIDASHI_ID] = row;
    paramI_[PARAMI_FUKIDASHI_INDEX] = line;
    paramI_[PARAMI_FUKIDASHI_CNT] = 0;
}

const char* TournamentManager::GetPlayerFukidashi() const {
    switch (paramI_[PARAMI_FUKIDASHI_ID]) {
        case kCryRow: return kCries[paramI_[PARAMI_FUKIDASHI_INDEX]];
        case kPanicRow: return kPanic[paramI_[PARAMI_FUKIDASHI_INDEX]];
        default: return nullptr;
    }
}

void TournamentManager::Add_userChargePoint(int button) {
    int& point = paramI_[PARAMI_USER_CHARGE_POINT];
    const int add = USERCHARGEPOINT_ADDDATA[button];
    // A press against the sign of the present charge counts double: at -10, an add of 4 becomes 8
    // and leaves -2, within the limits.
    point = Clamp(point + (add * point < 0 ? 2 * add : add), USERCHARGEPOINT_MIN, USERCHARGEPOINT_MAX);
    paramI_[PARAMI_USER_CHARGE_CNT] = 0;
    paramI_[PARAMI_USER_CHARGE_WAIT] = kChargeHoldFrames;
    // Only the upper limit lights the aura, and each further press there starts its time again.
    if (point == USERCHARGEPOINT_MAX) paramI_[PARAMI_USER_CHARGE_AURACNT] = kChargeAuraFrames;
}

// After a press the charge holds for 10 updates, then moves one point towards zero on every second
// one, first on the twelfth.
void TournamentManager::Update_userChargePoint() {
    if (Is_userChargeAura()) --paramI_[PARAMI_USER_CHARGE_AURACNT];
    if (paramI_[PARAMI_USER_CHARGE_WAIT] > 0) {
        --paramI_[PARAMI_USER_CHARGE_WAIT];
    } else if (paramI_[PARAMI_USER_CHARGE_CNT]++ % 2 == 1) {
        int& point = paramI_[PARAMI_USER_CHARGE_POINT];
        // The clamp yields the sign of the charge, so zero stays at zero.
        point -= Clamp(point, -1, 1);
    }
}

}  // namespace brix::game
