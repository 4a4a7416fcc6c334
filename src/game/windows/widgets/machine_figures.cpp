#include "game/windows/widgets/machine_figures.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/clamp.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/form_text.h"
#include "game/app/geometry.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kIconWidth = 18;
constexpr int kRankRoom = 13;  // the rank icon and the pixel before it
constexpr int kRight = Graphics::ANCHOR_RIGHT;

constexpr int kGenerations = STOREPOPULAR_GENE05 - STOREPOPULAR_GENE00 + 1;
constexpr int kCellWidth = 84;
constexpr int kCellHeight = 19;
constexpr int kHeaderHeight = 15;

// The tags' colours, in the order of the gender labels' frames: "男性" on light blue, "女性" on pink.
constexpr Table<Color, 2> kGenderTags = {{Color(170, 220, 255), Color(255, 196, 220)}};

Point GetTableCorner(int type) {
    switch (type) {
        case TYPE_INFO_TOWN: return {34, 85};
        case TYPE_GENERATION_ALLINFO: return {33, 76};
        default: return {29, 92};
    }
}

void DrawTableHeader(Graphics& g, int x, int y, const char* title) {
    constexpr int kWidth = 2 * kCellWidth + 1;
    g.FillRect(x, y, kWidth, 1, SC_WINDOW_TITLE2);
    Draw_gradationQuad(g, x, x + kWidth, y + 1, y + kHeaderHeight, Color(0, 107, 255), Color(0, 135, 255));
    g.FillRect(x, y + kHeaderHeight - 1, kWidth, 1, SC_WINDOW_NEW_BLUE);
    DrawLabel(g, title, x + kWidth / 2, y + 2, SC_WINDOW_WHITE, Graphics::ANCHOR_CENTER);
}

// The name, the meter and the value side by side. The value's digits, dark on the cell and a column apart, end two
// columns short of the cell's outline, which one column alone left reading as laid against it; a value of four
// digits, which needs the room up to the meter, ends a column short.
void DrawPopularityCell(Graphics& g, int x, int y, int meterMode, int value) {
    constexpr int kMeterX = 29;
    constexpr int kFillWidth = 30;
    constexpr int kLongestWithRoom = 3;
    g.DrawRect(x, y, kCellWidth, kCellHeight, Color(196, 203, 206));
    g.FillRect(x + kMeterX, y + 5, kFillWidth + 4, 10, SC_WINDOW_WHITE);
    g.DrawRect2(x + kMeterX, y + 5, kFillWidth + 4, 10, SC_WINDOW_GRAY);
    g.FillRect(x + kMeterX + 2, y + 7, GetMeterW(meterMode, value, kFillWidth), 6, SC_WINDOW_SELECT);
    const int right = x + kCellWidth - (GetFig(value) <= kLongestWithRoom ? 1 : 0);
    Draw_plusValue(g, right, y + 7, value, RESCOM_SEB_NUMBER_POPULAR, kRight, DIGIT_PLUS, 0);
}

}  // namespace

void DrawCentredGameName(Graphics& g, int y, const GameData& game, const String& text, int color) {
    const int left = 120 - (g.StringWidth(text) + kIconWidth) / 2;
    Draw_icon(g, left, y - 2, ICON_GENRE, game.icon_);
    g.DrawString(text, left + kIconWidth, y, Graphics::ANCHOR_LEFT, color);
}

void DrawMachinePanel(Graphics& g, const Rect& panel, const GameData& game, std::optional<int> pictureFoot) {
    g.FillRect(panel.X, panel.Y, panel.Width, panel.Height, Color(219, 249, 207));
    g.DrawRect2(panel.X, panel.Y, panel.Width, panel.Height, Color(181, 219, 166));
    const ClipScope clip(g, panel.X, panel.Y, panel.Width, panel.Height);
    // Within the panel's outline, and above a line set at its foot; a picture taller than that is shrunk into it
    // rather than cut.
    const int foot = std::min(panel.Y + panel.Height - 2, pictureFoot.value_or(panel.Y + panel.Height));
    const Rect inside(panel.X + 2, panel.Y + 2, panel.Width - 4, foot - panel.Y - 2);
    MapchipData::DrawMapchipWithin(g, inside, panel.X + panel.Width / 2 - STEP_X, panel.Y + panel.Height / 2,
                                   game.mapchipDataId_, 0);
}

