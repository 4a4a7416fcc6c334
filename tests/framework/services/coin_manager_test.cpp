// The coin wallet: which coins are spent first, when paid ones expire, and how long the log grows.
#include "framework/services/coin_manager.h"

#include <gtest/gtest.h>

#include "framework/platform/clock_time.h"
#include "support/headless_engine.h"

namespace brix::test {
namespace {

// Purchase times are counted in milliseconds, so a day is 24 * 60 * 60 * 1000 = 86,400,000.
constexpr std::int64_t DAY_MILLIS = 86'400'000;
constexpr int FREE_COINS = 5;
constexpr int LASTING = 1;
constexpr int EXPIRING = 2;

// Product 2 expires, after 180 days; the log keeps fewer than three records.
struct Wallet final : CoinManager {
    Wallet() {
        EXPIRE_DAYS = 180;
        LOG_MAX = 3;
    }
    // Answers for whatever id it is given, so the wallet needs no catalogue; only the flag
    // differs, true for EXPIRING alone.
    std::optional<CoinProduct> FindProduct(int itemId) const override {
        return CoinProduct{"order", itemId == EXPIRING};
    }
};

class CoinManagerTest : public testing::Test {
protected:
    // The paid sets in this order, with a free set of five.
    void Fill(std::initializer_list<int> products) {
        // Starts from an empty list, so a test may call Fill more than once.
        wallet.NewGame(false);
        // The free set goes in first and takes index 0; the expiry test relies on finding the paid
        // set at index 1.
        wallet.AddCoin(FREE_COINS, std::nullopt, CoinManager::NO_LOG);
        for (const int product : products) wallet.AddCoin(3, product, CoinManager::NO_LOG);
    }
    int Left(int product) const {
        for (const Ref<CoinSet>& set : wallet.GetCoinList()) {
            if (set->ItemId.Get() == product) return set->Num;
        }
        // A missing set gives -1, which no expected count can match, while an emptied one gives 0.
        return -1;
    }

    HeadlessEngine engine;
    Wallet wallet;
};

TEST_F(CoinManagerTest, ASetThatNeverExpiresIsSpentFirstOnlyWhenItCameFirst) {
    Fill({LASTING, EXPIRING});
    wallet.UseCoin(1, CoinManager::NO_LOG, nullptr);
    EXPECT_EQ(Left(LASTING), 2);
    Fill({EXPIRING, LASTING});
    wallet.UseCoin(1, CoinManager::NO_LOG, nullptr);
    EXPECT_EQ(Left(EXPIRING), 2);
    // One coin of 5 + 3 + 3 is gone, so 10 are left for a request of 20.
    wallet.UseCoin(20, CoinManager::NO_LOG, nullptr);
    EXPECT_EQ(wallet.GetCoin(), 0) << "spends what there is, and stops";
}

TEST_F(CoinManagerTest, APaidSetExpiresOnTheDayItsPeriodEnds) {
    for (const int daysAgo : {179, 180}) {
        Fill({EXPIRING});
        // Only the purchase time is moved back; the expiry shows after the round trip through
        // WriteGame and LoadGame. At 179 days one day remains, at 180 none does and the three
        // coins are gone.
        wallet.GetCoinList()[1]->PurchaseTime = ClockTime::GetTime() - daysAgo * DAY_MILLIS;
        wallet.LoadGame(wallet.WriteGame());
        const bool expired = daysAgo == 180;
        EXPECT_EQ(wallet.GetCoin(), expired ? FREE_COINS : FREE_COINS + 3) << daysAgo;
        EXPECT_EQ(wallet.GetCoinList()[1]->RemainDays.Get(), expired ? 0 : 1) << daysAgo;
    }
}

TEST_F(CoinManagerTest, ALogLimitOfThreeKeepsTheTwoNewestRecords) {
    Fill({});
    for (int i = 1; i <= 4; ++i) wallet.AddCoin(i, std::nullopt, CoinManager::LOGTYPE_ETC, nullptr);
    ASSERT_EQ(wallet.GetLog().Size(), 2);
    // The totals run 6, 8, 11 and 15, so the older of the two kept records is the third one.
    EXPECT_EQ(wallet.GetLog()[0]->After.Get(), FREE_COINS + 1 + 2 + 3);
    EXPECT_EQ(wallet.GetLog()[1]->Time.Get(), 0) << "no parameter list, no time";
}

}  // namespace
}  // namespace brix::test
