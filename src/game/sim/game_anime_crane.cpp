// The crane's play. Its outcome is drawn at the start; the arm and the prize then act it out.
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/store.h"
#include "game/sim/game_anime.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "ids/common.h"
#include "ids/gameAnime.h"

namespace brix::game {
namespace {

using GameUtil::Random;
using GameUtil::RateConvert;

// The values index UFORESULT_DATA, so the two must keep the same order and length.
enum CraneResult {
    UFORESULT_BATU_PX,           // aims beside the prize
    UFORESULT_BATU_SLIP,         // fails to grip
    UFORESULT_BATU_SLIP_UP,      // loses it on the way up
    UFORESULT_BATU_GOAL_LITTLE,  // loses it short of the chute
    UFORESULT_GET_HIT_HOLE,      // drops it on the chute's edge
    UFORESULT_GET,
};

struct CraneOutcome {
    const char* name;
    // It counts only against rows with the same `wins`, as DrawResult sets the others to 0.
    int weight;  // among the misses, or among the wins
    // Decides whether the prize follows the claw once it has closed. How near the arm stands to
    // the prize plays no part.
    bool catches;
    bool wins;
};
// The four misses weigh the same, 10 each. Of the wins, the plain one weighs 8 against 2 for the
// one that hits the chute's edge.
constexpr Table<CraneOutcome, 6> UFORESULT_DATA = {{
    {"落としのx_miss", 10, false, false},
    {"つかめない", 10, false, false},
    {"up中に落ちる", 10, true, false},
    {"穴の手前で落ちる", 10, true, false},
    {"GET!_hit", 2, true, true},
    {"GET!", 8, true, true},
}};

// Update_ufo steps to the next state by adding 1, so the order here is the order of the play. A
// new state needs its entry at the same place in UFO_STATE_TIME, and the scene is drawn only from
// UFO_STATE1 to UFO_STATE13_END.
enum CraneState {
    UFO_STATE0_NOTDISP,
    UFO_STATE0_NOTDISP2,
    UFO_STATE1,
    UFO_STATE2_ARM_R,
    UFO_STATE3,
    UFO_STATE35_ARM_OPEN,
    UFO_STATE4_ARM_D,
    UFO_STATE5,
    UFO_STATE6_ARM_CATCH,
    UFO_STATE7,
    UFO_STATE8_ARM_U,
    UFO_STATE9,
    UFO_STATE10_ARM_L,
    UFO_STATE11,
    UFO_STATE12_ARM_OPEN,
    UFO_STATE13_END,
    UFO_STATE14_GETPRIZE_F,
    UFO_STATE15_GETPRIZE,
};

// The order matters: Draw_ufo shows the prize's icon for the phases before UFOPRIZEPHASE_GET.
enum PrizePhase {
    UFOPRIZEPHASE_BTM,
    UFOPRIZEPHASE_CATCH,
    UFOPRIZEPHASE_FALL,
    UFOPRIZEPHASE_GET,
    UFOPRIZEPHASE_NOTDISP
};

// When the claw starts and stops moving, and when the state ends.
constexpr Table UFOBASE_OPEN = {3, 18, 21};
constexpr Table UFOBASE_CLOSE = {3, 18, 21};
// Opens from 3 to 18, stays open until 30, closes until 45 and ends at 48.
constexpr Table UFOBASE_OPEN_CLOSE = {3, 18, 30, 45, 48};
// The claw's frame when fully open; frame 0 is closed.
constexpr int kOpenClaw = 3;

// The state lasts until the arm has reached its goal.
constexpr int kTravel = -1;
// Indexed by CraneState. The last entry is 0 because GivePrizeEffect puts in the length of the
// effect it shows; a prize that shows none lets that state end on its next update.
constexpr Table UFO_STATE_TIME = {0,
                                  34,
                                  24,
                                  kTravel,
                                  8,
                                  UFOBASE_OPEN[2],
                                  kTravel,
                                  8,
                                  UFOBASE_CLOSE[2],
                                  14,
                                  kTravel,
                                  8,
                                  kTravel,
                                  8,
                                  UFOBASE_OPEN_CLOSE[4],
                                  24,
                                  GameAnime::UFO_GET_GLADJUMP_ANIME[1],
                                  0};

// Arm and prize are placed in a box from 0 to 10000 on both axes, with y growing upwards from the
// floor; InScene turns this into pixels.
constexpr int kBoxSize = 10000;
constexpr int kHomeX = 2800;
// The arm's height when its claw is at the floor. A carried prize hangs this far below the arm, so
// at the moment of the grip its own y is 0.
constexpr int kGripY = 6000;
// Box units per update: the way down from 10000 to kGripY takes 20 updates.
constexpr int kArmSpeed = 200;
// No prize is left over from the last play, so the next one gets a random slot.
constexpr int kAnySlot = -1;
// Ascending, which SlotAtOrLeftOf relies on when it searches from the right.
constexpr Table UFOPRIZE_POS = {6000, 6200, 6400, 6600, 6800, 7000, 7200, 7400, 7600, 7800, 8000};
// The chute's edge, and where a prize lands that hits it.
constexpr Table UFOPRIZE_HITHOLE_PX = {4000, 3000};

// Each entry belongs to the frame at the same index of EF_GET_F, so both tables need the same
// length.
constexpr Table EF_GET_ANIME = {4, 8, 12, 16, 20, 24, 28};
constexpr Table EF_GET_F = {0, 1, 2, 1, 2, 1, 2};

// Picks a row among the wins or among the misses. Rows of the other kind get weight 0, so the
// result agrees with `success`, and Is_ufoPrizeWon can later read the outcome from the row alone.
int DrawResult(bool success) {
    Table<int, UFORESULT_DATA.Length()> weights{};
    for (int i = 0; i < weights.Length(); ++i)
        weights[i] = UFORESULT_DATA[i].wins == success ? UFORESULT_DATA[i].weight : 0;
    return GameUtil::GetAryRateIndex2(weights);
}

// The grip gives way with a chance that grows along the way, and at its end for certain.
bool GripFails(int position, int from, int to) {
    // The sign of the way tells the direction: going up, the end is reached at `to` or above;
    // going left, at `to` or below.
    if (from < to ? position >= to : position <= to) return true;
    // The rate runs from 1 to 10 and is tested again on each update. At `from`, the rolls 0 and 1
    // fail, which is 2 in 100; close to `to` it is about 1 in 10.
    return RateConvert(position, from, to, 1, 10) >= Random(100);
}

// For 6500 this gives slot 2, at 6400. A prize that fell left of the first slot, say at 5200, goes
// to slot 0.
int SlotAtOrLeftOf(int x) {
    int slot = UFOPRIZE_POS.Length() - 1;
    while (slot > 0 && UFOPRIZE_POS[slot] > x) --slot;
    return slot;
}

void JumpForJoy(Human& winner) {
    {
        // The commands go in at index 0, ahead of what the person's script still holds. The inner
        // block ends this before the speech bubble is registered.
        const ScopedValue atFront(winner.insertScriptIndex_, 0);
        winner.AddCommandChangeSeb(Human::SEB_H_GLAD);
        winner.AddCommandSetJAMPGLADVY();
        winner.AddCommandWait(GameAnime::UFO_GET_GLADJUMP_TIME);
        winner.AddCommandChangeSeb(Human::SEB_H_WALK);
    }
    winner.Regist_charaFukidashi(Human::CF_ID_CREAN_GET);
}

// These two answer how long the gain shows.
int ShowGain(Human& winner, int iconMode, int iconIndex, int amount) {
    // Over the winner's head: the person's effects are placed relative to the person.
    winner.AddEffectVStop(EFID_GETVALUE_ICON_HUMAN, 0, 0, 0, iconMode, iconIndex, amount, RESCOM_SEB_NUMBER05);
    // The caller stores this as the state's end time, so the play waits until the effect is over.
    return EFFECT_DATA[EFID_GETVALUE_ICON_HUMAN].end;
}

// The bar runs from the old value to the new one, so the old value is read before AddFireParam
// changes it.
int StokeFire(Human& winner, int amount) {
    const int fireMax = GuestData::PARAM_VALUE_MAX2[GuestData::PARAM_FIRE];
    if (MyConfig::DEBUG_CREAN_GETBONUS_AURAMAX) amount = fireMax;
    const int fire = winner.GetParam(GuestData::PARAM_FIRE);
    winner.AddEffectAnime(EFID_DISP_FIREBAR, winner.screen_pos_.X, winner.screen_pos_.Y, 0, fire,
                          Clamp(fire + amount, 0, fireMax));
    // Only a positive amount reaches the person's fire, while the bar above is shown for any
    // amount.
    if (amount > 0) winner.AddFireParam(amount);
    return Human::FIREBAR_ANIME[Human::FIREBAR_ANIME.Length() - 1];
}

// Gives the frame of the claw's animation, from 0 (closed) to kOpenClaw. While opening in
// UFO_STATE35_ARM_OPEN, count 3 gives 0 and count 18 gives 3. The claw then stays open on the way
// down, and from the grip until the chute it falls under the default, closed.
int ClawFrame(int state, int count) {
    const auto opening = [&](int from, int to) { return RateConvert(count, from, to, 0, kOpenClaw); };
    const auto closing = [&](int from, int to) { return RateConvert(count, from, to, kOpenClaw, 0); };
    switch (state) {
        case UFO_STATE35_ARM_OPEN: return opening(UFOBASE_OPEN[0], UFOBASE_OPEN[1]);
        case UFO_STATE4_ARM_D:
        case UFO_STATE5: return kOpenClaw;
        case UFO_STATE6_ARM_CATCH: return closing(UFOBASE_CLOSE[0], UFOBASE_CLOSE[1]);
        case UFO_STATE12_ARM_OPEN:
            // Up to count 30 the opening formula applies, which has reached the open frame at 18;
            // after that the claw closes again.
            return count < UFOBASE_OPEN_CLOSE[2] ? opening(UFOBASE_OPEN_CLOSE[0], UFOBASE_OPEN_CLOSE[1])
                                                 : closing(UFOBASE_OPEN_CLOSE[2], UFOBASE_OPEN_CLOSE[3]);
        default: return 0;
    }
}

// The scene's size in pixels, which is also the area that Draw_ufo clips to.
constexpr int kSceneWidth = 34;
constexpr int kSceneHeight = 23;
// Where a won prize's "GET!" burst stands in the scene.
constexpr Point kPrizeBurstInScene(10, 16);

// A falling prize goes below the floor.
Point InScene(int x, int y) {
    // The y axis is turned over: (5000, 0) becomes (16, 22) and (5000, 10000) becomes (16, 0). The
    // last argument lets a negative y go on past the bottom row, so a prize in the chute keeps
    // sinking out of view.
    return {RateConvert(x, 0, kBoxSize, 0, kSceneWidth - 2), RateConvert(y, 0, kBoxSize, kSceneHeight - 1, 0, false)};
}

void DrawRope(Graphics& g, const Ref<Image>& sheet, int x, int y, int length) {
    // In the arm's picture: the rope's top and a piece of it.
    constexpr Table<Table<int, 4>, 2> ARM_POST_DATA = {{{60, 0, 4, 1}, {60, 1, 4, 13}}};
    const auto& [u, v, width, height] = ARM_POST_DATA[1].elements;
    // Repeats the 13-pixel piece and cuts the last one: a length of 20 is drawn as 13 and 7. With
    // the arm at the top the length is 0 and nothing is drawn.
    for (int drawn = 0; drawn < length; drawn += height)
        g.DrawImage(sheet, x, y + drawn, u, v, width, Min(length - drawn, height));
}

}  // namespace

// Answers from the drawn result, so it is already true while the arm is still on its way. Whether
// the prize has really come down the chute is told by UFOPRIZEPHASE_GET.
bool GameAnime::Is_ufoPrizeWon() const {
    return UFORESULT_DATA[ufo_[UFO_UFORESULT]].wins;
}

void GameAnime::Init_ufo() {
    ufo_[UFO_PRIZEINDEX_LAST] = kAnySlot;
}

void GameAnime::Start_ufo() {
    // The play keeps the item it began with: the icon, the stock and the collection go by
    // playUfoItem_, even if ufoItem_ changes meanwhile.
    gameMachine_.playUfoItem_ = gameMachine_.ufoItem_;
    // Entering this state runs DecideUfoPlay, which sets up the box and draws the result.
    ChangeUfoState(UFO_STATE0_NOTDISP2);
    TakePayment();
}

// Advances the play by one step and returns true only on the step that finishes it.
bool GameAnime::Update_ufo() {
    const int state = game_[COMMON_GAME_STATE];
    if (state == UFO_STATE0_NOTDISP || state == COMMONGAMESTATE_FINISH) return false;
    ++game_[COMMON_GAME_STATECNT];
    ++ufo_[UFO_PRIZE_STATECNT];
    // Runs before the arm moves, so a carried prize takes the arm's place from the step before. It
    // also has to see each count, since the grip and the drop test for an exact one.
    UpdatePrize();
    const bool isStateOver =
        UFO_STATE_TIME[state] == kTravel ? UpdateArm() : game_[COMMON_GAME_STATECNT] >= ufo_[UFO_ENDTIME];
    if (!isStateOver) return false;
    // A miss ends after the arm has let go and come to rest; a win goes on through the two prize
    // states.
    if (state == (Is_ufoPrizeWon() ? UFO_STATE15_GETPRIZE : UFO_STATE13_END)) {
        FinishUfo();
        return true;
    }
    ChangeUfoState(state + 1);
    return false;
}

void GameAnime::FinishUfo() {
    SetCommonResult(Is_ufoPrizeWon() ? RESULT_WIN : RESULT_LOSE);
    Finish();
    const Ref<Human> player = gameMachine_.GetTopHuman();
    // Without a player, or after a miss, the result is still recorded, but no collection changes.
    if (!player || !Is_ufoPrizeWon()) return;
    const Array<bool>& collection = player->Get_guestData()->ufoGetItem_;
    const int prize = gameMachine_.playUfoItem_;
    // The collection may be shorter than the item's index, so the index is checked first.
    if (prize >= 0 && prize < collection.Length()) collection[prize] = true;
}

void GameAnime::ChangeUfoState(int state) {
    ChangeCommonGameState(state);
    // Must come before the switch: GivePrizeEffect overwrites the end time for
    // UFO_STATE15_GETPRIZE.
    ufo_[UFO_ENDTIME] = UFO_STATE_TIME[state];
    const Ref<Human> player = gameMachine_.GetTopHuman();
    switch (state) {
        case UFO_STATE0_NOTDISP2: DecideUfoPlay(); break;
        // Each move changes one axis and passes the arm's present place for the other, so the goal
        // lies straight ahead.
        case UFO_STATE2_ARM_R: MoveArmTo(PickUfoAim(), ufo_[UFO_PY], kArmSpeed, 0); break;
        case UFO_STATE4_ARM_D: MoveArmTo(ufo_[UFO_PX], kGripY, 0, -kArmSpeed); break;
        case UFO_STATE8_ARM_U: MoveArmTo(ufo_[UFO_PX], kBoxSize, 0, kArmSpeed); break;
        case UFO_STATE10_ARM_L: MoveArmTo(kHomeX, ufo_[UFO_PY], -kArmSpeed, 0); break;
        case UFO_STATE13_END:
            // A lost prize stays in the box: the next play starts with it in the slot at or left
            // of where it came to rest. After a win the next slot is random.
            ufo_[UFO_PRIZEINDEX_LAST] = Is_ufoPrizeWon() ? kAnySlot : SlotAtOrLeftOf(ufo_[UFO_PRIZE_PX]);
            break;
        case UFO_STATE14_GETPRIZE_F:
            if (player) JumpForJoy(*player);
            break;
        case UFO_STATE15_GETPRIZE:
            if (player) GivePrizeEffect(player);
            break;
        default: break;
    }
}

// Puts the arm at the top over its home, lays out the prize and settles the outcome. The later
// states only act out UFO_UFORESULT, so nothing after this changes whether the player wins.
void GameAnime::DecideUfoPlay() {
    ufo_[UFO_PX] = kHomeX;
    ufo_[UFO_PY] = kBoxSize;
    MoveArmTo(0, 0, 0, 0);
    const int lastSlot = ufo_[UFO_PRIZEINDEX_LAST];
    ufo_[UFO_PRIZEINDEX] = lastSlot == kAnySlot ? Random(UFOPRIZE_POS.Length()) : lastSlot;
    ufo_[UFO_PRIZE_PX] = UFOPRIZE_POS[ufo_[UFO_PRIZEINDEX]];
    ufo_[UFO_PRIZE_PY] = 0;
    ChangePrizeState(UFOPRIZEPHASE_BTM);

    const int clearRate = gameMachine_.Get_gameClearRate(gameMachine_.GetTopHuman());
    // With a clear rate of 30, the rolls 0 to 29 win.
    const bool success = Random(100) < clearRate || MyConfig::DEBUG_CREAN_MUST_GET;
    ufo_[UFO_UFORESULT] = DrawResult(success);
    ++gameMachine_.calP_[GameMachine::CALP_CRANE_USERNUM];
    if (success) ++gameMachine_.calP_[GameMachine::CALP_CRANE_GETNUM];
    gameMachine_.Add_repute(success ? GameData::ADDREPUTE::GAMECLEAR : GameData::ADDREPUTE::GAMEOVER);
}

// Gives the x the arm travels to: the prize's own slot, or, for UFORESULT_BATU_PX, one 1 or 2
// slots away.
int GameAnime::PickUfoAim() const {
    constexpr int kNearMissRate = 70;
    constexpr int kWobble = 200;
    const int prizeSlot = ufo_[UFO_PRIZEINDEX];
    int slot = prizeSlot;
    if (ufo_[UFO_UFORESULT] == UFORESULT_BATU_PX) {
        const int distance = Random(100) < kNearMissRate ? 1 : 2;
        const int side = Random(2) == 0 ? -1 : 1;
        slot = Clamp(prizeSlot + side * distance, 0, UFOPRIZE_POS.Length() - 1);
        // At the box's ends the clamp can lead back to the prize's slot, and the arm then goes one
        // slot the other way. For a prize in slot 0 with side -1, the clamp gives 0 and this gives
        // 1.
        if (slot == prizeSlot) slot -= side;
    }
    // Strays by -200 to 199, at most one slot's distance. A prize that is caught jumps to the
    // arm's x, which is less than a pixel in the scene.
    return UFOPRIZE_POS[slot] + Random(2 * kWobble) - kWobble;
}

// The speed has to point towards the goal. If it is zero or points away, UpdateArm puts the arm on
// the goal at its next step.
void GameAnime::MoveArmTo(int x, int y, int vx, int vy) {
    ufo_[UFO_GOALPX] = x;
    ufo_[UFO_GOALPY] = y;
    ufo_[UFO_VX] = vx;
    ufo_[UFO_VY] = vy;
}

// True once it stands on its goal.
bool GameAnime::UpdateArm() {
    ufo_[UFO_PX] += ufo_[UFO_VX];
    ufo_[UFO_PY] += ufo_[UFO_VY];
    const Point toGoal(ufo_[UFO_GOALPX] - ufo_[UFO_PX], ufo_[UFO_GOALPY] - ufo_[UFO_PY]);
    // The product is positive while the goal lies ahead, and zero or negative once it is reached
    // or passed. From 2800 to 6450 at 200 a step, the 19th step gives 6600, and the arm is set
    // back to 6450.
    if (toGoal.Dot({ufo_[UFO_VX], ufo_[UFO_VY]}) > 0) return false;
    ufo_[UFO_PX] = ufo_[UFO_GOALPX];
    ufo_[UFO_PY] = ufo_[UFO_GOALPY];
    return true;
}

// Asked only while the prize hangs in the claw. Each result that lets go early has its own state
// and place; the plain win waits for the claw to open over the chute.
bool GameAnime::DoesPrizeDrop() const {
    const int state = game_[COMMON_GAME_STATE];
    const int x = ufo_[UFO_PX];
    switch (ufo_[UFO_UFORESULT]) {
        // Certain from 9200 on, so the prize is lost before the arm reaches the top at 10000.
        case UFORESULT_BATU_SLIP_UP: return state == UFO_STATE8_ARM_U && GripFails(ufo_[UFO_PY], 8000, 9200);
        case UFORESULT_BATU_GOAL_LITTLE:
            // Starts 100 left of the prize's first slot and is certain at 5000, well before the
            // chute's edge at 4000.
            return state == UFO_STATE10_ARM_L && GripFails(x, UFOPRIZE_POS[ufo_[UFO_PRIZEINDEX]] - 100, 5000);
        case UFORESULT_GET_HIT_HOLE: return state == UFO_STATE10_ARM_L && x <= UFOPRIZE_HITHOLE_PX[0];
        // Count 8, five steps after the claw has begun to open.
        default: return state == UFO_STATE12_ARM_OPEN && game_[COMMON_GAME_STATECNT] == UFOBASE_OPEN_CLOSE[0] + 5;
    }
}

void GameAnime::UpdatePrize() {
    constexpr int kChuteBottom = -5000;
    // A reference, so the tests further down see a phase set in this same call: a prize just
    // caught is moved to the claw at once, and one just dropped starts to fall.
    const int& phase = ufo_[UFO_PRIZE_PHASE];
    const bool clawCloses =
        game_[COMMON_GAME_STATE] == UFO_STATE6_ARM_CATCH && game_[COMMON_GAME_STATECNT] == UFOBASE_CLOSE[1];
    if (clawCloses && UFORESULT_DATA[ufo_[UFO_UFORESULT]].catches) {
        ChangePrizeState(UFOPRIZEPHASE_CATCH);
    } else if (phase == UFOPRIZEPHASE_CATCH && DoesPrizeDrop()) {
        ChangePrizeState(UFOPRIZEPHASE_FALL);
    }

    int& x = ufo_[UFO_PRIZE_PX];
    int& y = ufo_[UFO_PRIZE_PY];
    if (phase == UFOPRIZEPHASE_CATCH) {
        x = ufo_[UFO_PX];
        y = ufo_[UFO_PY] - kGripY;
    }
    if (phase != UFOPRIZEPHASE_FALL) return;
    // The fall gathers speed, from 10 units in its first step to 800 after ten.
    y += RateConvert(ufo_[UFO_PRIZE_STATECNT], 0, 10, -10, -800);
    if (y >= 0) return;
    // A lost prize stops on the floor and can be picked as the next play's leftover.
    if (!Is_ufoPrizeWon()) {
        y = 0;
        return ChangePrizeState(UFOPRIZEPHASE_BTM);
    }
    // Only once below the floor level, so the prize is first seen to come down on the edge and
    // then to go into the hole.
    if (ufo_[UFO_UFORESULT] == UFORESULT_GET_HIT_HOLE) x = UFOPRIZE_HITHOLE_PX[1];
    // The prize counts as won only when it is deep in the chute; the burst and the stock wait for
    // that.
    if (y < kChuteBottom) ChangePrizeState(UFOPRIZEPHASE_GET);
}

// Restarts the count that the fall's speed and the burst's frames go by. Entering
// UFOPRIZEPHASE_GET also takes the prize from the stock, so that phase must be entered once for
// each win.
void GameAnime::ChangePrizeState(int phase) {
    ufo_[UFO_PRIZE_PHASE] = phase;
    ufo_[UFO_PRIZE_STATECNT] = 0;
    if (phase != UFOPRIZEPHASE_GET) return;
    const Ref<ItemData> prize = AppData::GetInstance().itemData_[gameMachine_.playUfoItem_];
    // One piece is taken while there is stock. With none left, an item set to restock itself is
    // put on the restocking list instead.
    if (prize->haveNum_ > 0) {
        prize->SubItem();
    } else if (prize->isAutoStock_) {
        store::CreanItemAutoStockList().AddElement(prize);
    }
}

void GameAnime::GivePrizeEffect(const Ref<Human>& winner) {
    const Array<int>& bonus = AppData::GetInstance().itemData_[gameMachine_.ufoItem_]->ufoItemGetParam_;
    const int amount = bonus[ItemData::UFOITEMGETPARAMIDX_VALUE];
    // Shared by the three guest values: shows the gain, waits for it and adds it to the guest's
    // data.
    const auto raise = [&](int param) {
        ufo_[UFO_ENDTIME] = ShowGain(*winner, ICON_GUESTPARAM, param, amount);
        winner->Get_guestData()->AddParam(param, amount);
    };
    switch (bonus[ItemData::UFOITEMGETPARAMIDX_TYPE]) {
        case ItemData::UFOITEMGETTYPE_GUEST_FIRE: ufo_[UFO_ENDTIME] = StokeFire(*winner, amount); break;
        case ItemData::UFOITEMGETTYPE_HEART:
            ufo_[UFO_ENDTIME] = ShowGain(*winner, ICON_STATUS, 0, amount);
            store::Add_researchPoint(RESEARCHPOINT_HEART, amount);
            break;
        case ItemData::UFOITEMGETTYPE_GUESTPARAM_GAME: raise(GuestData::PARAM_GAME); break;
        case ItemData::UFOITEMGETTYPE_GUESTPARAM_BRAIN: raise(GuestData::PARAM_BRAIN); break;
        case ItemData::UFOITEMGETTYPE_GUESTPARAM_LUCK: raise(GuestData::PARAM_LUCK); break;
        default: break;
    }
}

void GameAnime::Draw_ufo(Graphics& g, bool isTournament, int x, int y) const {
    const int state = game_[COMMON_GAME_STATE];
    if (state < UFO_STATE1 || state > UFO_STATE13_END) return;
    const Ref<ResourceManager>& scene = AppData::GetInstance().resGameAnime_;
    const int phase = ufo_[UFO_PRIZE_PHASE];
    g.DrawImage(scene->GetImage(RESGA_IMG_UFO_BACK), x, y);
    {
        // Keeps the sinking prize and the rope inside the screen. The clip is popped at the end of
        // this block, so the burst below may reach beyond it.
        g.ClipRect(x, y, kSceneWidth, kSceneHeight);
        const ScopeExit unclip([&] { g.PopClip(); });
        const Point prize = InScene(ufo_[UFO_PRIZE_PX], ufo_[UFO_PRIZE_PY]);
        if (phase < UFOPRIZEPHASE_GET)
            Draw_icon(g, x + prize.X - 4, y + prize.Y - 9, ICON_ITEM, gameMachine_.playUfoItem_);
        // Drawn after the prize, so that a falling prize disappears behind the chute.
        g.DrawImage(scene->GetImage(RESGA_IMG_UFO_HOLE), x + 4, y + 19);
        const Point arm = InScene(ufo_[UFO_PX], ufo_[UFO_PY]);
        DrawRope(g, scene->GetImage(RESGA_IMG_UFO_ARM), x + arm.X - 1, y + 1, arm.Y);
        DrawSeb(g, x + arm.X + 1, y + arm.Y + 1, scene, RESGA_SEB_UFO_ARM, RESGA_IMG_UFO_ARM,
                ClawFrame(state, game_[COMMON_GAME_STATECNT]));
    }
    // A won prize's "GET!" burst, not at a tournament. The machine draws its screen and then its marks over it, as the
    // game sets: a level-up mark, which stands over the screen's top, covers the burst's first letters while both show.
    if (const std::optional<int> frame = PrizeBurstFrame(); frame && !isTournament)
        DrawSeb(g, x + kPrizeBurstInScene.X, y + kPrizeBurstInScene.Y, scene, RESGA_SEB_UFO_EFGET, RESGA_IMG_UFO_EFGET,
                *frame);
}

// Draw_ufo and GetPrizeBurstRoom both ask here, so the room is reported for just the steps that
// have a frame.
std::optional<int> GameAnime::PrizeBurstFrame() const {
    const int state = game_[COMMON_GAME_STATE];
    if (state < UFO_STATE1 || state > UFO_STATE13_END || ufo_[UFO_PRIZE_PHASE] != UFOPRIZEPHASE_GET)
        return std::nullopt;
    // Goes by the prize's own count, which restarted when it was won. A negative step means the
    // burst has no frame to show.
    const int step = TimingStep(EF_GET_ANIME, ufo_[UFO_PRIZE_STATECNT], -1);
    if (step < 0) return std::nullopt;
    return EF_GET_F[step];
}

std::optional<Rect> GameAnime::GetPrizeBurstRoom(int ox, int oy) const {
    // The kind of game is tested first, as the crane's values mean something only while the crane
    // is played.
    if (!Is_gameAnime_ufo() || game_[COMMON_GAME_STATE] == COMMONGAMESTATE_FINISH || !PrizeBurstFrame())
        return std::nullopt;
    const Rect burst = AppData::GetInstance().resGameAnime_->GetSeb(RESGA_SEB_UFO_EFGET)->GetPixelRect();
    // The scene stands at (-17, -53) from the machine's middle, as the animation draws it.
    const Point at = Point(ox - 17, oy - 53) + kPrizeBurstInScene;
    return Rect(at.X + burst.X, at.Y + burst.Y, burst.Width, burst.Height);
}

}  // namespace brix::game
