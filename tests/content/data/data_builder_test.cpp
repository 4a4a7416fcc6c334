/*
 * Runs the data builder on a small project written to a temporary folder, checking both the text
 * archive it produces and the list of things it reports as missing. The fixture supplies a schema,
 * two events, one manual entry and one translation. Tests that need other rows overwrite the story
 * file before asking the builder for anything.
 */
#include "content/data/data_builder.h"

#include <gmock/gmock.h>

#include "engine/system_info.h"
#include "framework/io/jar_inflater.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace brix::content {
namespace {

using testing::Contains;
using testing::Field;

class DataBuilderTest : public testing::Test {
protected:
    DataBuilderTest() {
        std::filesystem::copy(Path(BRIXOLADE_CONTENT_FOLDER) / "schema", folder_ / "schema");
        WriteFileIfChanged(folder_ / "index/events.index", "[event]\n0 written\n1 unwritten\n");
        WriteFileIfChanged(folder_ / "data/story.rows", "event written do=boom\nmanual first \"一\" \"One\"\n");
        WriteFileIfChanged(folder_ / "text/words.text", "\"名前\" \"Name\"\n");
        // The index files must be on disk before this load; the project keeps what was read here,
        // so a test that adds an index file has to load again.
        project_ = {folder_.Path(), BRIXOLADE_LETTERING_FONT, Index::Load(folder_ / "index")};
    }

    JarInflater OpenTextArchive(const char* language) {
        // The language has to be set before the job runs, because the same project yields
        // different tables for "en" and "ja".
        engine::OverrideSystemLanguage(language);
        // Relies on the first planned job being the one that outputs xls.dat; at() throws if it
        // isn't.
        const std::string archive = builder_.Plan(project_).front().run().at("xls.dat");
        Bytes bytes(static_cast<int>(archive.size()));
        std::ranges::copy(archive, bytes.begin());
        return JarInflater(bytes);
    }

    // Declared first, so the engine is constructed before the other members and destroyed after
    // them.
    test::HeadlessEngine engine_;
    test::TempFolder folder_;
    Project project_;
    DataBuilder builder_;
};

TEST_F(DataBuilderTest, AnEnglishGameFindsItsOwnTablesAndTheTranslations) {
    const JarInflater archive = OpenTextArchive("en");
    EXPECT_EQ(AsChars(archive.GetData("manual.txt")), "One");
    EXPECT_EQ(AsChars(archive.GetData("text.txt")), "名前\tName");
    EXPECT_EQ(archive.GetSize("item.txt"), 0) << "a table without rows must still be there";
}

TEST_F(DataBuilderTest, AJapaneseGameFindsNothingToTranslateWith) {
    const JarInflater archive = OpenTextArchive("ja");
    EXPECT_EQ(AsChars(archive.GetData("manual.txt")), "一");
    EXPECT_FALSE(archive.Exist("text.txt"));
}

TEST_F(DataBuilderTest, OnlyAScriptThatCanRunUnlocksAnything) {
    // "written" is started by code and starts "called", which opens the shop, so a chain of events
    // counts. "by_its_terms" starts through its own condition. Nothing starts "orphan", so the
    // contests menu stays locked although a script names it.
    WriteFileIfChanged(folder_ / "data/story.rows", R"(
event written do=event,called
event called do=menuopen,shop
event by_its_terms when=year,2 do=menuopen,rivals
event orphan do=menuopen,contests
)");
    // The list is computed once, when the lambda is created, so the rows must already be written
    // by then.
    const auto isLocked = [missing = builder_.Missing(project_)](const std::string& what) {
        return std::ranges::count(missing, "a way to the " + what, &IndexEntry::name) > 0;
    };
    for (const char* open : {"event called", "menu shop", "menu rivals"}) EXPECT_FALSE(isLocked(open)) << open;
    for (const char* locked : {"event orphan", "menu contests"}) EXPECT_TRUE(isLocked(locked)) << locked;
}

TEST_F(DataBuilderTest, ARowThatNothingSellsGrantsOrOpensIsLocked) {
    WriteFileIfChanged(folder_ / "index/human.index", "[img]\n0 granted_guest\n1 locked_guest\n");
    // Picks up the guest names just written, which the index loaded by the fixture lacks.
    project_.index = Index::Load(folder_ / "index");
    // Three rows are granted by the steps of "written", here in the indented form of do=.
    // "sold_game" appears in no script and is open through its shop_rank alone. "orphan_game" is
    // granted only by an event that never starts, so being named in a script isn't enough.
    WriteFileIfChanged(folder_ / "data/story.rows", R"(
event written
    do
        get_gamedata granted_game
        guest_appear_storepopular granted_guest
        get_item granted_item
event orphan do=get_gamedata,orphan_game
template machine m genre="G","G" name="N","N" icon=0 build_cost=0 chip=none
machine granted_game like=m flags=buildable
machine locked_game like=m flags=buildable
machine orphan_game like=m flags=buildable
machine sold_game like=m flags=buildable shop_rank=1
generation child "子ども" "Kids" friend_rates=1,1,1,1,1,1
template guest g name="N","N" gender=man age=child
guest granted_guest like=g
guest locked_guest like=g
template item i name="N","N" category=toy icon=0 price=0 explain="E","E"
item granted_item like=i
item locked_item like=i
)");
    const auto isLocked = [missing = builder_.Missing(project_)](const std::string& what) {
        return std::ranges::count(missing, "a way to the " + what, &IndexEntry::name) > 0;
    };
    for (const char* open : {"machine granted_game", "machine sold_game", "guest granted_guest", "item granted_item"}) {
        EXPECT_FALSE(isLocked(open)) << open;
    }
    for (const char* locked :
         {"machine locked_game", "machine orphan_game", "guest locked_guest", "item locked_item"}) {
        EXPECT_TRUE(isLocked(locked)) << locked;
    }
}

TEST_F(DataBuilderTest, AnEventThatCodeStartsIsMissingUntilItHasAScript) {
    // The fixture's index lists both events but its rows script only "written", so "unwritten" is
    // reported under its bare index name, without the "a way to the" wording used for locked
    // things.
    const std::vector<IndexEntry> missing = builder_.Missing(project_);
    EXPECT_THAT(missing, Contains(Field(&IndexEntry::name, "unwritten")));
    EXPECT_THAT(missing, testing::Not(Contains(Field(&IndexEntry::name, "written"))));
}

}  // namespace
}  // namespace brix::content
