// The maker's own pictures in the advert strip.
#include "game/services/game_banner.h"

#include <gtest/gtest.h>

#include "content/core/archive.h"
#include "engine/bitmap.h"
#include "engine/files.h"
#include "framework/app/config.h"
#include "support/bytes.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace brix::game {
namespace {

// Writes a small banner archive into a temporary asset folder, then checks which picture the
// banner chooses on Load and what invitation it builds. Pack has to come before Load, because it
// puts the pictures and the invitation text where the engine's asset folder points. The members
// are built in the order they are declared, so the folder exists before the engine is given its
// path.
class GameBannerTest : public testing::Test {
protected:
    void Pack(std::initializer_list<const char*> pictures) {
        content::Archive archive;
        const auto png = engine::EncodePng(engine::Bitmap(6, 2));
        // The names share one 6 by 2 picture, so the tests can tell them apart by index alone.
        for (const char* name : pictures) archive.Add(name, {png.begin(), png.end()});
        archive.Add("friend_banner.txt", "Come and play!");
        engine::files::Write(assets / "Data/banner.dat", test::BytesOf(archive.Serialize()).Span());
    }

    test::TempFolder assets;
    test::HeadlessEngine engine{{.assetFolder = assets.Path()}};
    Ref<GameBanner> banner = MakeRef<GameBanner>();
};

TEST_F(GameBannerTest, TheFriendBannerComesFirstAndThenTheTwoPicturesAlternate) {
    Pack({"portal_banner_02.png", "friend_banner_00.png"});
    std::vector<int> shown;
    for (int turn = 0; turn < 4; ++turn) {
        banner->Load();
        shown.push_back(banner->GetCurrent());
    }
    // 0 is the friend banner and 3 is portal_banner_02: the index follows the name, not the place
    // in the archive, and reaches 3 with two pictures packed.
    EXPECT_EQ(shown, (std::vector{0, 3, 0, 3}));

    Config::endpoints.portalBase = "https://portal.test";
    EXPECT_EQ(banner->FriendInvitation(),
              Concat("Come and play!\nhttps://portal.test/friend/?pz=", Config::PID, "&dl=store\n\n"));
}

TEST_F(GameBannerTest, WithoutTheFriendBannerNothingIsShown) {
    Pack({"portal_banner_00.png", "portal_banner_01.png"});
    banner->Load();
    // -1 means no picture, even with two portal pictures at hand.
    EXPECT_EQ(banner->GetCurrent(), -1);
}

}  // namespace
}  // namespace brix::game
