/*
 * Works out what an item adds to a machine's price, quality and difficulty, plays that as a show
 * of two pages, and grants it at the end. The free functions hold the arithmetic, which the item
 * lists share when they decide what to offer. Init fixes the raises and the verdict before
 * anything moves, and the drawing works from those stored results. Update goes from the falling
 * item to the count-up, and only a press on the finished count makes Apply hand the raises to the
 * machine.
 */
#include "game/windows/machines/item_show_window.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/pictures/portraits.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kPriceStep = 10;
// The clerks stand at x 168 and 188; a third would land at 208, against the stage's right edge at
// 210.
constexpr int kMaxClerks = 2;
// Indexes both the window's animation stage and ANIME_GAMESTREN, so the two must keep the same
// order of stages.
constexpr int kFallingStage = 1;
constexpr int kSparkleFrames = 12;

// An item that lists no strength for the machine's class suits it as most items do.
int GetCombination(const ItemData& item, const GameData& game) {
    const int type = game.itemStrenType_;
    return type < item.itemStrenInfo_.Length() ? item.itemStrenInfo_[type] : ItemData::TICOMBI_NORMAL;
}

bool IsSuccess(int combination) {
    return combination == ItemData::TICOMBI_SUCCESS || combination == ItemData::TICOMBI_SUCCESS_BIG;
}

float GetCombinationRate(int combination) {
    switch (combination) {
        case ItemData::TICOMBI_FAIL: return ItemData::COMBIRATE_FAIL;
        case ItemData::TICOMBI_SUCCESS: return ItemData::COMBIRATE_SUCCESS;
        case ItemData::TICOMBI_SUCCESS_BIG: return ItemData::COMBIRATE_SUCCESS_BIG;
        default: return 1;
    }
}

// Both grades of success share frame 0. The last frame, 3, is what TICOMBI_ALL0 gets, when the
// item raised nothing.
int GetStampFrame(int combination) {
    if (IsSuccess(combination)) return 0;
    return combination == ItemData::TICOMBI_NORMAL ? 1 : combination == ItemData::TICOMBI_FAIL ? 2 : 3;
}

// Integer division drops the units, so 27 becomes 20 and anything from -9 to 9 becomes 0.
int RoundPriceDown(int price) {
    return price / kPriceStep * kPriceStep;
}

// Tests for a change, not a gain: an item that only lowers a figure counts too.
bool RaisesSomething(const Table<int, 3>& raises) {
    return std::ranges::any_of(raises, [](int raise) { return raise != 0; });
}

}  // namespace

// Price is rounded to tens both before and after scaling. A listed raise of 27 counts as 20; at a
// rate of 1.25, say, that makes 25, which ends as 20 if the machine leaves it alone. Quality and
// difficulty only lose their fraction.
Table<int, 3> GetItemRaises(const ItemData& item, const GameMachine& machine) {
    const float rate = GetCombinationRate(GetCombination(item, *machine.Get_gameData()));
    const auto scale = [rate](int raise) { return static_cast<int>(static_cast<float>(raise) * rate); };
    int price = scale(RoundPriceDown(item.tenantItemUp_[0]));
    int quality = scale(item.tenantItemUp_[1]);
    int difficulty = scale(item.tenantItemUp_[2]);
    // Adjusts the three figures in place, so it has to follow the scaling and come before the last
    // rounding, which keeps the price raise a multiple of ten.
    machine.Proc_updateItemAddValue(price, quality, difficulty);
    return {RoundPriceDown(price), quality, difficulty};
}

bool IsItemOfUse(const ItemData& item, const GameMachine& machine) {
    return RaisesSomething(GetItemRaises(item, machine));
}

// Looks at the item's listed raises, before any rate or rounding, as no machine is given here.
// UseItemWindow therefore asks IsItemOfUse as well.
bool IsItemForMachines(const ItemData& item) {
    const Table<int, 3> own = {item.tenantItemUp_[0], item.tenantItemUp_[1], item.tenantItemUp_[2]};
    return !item.Check(ItemData::FLAG_BUY_ONCE | ItemData::FLAG_GAMESPEEDUP) && RaisesSomething(own);
}

