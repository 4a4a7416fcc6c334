// The build window is laid out around the centre of the game view, with a bar along the view's bottom edge.
#include <algorithm>

#include "framework/forms/touch_option.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/mapchip_data.h"
#include "game/screens/game_view.h"
#include "game/sim/mapchip.h"
#include "game/state/build_list.h"
#include "game/state/user_data.h"
#include "game/windows/store/build_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

constexpr Table kTabNames = {"設備", "ﾋﾞﾃﾞｵ", "体感"};
constexpr int kCellWidth = 81;
constexpr int kCellHeight = 55;
constexpr int kBarHeight = 22;
constexpr int kStockWidth = 62;
// Of a chip in its cell, by the chip's layout pattern.
constexpr Table<Point, 3> kChipOffsets = {{{4, 30}, {12, 28}, {11, 20}}};
// By the row's information type: video games and the rest, medal games, cranes.
constexpr Table<Color, 3> kCellColors = {{{215, 251, 255}, {228, 216, 255}, {255, 206, 224}}};
constexpr Color kChosenCellColor(255, 255, 181);
constexpr int kChosenCellFrame = 3;

void DrawPart(Graphics& g, int x, int y, int seb, int frame) {
    AppData::GetInstance().resPlazMora_->DrawSeb(g, x, y, seb, frame);
}

Ref<GameData> FindRow(int entry) {
    return entry >= 0 ? AppData::GetInstance().gameData_[entry] : nullptr;
}

// The frame's left, top and width, and the top of the cells and their scroll bar, from the view's centre.
constexpr int kFrameLeft = -87;
constexpr int kFrameTop = -104;
constexpr int kFrameWidth = 175;
constexpr int kCellsTop = -82;
// A tab's new mark stands this far above the tab's top.
constexpr int kNewMarkRise = 5;

void DrawFrame(Graphics& g, int x, int y) {
    constexpr int kHeight = BuildWindow::FRAME_BOTTOM - kFrameTop;
    g.FillRect(x, y, kFrameWidth, kHeight, Color(116, 120, 167));
    g.DrawRect(x, y, kFrameWidth, kHeight, Color(0, 31, 42));
    g.DrawRect(x + 1, y + 1, 173, kHeight - 2, Color(210, 210, 210));
    g.FillRect(x + 2, y + 2, 172, 20, SC_WINDOW_WHITE);
}

void DrawTab(const SubForm& window, Graphics& g, int x, int y, int tab) {
    const bool chosen = tab == window.page_;
    DrawPart(g, x, y, RESPLAZMORA_SEB_BUILD_TAB, chosen ? 1 : 0);
    Draw_icon(g, x + 2, y + 4, ICON_BUILD_TAB02, tab);
    const FontScope font(g, EnglishFontSize(g, 10));
    DrawLabel(g, kTabNames[tab], x + 33, y + (kWindowFontSize - g.GetFont().GetHeight()) / 2 + 4,
              chosen ? SC_BUILD_TAB_SELECT : SC_BUILD_TAB_NOTSELECT, Graphics::ANCHOR_CENTER);
    if (UserData::isBuildNew[tab]) Draw_newMark(g, x - 2, y - kNewMarkRise, window.frame2_);
    // A tab takes its plate and a unit over it, no more: the window's frame starts five units higher to take in the
    // new marks, and a reach up to it would take a click on the floor between them.
    GameView::GetInstance().AddTouch(g, ID_DLGSEL, x, y, 54, 20, VALUE_BUILDCATEGORY | tab,
                                     TouchOption::Create()->Margin(2, 2, 1, 0));
}

