#include "game/windows/machines/machine_info_window.h"

#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"

namespace brix::game {
namespace {

using enum MachineInfoWindow::Page;

constexpr int kWidth = 220;
constexpr int kHeight = 168;
constexpr int kCornersPerPage = 5;
constexpr int kFooterY = 199;
constexpr int kLeft = Graphics::ANCHOR_LEFT;
constexpr int kRight = Graphics::ANCHOR_RIGHT;

enum CraneButton { BUTTON_PRIZE, BUTTON_ITEM };

int GetShownParam(const SubForm& window, int param) {
    return window.gameMachine_ ? window.gameMachine_->GetParam(param) : window.gameData_->GetParam(param);
}

// On a machine's top page select opens its item list at once, and its one button, "Use an Item", is chosen from the
// start (a crane's keys start on its prize), as the window's rule sets. The talk at its first opening shows before the
// window does; the window takes no key until it has been painted twice after the talk has gone, and a press then is
// the player's. On the popularity and bonus pages, which show no button at their foot, select closes the window,
// as Back does: the window's rule sets it so.
void Choose(SubForm& window) {
    const Ref<GameData>& game = window.gameData_;
    if (window.isConfirm_ || game->GetInfoType() == GameData::INFOTYPE_MAPCHIP_EXPLAIN || !window.gameMachine_ ||
        window.page2_ != PAGE_GAMEMACHINEINFO_P1_TOP) {
        window.Pop();
        return;
    }
    const bool forPrize = game->GetInfoType() == GameData::INFOTYPE_UFO && window.select_ == BUTTON_PRIZE;
    if (forPrize) AppData::GetInstance().ExecEventOnce(EVENT_INIT_WIN_CHANGEPRIZE, game->Get_iconAndName());
    const Ref<SubForm> list = window.Open(forPrize ? TYPE_TENANT_INFO_ITEMSELECT_UFO : TYPE_TENANT_INFO_ITEMSELECT);
    list->gameMachine_ = window.gameMachine_;
    list->gameData_ = game;
}

// The window's rules write the English name at size 10, a size below the year's result beside it, however much room
// the line leaves. Kept so. The name's room stops short of what follows it on the line: fitted up to the column where
// the year's heading starts, a long name such as ダービードリーム met 枚数 and read as one word with it.
void DrawName(Graphics& g, const GameData& game, bool withIcon, int right) {
    constexpr int kGapAfterName = 2;
    const int x = withIcon ? 42 : 24;
    if (withIcon) Draw_icon(g, 24, 68, ICON_GENRE, game.icon_);
    DrawFittedString(g, LT(game.name_), x, 70, right - kGapAfterName - x, SC_WINDOW_BLACK, kLeft,
                     En() ? 10 : kWindowFontSize);
}

void DrawHeadline(const SubForm& window, Graphics& g) {
    const GameData& game = *window.gameData_;
    const int upkeep = GetShownParam(window, GameData::PARAM_UPKEEP);
    const bool withUpkeep = window.gameMachine_ ? !game.IsPlayed() : game.buildTabType_ == 0 && upkeep > 0;
    DrawName(g, game, game.buildType_ != GameData::BUILDTYPE_ROAD, withUpkeep ? 124 : 130);
    if (window.gameMachine_) Draw_yearIncome(g, 130, 222, 71, *window.gameMachine_);
    if (withUpkeep) {
        // English names the upkeep in small type on the line's foot: smaller still beside the year's result.
        GameData::Draw_paramIcon(g, 124, 68, GameData::PARAM_UPKEEP);
        const String name = LT(GameData::Get_paramName(GameData::PARAM_UPKEEP));
        if (En()) {
            DrawString2_colorAndFontSize(g, name, 142, 72, SC_WINDOW_BLACK, window.gameMachine_ ? 6 : 8, kLeft);
        } else {
            DrawFittedString(g, name, 142, 70, 38);
        }
        DrawParamValue(g, 216, 71, game, GameData::PARAM_UPKEEP, upkeep);
    }
}

void DrawFacility(const SubForm& window, Graphics& g) {
    const GameData& game = *window.gameData_;
    DrawMachinePanel(g, {80, 88, 80, 74}, game);
    const bool isFree = game.playHow_ == GameData::PLAYHOW_BENCH || game.playHow_ == GameData::PLAYHOW_VIEW ||
                        game.playHow_ == GameData::PLAYHOW_TALK;
    if (!isFree) {
        DrawLabel(g, "料金", 84, 149);
        Draw_money(g, 158, 150, GetShownParam(window, GameData::PARAM_PRICE), RESCOM_SEB_NUMBER08,
                   Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
    }
    GameData::Draw_explain(g, 172, window.gameMachine_, window.gameData_);
}

void DrawGame(const SubForm& window, Graphics& g) {
    const GameData& game = *window.gameData_;
    DrawMachinePanel(g, {30, 88, 80, 74}, game);
    if (const Ref<GameMachine>& machine = window.gameMachine_) {
        // The setting's row lies where the window's layout puts it, on the foot of the panel above it.
        const MediaDiagnostics::FixedPlaceScope fixed;
        Draw_settingAndMeter(g, 34, 151, machine->difficultSetting_ + 1, DRAWPLACEID_SETTINGANDMETER::TENANT_INFO,
                             machine);
        if (game.Is_playInfo_gameMachine()) {
            Draw_icon(g, 92, 91, ICON_NICO, GameData::Get_reputeIconIndex(game.Get_repute()));
        }
    }
    int y = 97;
    for (const int param : {GameData::PARAM_PRICE, GameData::PARAM_QUALITY, GameData::PARAM_DIFFICULT,
                            GameData::PARAM_ENDURANCE, GameData::PARAM_UPKEEP}) {
        const int value = GetShownParam(window, param);
        // The rank stands two pixels after the name: at one, a name's last letter meets it.
        constexpr int kRankGap = 2;
        DrawParamLabel(g, 134, y - 1, game, param, value, param == GameData::PARAM_UPKEEP ? 45 : 36, 10, kRankGap);
        DrawParamValue(g, 212, y, game, param, value);
        y += 19;
    }
    Draw_lvAndMeter(g, 33, 177, game.Get_lv(), game.Get_expMeterRate(), DRAWPLACEID_LVANDMETER::TENANT_INFO);
}

void DrawPopularity(const SubForm& window, Graphics& g) {
    const GameData& game = *window.gameData_;
    DrawName(g, game, true, 156);
    const int popularity = window.gameMachine_ ? window.gameMachine_->GetPopular() : game.GetPopular();
    const int width = Draw_plusValue(g, 212, 72, popularity, RESCOM_SEB_NUMBER08, kRight);
    Draw_storePopularStr(g, 210 - width, 70, kRight);
    Draw_gameDevelInfoInBody(g, window.type_, &game);
}

void DrawCornerTotals(const SubForm& window, Graphics& g, int count) {
    g.DrawString2(LT("合計 <co=0064DD><0></co>個", Concat(count)), 35, 200, kLeft, SC_WINDOW_BLACK);
    GameData::Draw_paramIcon(g, 108, 198, GameData::PARAM_UPKEEP);
    const int nameWidth = DrawFittedString(g, LT(GameData::Get_paramName(GameData::PARAM_UPKEEP)), 126, 200, 50);
    const int right = Max(203, 165 + nameWidth);
    const int cut = window.gameMachine_ ? window.gameMachine_->GetUpkeepCutRate() : 0;
    Draw_minusValue(g, right - 10, 201, cut, RESCOM_SEB_NUMBER08, kRight);
    DrawCommonFrame(g, right - 9, 201, RESCOM_SEB_MENURT01, 0);
}

void DrawCraneButton(const SubForm& window, Graphics& g, CraneButton button, const char* label, const ItemData* prize) {
    constexpr int kPadding = 8;
    constexpr int kButtonHeight = 16;
    // The button's touch is as high as the layout sets, but its fill, which reached the window's lower frame with no
    // margin, stops two units short of it; the label still stands on it whole.
    constexpr int kFillHeight = kButtonHeight - 2;
    // The restock switch stands at the prize's top left, on the fill: four units higher, where the layout puts it over
    // a list's rows, it poked above the fill into the frame of the box above.
    constexpr int kTagDrop = 4;
    const int iconWidth = prize ? 18 : 0;
    const int width = g.StringWidth(LT(label)) + iconWidth + 2 * kPadding;
    const int left = (button == BUTTON_PRIZE ? 70 : 170) - width / 2;
    if (window.select_ == button) {
        g.FillRect(left, kFooterY, width, kFillHeight, SC_WINDOW_SELECT);
        DrawHandRight(g, left - 4, kFooterY + 9);
    }
    // The two stand side by side as a question's answers do: a click in the gap between them, or over or under them,
    // takes neither; beyond the row's two ends each keeps its thirty units.
    const PairSide side = button == BUTTON_PRIZE ? PairSide::LEFT : PairSide::RIGHT;
    GameView::GetInstance().AddTouch(g, ID_RECT, left, kFooterY, width, kButtonHeight, VALUE_SELECT | button,
                                     PairedButtonTouch(side, kLoneButtonReach, TouchOption::FLAG_TOUCH_F_RECT));
    if (prize) DrawItemWithTag(g, left + kPadding, kFooterY, *prize, kTagDrop);
    DrawLabel(g, label, left + kPadding + iconWidth, kFooterY + 2);
}

// The window's rule sets a crane's two buttons to be chosen by touch alone, and its left and right keys to go through
// the opener's list of machines: on the desktop no key reached the second button. So on a crane's top page the arrow
// keys move between the two, as in every other window with two buttons side by side: with no list to go through they
// go round; with one, they walk on past the outer button to the next machine, which the title's arrows, pressing the
// same keys for a click, still reach at once. Up and Down still turn the pages. The README says so.
bool StepAcrossCraneButtons(SubForm& window) {
    const bool craneTop = window.gameMachine_ && !window.isConfirm_ &&
                          window.gameData_->GetInfoType() == GameData::INFOTYPE_UFO &&
                          window.page2_ == PAGE_GAMEMACHINEINFO_P1_TOP;
    if (!craneTop) return false;
    if (window.machineList_.Size() < 2) return CycleLeftRight(window.select_, 2);
    const bool left = IsKeyRepeat(Canvas::KEY_LEFT);
    const bool right = IsKeyRepeat(Canvas::KEY_RIGHT);
    if (!Canvas::GetInstance().CheckPhysicalKey() || left == right) return false;
    const int inward = right ? BUTTON_ITEM : BUTTON_PRIZE;
    if (window.select_ == inward) return false;
    window.select_ = inward;
    return true;
}

// A machine reached by the arrows from the side shows its near button chosen.
void EnterFromTheSide(SubForm& window) {
    if (IsKeyRepeat(Canvas::KEY_RIGHT)) window.select_ = BUTTON_PRIZE;
    if (IsKeyRepeat(Canvas::KEY_LEFT)) window.select_ = BUTTON_ITEM;
}

}  // namespace

void MachineInfoWindow::Init(SubForm& window) {
    const Ref<GameMachine>& machine = window.gameMachine_;
    int leftKey = window.isConfirm_ ? SOFT_SPCORNER : SOFT_NONE;
    corners_.Clear();
    if (machine) {
        window.gameData_ = machine->Get_gameData();
        window.page_ = Max(window.machineList_.IndexOf(machine), 0);
        machine->UpdateParam();
        for (const Ref<SpCornerData>& corner : AppData::GetInstance().spCornerData_) {
            if (SpCornerData::ChSpCornerData(corner, machine)) corners_.Add(corner);
        }
        if (window.gameData_->Is_playInfo_gameMachine()) leftKey = SOFT_DIFFICULT;
    }
    window.page2_ = Min(window.page2_, CountPages() - 1);
    window.ShowSoftKeys(leftKey, SOFT_MODORU);
}

int MachineInfoWindow::CountPages() const {
    return PAGE_GAMEMACHINEINFO_P6_SPCOR + 1 + Max(corners_.Size() - 1, 0) / kCornersPerPage;
}

bool MachineInfoWindow::Update(SubForm& window) {
    CycleUpDown(window.page2_, CountPages());
    if (!StepAcrossCraneButtons(window) && TurnPage(window, window.machineList_.Size())) {
        window.gameMachine_ = window.machineList_[window.page_];
        Init(window);
        EnterFromTheSide(window);
    }
    // The page bar shows the window's scroll position.
    window.scrollValue_ = window.page2_;
    if (IsSelectPressed()) {
        Choose(window);
    } else if (IsBackPressed()) {
        window.Pop();
    } else if (IsPushSoftLabel(SOFT_SPCORNER)) {
        window.Open(TYPE_INFO_SPCORNER_TOP);
    } else if (IsPushSoftLabel(SOFT_DIFFICULT)) {
        window.Open(TYPE_TENANT_SETUP_CHANGE)->gameMachine_ = window.gameMachine_;
    }
    return true;
}

void MachineInfoWindow::Draw(SubForm& window, Graphics& g) {
    const GameData& game = *window.gameData_;
    const int page = window.page2_;
    const int machines = window.machineList_.Size();
    const char* title = game.Is_playInfo_gameMachine() ? "ゲーム機情報" : "設備情報";
    DrawWindow(g, kWidth, kHeight, 0, machines > 1 ? PageTitle(title, window.page_, machines) : LT(title));
    if (machines > 1) Draw_titleBarArrow(window, g, kWidth, kHeight);
    DrawBox(g, 17, 74, 219, page == PAGE_GAMEMACHINEINFO_P3_GENE ? 199 : 184);

    if (page == PAGE_GAMEMACHINEINFO_P1_TOP) {
        DrawHeadline(window, g);
        (game.GetInfoType() == GameData::INFOTYPE_MAPCHIP_EXPLAIN ? DrawFacility : DrawGame)(window, g);
    } else if (page == PAGE_GAMEMACHINEINFO_P3_GENE) {
        DrawPopularity(window, g);
    } else {
        DrawCorners(g, page - PAGE_GAMEMACHINEINFO_P6_SPCOR);
    }
    DrawVerticalScroll(g, 221, 85, 4, 110, page, CountPages() - 1, 1, VALUE_PAGE2);
    DrawFooter(window, g);
}

void MachineInfoWindow::DrawCorners(Graphics& g, int cornerPage) const {
    DrawCommonSeb(g, 24, 68, RESCOM_SEB_ICON_SECRET, RESCOM_IMG_ICON_SECRET, 0);
    DrawFittedString(g, LT("専門ｺｰﾅｰ"), 42, 70, 68);
    GameData::Draw_paramIcon(g, 114, 68, GameData::PARAM_QUALITY);
    DrawFittedString(g, LT(GameData::Get_paramName(GameData::PARAM_QUALITY)), 132, 70, 31);
    GameData::Draw_paramIcon(g, 170, 68, GameData::PARAM_PRICE);
    DrawFittedString(g, LT(GameData::Get_paramName(GameData::PARAM_PRICE)), 188, 70, 38);

    const int first = cornerPage * kCornersPerPage;
    for (int i = first; i < Min(corners_.Size(), first + kCornersPerPage); ++i) {
        const SpCornerData& corner = *corners_[i];
        const int y = 98 + 19 * (i - first);
        DrawFittedString(g, LT(corner.name_), 30, y - 1, 98);
        Draw_plusValue(g, 155, y, corner.efValue1_, RESCOM_SEB_NUMBER08, kRight);
        Draw_plusMoney(g, 210, y, corner.efValue2_, RESCOM_SEB_NUMBER08, kRight);
    }
    if (corners_.IsEmpty()) DrawLabel(g, "ボーナスはありません", 120, 97, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
}

void MachineInfoWindow::DrawFooter(const SubForm& window, Graphics& g) const {
    const int infoType = window.gameData_->GetInfoType();
    const bool onTop = window.page2_ == PAGE_GAMEMACHINEINFO_P1_TOP;
    // The corner pages count a catalogue row's corners too: none.
    if (window.page2_ >= PAGE_GAMEMACHINEINFO_P6_SPCOR) {
        DrawCornerTotals(window, g, corners_.Size());
    } else if (!onTop) {
        return;
    } else if (window.isConfirm_) {
        Draw_btmMsg_touch(g, LT("了解"), 120, kFooterY, 0);
    } else if (infoType == GameData::INFOTYPE_MAPCHIP_EXPLAIN) {
        Draw_btmMsg_touch(g, LT("閉じる"), 120, kFooterY, 0);
    } else if (window.gameMachine_ && infoType == GameData::INFOTYPE_UFO) {
        const Ref<ItemData>& prize = AppData::GetInstance().itemData_[window.gameMachine_->GetUfoItem()];
        DrawCraneButton(window, g, BUTTON_PRIZE, "景品変更", prize.Get());
        DrawCraneButton(window, g, BUTTON_ITEM, "ｱｲﾃﾑを使う", nullptr);
    } else if (window.gameMachine_) {
        Draw_btmMsg_touch(g, LT("アイテムを使う"), 120, kFooterY, 0);
    }
}

}  // namespace brix::game
