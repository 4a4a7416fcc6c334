// The report's window, its rankings and its season page.
#include <algorithm>
#include <optional>

#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_screen.h"
#include "game/app/game_surface.h"
#include "game/app/game_util.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/hsc_data.h"
#include "game/data/rival_data.h"
#include "game/state/icon_tag.h"
#include "game/state/month_end_pages.h"
#include "game/state/popularity_gauge.h"
#include "game/state/user_data.h"
#include "ids/common.h"
#include "ids/event.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;

constexpr int kWindowWidth = 180;
constexpr int kWindowHeight = 132;
constexpr Table DRAW_ENDMONTH_TALKBOX = {154, 110};
constexpr int kTextSize = 10;
// The top of the title ribbon, from the middle of the view.
constexpr int kRibbonY = -70;
// The right edge of a ranking's values.
constexpr int kValueX = 164;
// The plate under the best three stores that says the player's is not among them, from the window's corner.
constexpr int kUnrankedPlateX = 52;
constexpr int kUnrankedPlateY = 117;
constexpr int kUnrankedPlateWidth = 76;
constexpr int kUnrankedPlateHeight = 25;
// About half a second of frames: a click aimed at the floor as the report comes up is no tap on it.
constexpr int kFirstMomentFrames = 30;

// The frames the report has been drawn for since it came up.
int shownFrames = 0;

// The highest place the report has stood at on this view since it came up.
struct HeldPlace {
    int width = 0, height = 0, centreY = 0;
};
std::optional<HeldPlace> heldPlace;

int GetCount() {
    return UserData::GetInstance().paramI_[PARAMI_ENDMONTH_STATECNT];
}

int GetComingSeason() {
    return (UserData::GetInstance().paramI_[PARAMI_ENDMONTH_SEASON] + 1) % SEASON_NAME.Length();
}

String GetTitle(int state) {
    switch (state) {
        case ENDMONTHSTATE_INCOME: return LT("収支報告");
        case ENDMONTHSTATE_CUSTOMERNUM: return LT("来客数の推移");
        case ENDMONTHSTATE_POPULAR5: return LT("人気ｹﾞｰﾑTOP5");
        case ENDMONTHSTATE_RIVAL3: return LT("年間ﾗﾝｷﾝｸﾞTOP3");
        case ENDMONTHSTATE_SEASON: return LT("<0>になります！", LT(SEASON_NAME[GetComingSeason()]));
        default: break;
    }
    const auto ranking = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (state != ENDMONTHSTATE_HIGHSCORECHALLENGE || !ranking) return "";
    return IconTag("season", ranking->Get_season()) + HscData::HSC_NAME() + LT("TOP3");
}

// (cx, cy) is the report's middle, the view's unless the report rises clear of the strip. The ribbon stands above it,
// as its layout sets; upright, a second meter under the top bar, whose rows the bar's layout sets, reaches down to the
// ribbon, which lies over it.
void DrawOrnaments(Graphics& g, int cx, int cy, const String& title) {
    // The secretary leans on the report's lower left corner, where the layout sets her; on the top five her hair
    // reaches the fifth place's plate, which the layout sets at the box's left edge. Both kept as set.
    Draw_eventCharaFrame(g, cx - 81, cy + 65, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    Draw_flowerDecoration(g, cx + 50, cy + 47, 0, 0);
    const auto ribbon = AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_CONTESTINFO_RIBBON);
    Draw_extendImg_yoko(g, ribbon, cx - 51, cy + kRibbonY, 104, 25, {0, 0, 15, 25}, {15, 0, 74, 25}, {89, 0, 15, 25});
    const int size = Get_strFitLen_fontSize_pic(g, title, kTextSize, 84, kMinFitFontSize);
    DrawString2_colorAndFontSize(g, title, cx + 1, cy - 66 + (kTextSize - size) / 2, COLOR_WHITE, size,
                                 Graphics::ANCHOR_CENTER);
}

// Below the window's middle.
constexpr int kDetailsTop = 70;
constexpr int kDetailsWidth = 78;
// The button's picture, shown at half its size.
constexpr int kDetailsHeight = 26;

// The income page's details button, centred under the report whose middle is at (cx, cy).
Rect DetailsButtonRect(int cx, int cy) {
    return {cx - kDetailsWidth / 2, cy + kDetailsTop, kDetailsWidth, kDetailsHeight};
}

void DrawDetailsButton(Graphics& g, const Rect& at) {
    GameScreen::Get().DrawLabelSystemButton(g, at.X, at.Y, KEYID_1, LT("詳細情報"), at.Width, RESPLAZMORA_IMG_BUTTON00);
}

