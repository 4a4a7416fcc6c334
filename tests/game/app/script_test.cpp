// The event interpreter on small tables of its own.
#include <gtest/gtest.h>

#include <climits>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "game/app/app_data.h"
#include "game/app/save_slot.h"
#include "game/data/event_data.h"
#include "game/data/guest_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/state/user_data.h"
#include "support/bytes.h"

namespace brix::game {
namespace {

using E = EventData;

// Runs the event interpreter against tables small enough to trace by hand. The constructor gives
// the shared AppData instance fresh saves and empty tables, a test fills in the events it needs
// through Define, and FlagsOver then steps the interpreter. Scripts set and clear bits in one flag
// word, so its value after a step tells which script lines have run by then.
class ScriptTest : public testing::Test {
protected:
    // Sizes the event tables, so ids run from 0 to 3; the tests use both ends of that range.
    static constexpr int EVENTS = 4;
    // Guest 4, the last index, is the one the delay id test looks up.
    static constexpr int GUESTS = 5;

    // The app reference is already bound here, since member initializers run before the
    // constructor body.
    ScriptTest() {
        Config::DEBUG = false;
        app.InitSystemSaveData();
        app.save_ = MakeDefaultGameSave();
        app.save_->ints[SAVEI_FLAG] = 0;
        // Slots start out null and stay so until Define fills them, so stepping has to pass over
        // the undefined ids.
        app.eventData_ = Array<Ref<EventData>>(EVENTS);
        app.eventNum_ = Array<int>(EVENTS);
        app.popularBonusData_ = Array<Ref<PopularBonusData>>(0);
        app.guestData_ = Array<Ref<GuestData>>(GUESTS);
        for (Ref<GuestData>& guest : app.guestData_) guest = MakeRef<GuestData>();
    }

    // The default term never holds, so such an event starts only when a test executes or queues
    // it. Passing Script(0) gives it no conditions, which lets UpdateEvents start it by itself.
    void Define(int id, const Script& actions, const Script& terms = {ScriptLine{0, E::TERM_NG}}) {
        app.eventData_[id] = MakeRef<EventData>();
        app.eventData_[id]->execsScript_ = actions;
        app.eventData_[id]->termsScript_ = terms;
    }

    // The flags after each of some steps.
    std::vector<int> FlagsOver(int steps) {
        std::vector<int> flags;
        for (int i = 0; i < steps; ++i) {
            app.UpdateEvents();
            flags.push_back(app.save_->ints[SAVEI_FLAG]);
        }
        return flags;
    }

