/*
 * Checks what the player is granted and shown: daily bonuses and the bytes that report them to the
 * bonus server, the coin wallet, an offer wall's balance and full-screen adverts. The code under
 * test lives mostly in shared singletons, so each test begins with a new game or a boot. Bonus
 * state is read back through the send data, whose layout is compared as hex, and the adverts come
 * from a scripted network whose state the test sets by hand.
 */
#include <gmock/gmock.h>

#include "engine/ad_network.h"
#include "engine/preferences.h"
#include "framework/base/j_thread.h"
#include "framework/platform/clock_time.h"
#include "game/app/form_manager.h"
#include "game/services/my_coin.h"
#include "game/services/my_install.h"
#include "game/services/my_lineup.h"
#include "game/services/tapjoy.h"
#include "game/services/tapjoy_form.h"
#include "game/state/user_data.h"
#include "support/bytes.h"
#include "support/game_test.h"

namespace brix::test {
namespace {

using namespace game;
using RewardsTest = GameTest;
using AdState = engine::FullScreenAd::State;

TEST_F(RewardsTest, ABonusIsGrantedOncePerRecordAndDay) {
    StartNewGame();
    MyInstall& bonus = MyInstall::GetInstance();
    const auto item = MakeRef<InstallManager::BonusItem>();
    item->bonusValue_ = 3;
    // Stamped with the present time, so the grant falls on the current day and EnableTodayBonus
    // turns false afterwards.
    item->receivedTimeMillis_ = ClockTime::GetTime();
    const int tickets = UserData::GetInstance().Get_researchPoint(0);
    ASSERT_TRUE(bonus.EnableTodayBonus() && bonus.EnableBonusItemData(item));

    bonus.SetIbBonus(item);
    bonus.ExecuteApplyBonus(item);
    EXPECT_EQ(UserData::GetInstance().Get_researchPoint(0), tickets + 3);
    EXPECT_FALSE(bonus.EnableBonusItemData(item));
    EXPECT_FALSE(bonus.EnableTodayBonus());
}

// The bonus server reads what it is sent field by field, and the grants come back with the system save.
TEST_F(RewardsTest, TheBonusServerIsToldOfEachGrantWhichTheSaveKeeps) {
    using testing::EndsWith;
    using testing::HasSubstr;
    using testing::StartsWith;
    StartNewGame();
    MyInstall& bonus = MyInstall::GetInstance();
    bonus.Init();
    // A blank for the unknown user; the two rows of the rate table.
    const std::string fresh = ToHex(bonus.WriteSendData(nullptr));
    // A text goes out as a four-byte length, high byte first, and then its bytes: length 1 and 20,
    // a space, where null was passed.
    EXPECT_THAT(fresh, StartsWith(Hex("00000001 20")));
    EXPECT_THAT(fresh, HasSubstr(Hex("00 00000002 00000002 00000000 000001F4 00000002 00000064 000001F4")));
    // Not received today, never received, one-a-day layout, 1, no state, at most 9999, no grants, no games.
    const std::string freshTail = "01 0000000000000000 00000000 01 FFFFFFFF 0000270F 0000 00000000";
    EXPECT_THAT(fresh, EndsWith(Hex(freshTail)));

    const auto item = MakeRef<InstallManager::BonusItem>();
    item->bonusValue_ = 2;
    // The value needs more than 32 bits, so a time cut to four bytes would show in the hex below.
    item->receivedTimeMillis_ = 0x123456789A;
    item->state_ = InstallManager::STATE_RECEIVE;
    item->installDataGid_ = 7;
    item->gameAppliStateList_.Add({4, InstallManager::GameAppliState::FLAG_INSTALL_VCP_RECEIVED});
    bonus.SetIbBonus(item);
    bonus.ExecuteApplyBonus(item);
    // The first flag stays 01 after the grant, because the received time is long past and not
    // today. STATE_RECEIVE goes out as 0 where the fresh data had FFFFFFFF. Then come a two-byte
    // count of grants, 1, with id 7 and its time, and a four-byte count of games, 1, with game 4
    // and its flag.
    const std::string granted =
        "01 000000123456789A 00000000 01 00000000 0000270F 0001 00000007 000000123456789A "
        "00000001 00000004 00000001";
    EXPECT_THAT(ToHex(bonus.WriteSendData("me")), EndsWith(Hex(granted)));

    const Bytes saved = bonus.Write();
    // Init drops the grant, so the fresh tail checked next proves that what returns after Load
    // comes from the saved bytes.
    bonus.Init();
    EXPECT_THAT(ToHex(bonus.WriteSendData("me")), EndsWith(Hex(freshTail)));
    bonus.Load(saved);
    EXPECT_THAT(ToHex(bonus.WriteSendData("me")), EndsWith(Hex(granted)));
    // The loaded grants also bar the record from being given again.
    EXPECT_FALSE(bonus.EnableBonusItemData(item));
}

TEST_F(RewardsTest, PaidCoinsAreSpentFirstAndFreeOnesAreCapped) {
    Boot();
    MyCoin& wallet = MyCoin::GetInstance();
    wallet.NewGame(false);
    wallet.AddCoin(3, 1);
    // With 3 paid coins held, 9996 of these free ones fit under the total of 9999. Spending 4 then
    // takes the 3 paid coins and 1 free one, which leaves 0 and 9995.
    wallet.AddCoin(20'000, std::nullopt);
    EXPECT_EQ(wallet.GetCoin(), 9999);
    wallet.UseCoin(4, MyCoin::LOGTYPE_SHOP, nullptr);
    wallet.LoadGame(wallet.WriteGame());
    EXPECT_EQ(wallet.GetPayCoin(), 0);
    EXPECT_EQ(wallet.GetFreeCoin(), 9995);
}

TEST_F(RewardsTest, AnOfferWallKeepsItsBalanceAboveZeroAndHandsOutNothingEmpty) {
    Boot();
    struct Wall final : Tapjoy {
        explicit Wall(const String& offerwallName) : Tapjoy("key", offerwallName, "movie", "free", false) {}
    };
    EXPECT_TRUE(Wall(nullptr).IsMovieOnly()) << "a video alone";
    Wall wall("wall");
    EXPECT_FALSE(wall.IsMovieOnly());
    // Constructing the wall is enough to make it the current instance; Init has not run on it.
    EXPECT_EQ(Tapjoy::GetInstance(), &wall);

    wall.AddBalance(5);
    // 5 - 8 stops at 0 and leaves no debt of 3, so the next 3 coins count in full.
    wall.SubBalance(8);
    EXPECT_EQ(wall.GetBalance(), 0);
    wall.AddBalance(3);
    EXPECT_EQ(engine::Preferences::Get().GetInt(Tapjoy::PREFS_KEY), 3);
    // A second wall starts without the first one's balance in memory and gets it in Init from the
    // stored preferences.
    Wall reopened("wall");
    reopened.Init();
    EXPECT_EQ(reopened.GetBalance(), 3);

    const int forms = FormManager::GetInstance().GetFormsNum();
    EXPECT_FALSE(TapjoyForm::AcquireBalance()) << "the game's own wall has earned nothing";
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), forms);
}

struct ScriptedAd final : engine::FullScreenAd {
    State GetState() override { return state; }
    void Show() override { ++shows; }

