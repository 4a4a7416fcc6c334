// The tests of the game's tables build the few rows they need and find them by their places, so that every one of
// them starts from the tables as the program found them, whatever the test before it appended, and from a store that
// no game has touched yet.
#include <gtest/gtest.h>

#include <optional>

#include "game/app/app_data.h"
#include "game/state/user_data.h"

namespace brix::test {
namespace {

using game::AppData;

#define BRIX_TABLES(X)      \
    X(gameData_)            \
    X(tournamentData_)      \
    X(tournamentBonusData_) \
    X(mapchipData_)         \
    X(guestData_)           \
    X(activityData_)        \
    X(generationData_)      \
    X(rankUpTerm_)          \
    X(hscData_)             \
    X(actData_)             \
    X(attackData_)          \
    X(actCharaData_)        \
    X(itemData_)            \
    X(spCornerData_)        \
    X(extendData_)          \
    X(rivalData_)           \
    X(mapchipDataRival_)    \
    X(popularBonusData_)    \
    X(tutorialData_)        \
    X(worldMapData_)        \
    X(yearAwardsBonusData_) \
    X(eventData_)           \
    X(eventNum_)            \
    X(save_)

// The handles only: a test that wants other rows puts a new array in place, it does not write into the old one.
struct Tables {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a member, which can't stand in parentheses
#define BRIX_COPY_TABLE(name) decltype(AppData::name) name = AppData::GetInstance().name;
    BRIX_TABLES(BRIX_COPY_TABLE)
#undef BRIX_COPY_TABLE

    void Restore() const {
        AppData& app = AppData::GetInstance();
#define BRIX_RESTORE_TABLE(name) app.name = name;
        BRIX_TABLES(BRIX_RESTORE_TABLE)
#undef BRIX_RESTORE_TABLE
    }
};

class FreshTables final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        if (!tables_) tables_.emplace();
        tables_->Restore();
        game::UserData::GetInstance().Reset();
    }

    std::optional<Tables> tables_;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshTables);
    return true;
}();

}  // namespace
}  // namespace brix::test
