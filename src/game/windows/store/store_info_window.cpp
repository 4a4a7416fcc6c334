#include "game/windows/store/store_info_window.h"

#include <functional>
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/events/standings.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/store_tables.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/event.h"

namespace brix::game {
namespace {

using enum StoreInfoWindow::Page;
using Standing = StoreInfoWindow::Standing;

constexpr int kWidth = 228;
constexpr int kHeight = 176;
constexpr int kHeaderY = 67;
constexpr int kFooterY = 206;
constexpr int kRankingRows = 5;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr Table kTitles = {"お店情報", "お店情報", "収支情報", "収支情報", "年間売上ﾗﾝｷﾝｸﾞ", "ﾊｲｽｺｱﾁｬﾚﾝｼﾞ"};

void DrawStoreName(Graphics& g) {
    DrawFittedString(g, AppData::GetInstance().GetStoreName(), 30, kHeaderY, 110);
}

void DrawCounts(Graphics& g) {
    const UserData& store = UserData::GetInstance();
    const Table counts = {GetRegisteredPeople(GuestData::CHARATYPE_GUEST).Size(), StoreInfoWindow::CountGameMachines(),
                          store.employClerkDataList_.Size(), store.tmTotalData_[TTD_NUM_VICTORY],
                          store.paramI_[PARAMI_HIGHSCORECHALLENGE_NO1_NUM]};
    for (int i = 0; i < counts.Length(); ++i) {
        const int y = 97 + 20 * i;
        DrawFittedString(g, LT(INFOTOWN_STR_FRONT[i]), 122, y, 74, SC_WINDOW_BLUE, Graphics::ANCHOR_LEFT,
                         EnglishFontSize(g, 8));
        DrawNumImage(g, RESCOM_SEB_NUMBER05, counts[i], 214, y + 1, 0, kRight);
    }
}

void DrawProfile(Graphics& g) {
    UserData& store = UserData::GetInstance();
    DrawStoreName(g);
    Draw_star(g, 215, kHeaderY, store.nowRank_, RankUpTerm::RANK_MAX, kRight);
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_BACK_STOREFRONT), 25, 96, 38, 6, 88, 56);
    DrawCounts(g);

    Draw_storePopularStr(g, 24, 158, Graphics::ANCHOR_LEFT);
    DrawNumImage(g, RESCOM_SEB_NUMBER05, store.Get_storePopular(), 111, 159, 0, kRight);
    DrawFittedString(g, LT("評判"), 24, 178, 36);
    const int repute = store.GetReputeIcon();
    const int nameWidth = DrawFittedString(g, LT(GameData::REPUTE_NAME[repute]), 112, 178, 36, SC_WINDOW_BLACK, kRight);
    // The face stands two pixels before the name: at one, its outline meets the name's first letter at half scale.
    constexpr int kFaceGap = 2;
    constexpr int kFaceWidth = 16;
    Draw_icon(g, 112 - nameWidth - kFaceGap - kFaceWidth, 176, ICON_NICO, repute);

