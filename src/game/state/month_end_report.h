// The report that closes every month: pages of income, customers and rankings that turn by themselves over the
// running floor. Its page and counter are among the store's parameter words.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/rect.h"
#include "framework/base/streams.h"
#include "framework/base/vector.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// FORECAST and FADEOUT are never entered; the save keeps their numbers reserved.
inline constexpr int ENDMONTHSTATE_NONE = 0;
inline constexpr int ENDMONTHSTATE_FADEIN = 1;
inline constexpr int ENDMONTHSTATE_INCOME = 2;
inline constexpr int ENDMONTHSTATE_FORECAST = 3;
inline constexpr int ENDMONTHSTATE_POPULAR5 = 4;
inline constexpr int ENDMONTHSTATE_RIVAL3 = 5;
inline constexpr int ENDMONTHSTATE_SEASON = 6;
inline constexpr int ENDMONTHSTATE_CUSTOMERNUM = 7;
inline constexpr int ENDMONTHSTATE_HIGHSCORECHALLENGE = 8;
inline constexpr int ENDMONTHSTATE_FADEOUT = 9;

class MonthEndReport {
public:
    struct Income {
        int sales = 0;
        int upkeep = 0;
    };
    struct Customers {
        int num = 0;
        int reputeIcon = 0;
    };
    struct PopularGame {
        int gameDataId = 0;
        int points = 0;
        int repute = 0;
    };
    struct RivalSale {
        int rivalDataId = 0;
        int repute = 0;
        int yearSale = 0;
        int monthSale = 0;
    };
    struct RivalScore {
        int rivalDataId = 0;
        int repute = 0;
        int score = 0;
    };

    // Closes the month's books and gathers the pages.
    void Start_endMonth(int state);
    void Update_endMonth();
    // `hidden` while a window laid over the floor covers the report: only its touch area stays.
    void Draw_endMonth(Graphics& g, bool hidden = false) const;
    // The report's window with its title ribbon, which stands above it.
    static Rect GetReportRect();
    // What the report lays over the floor while it is up: its window and, on the income page, the details button below
    // it, and the unranked plate below the best three stores; nothing while it is down.
    static std::vector<Rect> GetCovers();
    // All that any of its pages lays over the floor where the report stands now: its window from the ribbon's top down
    // to the details button's foot.
    static Rect GetFootprint();
    // Where the details button stands now: on the income page only.
    static std::optional<Rect> GetDetailsButton();
    // Opens the machines' list that the details button shows, over whichever page is up.
    static void OpenDetails();
    // Where the plate saying the player's store is unranked stands now: on the pages of the best three stores only.
    static std::optional<Rect> GetUnrankedPlate();
    // The y of the report's middle, which everything on it is placed from.
    static int GetCentreY();
    // Where the room that the strip, the hint, the notices and the gauge leave it puts the report's middle now.
    static int GetFreeCentreY();
    static void ChangeEndMonthState(int state);
    static void Finish_endMonth();
    static void End_endMonth() {}
    static bool IsShown();
    // Whether a press that goes down now may turn the page: not in the report's first moment on the screen.
    static bool TakesPressNow();
    // Whether the report is up and reaches, with its details button, below the line y.
    static bool IsShownBelow(int y);

    // The smallest multiple of a power of ten, from `least` up and with one leading digit, that is above `value`.
    static int GetScaleTop(int value, int least);

    // The last six months, oldest first.
    Vector<Income> endMonthIncomeRecordList_;
    Vector<Customers> endMonthCustomerNumRecordList_;
    // This month's rankings, best first.
    Vector<PopularGame> dayPopularGameList_;
    Vector<RivalSale> dayRivalSaleList_;
    Vector<RivalScore> dayRivalScoreList_;

private:
    void Add_incomeRecord();
    void Add_customerNumRecord();
    void RankGames();
    void RankRivalSales();
    void RankChallengeScores();

    // (ox, oy) is the window's top-left corner.
    void Draw_endMonth_income(Graphics& g, int ox, int oy) const;
    void Draw_endMonth_customerNum(Graphics& g, int ox, int oy) const;
    void Draw_endMonth_popularGame(Graphics& g, int ox, int oy) const;
    void Draw_endMonth_rivalSale(Graphics& g, int ox, int oy) const;
    void Draw_endMonth_highScoreChallenge(Graphics& g, int ox, int oy) const;
    static void Draw_endMonth_season(Graphics& g, int ox, int oy);
};

}  // namespace brix::game