void ItemShowWindow::Init(SubForm& window) {
    const GameMachine& machine = *window.gameMachine_;
    const GameData& game = *window.gameData_;
    const Table<int, 3> raises = GetItemRaises(*window.itemData_, machine);
    // Each row counts up to the figure that the raise leaves, which the machine's page then reads: the setting leans
    // quality and difficulty by a share of the figure, so the rise can come out a little more or less than the raise,
    // and the easiest setting's difficulty stays at its floor of 1. The raise is still the gain shown beside it, as
    // beside a goal capped at the most, and what the machine is given.
    const auto row = [&](int i) {
        return CountUp::Row{machine.GetParam(kRaisedParams[i]), machine.GetRaisedParam(kRaisedParams[i], raises[i]),
                            raises[i]};
    };
    countUp_.Init_effValue({row(0), row(1), row(2)});

    // How well the item suits the machine matters only if something is raised; otherwise the
    // verdict is TICOMBI_ALL0, whatever the item lists.
    combination_ = RaisesSomething(raises) ? GetCombination(*window.itemData_, game) : ItemData::TICOMBI_ALL0;
    // These two serve the balloon in DrawVerdict alone; the game's own reputation is not touched
    // here.
    reputeStart_ = game.Get_repute();
    reputeGoal_ = reputeStart_ + (IsSuccess(combination_) ? GameData::ADDREPUTE_DATA[GameData::ADDREPUTE::USEITEM] : 0);

    // DrawOnlookers draws only the first clerks of the list, so shuffling once here varies who
    // watches from show to show but keeps them the same throughout one.
    clerks_ = UserData::GetInstance().employClerkDataList_;
    GameUtil::Shuffle(clerks_);
    window.Init_anime();
}

// The show has no Back: the item was spent as it opened, and only moving on grants its rise. The keys that go back
// elsewhere move it on here, as a confirm does, so that Escape never holds the player in it.
bool ItemShowWindow::Update(SubForm& window) {
    const bool tapped = IsMoveOnPressed();
    if (window.page_ == PAGE_TENANTITEM_ITEM) {
        if (window.Update_anime(window.type_) || tapped) {
            window.page_ = PAGE_TENANTITEM_PUP;
            // Restarts the frame count for the second page: the sound at frame 1 and the sparkles
            // are timed from here.
            window.frame_ = 0;
        }
        // Returning here keeps the press that cut the fall short from also acting on the count-up.
        return true;
    }
    if (window.frame_ == 1) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN1);
    // The count-up is called first so that it advances on every update, pressed or not; the window
    // closes only when it reports its end and a press comes with it.
    if (countUp_.Update_effValue(tapped) && tapped) {
        Apply(window);
        window.Pop();
    }
    return true;
}

void ItemShowWindow::Apply(const SubForm& window) const {
    for (int i = 0; i < kRaisedParams.Length(); ++i) {
        // Gives the raise stored by Init, not the difference between the figures shown. The rows
        // must stay in the order of kRaisedParams.
        window.gameMachine_->AddParam(kRaisedParams[i], countUp_.effValue_[i].add);
    }
    if (IsSuccess(GetCombination(*window.itemData_, *window.gameData_))) {
        window.gameData_->Add_repute(GameData::ADDREPUTE::USEITEM);
    }
}

void ItemShowWindow::Draw(SubForm& window, Graphics& g) {
    DrawStageWindow(g, "アイテムを使う");
    DrawStage(window, g);
    countUp_.Draw_effValue(g, window.type_, *window.gameData_);
    if (countUp_.IsDone()) Draw_btmCursor(g, 212, 206, window.frame_);
    AddTapToSelect();
}