// A ranking's place, icon and name; answers the x after the name, two pixels past its advance, where the rows' face
// stands as in every list of games. Kept so for the longest store name too: two clear columns part its last letter
// from the face's rim, as a game's name stands from its face in the Game List.
int DrawRankedName(Graphics& g, int ox, int y, int row, int iconMode, int icon, const String& name, int nameWidth) {
    {
        // The layout starts the place at the left edge of the rankings' place plate.
        const MediaDiagnostics::FixedPlaceScope fixed;
        Draw_orderValue(g, ox + 17, y, row + 1, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_LEFT, 0);
    }
    Draw_icon(g, ox + 39, y - 3, iconMode, icon);
    // A name too long even at the smallest size, as the longest written whole in full-width letters, is scaled down
    // into the room rather than run onto the face after it. Its last letter, scaled, reaches most of a unit past the
    // width that it is scaled to, and stood against the face: it is scaled into a unit less, and the face keeps its
    // place after the room.
    const int size = Get_strFitLen_fontSize(g, name, kTextSize, nameWidth, kMinFitFontSize);
    const bool scaled = Get_strLen(g, name, size) >= nameWidth;
    const int room = scaled ? nameWidth - 1 : nameWidth;
    const int drawn = DrawStringWithin(g, name, ox + 57, y, room, COLOR_BLACK, size, Graphics::ANCHOR_LEFT, false);
    return ox + 57 + (scaled ? drawn + 1 : drawn) + 2;
}

void DrawStoreRow(Graphics& g, int ox, int y, int row, const RivalData& store, int repute) {
    constexpr Table<int, 3> kPlateColors = {Color(255, 28, 28), Color(0, 254, 0), Color(0, 0, 254)};
    const bool own = store.Is_userStoreData();
    g.SetColor(kPlateColors[row]);
    g.FillRect(ox + 17, y - 6, 21, 33);
    if (own) {
        g.SetColor(255, 164, 0);
        g.FillRect(ox + 38, y - 6, 127, 33);
    }
    if (row < kPlateColors.Length() - 1) Draw_windowLine(g, ox + 19, y + 27, 138);
    const int x = DrawRankedName(g, ox, y, row, ICON_CHARA, store.Get_topGuestData()->id_, store.Get_name(), 76);
    const bool booms = own && UserData::GetInstance().Is_boom();
    Draw_icon(g, x, y - 3, ICON_NICO, booms ? GameData::REPUTEICON_BOOM : GameData::Get_reputeIconIndex(repute));
}

// Whether the player's store stands among the first three rows of a ranking.
bool IsAmongTheBestThree(const auto& ranking) {
    const AppData& app = AppData::GetInstance();
    for (int row = 0; row < Min(ranking.Size(), 3); ++row) {
        if (app.rivalData_[ranking[row].rivalDataId]->Is_userStoreData()) return true;
    }
    return false;
}

// The best three stores of a ranking, and a note if the player's is not among them.
void DrawTopStores(Graphics& g, int ox, int oy, const auto& ranking, const auto& drawValue) {
    const AppData& app = AppData::GetInstance();
    for (int row = 0; row < Min(ranking.Size(), 3); ++row) {
        const RivalData& store = *app.rivalData_[ranking[row].rivalDataId];
        const int y = oy + 21 + 36 * row;
        DrawStoreRow(g, ox, y, row, store, ranking[row].repute);
        {
            // The page's layout sets the value on the bottom edge of the player's band, which is the row's separator
            // line, so the sums' outline stands on that line; kept. The year's sales scroll in through a clip that
            // hides them where they would cross the row's face.
            const MediaDiagnostics::FixedPlaceScope fixed;
            drawValue(ranking[row], ox + kValueX, y + 15);
        }
    }
    if (IsAmongTheBestThree(ranking)) return;
    g.DrawImage(app.resPlazMora_->GetImage(RESPLAZMORA_IMG_HIGHSCORECHALLENGE_BACK00), ox + kUnrankedPlateX,
                oy + kUnrankedPlateY);
    DrawString_colorAndFontSize(g, LT("ランク外"), ox + 90, oy + 123, Color(80, 80, 80), 12, Graphics::ANCHOR_CENTER);
}