int MachineNamesFontSize(Graphics& g, const Vector<Ref<GameMachine>>& machines, int room, int initFontSize) {
    std::vector<TextInRoom> names;
    for (const Ref<GameMachine>& machine : machines) names.push_back({LT(machine->Get_gameData()->name_), room});
    return FitColumnFontSize(g, names, initFontSize);
}

void DrawItemWithTag(Graphics& g, int x, int y, const ItemData& item, int tagDrop) {
    item.Draw_icon(g, x, y);
    if (item.IsAutoStockChangeAble()) DrawAutoStockTag(g, x, y + tagDrop, item.isAutoStock_);
}

void DrawParamLabel(Graphics& g, int x, int y, const GameData& game, int param, int value, int width, int fontSize,
                    int rankGap) {
    const bool isMedal = game.playHow_ == GameData::PLAYHOW_MEDAL;
    const bool isTended = param == GameData::PARAM_UPKEEP && game.Check(GameData::FLAG_TENANT_PLANT);
    const String name = LT(isTended ? "管理費" : GameData::Get_paramName(param, isMedal));
    GameData::Draw_paramIcon(g, x - kIconWidth, y - 2, param);
    if (param == GameData::PARAM_ENDURANCE || param == GameData::PARAM_UPKEEP) {
        // No rank follows these names, so they may take its room as well.
        DrawFittedString(g, name, x, y, width + kRankRoom, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT, fontSize);
        return;
    }
    const int nameWidth = DrawFittedString(g, name, x, y, width, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT, fontSize);
    const int rank = GameData::Get_paramRank(param, value, isMedal);
    if (rank != DATA_NONE) Draw_icon(g, x + nameWidth + rankGap, y, ICON_RANK, rank);
}

void DrawParamValue(Graphics& g, int x, int y, const GameData& game, int param, int value) {
    if (param == GameData::PARAM_UPKEEP) {
        Draw_money(g, x, y, value, RESCOM_SEB_NUMBER12, kRight, 0, kCommaColumn);
    } else if (param != GameData::PARAM_PRICE) {
        DrawNumImage(g, RESCOM_SEB_NUMBER08, value, x, y, 0, kRight);
    } else if (game.playHow_ == GameData::PLAYHOW_MEDAL) {
        Draw_medalValue(g, x, y, value, RESCOM_SEB_NUMBER08, kRight);
    } else {
        Draw_money(g, x, y, value, RESCOM_SEB_NUMBER08, kRight, 0, kCommaColumn);
    }
}

namespace {

constexpr int kFigureGap = 2;

int YearResult(const GameMachine& gameMachine) {
    const bool isMedal = gameMachine.Get_gameData()->playHow_ == GameData::PLAYHOW_MEDAL;
    return isMedal ? gameMachine.yearMedalTotal_ : gameMachine.GetRecordIncome(false);
}

int YearDigits(int result) {
    return result < 0 ? RESCOM_SEB_NUMBER12 : RESCOM_SEB_NUMBER08;
}

// Where the figure starts, the gap before it left to the heading.
int YearFigureLeft(int dx2, const GameMachine& gameMachine) {
    const bool isMedal = gameMachine.Get_gameData()->playHow_ == GameData::PLAYHOW_MEDAL;
    const int result = YearResult(gameMachine);
    const int width = isMedal ? Get_medalValueWidth(std::abs(result), YearDigits(result))
                              : MoneyWidth(std::abs(result), kCommaColumn);
    return dx2 - width - kFigureGap;
}

}  // namespace

// The figure keeps its end and the heading its start, as the layout sets them. A long figure, such as a medal game's
// six digits after its medal, leaves the English heading less room, and the heading shrinks into it rather than lie
// under the medal.
void Draw_yearIncome(Graphics& g, int dx1, int dx2, int dy, const GameMachine& gameMachine) {
    Draw_yearIncome(g, dx2, dy, gameMachine, {dx1, YearFigureLeft(dx2, gameMachine) - dx1, kWindowFontSize});
}

IncomeHeadingPlace PlaceIncomeHeading(Graphics& g, int dx1, int dx2, const GameMachine& gameMachine, int leftmost,
                                      int fontSize) {
    const Ref<GameData> game = gameMachine.Get_gameData();
    const int figureLeft = YearFigureLeft(dx2, gameMachine);
    if (!FormText::En() || !game->IsPlayed()) return {dx1, figureLeft - dx1, fontSize};
    const String heading = LT(game->playHow_ == GameData::PLAYHOW_MEDAL ? "枚数" : "年間利益");
    // A text is written whole at its size only where it is narrower than its room.
    const int natural = Get_strLen_pic(g, heading, fontSize) + 1;
    const int x = Min(dx1, Max(leftmost, figureLeft - natural));
    const int room = figureLeft - x;
    return {x, room, Get_strFitLen_fontSize_pic(g, heading, fontSize, room, kMinFitFontSize)};
}