void DrawRow(Graphics& g, int x, int y, const GameData& row) {
    const Ref<MapchipData> chip = row.GetMapchipData();
    {
        // Placed by its layout; a picture taller or wider than the cell is shrunk into it rather than cut.
        const Rect cell(x + 6, y + 2, 68, 52);
        const ClipScope clip(g, cell.X, cell.Y, cell.Width, cell.Height);
        const Point offset = kChipOffsets[chip->buildLayoutPattern_];
        MapchipData::DrawMapchipWithin(g, cell, x + 6 + offset.X, y + offset.Y, chip->id_, 0);
    }
    Draw_icon(g, x + 3, y + 3, ICON_GENRE, row.icon_);
    if (row.GetInfoTypeIndex() > 0)
        DrawPart(g, x + 3, y + 39, RESPLAZMORA_SEB_BUILD_KIND_BADGE, row.GetInfoTypeIndex() - 1);
    if (row.Is_playInfo_gameMachine())
        Draw_icon(g, x + 62, y + 36, ICON_NICO, GameData::Get_reputeIconIndex(row.Get_repute()));
    if (row.IsSpProc(GameData::SPPROCTYPE_COOPERATE_NORMAL | GameData::SPPROCTYPE_COOPERATE_FIGHT)) {
        Draw_icon(g, x + 3, y + 21, ICON_COOPERATE, row.IsSpProc(GameData::SPPROCTYPE_COOPERATE_NORMAL) ? 0 : 1);
    }
}

void DrawChosenFrame(Graphics& g, int x, int y) {
    g.DrawRect2(x, y, kCellWidth, kCellHeight, Color(255, 158, 61));
    g.DrawRect2(x + 1, y + 1, kCellWidth - 2, kCellHeight - 2, Color(255, 79, 19));
}

// Whether the entry carries the new mark: a new row, or the move tool while it is new.
bool IsNewEntry(int entry) {
    if (const Ref<GameData> row = FindRow(entry)) return row->new_;
    return entry == GameData::TENANTID_MOVE && UserData::GetInstance().ChEventFlg(EVENTFLG_MOVETENANT_NEW);
}

void DrawCell(const SubForm& window, Graphics& g, int x, int y, int index) {
    const int entry = buildList_[window.page_][index];
    const Ref<GameData> row = FindRow(entry);
    const bool chosen = index == window.select_;
    const int kind = row ? row->GetInfoTypeIndex() : 0;
    g.FillRect(x, y, kCellWidth, kCellHeight, chosen ? kChosenCellColor : kCellColors[kind]);
    DrawPart(g, x, y, RESPLAZMORA_SEB_BUILD_CELL, chosen ? kChosenCellFrame : kind);

    if (!row && entry != TENANTID_EMPTY) {
        const bool moves = entry == GameData::TENANTID_MOVE;
        DrawPart(g, x + kCellWidth / 2, y + kCellHeight / 2, RESPLAZMORA_SEB_BUILD_TOOL, moves ? 1 : 0);
    }
    GameView::GetInstance().AddTouch(g, ID_SLIST_2LINE, x, y, kCellWidth, kCellHeight, VALUE_SELECT | index,
                                     TouchOption::Create(TouchOption::FLAG_MARKER));
    // The glow of a marked cell is laid after the cells, and its rim, inside the cell's edge, washed out what lay under
    // it: the top of a crane's prize on its roof and the foot of the "PRIZE" badge. The row's picture and badges wait
    // for the glow and are drawn over it, on the cell's ground, which the glow still lights around them. The chosen
    // frame still comes after them: the picture's clip reaches the frame's inner line at the cell's foot.
    const auto content = [x, y, row, chosen](Graphics& over) {
        if (row) DrawRow(over, x, y, *row);
        if (chosen) DrawChosenFrame(over, x, y);
    };
    if (row) {
        GameView::GetInstance().DrawOverMarkers(g, {x, y, kCellWidth, kCellHeight}, content);
    } else {
        content(g);
    }
    // The badge comes after the chosen cell's frame and its glow, which would wash out its top.
    if (IsNewEntry(entry)) DrawNewMarkOverGlow(window, g, x + 56, y + 4);
}

int CountTiles(const MapchipData& chip) {
    int count = 0;
    for (const auto& line : AppData::GetInstance().mapchip_) {
        for (const Ref<Mapchip>& tile : line) {
            if (tile->mapchipDataId_ == chip.id_ || tile->mapchipDataId_ == chip.buildMathDataId_) ++count;
        }
    }
    return count;
}

