// A guest's use of what is not a game: the medal counter, vending machines, sights, snacks and benches.
#include "game/app/app_data.h"
#include "game/app/draw/screen_effects.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store_accounts.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"

namespace brix::game {
namespace {

// Plays out, one frame per call, what a person does at a facility or on a bench. Proc_useObj first
// walks the person to the spot, then advances a frame counter and hands it to the function that
// fits the facility's playHow_. That function compares the frame with a timeline table, so each
// payment and reward falls on one exact frame. The counters live in the person and must rise by
// one per call, since a skipped frame would skip its payment or reward. Proc_bench2 uses the same
// walk with a count of its own.
constexpr int kIncomeEffectWait = 10;
constexpr int kMedalPrice = 10;
// The counter's own price is for this much in medals.
constexpr int kBaseMedalPurchase = Human::MEDALEXCHANGE_ADDVALUE * kMedalPrice;
constexpr int kBenchBalloonTime = 30;
constexpr int kBenchTime = Human::BP_ANIME[Human::BENCHSTATE_USEBENCH];
// Counted back from the end of the sitting, so the recovery moves with the BP_ANIME entry: a
// sitting of 200 counts would recover at 105.
constexpr int kBenchRecoverTime = kBenchTime - 95;

// The start frame is included and the end frame is not. Counting sebCnt_ from start makes the
// movement begin at its first picture, and FLAG_ANIME is set again on each of these frames because
// Proc_useObj clears it before the timeline runs.
void HandOver(Human& human, int frame, int start, int end) {
    if (frame < start || frame >= end) return;
    human.seb_ = Human::SEB_H_HAND;
    human.sebCnt_ = frame - start;
    human.OnFlag(Human::FLAG_ANIME);
}

// The takings rise over the machine at every use, as the game's rule has it, a free one's too: the towel stand
// (Hot Towels) charges nothing and shows "0G".
void Earn(GameMachine& machine, int amount) {
    AppData& app = AppData::GetInstance();
    const Point centre = machine.GetCenterSpos();
    AddEffectVStop(EFID_GETMONEY, centre.X, centre.Y, kIncomeEffectWait, amount);
    app.AddMoney(amount, RECORD_ID_GAMEMACHINE);
    machine.RecordAddValue(amount, app.GetMonth());
}

void PayForGroup(Human& human, GameMachine& machine, int frame, const Table<int, 5>& timeline) {
    HandOver(human, frame, timeline[Human::UT_00_WAIT], timeline[Human::UT_01_HAND]);
    if (frame != timeline[Human::UT_02_WAIT]) return;
    // One payment covers the group: a price of 100 with three entries in sub_ brings in 300 at
    // once.
    Earn(machine, machine.GetParam(GameData::PARAM_PRICE) * human.group_->sub_.Size());
}

// The hearts go both to the person and to the guest data; a facility with none leaves both
// untouched.
void Enjoy(Human& human, const GameData& facility) {
    if (facility.getHeartNum_ <= 0) return;
    human.GiveHearts(facility.getHeartNum_);
    human.Get_guestData()->AddHeart(facility.getHeartNum_);
}

// Each of these plays one frame of its timeline, and is true at the last.

bool BuyMedals(Human& human, GameMachine& counter, int frame) {
    constexpr auto& timeline = Human::MEDALEXCHANGE_TIME;
    HandOver(human, frame, timeline[Human::ME_00_WAIT], timeline[Human::ME_01_HAND]);
    if (frame == timeline[Human::ME_02_WAIT]) {
        const int medals = human.Get_guestData()->GetBuyMedalNum();
        // With exactly MEDALEXCHANGE_ADDVALUE medals the last two terms cancel and the price alone
        // is due; five medals more add 50, five fewer take 50 off.
        Earn(counter, counter.GetParam(GameData::PARAM_PRICE) + kMedalPrice * medals - kBaseMedalPurchase);
    }
    if (frame == timeline[Human::ME_03_INCOME]) {
        human.StockMedal(human.Get_guestData()->GetBuyMedalNum());
        if (human.IsLeader()) human.AddMedalEffect();
    }
    if (frame < timeline[Human::ME_05_WAIT]) return false;
    human.Regist_charaFukidashi(Human::CF_ID_AFTER_MEDALEXC);
    return true;
}

bool UseObject(Human& human, GameMachine& machine, int frame) {
    constexpr auto& timeline = Human::USETENANT_TIME;
    const Ref<GameData> facility = machine.Get_gameData();
    PayForGroup(human, machine, frame, timeline);
    if (frame == timeline[Human::UT_03_INCOME]) Enjoy(human, *facility);
    // A facility that gives no hearts ends one stage earlier, on the same frame where Enjoy would
    // have acted.
    return frame >= timeline[facility->getHeartNum_ > 0 ? Human::UT_04_RECOVER : Human::UT_03_INCOME];
}

bool View(Human& human, const GameData& sight, int frame) {
    constexpr auto& timeline = Human::VIEWTENANT_TIME;
    if (frame == timeline[Human::VT_00_WAIT]) {
        human.Regist_charaFukidashi(Human::CF_ID_TENANT_VIEW00 + sight.viewFukidashiIndex_);
    }
    if (frame == timeline[Human::VT_02_WAIT]) Enjoy(human, sight);
    return frame >= timeline[Human::VT_04_END];
}

bool Eat(Human& human, GameMachine& machine, int frame) {
    constexpr auto& timeline = Human::USETENANT_EAT_TIME;
    PayForGroup(human, machine, frame, timeline);
    if (frame == timeline[Human::UT_03_INCOME]) people::RecoverFire(human, *machine.Get_gameData());
    return frame >= timeline[Human::UT_04_RECOVER];
}

bool UseFacility(Human& human, GameMachine& machine, int frame) {
    switch (machine.Get_gameData()->playHow_) {
        case GameData::PLAYHOW_MEDAL_EXCHANGE: return BuyMedals(human, machine, frame);
        case GameData::PLAYHOW_OBJ: return UseObject(human, machine, frame);
        case GameData::PLAYHOW_VIEW: return View(human, *machine.Get_gameData(), frame);
        case GameData::PLAYHOW_OBJ_EAT: return Eat(human, machine, frame);
        // A playHow_ without a case above never reports its end, so a new kind of facility needs
        // its own line here.
        default: return false;
    }
}

void SitStill(Human& human, int facing) {
    people::KeepSequence(human, Human::SEB_H_SIT);
    human.OffFlag(Human::FLAG_ANIME);
    human.ChangeDirect(facing);
}

}  // namespace

bool Human::Proc_useObj() {
    if (IsExistGameMachine()) return true;
    const Ref<GameMachine> machine = GetUsingGameMachine();
    // Nothing is counted until the person stands at the spot, so the timeline starts on arrival
    // and not during the walk.
    if (!MoveGameMachinePos(machine)) return false;
    OffFlag(FLAG_ANIME);
    ChangeDirect(MapchipData::GetDirectFromMapchipFrame(machine->mapchipFrame_));
    ++gamePlay_[GAMEPLAY_STATECNT];
    if (!UseFacility(*this, *machine, ++gamePlay_[GAMEPLAY_FRAME])) return false;
    ChangeSeb(SEB_H_WALK);
    return true;
}

bool Human::Proc_bench2() {
    if (IsExistGameMachine()) return true;
    const Ref<GameMachine> bench = GetUsingGameMachine();
    if (!MoveGameMachinePos(bench)) return false;
    SitStill(*this, MapchipData::GetDirectChange(GAPLAYDIRECT[bench->mapchipFrame_]));
    // Skipped once the state is set, so the change is not made again on each frame of the sitting.
    if (benchParam_[BP_STATE] != BENCHSTATE_USEBENCH) ChangeBenchState(BENCHSTATE_USEBENCH);
    const int count = ++benchParam_[BP_STATECNT];
    if (count == kBenchBalloonTime) Regist_charaFukidashi(CF_ID_BENCH);
    if (count == kBenchRecoverTime) people::RecoverFire(*this, *bench->Get_gameData());
    return count >= kBenchTime;
}

void Human::Proc_subBench() {
    if (IsExistGameMachine()) return;
    const Ref<GameMachine> bench = GetUsingGameMachine();
    if (MoveGameMachinePos(bench)) SitStill(*this, bench->inversion_ != 0 ? FACING_PLUS_X : FACING_MINUS_Z);
}

}  // namespace brix::game
