/*
 * Runs a whole game without anyone at the keys and reports how it went. After the boot and a new
 * game, staged if so asked, one player takes turn after turn until the wanted months are over.
 * Every turn is checked: the change in money must equal what the accounts booked in it. The
 * bookings add up from turns to months and from months to years, and are printed beside the
 * store's standing. A closing save gives the hash for the last line, and the run succeeds only if
 * the driver counted no errors.
 */
#include <cinttypes>
#include <cstdio>

#include "framework/base/exceptions.h"
#include "game/data/game_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/sp_corner_data.h"
#include "game/sim/game_machine.h"
#include "game/state/store_rows.h"
#include "lab/commands.h"
#include "lab/play/closing_save.h"
#include "lab/play/controls.h"
#include "lab/play/fault_log.h"
#include "lab/play/looks.h"
#include "lab/play/process_figures.h"
#include "lab/play/shorthands.h"
#include "lab/play/staged_game.h"
#include "lab/soak/player.h"

namespace brix::lab {
namespace {

using namespace game;

// Far more than a month takes with a tournament and every ceremony in it.
constexpr int kMaxTurnsPerMonth = 60'000;

// Every sum that the store booked, to any of its accounts, so that income less expense is the change in money.
struct Books {
    std::int64_t income = 0;
    std::int64_t expense = 0;
    int monthsInDebt = 0;