    DrawCentredLine(g, LT("プレイ年数 <0>年目", AppData::GetInstance().GetYear() + 1), kFooterY);
    const ClipScope clip(g, 0, 200, SubForm::BOX_SIZE, 20);
    Draw_eventChara(g, 42, 232, EVENTCHARA_ID_PRESIDENT, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    Draw_eventChara(g, 200, 232, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_MOVE, FACING_LEFT, 0);
}

void DrawPopularity(Graphics& g) {
    DrawStoreName(g);
    Draw_storePopularStr(g, 144, 68, Graphics::ANCHOR_LEFT);
    DrawNumImage(g, RESCOM_SEB_NUMBER05, UserData::GetInstance().Get_storePopular(), 218, 69, 0, kRight);
    Draw_gameDevelInfoInBody(g, TYPE_INFO_TOWN);
    const FontScope font(g, EnglishFontSize(g, 9));
    DrawCentredLine(g, LT("ゲーム機の設置でお店の人気上昇"), kFooterY);
}

std::int64_t SumRecords(int account, int side, bool wholeYear) {
    const auto& records = UserData::GetInstance().records_;
    if (!wholeYear) return records[AppData::GetInstance().GetMonth()][account][side];
    std::int64_t sum = 0;
    for (const auto& month : records) sum += month[account][side];
    return sum;
}

void DrawAmount(Graphics& g, int right, int y, std::int64_t amount, int color, int width = 71) {
    DrawFittedString(g, LT("<0>円", CommaSeparate(amount)), right, y, width, color, kRight);
}

void Draw_incomeWindow(Graphics& g, bool wholeYear) {
    constexpr int kLeft = 22;
    constexpr int kRuleWidth = 198;
    DrawLabel(g, wholeYear ? "年間" : "月間", 28, 66);
    DrawLabel(g, "収入", 121, 66, SC_WINDOW_GRAY);
    DrawLabel(g, "支出", En() ? 179 : 194, 66, SC_WINDOW_GRAY);
    std::int64_t profit = 0;
    for (int account = 0; account < RECORD_ID_END; ++account) {
        const int y = 90 + 18 * account;
        const std::int64_t income = SumRecords(account, RECORD_INCOME, wholeYear);
        const std::int64_t expense = SumRecords(account, RECORD_EXPENSE, wholeYear);
        profit += income - expense;
        DrawFittedString(g, LT(RECORD_NAME[account]), kLeft, y, 50);
        DrawAmount(g, 143, y, income, SC_WINDOW_BLUE);
        DrawAmount(g, 216, y, expense, SC_WINDOW_RED);
        if (account < RECORD_ID_END - 1) g.FillRect(kLeft, y + 15, kRuleWidth, 1, Color(199, 223, 148));
    }
    g.FillRect(kLeft, 180, kRuleWidth, 1, Color(146, 184, 247));
    DrawLabel(g, "利益", kLeft, 184);
    DrawAmount(g, 216, 184, profit, profit < 0 ? SC_WINDOW_RED : SC_WINDOW_BLUE, 140);
    DrawCentredLine(g, LT(wholeYear ? "年間の収支情報です" : "月間の収支情報です"), kFooterY);
}

// The store's name and face end before `resultLeft`, where its sales or score begin.
void DrawStore(Graphics& g, int y, int place, const Standing& standing, int resultLeft) {
    constexpr int kNameX = 64;
    const RivalData& store = *standing.store;
    Draw_orderValue(g, 44, y + 5, place, RESCOM_SEB_NUMBER05, kRight, 0);
    // A pixel clear of the place, whose outline reaches the end of its digits' cells.
    Draw_icon(g, 47, y + 2, ICON_CHARA, store.Get_topGuestData()->id_);
    // Each row's name is fitted to its own row's room, a size under the others where its sum is wider: one size for the
    // column would set every rival at the smallest beside a long name that the player gave the store.
    const int room = StoreNameRoom(kNameX, 76, resultLeft);
    const int nameWidth =
        DrawFittedString(g, store.Get_name(), kNameX, y + 4, room, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT, 10);
    const bool booming = store.Is_userStoreData() && UserData::GetInstance().Is_boom();
    DrawStoreFace(g, kNameX, nameWidth, y + 2,
                  booming ? UserData::GetInstance().GetReputeIcon() : GameData::Get_reputeIconIndex(standing.repute));
}

// `drawResult` draws a store's sales or score, ending at x; `resultWidth`, where given, tells how wide it lays it.
void DrawStandings(const SubForm& window, Graphics& g, const Vector<Standing>& standings,
                   const std::function<void(int x, int y, int result)>& drawResult,
                   const std::function<int(int result)>& resultWidth = nullptr) {
    constexpr int kResultRight = 220;
    const int first = window.scrollValue_;
    for (int i = first; i < Min(standings.Size(), first + kRankingRows); ++i) {
        const int y = 89 + 22 * (i - first);
        if (standings[i].store->Is_userStoreData()) g.FillRect(16, y, 206, 21, SC_WINDOW_SELECT);
        GameView::GetInstance().AddTouch(g, standings.Size() > kRankingRows ? ID_SLIST : ID_LIST, 16, y, 206, 21,
                                         VALUE_SELECT | i);
        const int width = resultWidth ? resultWidth(standings[i].result) : 0;
        DrawStore(g, y, i + 1, standings[i], kResultRight - width);
        drawResult(kResultRight, y + 5, standings[i].result);
    }
    DrawVerticalScroll2(g, 229, 80, 4, 121, first, standings.Size() - 1, kRankingRows);
}

void DrawNotTakingPart(Graphics& g) {
    DrawCentredLine(g, LT("参加していません"), 88);
}

}  // namespace

// The count under the games' word takes the game machines alone, as All Machines lists them and the rank's goal counts
// them: a bench, a plant or a vending machine is a piece of the floor, not a game.
int StoreInfoWindow::CountGameMachines() {
    return CountRows(UserData::GetInstance().gameMachineList_,
                     [](const GameMachine& machine) { return machine.Get_gameData()->Is_playInfo_gameMachine(); });
}