// The page ranks the stores by the year's sales and shows them so once they have scrolled in; before that each row
// flashes the month's sales, marked as a gain with its plus, so a row may flash less than the one below it: the order
// is the year's. Both figures and their turns are the report's rule, kept, and so are the moments in which the rows
// stand without a figure: the page's first steps, each flash's dark half and the pause before the year's come in.
// Each comma of a sum stands in a column of its own after the figure before it, as the top bar's do: laid in the gap
// between two figures, it showed as a thin tick under their outlines, and "23,260G" read as "23260G".
void DrawSales(Graphics& g, int right, int y, const MonthEndReport::RivalSale& store) {
    constexpr int kLineHeight = 12;
    const int count = GetCount();
    if (count >= kYearSalesFrom) {
        const ClipScope clip(g, right - kWindowWidth, y, kWindowWidth + kLineHeight, kLineHeight);
        const int scroll = RateConvert(count, kYearSalesFrom, kYearSalesInPlace, -kLineHeight, 0);
        Draw_money(g, right, y + scroll, store.yearSale, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
    } else if (count >= kMonthSalesFrom) {
        int marksPassed = 0;
        for (const int mark : ENDMONTH_RIVALPLUS_FLUSH_ANIME) marksPassed += count - kMonthSalesFrom >= mark;
        if (marksPassed % 2 != 0) return;
        // The gain is marked with its plus, a figure's width before the sum.
        Draw_money(g, right, y, store.monthSale, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
        DrawCommonFrame(g, right - MoneyWidth(store.monthSale, kCommaColumn) - kFixedDigitWidth, y, RESCOM_SEB_NUMBER05,
                        DIGIT_PLUS);
    }
}

}  // namespace

// The report stands in the middle of the view, but where the picked thing's strip, the hint and the two bars of
// notices leave it too little room, as in a landscape view, it rises until its details button stands clear above
// them: drawn after the report, they would hide the button the income page offers, and the month's bill, paid as the
// report opens, would be told only once the report had gone, long after the money dropped. The popularity gauge stands
// on the notices at the view's right; where its left end, star and all, comes under the report's right corner, as in a
// landscape view, the report rises clear of it too, lest the star sit on the corner's flower. Once risen it stays up
// until it closes: the strip that names the picked machine after a load, and the notices, go while the report is
// read, and the report, dropping some twenty units with them, jumped under the reader's eyes.
int MonthEndReport::GetCentreY() {
    const SurfaceBase& view = GetGameSurface();
    int centreY = GetFreeCentreY();
    if (!IsShown()) {
        heldPlace.reset();
        return centreY;
    }
    if (heldPlace && heldPlace->width == view.GetGameWidth() && heldPlace->height == view.GetGameHeight())
        centreY = Min(centreY, heldPlace->centreY);
    heldPlace = HeldPlace{view.GetGameWidth(), view.GetGameHeight(), centreY};
    return centreY;
}

int MonthEndReport::GetFreeCentreY() {
    const SurfaceBase& view = GetGameSurface();
    const int middle = view.GetGameHeight() / 2;
    const int notices = UserData::GetInstance().btmBar_.GetOyBtmBar(BTMBAR_OY_TUTORIAL) - POPMEG_H2 - POPMEG_H1;
    int clear = notices - kDetailsTop - kDetailsHeight;
    const int gaugeLeft = GetPopularityGaugeRight(view.GetGameWidth(), view.GetSideSoftWidth()) - kPopularityGaugeWidth;
    if (gaugeLeft < view.GetGameWidth() / 2 + kWindowWidth / 2) {
        // The flower hangs two rows below the frame.
        constexpr int kFlowerBelowFrame = 2;
        clear = Min(clear, notices - kPopularityGaugeHeight - kWindowHeight / 2 - kFlowerBelowFrame);
    }
    return Max(Min(middle, clear), -kRibbonY);
}

Rect MonthEndReport::GetReportRect() {
    const int cx = GetGameSurface().GetGameWidth() / 2;
    const int cy = GetCentreY();
    const int top = cy + kRibbonY;
    return {cx - kWindowWidth / 2, top, kWindowWidth, cy - kWindowHeight / 2 + kWindowHeight - top};
}

// What the report lays over the floor as it stands now: its frame, the Details button on the income page and the plate
// below a ranking the store is not in. The floor's marks and balloons step out from under these the shortest way and
// back once they have gone, so as the button goes when its page turns, a level-up mark that it moved steps some fifty
// pixels across the floor. That is kept: a cover that stayed where the button had stood would hold the mark away from
// its machine for the rest of the report, and the marks' places are the marks' own rule.
std::vector<Rect> MonthEndReport::GetCovers() {
    if (!IsShown()) return {};
    std::vector<Rect> covers{GetReportRect()};
    if (const std::optional<Rect> details = GetDetailsButton()) covers.push_back(*details);
    if (const std::optional<Rect> plate = GetUnrankedPlate()) covers.push_back(*plate);
    return covers;
}

Rect MonthEndReport::GetFootprint() {
    Rect whole = GetReportRect();
    whole.SetBottom(std::max(whole.Bottom(), DetailsButtonRect(whole.Center().X, GetCentreY()).Bottom()));
    return whole;
}

// The plate that tells the player's store is not among the best three hangs below the window's foot.
std::optional<Rect> MonthEndReport::GetUnrankedPlate() {
    const UserData& store = UserData::GetInstance();
    const MonthEndReport& report = store.monthEnd_;
    const int state = store.paramI_[PARAMI_ENDMONTH_STATE];
    bool ranked = true;
    if (state == ENDMONTHSTATE_RIVAL3) ranked = IsAmongTheBestThree(report.dayRivalSaleList_);
    if (state == ENDMONTHSTATE_HIGHSCORECHALLENGE && HighScoreRankingData::Get_challenge_highScoreRankingData()) {
        ranked = IsAmongTheBestThree(report.dayRivalScoreList_);
    }
    if (ranked) return std::nullopt;
    const int ox = GetGameSurface().GetGameWidth() / 2 - kWindowWidth / 2;
    const int oy = GetCentreY() - kWindowHeight / 2;
    return Rect(ox + kUnrankedPlateX, oy + kUnrankedPlateY, kUnrankedPlateWidth, kUnrankedPlateHeight);
}

std::optional<Rect> MonthEndReport::GetDetailsButton() {
    if (UserData::GetInstance().paramI_[PARAMI_ENDMONTH_STATE] != ENDMONTHSTATE_INCOME) return std::nullopt;
    return DetailsButtonRect(GetGameSurface().GetGameWidth() / 2, GetCentreY());
}

void MonthEndReport::Draw_endMonth(Graphics& g, bool hidden) const {
    const int state = UserData::GetInstance().paramI_[PARAMI_ENDMONTH_STATE];
    if (state == ENDMONTHSTATE_NONE) {
        shownFrames = 0;
        heldPlace.reset();
        return;
    }
    if (hidden) {
        AddGameTouch(ID_DLGCMD);
        return;
    }
    const int cx = GetGameSurface().GetGameWidth() / 2;
    const int cy = GetCentreY();
    const int ox = cx - kWindowWidth / 2;
    const int oy = cy - kWindowHeight / 2;

    const auto opened = [state](int full) {
        return state == ENDMONTHSTATE_FADEIN ? RateConvert(GetCount(), 0, ENMONTH_ANIME[state] - 1, 10, full) : full;
    };
    DrawWindow_talk(g, ox, oy, opened(kWindowWidth), opened(kWindowHeight));
    if (state != ENDMONTHSTATE_FADEIN && state != ENDMONTHSTATE_FADEOUT) {
        DrawBox_talk(g, ox + 13, oy, DRAW_ENDMONTH_TALKBOX[0], DRAW_ENDMONTH_TALKBOX[1]);
        switch (state) {
            case ENDMONTHSTATE_INCOME: Draw_endMonth_income(g, ox, oy); break;
            case ENDMONTHSTATE_CUSTOMERNUM: Draw_endMonth_customerNum(g, ox, oy); break;
            case ENDMONTHSTATE_POPULAR5: Draw_endMonth_popularGame(g, ox, oy); break;
            case ENDMONTHSTATE_RIVAL3: Draw_endMonth_rivalSale(g, ox, oy); break;
            case ENDMONTHSTATE_HIGHSCORECHALLENGE: Draw_endMonth_highScoreChallenge(g, ox, oy); break;
            case ENDMONTHSTATE_SEASON: Draw_endMonth_season(g, ox, oy); break;
            default: break;
        }
        DrawOrnaments(g, cx, cy, GetTitle(state));
    }
    AddGameTouch(ID_DLGCMD);
    ++shownFrames;
    if (state == ENDMONTHSTATE_INCOME) DrawDetailsButton(g, DetailsButtonRect(cx, cy));
}

bool MonthEndReport::IsShown() {
    return UserData::GetInstance().paramI_[PARAMI_ENDMONTH_STATE] != ENDMONTHSTATE_NONE;
}

bool MonthEndReport::TakesPressNow() {
    return IsShown() && shownFrames >= kFirstMomentFrames;
}

bool MonthEndReport::IsShownBelow(int y) {
    return IsShown() && GetCentreY() + kDetailsTop + kDetailsHeight > y;
}

void MonthEndReport::Draw_endMonth_popularGame(Graphics& g, int ox, int oy) const {
    constexpr int kNameWidth = 55;
    constexpr int kReputeIconWidth = 16;
    for (int row = 0; row < Min(dayPopularGameList_.Size(), 5); ++row) {
        const PopularGame& entry = dayPopularGameList_[row];
        const GameData& game = *AppData::GetInstance().gameData_[entry.gameDataId];
        const int y = oy + 25 + 20 * row;
        // The points' word is a unit wider than the right alignment counts it, so that at the layout's x its outline
        // ran onto the white box's inner border: it ends a unit further in, leaving a white column.
        const int pointsRight = ox + kValueX - 1;
        const int pointsLeft = pointsRight - Get_ptValueWidth(entry.points, RESCOM_SEB_NUMBER08, 0);
        // The layout's 55 leaves the repute icon room before three digits of points, but after a name that fills it
        // the face's outline met the points' outline, and more digits would run over it. Two units part the face from
        // the points, so a name has 53 before three digits of points and less before more. The layout fits a name
        // into that from size 10 down, so a long one, in English most, is written a size or two smaller than a short
        // one, kept so.
        constexpr int kIconGap = 2;
        const bool repute = game.Is_playInfo_gameMachine();
        const int room = pointsLeft - (repute ? kIconGap + kReputeIconWidth + kIconGap : 2) - (ox + 57);
        const int x = DrawRankedName(g, ox, y, row, ICON_GENRE, game.icon_, game.Get_name(), Min(kNameWidth, room));
        if (repute) Draw_icon(g, x, y - 3, ICON_NICO, GameData::Get_reputeIconIndex(entry.repute));
        // Popularity points take the points picture, "PT" in either language, as a guest's favour points do: only a
        // game's score is counted in 点, 枚 or 個. Kept.
        Draw_ptValue(g, pointsRight, y, entry.points, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT, 0);
    }
}

void MonthEndReport::Draw_endMonth_rivalSale(Graphics& g, int ox, int oy) const {
    DrawTopStores(g, ox, oy, dayRivalSaleList_,
                  [&](const RivalSale& store, int x, int y) { DrawSales(g, x, y, store); });
}

void MonthEndReport::Draw_endMonth_highScoreChallenge(Graphics& g, int ox, int oy) const {
    const auto ranking = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (!ranking) return;
    DrawTopStores(g, ox, oy, dayRivalScoreList_, [&](const RivalScore& store, int x, int y) {
        ranking->Get_gameData()->Draw_scoreValue(g, x, y, store.score, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT);
    });
}

void MonthEndReport::Draw_endMonth_season(Graphics& g, int ox, int oy) {
    UserData& user = UserData::GetInstance();
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_SEASON00 + GetComingSeason()), ox + 45,
                oy + 25);
    g.SetColor(226, 226, 226);
    g.DrawLine(ox + 16, oy + 88, ox + 163, oy + 88);

    // The page's layout ends a short figure at ox + 79; a long one starts just after the label's plate, and up to five
    // digits it ends before the word of repute. A longer one moves the label, the figure and the bar left, as far as
    // the rule above them begins, so that up to seven digits the figure still ends a column short of the word.
    constexpr int kReputeX = 93, kRuleLeft = 16;
    const int popular = user.Get_storePopular();
    const int labelX = ox + std::max(kRuleLeft, std::min(28, kReputeX - 2 - GetPopularityFigureReach(popular)));
    DrawPopularityLabel(g, labelX, oy + 94);
    DrawPopularityFigure(g, labelX, ox + 79, oy + 98, popular);
    DrawPopularityBar(g, labelX, oy + 108, popular, false);

    // The layout writes the word at size 10 and fits the repute's name into 28 pixels from the windows' 12 down: in
    // Japanese the name stands larger than the word, and in English a name as long as "Normal" smaller than "Buzz".
    // Kept so.
    const int repute = user.GetReputeIcon();
    DrawString_colorAndFontSize(g, LT("評判"), ox + kReputeX, oy + 98, SC_WINDOW_BLACK, kTextSize,
                                Graphics::ANCHOR_LEFT);
    Draw_icon(g, ox + 117, oy + 95, ICON_NICO, repute);
    DrawFittedString(g, LT(GameData::REPUTE_NAME[repute]), ox + 134, oy + 97, 28);
}

}  // namespace brix::game