    // Called once the month has turned, so it judges the balance after the turn that crossed over.
    // A balance of exactly zero is no debt.
    void CloseMonth() { monthsInDebt += App().GetMoney() < 0; }
};

// What the accounts hold for the months of this year so far.
Books BookedThisYear() {
    Books booked;
    // Fills only the two sums; monthsInDebt stays 0.
    for (const auto& month : Store().records_) {
        for (const auto& account : month) {
            booked.income += account[RECORD_INCOME];
            booked.expense += account[RECORD_EXPENSE];
        }
    }
    return booked;
}

std::unique_ptr<Player> MakePlayer(Driver& driver, const SoakOptions& options) {
    if (options.player == "steady") return MakeSteadyPlayer(driver);
    if (options.player == "monkey") return MakeMonkey(driver, options.seed);
    // Any other name gets the plain player, who only closes windows. The seed matters to the
    // monkey alone.
    return std::make_unique<Player>(driver);
}

// The conditions of the next rank that are not met, each as its value and its target.
std::string DescribeShortfall() {
    // Indexed by the type of the term, so the names must stand in the order of the TERMTYPE
    // values.
    constexpr Table<const char*, RankUpTerm::TERMTYPE_MAX> kNames = {"income",     "machines", "people",    "machine",
                                                                     "popularity", "activity", "victories", "contests",
                                                                     "events",     "corners",  "developed", "clerks"};
    const int rank = Store().nowRank_;
    // The top rank is ruled out first, as there is no next one to ask about. The results read
    // below are those for this rank, since ChRankUpTerm has just been called with it.
    if (rank == RankUpTerm::RANK_MAX || RankUpTerm::ChRankUpTerm(rank)) return "-";
    std::string text;
    const RankUpTerm& terms = *App().rankUpTerm_[rank];
    for (int i = 0; i < RankUpTerm::TERM_NUM; ++i) {
        if (RankUpTerm::rankUpTerm_ch[i]) continue;
        // Two unmet conditions read like "income:300/500,clerks:2/4".
        text += Concat(text.empty() ? "" : ",", kNames[terms.terms_[i]], ':', RankUpTerm::rankUpTerm_value[i], '/',
                       terms.termValues_[i])
                    .ToUtf8();
    }
    return text;
}

// Income, expense and months in debt cover the period of `books`; everything else is the state at
// the moment of printing. The three calls make up one line of output, and only the last one ends
// it.
void PrintStanding(const std::string& when, const Books& books) {
    UserData& store = Store();
    const auto isKnownKind = [](const GameData& kind) { return IsFound(kind) && kind.Check(GameData::FLAG_BUILDABLE); };
    const auto isMetRival = [](const RivalData& rival) { return IsFound(rival) && !rival.Is_userStoreData(); };
    int defeats = 0;
    for (const auto& rival : App().rivalData_) defeats += rival->paramI_[RivalData::PARAMI_LOSE_NUM];

    std::printf("%s rank=%d popularity=%d money=%" PRId64 " income=%" PRId64 " expense=%" PRId64 " debt_months=%d",
                when.c_str(), store.nowRank_, store.Get_storePopular(), App().GetMoney(), books.income, books.expense,
                books.monthsInDebt);
    std::printf(" machines=%d kinds=%d corners=%d extensions=%d clerks=%d guests=%d", store.gameMachineList_.Size(),
                CountRows(App().gameData_, isKnownKind),
                CountRows(App().spCornerData_, [](const SpCornerData& corner) { return corner.IsInStore(); }),
                store.extendNum_, store.employClerkDataList_.Size(), GetFoundGuests().Size());
    std::printf(" rivals=%d wins=%d defeats=%d events=%d hearts=%d tickets=%d lacks=%s\n",
                CountRows(App().rivalData_, isMetRival), store.tmTotalData_[TTD_NUM_VICTORY], defeats, store.grNum_,
                store.Get_researchPoint(RESEARCHPOINT_HEART), store.Get_researchPoint(RESEARCHPOINT_TICKET),
                DescribeShortfall().c_str());
}

std::string Today() {
    // Both counts start at zero: year 0 and month 3 print as "year=1 month=4".
    return Concat("year=", App().GetYear() + 1, " month=", App().GetMonth() + 1).ToUtf8();
}

// Adds what each turn booked to `books`, and gives up on money that changed without a booking. The accounts are
// cleared as a year begins, after the last step of the old year and before the first booking of the new one.
void PlayMonth(Driver& driver, Player& player, Books& books) {
    // Taken before the first turn, so that faults from the turn that crosses into the next month
    // still carry this month's name.
    const std::string today = Today();
    const int month = App().GetMonth();
    for (int turn = 0; App().GetMonth() == month; ++turn) {
        if (turn == kMaxTurnsPerMonth || !driver.IsRunning()) GiveUp("get past " + today);
        // The year, the accounts and the money must all be read before the turn, as the checks
        // below compare against them.
        const int year = App().GetYear();
        const Books before = BookedThisYear();
        const std::int64_t money = App().GetMoney();
        player.Play();
        const Books after = BookedThisYear();
        const bool cleared = App().GetYear() != year;
        // Within a year only the growth counts: 900 before and 950 after add 50. When the year has
        // changed, the accounts began again from nothing, so 30 after the turn adds 30 and not a
        // negative 870.
        books.income += after.income - (cleared ? 0 : before.income);
        books.expense += after.expense - (cleared ? 0 : before.expense);
        const std::int64_t booked = after.income - after.expense - (cleared ? 0 : before.income - before.expense);
        // With 1000 before the turn, 80 of income and 30 of expense must leave 1050.
        if (money + booked != App().GetMoney()) {
            GiveUp(Concat("book every change in money: ", money, " and ", booked, " booked make ", App().GetMoney())
                       .ToUtf8());
        }
        fault_log::PrintNew(today);
    }
    books.CloseMonth();
}

}  // namespace

bool RunSoak(Driver& driver, const SoakOptions& options) {
    const double start = WallSeconds();
    BootToTitle(driver);
    BeginNewGame(driver);
    if (options.staged) StageGame(driver);
    const std::unique_ptr<Player> player = MakePlayer(driver, options);
    player->paintsWindows = options.paint;
    if (options.paint) looks::Begin(true);

    // A number of months overrides the years; without one, 2 years make 24 months.
    const int months = options.months > 0 ? options.months : options.years * MONTHS_PER_YEAR;
    int firstResident = 0;
    Books year;
    // Counts months played, not the calendar, so a yearly line comes after every twelfth month of
    // the run.
    for (int played = 1; played <= months; ++played) {
        const std::string today = Today();
        Books month;
        PlayMonth(driver, *player, month);
        year.income += month.income;
        year.expense += month.expense;
        year.monthsInDebt += month.monthsInDebt;
        if (options.monthly) PrintStanding("  " + today, month);
        // Overwritten after each of the first twelve months, so it keeps the memory use at the end
        // of the first year, or of a shorter run. The last line sets it beside the final figure,
        // which leaves the growth of the first year out of the comparison.
        if (played <= MONTHS_PER_YEAR) firstResident = ResidentMib();
        if (played % MONTHS_PER_YEAR == 0) {
            // The exchange hands over the year's sums and starts the next year from zero. Months
            // after the last full year get no yearly line.
            PrintStanding("year=" + std::to_string(played / MONTHS_PER_YEAR), std::exchange(year, {}));
        }
    }

    const std::uint64_t hash = SaveAndHash();
    // A closing save that the disk refuses is told as the month's refusals are, before the figures that count it.
    fault_log::PrintNew("closing save");
    // Whole years only: a run of 18 months reports 1.
    std::printf("years=%d rank=%d popularity=%d money=%" PRId64
                " errors=%d rss_first_mib=%d rss_last_mib=%d"
                " state_hash=%016" PRIx64 " seconds=%.1f\n",
                months / MONTHS_PER_YEAR, Store().nowRank_, Store().Get_storePopular(), App().GetMoney(),
                driver.ErrorCount(), firstResident, ResidentMib(), hash, WallSeconds() - start);
    return driver.ErrorCount() == 0;
}

}  // namespace brix::lab