String DescribeStock(const GameData& row) {
    if (row.Check(GameData::FLAG_ROAD)) return LT("店内:<0>ﾏｽ", CountTiles(*row.GetMapchipData()));
    const int count = row.Get_inStore_buildNum();
    return LT(count == 0 ? "店内:<co=FF6895><0></co>台" : "店内:<0>台", count);
}

// What a piece of equipment is good for.
void DrawUseBalloon(Graphics& g, int x, int y, const GameData& row) {
    if (row.playHow_ == GameData::PLAYHOW_VIEW) {
        Draw_fukidashi_fromLeftBtm(g, x, y, BUILD_LB_FUKIDASI_TYPE_HEART);
    } else if (row.buildType_ == GameData::BUILDTYPE_ROAD) {
        BuildBalloonContent content;
        for (const Ref<GenerationData>& generation : row.GetGenerationPlusList())
            content.generations.push_back(generation->id_);
        if (!content.generations.empty())
            Draw_fukidashi_fromLeftBtm(g, x, y, BUILD_LB_FUKIDASI_TYPE_GENERATION, content);
    } else if (row.playHow_ == GameData::PLAYHOW_MEDAL_EXCHANGE) {
        Draw_fukidashi_fromLeftBtm(g, x, y, BUILD_LB_FUKIDASI_TYPE_MEDAL_EXCHANGE);
    } else if (row.playHow_ == GameData::PLAYHOW_OBJ || row.playHow_ == GameData::PLAYHOW_OBJ_EAT) {
        Draw_fukidashi_fromLeftBtm(g, x, y, BUILD_LB_FUKIDASI_TYPE_MONEY,
                                   {.money = row.GetParam(GameData::PARAM_PRICE)});
    }
}

// Answers the width drawn.
int DrawPrice(Graphics& g, int right, int y, int price) {
    const bool affordable = price == 0 || AppData::GetInstance().ChPayMoney(price);
    return DrawFittedString(g, MyFormBase::Yen(price), right, y, 64, affordable ? SC_WINDOW_BLACK : SC_WINDOW_RED,
                            Graphics::ANCHOR_RIGHT);
}

// The soft keys may cover the bar's ends, so its content keeps between them.
void DrawBottomBar(Graphics& g, int entry, bool withBalloon) {
    const GameView& view = GameView::GetInstance();
    const int top = view.GetGameHeight() - view.GetBezellessSafeArea().Bottom - kBarHeight;
    Draw_btmBar03_back(g, 0, top, view.GetGameWidth());
    if (entry == TENANTID_EMPTY) return;

    const int y = top + 5;
    int left = view.GetSideSoftWidth() + 5;
    int right = view.GetGameWidth() - left;
    const Ref<GameData> row = FindRow(entry);
    if (!row) {
        const bool moves = entry == GameData::TENANTID_MOVE;
        DrawLabel(g, moves ? "配置移動" : "撤去", left, y);
        DrawPrice(g, right, y, moves ? GameData::COST_MOVE : GameData::COST_DESTRUCT);
        return;
    }
    if (withBalloon) {
        // The balloon stands above the bar, where a wide view's left soft key rises beside it: its left cap keeps
        // clear of that key's frame, and of the view's edge.
        int balloonX = std::max(left, BUILD_BALLOON_CAP_WIDTH);
        for (const Rect& key : view.GetSoftKeyFrames()) {
            if (key.X == 0) balloonX = std::max(balloonX, key.Width + 1 + BUILD_BALLOON_CAP_WIDTH);
        }
        DrawUseBalloon(g, balloonX, top - 21, *row);
    }
    if (!row->Check(GameData::FLAG_ROAD)) {
        Draw_icon(g, left, top + 3, ICON_GENRE, row->icon_);
        left += 18;
    }
    right -= DrawPrice(g, right, y, row->Get_buildCost()) + 8;
    // A square view has room only for the name and the price.
    if (right - left >= 2 * kStockWidth) {
        right -= DrawFittedString(g, DescribeStock(*row), right, y, kStockWidth, SC_WINDOW_CHARCOAL,
                                  Graphics::ANCHOR_RIGHT) +
                 4;
    }
    DrawFittedString(g, LT(row->name_), left, y, right - left);
}

}  // namespace