void StoreInfoWindow::Init(SubForm& /*window*/) {
    const AppData& app = AppData::GetInstance();
    bySales_.Clear();
    byScore_.Clear();
    for (const Ref<RivalData>& store : app.rivalData_) {
        if (store->state_ != RivalData::STATE_UNFINDED)
            bySales_.Add({store, store->Get_storeRepute(), store->Get_storeSaleYear()});
    }
    if (const auto challenge = HighScoreRankingData::Get_challenge_highScoreRankingData()) {
        for (const auto& entrant : challenge->rivalDataList_) {
            const Ref<RivalData>& store = app.rivalData_[entrant[HighScoreRankingData::RIVALDATAIDX_DATAID]];
            byScore_.Add({store, store->Get_storeRepute(), entrant[HighScoreRankingData::RIVALDATAIDX_SCORE]});
        }
        byScore_.Add({RivalData::data_myStore, UserData::GetInstance().Get_storeRepute(),
                      challenge->Get_gameData()->Get_highScore()});
    }
    for (Vector<Standing>* standings : {&bySales_, &byScore_}) {
        GameUtil::SortDescending(*standings, [](const Standing& standing) { return standing.result; });
    }
}

// On the phone the rankings scroll by their bar and by a finger slid past their end rows alone. On the desktop the
// wheel and the keys stand for the finger, and scroll them as they do every other list. Up and down are asked only on
// a page whose list is longer than the window, so that on every other page the wheel turns the pages. On such a page
// the wheel, which comes as up and down wherever the window asks for them, stops at the list's ends and turns no page:
// the finger it stands for slides no page either. The README says so.
bool StoreInfoWindow::Update(SubForm& window) {
    TurnListPage(window, INFOTOWN_PAGE_06_MAX);
    const int page = window.page_;
    const int rows = page == INFOTOWN_PAGE_04_YEARRANKING          ? bySales_.Size()
                     : page == INFOTOWN_PAGE_05_HIGHSCORECHALLENGE ? byScore_.Size()
                                                                   : 0;
    if (rows > kRankingRows) ScrollView(window.scrollValue_, rows, kRankingRows);
    if (IsBackPressed()) window.Pop();
    return true;
}

void StoreInfoWindow::Draw(SubForm& window, Graphics& g) {
    const int page = window.page_;
    String title = PageTitle(kTitles[page], page, INFOTOWN_PAGE_06_MAX);
    if (page == INFOTOWN_PAGE_05_HIGHSCORECHALLENGE && !byScore_.IsEmpty()) {
        title = Concat("<pic=pic_icon_season", AppData::GetInstance().Get_season(), '>', title);
    }
    DrawWindow(g, kWidth, kHeight, 0, title);
    DrawBox(g, 12, 69, 227, 190);
    Draw_titleBarArrow(window, g, kWidth, kHeight);
    switch (page) {
        case INFOTOWN_PAGE_00_TOP: return DrawProfile(g);
        case INFOTOWN_PAGE_01_POPULAR: return DrawPopularity(g);
        case INFOTOWN_PAGE_04_YEARRANKING: return DrawSalesRanking(window, g);
        case INFOTOWN_PAGE_05_HIGHSCORECHALLENGE: return DrawScoreRanking(window, g);
        default: return Draw_incomeWindow(g, page == INFOTOWN_PAGE_03_INCOME_Y);
    }
}

void StoreInfoWindow::DrawSalesRanking(SubForm& window, Graphics& g) const {
    DrawLabel(g, "名前", 30, kHeaderY);
    DrawFittedString(g, LT("年間売上"), 195, kHeaderY, 64, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    DrawCentredLine(g, LT("年間売上ﾗﾝｷﾝｸﾞの順位です"), kFooterY);
    if (!UserData::GetInstance().ChEventFlg(EVENTFLG_MENU_RIVAL)) return DrawNotTakingPart(g);
    DrawStandings(
        window, g, bySales_, [&](int x, int y, int sales) { Draw_yearSales(g, x, y, sales); },
        [](int sales) { return MoneyWidth(sales, kCommaColumn); });
}

void StoreInfoWindow::DrawScoreRanking(SubForm& window, Graphics& g) const {
    DrawCentredLine(g, LT("ﾊｲｽｺｱﾁｬﾚﾝｼﾞの順位です"), kFooterY);
    const auto challenge = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (!challenge) {
        const int season = AppData::GetInstance().Get_season();
        DrawCentredLine(
            g, LT("<pic=pic_icon_season<0>><1>のﾊｲｽｺｱﾁｬﾚﾝｼﾞ", Concat(season, '\t', LT(SEASON_NAME[season]))), 66);
        return DrawNotTakingPart(g);
    }
    const Ref<GameData> game = challenge->Get_gameData();
    DrawCentredLine(g, game->Get_iconAndName(), 66);
    DrawStandings(
        window, g, byScore_,
        [&](int x, int y, int score) { game->Draw_scoreValue(g, x, y, score, RESCOM_SEB_NUMBER05, kRight); },
        [&](int score) { return game->Get_scoreWidth(score, RESCOM_SEB_NUMBER05); });
}

}  // namespace brix::game