    State state = State::Load;
    int shows = 0;
};

// Hands out the same advert for every request, so the test can set its state and count its
// showings after the network itself has been given away.
struct ScriptedNetwork final : engine::AdNetwork {
    std::shared_ptr<engine::BannerAd> CreateAdMobView(int, const std::string&, bool, int) override { return nullptr; }
    void RemoveAdMobView() override {}
    std::shared_ptr<engine::FullScreenAd> StartInterstitialAd(const std::string&) override { return ad; }

    std::shared_ptr<ScriptedAd> ad = std::make_shared<ScriptedAd>();
};

TEST_F(RewardsTest, OnlyAnAdvertThatLoadsIsShownAndNoneIsWaitedForForever) {
    Boot();
    Config::endpoints.interstitialAdUnitId = "";
    EXPECT_NO_THROW(MyLineup::GetInstance().Load_advertise_interStitial()) << "an unset unit is no advert";
    Config::endpoints.interstitialAdUnitId = "unit";
    auto network = std::make_unique<ScriptedNetwork>();
    // Copied before the move below, which leaves the network pointer null.
    const auto ad = network->ad;
    engine::AdNetwork::Install(std::move(network));
    // The count of showings is not reset between rounds. Loaded comes last, so its expected 1 is
    // also the total, and the earlier rounds must leave 0.
    for (const AdState state : {AdState::Load, AdState::Error, AdState::Loaded}) {
        ad->state = state;
        // The load may wait for the advert, so it runs on a worker while this thread steps frames.
        // The limit of 1000 frames turns an endless wait into a failed test.
        const JThread worker = JThread::Run([] { MyLineup::GetInstance().Load_advertise_interStitial(); });
        for (int frame = 0; frame < 1000 && worker.IsAlive(); ++frame) driver.StepBlind();
        ASSERT_FALSE(worker.IsAlive());
        EXPECT_EQ(ad->shows, state == AdState::Loaded ? 1 : 0);
    }
}

}  // namespace
}  // namespace brix::test