void BuildWindow::Draw(SubForm& window, Graphics& g) {
    const GameView& view = GameView::GetInstance();
    const int cx = view.GetGameWidth() / 2;
    const int cy = view.GetGameHeight() / 2;
    // The frame, its tabs and their new marks above it, as the floor's top bar sees them: on a squarish view they reach
    // the bar's money, which waits whole under the list rather than show its last figures beside the tabs.
    constexpr int kTabsTop = -102;
    g.MarkFrame(cx + kFrameLeft, cy + kTabsTop - kNewMarkRise, kFrameWidth,
                BuildWindow::FRAME_BOTTOM - kTabsTop + kNewMarkRise);
    DrawFrame(g, cx + kFrameLeft, cy + kFrameTop);
    for (int tab = 0; tab < BUILD_TAB_COUNT; ++tab) DrawTab(window, g, cx - 82 + 57 * tab, cy + kTabsTop, tab);

    const int rows = buildList_[window.page_].Size() / BUILD_COLUMNS;
    const int firstRow = Clamp(window.scrollValue_, 0, rows - BUILD_VISIBLE_ROWS);
    const auto cellAt = [&](int cell) {
        return Point(cx - 84 + (kCellWidth + 1) * (cell % BUILD_COLUMNS),
                     cy + kCellsTop + (kCellHeight + 1) * (cell / BUILD_COLUMNS));
    };
    {
        // The chosen cell's glow pulses over its neighbours, but stops at the tabs above the cells and inside the
        // frame's rim: reaching over the tabs, it lit their lower edge.
        constexpr int kRim = 2;  // the frame's two outlines
        const GameView::MarkerPane pane(g, {cx + kFrameLeft + kRim, cy + kCellsTop, kFrameWidth - 2 * kRim,
                                            BuildWindow::FRAME_BOTTOM - kRim - kCellsTop});
        for (int cell = 0; cell < BUILD_COLUMNS * BUILD_VISIBLE_ROWS; ++cell) {
            const Point at = cellAt(cell);
            DrawCell(window, g, at.X, at.Y, firstRow * BUILD_COLUMNS + cell);
        }
    }
    // A tab's mark may stand for a new row below the cells in view: a mark points down at it from the lower left of
    // the last cell in view. The cells fill the frame to its foot, so it lies over that cell, where a picture's foot
    // may reach and a row's own mark never stands. Rows above the view have been scrolled past, and the tabs leave no
    // room above.
    const Vector<int>& entries = buildList_[window.page_];
    for (int index = (firstRow + BUILD_VISIBLE_ROWS) * BUILD_COLUMNS; index < entries.Size(); ++index) {
        if (!IsNewEntry(entries[index])) continue;
        // Over the glow of that cell when it is marked, as the cells' own marks.
        const Point last = cellAt(BUILD_COLUMNS * BUILD_VISIBLE_ROWS - 1);
        const int x = last.X + 3;
        const int y = last.Y + kCellHeight - NEW_MARK_HEIGHT - 1;
        const int frame = window.frame2_;
        GameView::GetInstance().DrawOverMarkers(g, {x, y, NEW_MARK_BEYOND_WIDTH, NEW_MARK_HEIGHT},
                                                [=](Graphics& over) { Draw_newMarkBeyond(over, x, y, false, frame); });
        break;
    }
    DrawVerticalScroll_2line(g, cx + 81, cy + kCellsTop, 4, 167, firstRow, rows, BUILD_VISIBLE_ROWS, VALUE_SELECT);
    DrawBottomBar(g, GetChosenEntry(window), window.page_ == 0);
}

}  // namespace brix::game