    AppData& app = AppData::GetInstance();
};

TEST_F(ScriptTest, Terms) {
    Define(1, {});
    // Marks event 1 as already run for the TERM_EVENT cases below; its script is empty, so nothing
    // else happens.
    app.ExecEvent(1);
    app.save_->lngs[SAVEL_MONEY] = 999;
    // The stored year counts from zero: 1 here matches the term range 2 to 2 and not 1 to 1.
    app.save_->ints[SAVEI_YEAR] = 1;
    UserData::GetInstance().nowRank_ = 2;
    UserData::GetInstance().tmTotalData_[TTD_WINNUM_RANK_F + 1] = 3;

    const struct {
        ScriptLine term;
        bool holds;
    } cases[] = {
        {{0, E::TERM_NG}, false},
        {{1, E::TERM_NG}, true},
        {{0, E::TERM_MONEY, 1000}, false},
        {{1, E::TERM_MONEY, 1000}, true},
        {{0, E::TERM_YEAR, 2, 2}, true},
        {{0, E::TERM_YEAR, 1, 1}, false},
        {{0, E::TERM_MONTH, 4, 4}, true},
        {{0, E::TERM_EVENT, 1}, true},
        {{1, E::TERM_EVENT, 1}, false},
        {{0, E::TERM_EVENT, 1, 1}, false},
        {{0, E::TERM_EVENT, 2}, false},
        {{0, E::TERM_STORERANK, 3}, false},
        {{1, E::TERM_STORERANK, 2}, true},  // only value terms can be negated
        {{0, E::TERM_TM_WINNUM_RANK, 1, 3}, true},
        {{0, E::TERM_TM_WINNUM_RANK, 0, 1}, false},
        {{0, E::TERM_EXIST_AURACHARA, 0}, false},
    };
    for (const auto& [term, holds] : cases) {
        EXPECT_EQ(app.CheckTermScript({term}), holds) << testing::PrintToString(test::ElementsOf(term));
    }
    // A script without terms holds, which is what events defined with Script(0) rely on.
    EXPECT_TRUE(app.CheckTermScript(Script(0)));
    // Every kind that answers for itself takes a first argument, even one that compares nothing.
    for (const int kind : {E::TERM_STORERANK, E::TERM_EXIST_AURACHARA}) {
        EXPECT_THROW(app.CheckTermScript({ScriptLine{0, kind}}), IndexOutOfRangeException) << kind;
    }
}

TEST_F(ScriptTest, AWaitingScriptResumesWithItsArguments) {
    // INT_MIN + n stands for element n of the numbers passed in, so INT_MIN + 1 turns on bit 8
    // here.
    Define(2, {{E::SCR_FLAG_ON, 1},
               {E::SCR_DELAY, 2},
               {E::SCR_FLAG_ON, INT_MIN + 1},
               {E::SCR_DELAY, 0},
               {E::SCR_FLAG_OFF, 1}});
    const Array<int> numbers = {0, 8};
    app.ExecEvent(2, nullptr, numbers);
    // The array is const but its elements are not. The waiting script must still see 8, so its
    // numbers are fixed when the wait begins.
    numbers[1] = 16;
    // Bit 1 is set before the first step, and the delay of 2 ends in the second: 1 + 8 = 9. A
    // delay of 0 still puts the rest off to the next step, where clearing bit 1 leaves 8.
    EXPECT_EQ(FlagsOver(4), (std::vector{1, 9, 8, 8}));
    EXPECT_TRUE(app.delayEvents_.IsEmpty());
    EXPECT_THROW(app.ExecuteScript(ScriptLine{E::SCR_FLAG_ON, INT_MIN + 2}, nullptr, numbers),
                 IndexOutOfRangeException);
}

TEST_F(ScriptTest, OneThingStartsInAStepAndEachEventOnlyOnce) {
    Define(0, {{E::SCR_DELAY, 1}, {E::SCR_FLAG_ON, 4}}, Script(0));
    Define(3, {{E::SCR_FLAG_ON, 1}, {E::SCR_DELAY, 1}, {E::SCR_FLAG_ON, 2}}, Script(0));
    // Event 0 starts in step one and only waits, event 3 starts in step two and sets 1, then the
    // two remainders follow one per step: 1 + 4 = 5, 5 + 2 = 7.
    EXPECT_EQ(FlagsOver(4), (std::vector{0, 1, 5, 7}));
    EXPECT_FALSE(app.UpdateEvents());
}

// An event queued in the middle of a step counts as run at once and starts in a later step's event phase, after an
// event whose terms hold in that step, and with its text; a save between the two steps keeps it.
TEST_F(ScriptTest, AQueuedEventCountsAsRunAndStartsInALaterStepAcrossASave) {
    Define(1, {{E::SCR_FLAG_ON, 1}}, Script(0));
    // Its terms never hold, so bit 2 can only come from the queue.
    Define(2, {{E::SCR_FLAG_ON, 2}});
    app.QueueEvent(2, "Hina");
    EXPECT_TRUE(app.CheckAlreadyEvent(2));
    EXPECT_EQ(app.save_->ints[SAVEI_FLAG], 0);

    ByteArrayOutputStream out;
    for (const DelayEvent& event : app.delayEvents_) event.Serialize(out);
    app.delayEvents_.Clear();
    ByteArrayInputStream in(out.ToByteArray());
    DelayEvent loaded;
    loaded.Deserialize(in);
    app.delayEvents_.Add(loaded);
    EXPECT_EQ(loaded.args, String("Hina"));

    // Event 1 takes the first step and the reloaded event 2 the second, giving 1 + 2 = 3; the
    // third step shows that neither repeats.
    EXPECT_EQ(FlagsOver(3), (std::vector{1, 3, 3}));
    EXPECT_EQ(app.eventNum_[2], 1);
}

TEST_F(ScriptTest, DelayIdsFindTheirScriptsAgain) {
    GuestData& guest = *app.guestData_[4];
    // An id is the script's kind times 1000 plus the guest index, so 6004 is kind 6 of guest 4.
    const std::pair<Script*, int> scripts[] = {{&guest.execsScript_appear, 2004},
                                               {&guest.execsScript_goodFriend1_, 5004},
                                               {&guest.execsScript_goodFriend2_, 6004},
                                               {&guest.execsScript_goodFriend3_, 7004}};
    // All four get equal contents, so only the identity of the array can tell them apart; the
    // clone below is therefore not found.
    for (const auto& [script, id] : scripts) *script = {ScriptLine{E::SCR_DELAY, 1}};
    for (const auto& [script, id] : scripts) {
        EXPECT_EQ(app.GetDelayId(*script), id);
        EXPECT_EQ(app.GetDelayScript(id), *script);
    }
    EXPECT_EQ(app.GetDelayId(guest.execsScript_appear.Clone()), -1);
    EXPECT_TRUE(app.GetDelayScript(-1).IsNull() && app.GetDelayScript(9000).IsNull());
}

TEST_F(ScriptTest, ADelayedEventIsStoredWithoutNulls) {
    ByteArrayOutputStream out;
    DelayEvent(6004, 4, 5, -1, 2, nullptr, nullptr).Serialize(out);
    // Seven big-endian 32-bit words: 6004 is 0x1774, -1 is all ones, and each null at the end
    // becomes a zero word.
    EXPECT_EQ(test::ToHex(out.ToByteArray()),
              test::Hex("00001774 00000004 00000005 FFFFFFFF 00000002 00000000 00000000"));
}

TEST_F(ScriptTest, MoneyRaisesTheHighScoreUntilTheEnding) {
    app.save_->strs[SAVES_NAME] = "Pixel Barn";
    app.ExecuteScript(ScriptLine{E::SCR_MONEY, -500});
    // The default save starts with 30000, so 30000 - 500 + 100 = 29600.
    EXPECT_EQ(app.AddMoney(100, RECORD_ID_ELSE), 29600);
    app.save_->ints[SAVEI_ENDING] = 1;
    app.AddMoney(100, RECORD_ID_ELSE);
    // The second 100 comes after the ending flag is set, so the record stays where it was.
    EXPECT_EQ(app.GetMoneyHighScore(), 29600);
    EXPECT_EQ(app.sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME], "Pixel Barn");
}

}  // namespace
}  // namespace brix::game
