#include <gmock/gmock.h>

#include <atomic>

#include "content/core/archive.h"
#include "framework/base/j_system.h"
#include "framework/graphics/canvas.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/pictograph.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_ogg.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/fighter_sheets.h"
#include "game/app/main.h"
#include "game/app/record_id.h"
#include "game/app/sound_lists.h"
#include "game/data/table_rows.h"
#include "game/screens/boot_form.h"
#include "game/screens/boot_loader.h"
#include "game/screens/my_form_base.h"
#include "game/screens/title_form.h"
#include "game/windows/sub_form.h"
#include "ids/common.h"
#include "support/bytes.h"
#include "support/game_test.h"
#include "support/headless_engine.h"

namespace brix::game {
namespace {

using testing::HasSubstr;

class BootTest : public test::GameTest {
protected:
    ~BootTest() override { RecordStore::SetResourceFiles(Array<String>::From(RSFILENAMESS)); }

    // Boots with the archive of one record replaced, once the application has been made, by a file that is not there.
    void BootWithout(int record) {
        driver.Start<Main>();
        const Array<String> archives = Array<String>::From(RSFILENAMESS).Clone();
        archives[record] = "no-such-archive";
        RecordStore::SetResourceFiles(archives);
        for (int frame = 0; frame < 400 && driver.IsRunning() && !TopWindow(); ++frame) driver.Step();
    }
};

// Before the common package exists the error can only go to the platform's dialog, which must not come back at every
// frame: it is shown once and the application ends.
TEST_F(BootTest, ATextArchiveThatCannotBeReadShowsTheLoadErrorOnceAndEnds) {
    BootWithout(RSRES_XLS);
    EXPECT_FALSE(driver.IsRunning());
    ASSERT_EQ(driver.Prompts().dialogs.size(), 1U);
    EXPECT_THAT(driver.Prompts().dialogs[0].message, HasSubstr(MyFormBase::LT("読み込みに失敗しました。").ToUtf8()));
    EXPECT_EQ(AppData::GetInstance().frmBoot_->state_, BootForm::STATE_ERROR);
}

// A package that fails to load must not let the boot reach the title with pictures missing. The common package is
// there, so the game's own dialog shows the error, and closing it ends the application.
TEST_F(BootTest, APackageThatCannotBeReadStopsTheBootAtTheGamesDialog) {
    BootWithout(RSRES_PLAZMORA);
    EXPECT_EQ(AppData::GetInstance().frmBoot_->state_, BootForm::STATE_ERROR);
    ASSERT_TRUE(TopWindow());
    EXPECT_EQ(TopWindow()->type_, TYPE_DIALOG);
    EXPECT_TRUE(driver.Prompts().dialogs.empty());

    Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
    for (int frame = 0; frame < 100 && driver.IsRunning(); ++frame) driver.Step();
    EXPECT_FALSE(driver.IsRunning());
}

// Once the loading has ended the main thread still rests for one update while the title takes over.
TEST_F(BootTest, TheFinishedBootRestsItsLastUpdateWhileTheTitleTakesOver) {
    driver.Start<Main>();
    AppData& app = AppData::GetInstance();
    ASSERT_TRUE(driver.StepUntil([&] { return app.frmBoot_->state_ == BootForm::STATE_FINISH; }));
    ASSERT_TRUE(app.IsTopForm(app.frmBoot_.Get()));
    const std::int64_t start = JSystem::CurrentTimeMillis();
    driver.Step();
    const std::int64_t finishing = JSystem::CurrentTimeMillis() - start;
    ASSERT_TRUE(app.IsTopForm(app.frmTitle_.Get()));
    const std::int64_t next = JSystem::CurrentTimeMillis();
    driver.Step();
    EXPECT_GE(finishing - (JSystem::CurrentTimeMillis() - next), 50);
}

// The fewest table rows that fit together, with the texts under test.
Bytes TextArchive(const std::string& news) {
    const auto lines = [](std::initializer_list<String> rows) {
        std::string text;
        for (const String& row : rows) text += (text.empty() ? "" : "\n") + row.ToUtf8();
        return text;
    };
    content::Archive archive;
    for (const char* table : {"tm.txt", "tmBonusData.txt", "mapchip_main.txt", "tenantData.txt", "guestData.txt",
                              "activityPlan.txt", "generationData.txt", "hscData.txt", "battleData.txt",
                              "attackData.txt", "battleChara.txt", "spCornerData.txt", "extendData.txt",
                              "rivalData.txt", "mapchip_rival.txt", "tutorialData.txt", "events.txt"}) {
        archive.Add(table, "");
    }
    archive.Add("item.txt", lines({test::Line(0)}));
    std::string rankLines;
    for (int rank = 0; rank < 5; ++rank) {
        rankLines += (rank ? "\n" : "") + test::Line(rank, {{2, "0&0&0&0"}, {3, "0&0&0&0"}}).ToUtf8();
    }
    archive.Add("rankUpTerm.txt", rankLines);
    archive.Add("popularBonusData.txt", lines({test::Line(0)}));
    archive.Add("yearAwardsBonusData.txt", lines({test::Line(0, {{3, "0&0"}})}));
    archive.Add("manual.txt", " first page |\nsecond page\n||");
    archive.Add("talk.txt", "");
    archive.Add("news.txt", news);
    archive.Add("evtmsgs.txt", "0&hello");
    return test::BytesOf(archive.Serialize());
}

TEST_F(BootTest, CollectionsAreTrimmedPiecesAndABrokenNewsRecordEndsOnlyTheNews) {
    Boot();
    JarInflater archive(TextArchive("0\tOpening\tWe are open| 1 \tShort"));
    std::atomic<int> count = 0;
    BootLoader::LoadTexts(archive, count);

    AppData& app = AppData::GetInstance();
    EXPECT_EQ(count, 25);
    EXPECT_EQ(test::ElementsOf(app.manualTexts_), (std::vector<String>{"first page", "second page", "", ""}));
    EXPECT_EQ(AppData::talks_.Length(), 0);
    ASSERT_EQ(app.newsTypes_.Length(), 2);
    EXPECT_EQ((std::array{app.newsTypes_[0], app.newsTypes_[1]}), (std::array{0, 1}));
    EXPECT_EQ(app.newsTexts_[0], "We are open");
    EXPECT_EQ(app.newsTitles_[1], "Short");
    EXPECT_TRUE(app.newsTexts_[1].IsNull());
    EXPECT_EQ(app.eventMsgs_.Length(), 1);
}

// The item icons fill a sprite of twenty frames before the next, and each fighter's face is in a sprite of its own.
TEST_F(BootTest, PictographsSpreadOverSeveralSpritesFindTheirSpriteAndFrame) {
    Boot();
    const AppData& app = AppData::GetInstance();
    struct Case {
        const char* name;
        Ref<Seb> seb;
        int frame;
    };
    for (const Case& c : {
             Case{"pic_tresureIcon19", app.resCom_->GetSeb(RESCOM_SEB_TREASUREICON00), 19},
             Case{"pic_tresureIcon47", app.resCom_->GetSeb(RESCOM_SEB_TREASUREICON00 + 2), 7},
             Case{"pic_icon_battleChara3", app.resVelto_->GetSeb(ACT_BASE_SEB[0] + 3 * BASEACT_SEB_NUM), 2},
             Case{"pic_icon_businessAction9", app.resCom_->GetSeb(RESCOM_SEB_ICON_NICO0), 4},
         }) {
        const Ref<Pictograph> pictograph = TextLayout::GetPictograph(c.name);
        ASSERT_TRUE(pictograph) << c.name;
        EXPECT_EQ(pictograph->Seb, c.seb) << c.name;
        EXPECT_EQ(pictograph->Frame, c.frame) << c.name;
    }
}

// A line of the sound list that could not be read costs that sound alone.
TEST(SoundList, ASoundThatTheListLostIsSilentAndTheOthersKeepTheirKinds) {
    const test::HeadlessEngine engine;
    const Ref<SoundBase> kept = MakeRef<SoundOGG>(SoundBase::Clip(), SoundBase::TYPE_SE, SoundBase::LOOP_NONE);
    ResourceManager package;
    package.sound = Array<Ref<SoundBase>>(BGM[1] + 1);
    package.sound[BGM[1]] = kept;
    BootLoader::MarkSounds(package);

    EXPECT_EQ(kept->GetSoundType(), SoundBase::TYPE_BGM);
    for (const int effect : SE) {
        ASSERT_TRUE(package.sound[effect]) << effect;
        EXPECT_EQ(package.sound[effect]->GetSoundType(), SoundBase::TYPE_SE);
        EXPECT_EQ(package.sound[effect]->GetState(), SoundBase::NO_DATA);
    }
    EXPECT_GT(MediaDiagnostics::Count(MediaDiagnostics::Fault::MissingResource), 0);
}

}  // namespace
}  // namespace brix::game
