// The save that ends a soak, beside the autosave that the game made as the month turned.

#include "lab/play/closing_save.h"
#include "framework/io/property.h"
#include "game/app/calendar.h"
#include "game/app/save_index.h"
#include "game/app/save_slot.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

using lab::App;

class ClosingSave : public test::GameTest {
protected:
    static int MonthOf(const SaveSlot& row) {
        return App().sysSave_->ints[row.DateIndex()] % SaveSlot::DATE_YEAR / SaveSlot::DATE_MONTH;
    }

    // From the last week's last hours, so that the month turns soon.
    void PlayIntoTheNextMonth() {
        const int month = App().GetMonth();
        App().save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
        App().save_->ints[SAVEI_TIME] = WEEK_SECOND * 9 / 10;
        for (int frames = 0; App().GetMonth() == month; frames += 100) {
            ASSERT_LT(frames, 20'000) << "the month did not turn";
            Play(100);
        }
    }
};

// A grown store is taken up from the slot: its autosave must open where the game's own do, on the report of the month
// that it names, and the slot's own row on the month that the game stands in, as a save made with Save does.
TEST_F(ClosingSave, LeavesTheMonthsAutosaveAndNamesTheMonthInTheSlotsOwnRow) {
    StartNewGame();
    const int closed = App().GetMonth();
    PlayIntoTheNextMonth();
    const SaveSlot autosave{0, true};
    const SaveSlot own{0, false};
    const int autosaveDate = App().sysSave_->ints[autosave.DateIndex()];
    ASSERT_EQ(MonthOf(autosave), closed) << "the game's autosave names the month just closed";

    const std::uint64_t hash = lab::SaveAndHash();
    EXPECT_EQ(App().sysSave_->ints[autosave.DateIndex()], autosaveDate);
    EXPECT_EQ(MonthOf(own), App().GetMonth());
    EXPECT_NE(MonthOf(own), closed);
    EXPECT_EQ(lab::SaveAndHash(), hash) << "saving again changes nothing";
}

}  // namespace
}  // namespace brix::game
