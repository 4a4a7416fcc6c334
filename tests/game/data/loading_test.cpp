/*
 * Checks how the game's text tables become rows, from single cells up to the references between
 * files. RowReader is tried on one line that holds each kind of cell. LoadTablesTest then feeds
 * LoadTables from a map of file names to lines instead of real files, and Load turns the outcome
 * into a text, so that a success and a refusal are compared in the same way. The last test sets up
 * map tiles directly and checks what MapchipData::Setting works out from them.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/base/exceptions.h"
#include "game/data/event_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/row_reader.h"
#include "game/data/table_loader.h"
#include "support/bytes.h"
#include "table_rows.h"

namespace brix::test {
namespace {

using namespace game;
using Ints = std::vector<int>;

// Cells are parted by tabs and read in the order of the arguments, so the arguments must follow
// the line. The last cell, with its carriage return, has no argument and is ignored.
TEST(RowReaderTest, ReadsEveryKindOfCell) {
    int number = 0;
    // A fixed table takes one cell for each element, here -3 and +4, whereas an Array takes a
    // single cell parted by ampersands.
    Table<int, 2> pair{};
    Array<int> list, none;
    Array<String> texts;
    Script script, noScript;
    RowReader(" 12 \t-3\t+4\t5&&6\t&\ta&&b\t1, 2&3&\t\textra\r")
        .Read(number, pair, list, none, texts, script, noScript);

    EXPECT_EQ(number, 12);
    EXPECT_EQ(pair, (Table{-3, 4}));
    // Empty parts are dropped from a list of numbers, so "5&&6" gives two and a lone "&" gives
    // none.
    EXPECT_EQ(ElementsOf(list), (Ints{5, 6}));
    EXPECT_EQ(none.Length(), 0);
    // In a list of texts an empty part is kept as an empty text, so that the later ones hold their
    // places.
    EXPECT_EQ(ElementsOf(texts), (std::vector<String>{"a", "", "b"}));
    // A script is split at the ampersands into lines and at the commas into numbers. "1, 2&3&"
    // ends in an ampersand and so has a third, empty line, but an empty cell has no lines at all.
    ASSERT_EQ(script.Length(), 3);
    EXPECT_EQ(ElementsOf(script[0]), (Ints{1, 2}));
    EXPECT_EQ(ElementsOf(script[1]), (Ints{3}));
    EXPECT_EQ(script[2].Length(), 0);
    EXPECT_EQ(noScript.Length(), 0);
}

// The least tables that fit together.
class LoadTablesTest : public testing::Test {
protected:
    // Each row carries its own place as its id and four pairs of condition and target, as the
    // loader demands of a rank.
    static Array<String> Ranks(int count) {
        Array<String> rows(count);
        for (int rank = 0; rank < count; ++rank) rows[rank] = Line(rank, {{2, "0&0&0&0"}, {3, "0&0&0&0"}});
        return rows;
    }

    // Gives "loaded" or the loader's message. Just a FormatException is turned into text; another
    // exception leaves the function and fails the test.
    std::string Load() {
        try {
            LoadTables([&](const String& file) {
                const auto found = files.find(file.ToUtf8());
                // A file that isn't in the map counts as present with no rows. A missing file is a
                // null array, which a test has to put into the map itself.
                return found == files.end() ? Array<String>(0) : found->second;
            });
            return "loaded";
        } catch (const FormatException& error) {
            return error.what();
        }
    }

    // These files may not be empty, so they hold the fewest rows that load: a rank row for each of
    // the ranks 0 to 4, and two numbers in column 3 of the awards for the base and the step of the
    // other places.
    std::map<std::string, Array<String>> files = {
        {"item.txt", {Line(0)}},
        {"rankUpTerm.txt", Ranks(5)},
        {"popularBonusData.txt", {Line(0)}},
        {"yearAwardsBonusData.txt", {Line(0, {{3, "0&0"}})}},
    };
};

// The greatest id is 5, so two lines give a table of six. The order of the lines doesn't matter,
// and the ids between stay null, which whoever walks this table has to expect.
TEST_F(LoadTablesTest, PlacesEventsByTheirIds) {
    files["events.txt"] = {"5\tlast\t0\t\t0,100", "0\tfirst\t0\t0,4,4,6\t"};
    ASSERT_EQ(Load(), "loaded");
    ASSERT_EQ(App().eventData_.Length(), 6);
    EXPECT_EQ(App().eventData_[0]->name_, "first");
    EXPECT_EQ(App().eventData_[3], nullptr);
    EXPECT_EQ(App().eventData_[5]->execsScript_[0][1], 100);
}

// Rows and columns in the messages count from 0. Several cases rest on a file that is empty in the
// sound set: a tournament bonus names fighter 0, for example, and no fighters were loaded.
TEST_F(LoadTablesTest, RefusesAFaultWithItsFileAndRow) {
    const struct {
        const char* file;
        // Null stands for a missing file and an array of length 0 for a file without rows, and
        // each has its own message. In the other cases the faulty cell should be the sole fault,
        // as with the fighter whose column 15 has three weights instead of four.
        Array<String> lines;
        // Compared as a whole, so a change of wording in the loader has to be made here too.
        const char* message;
    } cases[] = {
        {"tm.txt", nullptr, "tm.txt is missing"},
        {"tenantData.txt", {Line(0), ""}, "tenantData.txt, row 1: column 0 is missing"},
        {"hscData.txt", {"0\tname\t3"}, "hscData.txt, row 0: column 3 is missing"},
        {"guestData.txt", {Line(0, {{6, "man"}})}, "guestData.txt, row 0: column 6 cannot be \"man\""},
        {"guestData.txt", {Line(0, {{6, ""}})}, "guestData.txt, row 0: column 6 cannot be \"\""},
        {"events.txt", {Line(7, {{4, "1,,2"}})}, "events.txt, row 0: column 4 cannot be \"1,,2\""},
        {"events.txt", {Line(-1)}, "events.txt, row 0: the id cannot be -1"},
        {"extendData.txt", {Line(0), Line(2)}, "extendData.txt, row 1: the id cannot be 2"},
        {"hscData.txt", {Line(0, {{5, ""}})}, "hscData.txt, row 0: no target score"},
        {"rankUpTerm.txt",
         {Line(0, {{2, "0&1&2&4&6"}, {3, "1&1&1&1&1"}})},
         "rankUpTerm.txt, row 0: a rank needs exactly four conditions"},
        {"rankUpTerm.txt",
         {Line(0, {{2, "0&1&2&4"}, {3, "1&1&1"}})},
         "rankUpTerm.txt, row 0: a rank needs exactly four conditions"},
        {"yearAwardsBonusData.txt", {Line(0, {{4, ""}})}, "yearAwardsBonusData.txt, row 0: no item for the winner"},
        {"yearAwardsBonusData.txt",
         {Line(0, {{3, "0&0"}, {4, "0&1"}})},
         "yearAwardsBonusData.txt, row 0: there is no item 1"},
        {"yearAwardsBonusData.txt",
         {Line(0, {{3, "9000"}})},
         "yearAwardsBonusData.txt, row 0: the other places need a base and a step"},
        {"yearAwardsBonusData.txt", Array<String>(0), "yearAwardsBonusData.txt has no rows"},
        {"popularBonusData.txt", Array<String>(0), "popularBonusData.txt has no rows"},
        {"rankUpTerm.txt", Ranks(4), "rankUpTerm.txt needs a row for each rank below 5"},
        {"tm.txt",
         {Line(0, {{10, "Ann&Bob"}})},
         "tm.txt, row 0: each opponent needs a name, a guest, a level and two fighters"},
        {"tm.txt", {Line(0, {{10, "Ann"}})}, "tm.txt, row 0: there is no guest 0"},
        {"tmBonusData.txt", {Line(0)}, "tmBonusData.txt, row 0: there is no fighter 0"},
        {"battleChara.txt",
         {Line(0, {{4, "1&1&1"}, {11, "a&b&c&d&e"}, {12, "1&1&1"}, {14, "1&1&1&1"}, {15, "1&1&1"}})},
         "battleChara.txt, row 0: a fighter needs 3 grades, 5 shouts, 3 costs and 4 + 4 weights"},
        {"generationData.txt",
         {Line(0, {{2, "100&100"}}), Line(1, {{2, "100"}})},
         "generationData.txt, row 1: a friendship rate is needed for each of the 2 age groups"},
        {"item.txt", {Line(0, {{2, "7"}})}, "item.txt, row 0: there is no special corner 0"},
        {"activityPlan.txt", {Line(0)}, "activityPlan.txt, row 0: the season needs a season and a rank"},
        {"activityPlan.txt", {Line(0, {{15, "3"}, {16, "-1&0"}})}, "activityPlan.txt, row 0: there is no item 3"},
        {"rivalData.txt", {Line(0, {{22, "2"}})}, "rivalData.txt, row 0: there is no tournament 2"},
        {"attackData.txt", {Line(0)}, "attackData.txt, row 0: there is no action 0"},
        {"item.txt", {Line(0), Line(1, {{9, "2"}})}, "item.txt, row 1: no item has the rarity 1 below this one's"},
        {"item.txt", {Line(0, {{9, "-1"}})}, "item.txt has no item of rarity 0"},
    };
    // Each case starts again from this copy and replaces one file. Otherwise the fault of an
    // earlier case would still be there and could be reported first.
    const auto sound = files;
    for (const auto& [file, lines, message] : cases) {
        files = sound;
        files[file] = lines;
        EXPECT_EQ(Load(), message);
    }
}

TEST(MapchipDataTest, BlockedSidesCloseNodesAndOuterBuildAreasAreNone) {
    const auto oneSide = AddRow(App().mapchipData_, {{23, "1&0&0&0"}, {28, "2"}, {12, "3"}, {13, "10"}});
    const auto twoSides = AddRow(App().mapchipData_, {{23, "1&1&0&0"}});
    // Setting comes after the rows are in the table, since the pass and build information checked
    // below is worked out there.
    MapchipData::Setting();

    // One blocked side leaves the last three of the nine nodes open. A second blocked side leaves
    // just the last one.
    EXPECT_EQ(oneSide->isPassInfo_, (Table<bool, 9>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(twoSides->isPassInfo_, (Table<bool, 9>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(oneSide->buildAreaInfo_, MapchipData::BUILDAREAINFO_NONE);
    EXPECT_EQ(twoSides->buildAreaInfo_, MapchipData::BUILDAREAINFO_BASE);
    // Three steps of ten frames each: frame 29 is in step 29 / 10 = 2, and frame 30 begins again
    // at step 0. The other tile sets neither column and stays at step 0.
    EXPECT_EQ(oneSide->GetAnimeStep(29), 2);
    EXPECT_EQ(oneSide->GetAnimeStep(30), 0);
    EXPECT_EQ(twoSides->GetAnimeStep(29), 0);
}

}  // namespace
}  // namespace brix::test
