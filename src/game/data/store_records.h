// The small records in the store's lists.
#pragma once

#include <cstdint>

#include "framework/base/table.h"

namespace brix::game {

// How many people sit on a bench or are on their way to it.
struct BenchTask {
    int uid = 0;
    int num = 0;
};

struct DelayedPopularity {
    int amount = 0;
    int wait = 0;
};

// A month of the store's sales history.
struct StoreSaleInfo {
    int popular = 0;
    int sale = 0;
};

struct MeterValue {
    int level = 0;
    int value = 0;
};

struct ClearPoint {
    std::int64_t value = 0;
    std::int64_t points = 0;
};

struct NoticeWindow {
    int type = 0;
    int state = 0;
    int stateCnt = 0;
    int value1 = 0;
    int value2 = 0;
};

// What a guest thought of the game in its location test.
struct LocationTestParam {
    static constexpr int UPICON_GENERATION = 9;
    static constexpr int UPICON_STATUS = 21;

    int guestDataId = 0;
    int aspect = 0;
    int grade = 0;  // 0 is the best, 3 the worst
    int comment = 0;
    int upIconType = 0;
    int upIconTypeIndex = 0;  // the generation or the status
    int upIconValue = 0;
    int score = 0;
};

// A year of the developers' statistics.
struct YearSnapshot {
    static constexpr int D_YEAR = 0;
    static constexpr int D_RANK = 13;

    Table<int, D_RANK + 1> values{};
    Table<int, 6> rankMonth{};
};

using DevelBtmItem = Table<Table<int, 15>, 2>;
// In the second row of a bottom item: 1 when it is a shop item, and then the item's row.
inline constexpr int DEVELBTMITEM_IS_SHOPITEM = 13;
inline constexpr int DEVELBTMITEM_ITEMID = 14;
using DevelRoadItem = Table<int, 8>;

}  // namespace brix::game