// A machine's year is its months' records, cleared as each year starts: this year's takings less its upkeep, which the
// lists head "年間利益" and which may fall below nothing. The total since it was built counts takings alone and is
// never cleared, so it would show last years' takings as this year's profit; it is not shown. A loss is drawn as its
// size in the red digits, with no minus sign, as the lists' rules draw it: the colour alone tells it from a gain, in
// the machine lists and on the strip too, while the accounts' pages write their losses with a minus.
void Draw_yearIncome(Graphics& g, int dx2, int dy, const GameMachine& gameMachine, const IncomeHeadingPlace& heading) {
    const Ref<GameData> game = gameMachine.Get_gameData();
    if (!game->IsPlayed()) return;
    const bool isMedal = game->playHow_ == GameData::PLAYHOW_MEDAL;
    const int result = YearResult(gameMachine);
    DrawIncomeHeading(g, heading.x, dy, isMedal, heading.room, heading.fontSize);
    if (isMedal) {
        Draw_medalValue(g, dx2, dy, std::abs(result), YearDigits(result), kRight);
    } else {
        Draw_money(g, dx2, dy, std::abs(result), YearDigits(result), kRight, 0, kCommaColumn);
    }
}

PopularityValues GetPopularityValues(const GameData& game) {
    PopularityValues values{};
    for (int i = 0; i < values.Length(); ++i) {
        values[i] = i < kGenerations ? game.Get_generationPopular(i) : game.Get_genderPopular(i - kGenerations);
    }
    return values;
}

void Draw_gameDevelInfoInBody(Graphics& g, int type, const GameData* gameData) {
    PopularityValues ofStore{};
    for (int i = 0; i < ofStore.Length(); ++i) ofStore[i] = UserData::storePopularData_[STOREPOPULAR_GENE00 + i];
    DrawPopularityTable(g, type, gameData ? GetPopularityValues(*gameData) : ofStore, gameData != nullptr);
}

void DrawPopularityTable(Graphics& g, int type, const PopularityValues& values, bool ofOneKind) {
    constexpr int kGenderOffset = 77;
    // Both names are drawn in the middle of their tags in the age groups' letters, as tall as the names above them;
    // the longer word still leaves clear columns at both ends of its tag. The tag ends a column before the meter, whose
    // outline it met flush, so that the two read as apart; the meter keeps its place, which its value's room needs.
    constexpr int kTagLeft = 2, kTagWidth = 26;
    const Point corner = GetTableCorner(type);

    DrawTableHeader(g, corner.X, corner.Y, "世代別");
    for (int i = 0; i < kGenerations; ++i) {
        const int x = corner.X + i % 2 * kCellWidth;
        const int y = corner.Y + kHeaderHeight + i / 2 * kCellHeight;
        DrawCommonSeb(g, x + 2, y + 3, RESCOM_SEB_GENERATION_CATEGORY, RESCOM_IMG_GENERATION_CATEGORY, i);
        DrawPopularityCell(g, x, y, ofOneKind ? METER_W_MODE_GAMEGENERATION_ONE : METER_W_MODE_GAMEGENERATION,
                           values[i]);
    }

    DrawTableHeader(g, corner.X, corner.Y + kGenderOffset, "性別");
    for (int i = 0; i < kGenderTags.Length(); ++i) {
        const int x = corner.X + i * kCellWidth;
        const int y = corner.Y + kGenderOffset + kHeaderHeight;
        g.FillRect(x + kTagLeft, y + 3, kTagWidth, 14, kGenderTags[i]);
        DrawCommonSeb(g, x + kTagLeft, y + 4, RESCOM_SEB_GENDER_CATEGORY, RESCOM_IMG_GENDER_CATEGORY, i);
        DrawPopularityCell(g, x, y, ofOneKind ? METER_W_MODE_GAMEGENDER_ONE : METER_W_MODE_GAMEGENDER,
                           values[kGenerations + i]);
    }
}

}  // namespace brix::game
