#include <gmock/gmock.h>

#include "framework/graphics/canvas.h"
#include "framework/io/record_store.h"
#include "game/app/app_data.h"
#include "game/app/main.h"
#include "game/app/record_id.h"
#include "game/screens/boot_form.h"
#include "game/screens/my_form_base.h"
#include "game/windows/sub_form.h"
#include "support/game_test.h"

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

}  // namespace
}  // namespace brix::game
