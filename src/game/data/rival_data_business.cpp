/*
 * Answers a store's popularity, repute and sales, and moves a rival's figures on by a month. For
 * the user's own store the getters and the two reputeElse methods ask store::, while other rows
 * rest on words of paramI_. Repute has two parts there: a base that swings through phases, and a
 * range of added points that fades. Popularity and repute as they stand when the sale is decided
 * set the month's sale, the months sum to the year, and the year gives the store's order.
 */
#include "game/data/rival_data.h"

#include <climits>

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/row_queries.h"
#include "game/data/store.h"
#include "game/data/store_params.h"

namespace brix::game {
namespace {

constexpr int kQuarterTurn = 90;
constexpr float kBaseReputeLow = 400;
constexpr float kBaseReputeSpan = 600;

// Holds a 64-bit total at the nearest int limit instead of letting the cast wrap: 3,000,000,000
// becomes 2,147,483,647.
int Saturate(std::int64_t sales) {
    return static_cast<int>(Clamp(sales, INT_MIN, INT_MAX));
}

}  // namespace

int RivalData::Get_storePopular() const {
    return Is_userStoreData() ? store::Get_storePopular() : paramI_[PARAMI_STOREPOPULAR];
}

int RivalData::Get_storeRepute() const {
    if (Is_userStoreData()) return store::Get_storeRepute();
    const int base = GameUtil::RateConvert(paramI_[PARAMI_STOREREPUTE_BASEVALUE], 0, EVA_MAX, GameData::REPUTE_MIN,
                                           GameData::REPUTE_MAX);
    // Base and range can each lie within the limits while their sum does not, so the sum is
    // clamped again.
    return GameData::ClampRepute(base + paramI_[PARAMI_STOREREPUTE_RANGE]);
}

int RivalData::Get_storeSaleMonth() const {
    return Is_userStoreData() ? Saturate(store::Get_monthSales()) : paramI_[PARAMI_STORESALE_MONTH];
}

int RivalData::Get_storeSaleYear() const {
    return Is_userStoreData() ? Saturate(store::Get_yearSales()) : paramI_[PARAMI_STORESALE_YEAR];
}

int RivalData::Get_storeSaleOrder() const {
    Vector<const RivalData*> stores;
    for (const auto& store : AppData::GetInstance().rivalData_) {
        if (store->state_ != STATE_UNFINDED || store->Is_userStoreData()) stores.Add(store.Get());
    }
    GameUtil::SortDescending(stores, [](const RivalData* store) { return store->Get_storeSaleYear(); });
    // The order counts from 1. Max lifts a not-found index to 0, so a store that the list leaves
    // out answers 1.
    return Max(stores.IndexOf(this), 0) + 1;
}

void RivalData::Add_reputeElse(int add) {
    if (Is_userStoreData()) {
        store::Add_reputeElse(add);
    } else {
        Proc_storeRepute_addRange(add);
    }
}

void RivalData::Progress_month_reputeElse() {
    if (Is_userStoreData()) {
        store::Progress_month_reputeElse();
    } else {
        Proc_storeRepute_rangeAverage();
    }
}

void RivalData::Proc_storeRepute_addRange(int add) {
    // Clamping at each addition drops the excess, so a later loss counts from the limit.
    paramI_[PARAMI_STOREREPUTE_RANGE] = GameData::ClampRepute(paramI_[PARAMI_STOREREPUTE_RANGE] + add);
}

void RivalData::Proc_storeRepute_rangeAverage() {
    constexpr int kKeptPercent = 80;
    // Division truncates towards zero, so small remainders die out from either side: 4 goes to 3,
    // 2, 1 and then 0.
    paramI_[PARAMI_STOREREPUTE_RANGE] = paramI_[PARAMI_STOREREPUTE_RANGE] * kKeptPercent / 100;
}

void RivalData::Proc_storeRepute_setInitValue() {
    // Every other store starts past its peak, so that the town does not rise and fall as one.
    const int phase = id_ % 2;
    paramI_[PARAMI_STOREREPUTE_PHASE] = phase;
    paramI_[PARAMI_STOREREPUTE_PHASEPROCESS] = GameUtil::Random(50) + 100 * phase;
    paramI_[PARAMI_STOREREPUTE_PHASEPROCESS_GOAL] = GameUtil::Random(60) + 170;
    // A step of 0 turns no phase, as progress starts below 150 and the goal is at least 170; it
    // only fills in the base value.
    Proc_storeRepute_processPhase(0);
}

void RivalData::Proc_storeRepute_processPhase(int processValue) {
    int& phase = paramI_[PARAMI_STOREREPUTE_PHASE];
    int& progress = paramI_[PARAMI_STOREREPUTE_PHASEPROCESS];
    int& goal = paramI_[PARAMI_STOREREPUTE_PHASEPROCESS_GOAL];

    progress += processValue;
    // A loop, because a step may outrun more than one phase. The surplus carries over: progress
    // 190 plus 30 against a goal of 200 enters the next phase at 20.
    while (progress >= goal) {
        phase = (phase + 1) % STOREREPUTE_TERMVALUE_DATA.Length();
        progress -= goal;
        const auto [shortest, longest] = STOREREPUTE_TERMVALUE_DATA[phase].elements;
        goal = shortest + GameUtil::Random(longest - shortest + 1);
    }
    const float sine = GameUtil::Sin(Div(progress * kQuarterTurn, goal) + phase * kQuarterTurn);
    // Maps a sine of -1 to 1 onto 400 to 1000. In phase 1 with progress 100 of 200, the angle is
    // 45 + 90 = 135 degrees, the sine about 0.707 and the base 912.
    paramI_[PARAMI_STOREREPUTE_BASEVALUE] = ToInt((sine + 1) * kBaseReputeSpan / 2 + kBaseReputeLow);
}

void RivalData::Proc_updatePopular() {
    const int month = AppData::GetInstance().GetMonth();
    const int yearly = popularInfo_[POPULARINFO_YEARGROW];
    const int players = store::Get_storePopular();
    int& popular = paramI_[PARAMI_STOREPOPULAR];

    // Subtracting two truncated running totals loses nothing to rounding over a year. With 30 a
    // year and twelve months, month 0 gives 2 and month 1 gives 5 - 2 = 3.
    int growth = yearly * (month + 1) / MONTHS_PER_YEAR - yearly * month / MONTHS_PER_YEAR;
    // A rival that is ahead of the player slows down, and one that has fallen too far behind catches up.
    if (players > 0 && popular > players) {
        // With 150 against the player's 100 the lead is 0.5, which leaves 0.3 of the growth. The
        // share falls from a half to a tenth, reached at twice the player's popularity.
        const float lead = static_cast<float>(popular) / static_cast<float>(players) - 1;
        growth = ToInt(Clamp(0.5f - 0.4f * lead, 0.1f, 0.5f) * static_cast<float>(growth));
    }
    const int gap = popularInfo_[POPULARINFO_MINRATE] * players / 100 - popular;
    // Adds half of what growth leaves of the gap: a gap of 40 with a growth of 10 gives 25. The
    // Max below still grants 1 when growth comes to nothing.
    if (gap > 0 && gap > growth) growth += (gap - growth) / 2;
    popular += Max(growth, 1);
}

void RivalData::Proc_rivalPopularDown() {
    constexpr int kLoss = 30;
    paramI_[PARAMI_STOREPOPULAR] = Max(paramI_[PARAMI_STOREPOPULAR] - kLoss, 0);
}

void RivalData::Proc_updateMonth() {
    Proc_storeRepute_processPhase(STOREREPUTE_PHASEPROGRESS_WEEK);
    Proc_storeRepute_rangeAverage();
    Proc_updatePopular();
}

// A rival's month is reckoned from the store's own sales per point of popularity over the months already closed, as
// the rules set: a new game's first month has none closed when the rivals close theirs, so each sells nothing in it,
// and until the next month's close their year stands at 0 beside the store's first takings. Kept so.
void RivalData::Proc_decideMonthSale() {
    constexpr int kAbsentPercent = 40;

    const int usual = store::Get_saleValue_fromUserStoreSaleInfo(Get_storePopular());
    // A repute of -100 gives a factor of 0.7, 0 gives 0.95 and 100 gives 1.2. A usual sale of 1234
    // at repute 0 thus becomes 1172, stored as 1170.
    const float byRepute = 0.7f + 0.5f * static_cast<float>(Get_storeRepute() + 100) / 200;
    int sale = ToInt(byRepute * static_cast<float>(usual));
    if (state_ == STATE_UNFINDED) sale = sale * kAbsentPercent / 100;

    paramI_[PARAMI_STORESALE_MONTH] = RoundDownTo(sale, 10);
    // The year is summed afresh from this list, so the new month has to be in it before the loop
    // runs.
    storeSaleList_.Add(paramI_[PARAMI_STORESALE_MONTH]);
    Reset_yearSale();
    for (int month : storeSaleList_) paramI_[PARAMI_STORESALE_YEAR] += month;
}

}  // namespace brix::game