void ItemShowWindow::DrawStage(const SubForm& window, Graphics& g) const {
    const ClipScope clip(g, 30, 66, 180, 82);
    const bool raised = window.page_ == PAGE_TENANTITEM_PUP;
    const bool sparkles = raised && window.frame_ < kSparkleFrames;
    std::optional<GameDisplay> screen;
    // The machine's screen comes on only after the sparkles, and stays as it was for an item that
    // suits badly or raises nothing.
    if (raised && !sparkles && combination_ != ItemData::TICOMBI_FAIL && combination_ != ItemData::TICOMBI_ALL0) {
        screen = GameMachine::GetGameDisplayModeUpdate(window.gameData_, window.frame_);
    }
    MapchipData::Draw_mapchip(g, 90, 119, 0, window.gameData_->GetMapchipData(), MapchipData::DISPMODE_NOW, screen);
    DrawOnlookers(window, g);

    if (!raised && window.anime_.stage == kFallingStage) {
        // The icon's top goes from 62 to 107 over the stage; the clip, which begins at 66, hides
        // the part above it.
        const int y = GameUtil::RateConvert(window.anime_.count, 0, ANIME_GAMESTREN[kFallingStage], 70, 115);
        Draw_icon(g, 112, y - 8, ICON_ITEM, window.itemData_->icon_);
    }
    if (sparkles) {
        DrawSeb(g, 120, 115, AppData::GetInstance().resEffect_, RESEFFECT_SEB_DROPITEM, RESEFFECT_IMG_DROPITEM,
                window.frame_ * 3 / kSparkleFrames);
    }
    if (countUp_.IsDone()) DrawVerdict(g);
}

void ItemShowWindow::DrawOnlookers(const SubForm& window, Graphics& g) const {
    // A badly suited item is cheered as well, as long as it raised something.
    const bool cheering = countUp_.IsDone() && combination_ != ItemData::TICOMBI_ALL0;
    const int motion = cheering ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_MOVE;
    const int frame = cheering ? window.frame_ : 0;
    Draw_eventChara(g, 52, 137, EVENTCHARA_ID_HISHO, motion, FACING_RIGHT, frame);
    Draw_eventChara(g, 72, 137, EVENTCHARA_ID_PRESIDENT, motion, FACING_RIGHT, frame);
    for (int i = 0; i < Min(clerks_.Size(), kMaxClerks); ++i) {
        const int x = 168 + 20 * i;
        DrawFloorMark(g, x, 136);
        DrawPerson(g, x, 136, clerks_[i], FACING_LEFT, cheering ? Pose::Cheer : Pose::Walk, frame);
    }
}

void ItemShowWindow::DrawVerdict(Graphics& g) const {
    constexpr int kStampHeight = 17;
    constexpr int kRiseFrames = 6;
    constexpr int kHopFrames = 4;
    constexpr int kHopInterval = 6;
    const int frame = countUp_.GetStageFrame();
    const int face = GameData::Get_reputeIconIndex(reputeGoal_);
    // The balloon shows only when the reputation crosses into another face; a rise within the same
    // face goes without one.
    if (face != GameData::Get_reputeIconIndex(reputeStart_)) {
        // Two hops of four frames, each followed by two at rest: the balloon is in the air at
        // frames 0 to 3 and 6 to 9, and stays down from 10 on.
        const bool hops = frame < 2 * kHopInterval && frame % kHopInterval < kHopFrames;
        const int lift = hops ? static_cast<int>(GameUtil::GetParabolaValue(3, kHopFrames, frame % kHopInterval)) : 0;
        // "評判UP!" keeps UP in Latin capitals in Japanese, as the game's rules write the balloon.
        Draw_fukidashi(g, LT("<pic=pic_icon_nico<0>>評判UP!", Concat(face)), 120, 68 - lift);
    }
    // The stamp starts 17 units low and slides up into this strip, which ends at 147, so it seems
    // to rise from behind an edge.
    const ClipScope clip(g, 85, 130, 70, kStampHeight);
    DrawCommonSeb(g, 120, 147 + GameUtil::RateConvert(frame, 0, kRiseFrames, kStampHeight, 0), RESCOM_SEB_RESULT_STAMP,
                  RESCOM_IMG_RESULT_STAMP, GetStampFrame(combination_));
}

}  // namespace brix::game
