/*
 * Loads packages of pictures and animations from folders and archives, then checks which slots are
 * filled, what is logged and what the player is told. The tests write lists and media under the
 * temporary Data folder, or build an archive in memory, call `Load`, and read `img`, `seb`, the
 * findings and the dialogs. Others run tasks through the loader or send texts through the string
 * table. Dialogs, findings, the file list and the string table are reached by static calls and not
 * through the package, so several tests clear or restore them around what they count.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/bitmap.h"
#include "engine/console.h"
#include "engine/files.h"
#include "engine/prompts.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/app/thread_pool.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/base/streams.h"
#include "framework/io/asset_reader.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_list.h"
#include "framework/media/resource_loader.h"
#include "framework/media/text_table.h"
#include "seb_builder.h"
#include "support/archive.h"
#include "support/headless_engine.h"
#include "support/released_media.h"

namespace brix::test {
namespace {

using testing::ElementsAre;
using testing::Field;

std::vector<int> PositionsOf(const std::vector<String>& lines) {
    std::vector<int> positions;
    for (const auto& line : ResourceList::Number(lines).lines) positions.push_back(line.position);
    return positions;
}

TEST(ResourceList, UnnumberedLinesFillTheGaps) {
    // Numbers written in the list are reserved before the gaps are filled: "a.png" takes 0, and
    // the empty line takes 2 because the later "1\tc.png" owns 1. An empty line uses up a position
    // too.
    EXPECT_THAT(PositionsOf({"a.png", "5\tb.png", "", "1\tc.png"}), ElementsAre(0, 5, 2, 1));
    EXPECT_EQ(ResourceList::Number({"5\tb.png"}).size, 6);
    EXPECT_THROW(ResourceList::Number({"x\tb.png"}), FormatException);
    EXPECT_THROW(ResourceList::Number({"2000000000\tb.png"}), FormatException);
}

TEST(ResourceList, APackListNeedsOnlyTheLinesThatItChanges) {
    std::vector<String> lines{"3\tlogo_en.png"};
    // "logo.png" stands at position 3, which the pack has claimed, so it is dropped. The other
    // four are appended without numbers and still get 0, 1, 2 and 4, because the filling of gaps
    // steps over the 3.
    ResourceList::Merge(lines, {"a", "b", "c", "logo.png", "e"});
    EXPECT_THAT(lines, ElementsAre("3\tlogo_en.png", "a", "b", "c", "e"));
    EXPECT_THAT(PositionsOf(lines), ElementsAre(3, 0, 1, 2, 4));

    // A pack saved with CR LF and a line of spaces: neither is an entry of its own when the lists are merged.
    std::vector<String> pack = ResourceList::Lines({"3\tlogo_en.png\r", " \t\r", "\x01"});
    // `Lines` strips the ends, so the spaces and the "\x01" become empty strings. They stay in the
    // list but replace nothing: counted as positions 0 and 1, they would have pushed out "a" and
    // "b".
    ResourceList::Merge(pack, ResourceList::Lines({"a\r", "b", "c", "logo.png", "e "}));
    EXPECT_THAT(pack, ElementsAre("3\tlogo_en.png", "", "", "a", "b", "c", "e"));
}

class PackageTest : public testing::Test {
protected:
    // The player's dialogs are the desktop's.
    PackageTest() { Config::ENGINE_EDITOR = false; }
    ~PackageTest() override { ReleaseMedia(); }

    static const std::vector<engine::DialogRequest>& Dialogs() { return engine::Prompts::Get().GetScript().dialogs; }

    void Write(const std::string& name, const std::string& text) { engine::files::WriteText(PathOf(name), text); }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        engine::files::Write(PathOf(name), bytes);
    }
    // The width serves as the picture's identity: tests give files different widths and later read
    // the width to learn which file filled a slot.
    void WritePicture(const std::string& name, int width) { Write(name, engine::EncodePng(engine::Bitmap(width, 1))); }
    std::string PathOf(const std::string& name) const { return assets / ("Data/" + name); }

    // The order of these members matters: the engine is constructed from the folder's path, and
    // destruction runs backwards, so the package goes first and the folder last.
    TempFolder assets;
    HeadlessEngine engine{{.assetFolder = assets.Path()}};
    Ref<ResourceManager> package = MakeRef<ResourceManager>();
};

TEST_F(PackageTest, ImageOptionsIgnoreCase) {
    const auto entry = ResourceList::ParseImageEntry("title.png, BIN,4444,PT,@2,Q-3,Skin.pal,E320x480,abc");
    EXPECT_EQ(std::tuple(entry.keepBytes, entry.format, entry.filter, entry.atlasGroup, entry.renderQueue),
              std::tuple(true, 2, 0, 2, -3));
    EXPECT_EQ(entry.paletteFile, "Skin.pal");
    EXPECT_EQ(entry.standardHeight, 480);
    EXPECT_THROW(ResourceList::ParseImageEntry("a.png,xyz"), FormatException);
}

TEST_F(PackageTest, LoadsEachEntryToItsPositionAndNamesThoseThatFail) {
    // Only "kept.png" has a number, 4, so the others take 0 to 3 in turn: now, later, broken,
    // absent. That makes five slots.
    Write("shop/img.txt", "now.png\n4\tkept.png,bin\nlater.png,res\nbroken.png\nabsent.png");
    Write("shop/seb.txt", "walk.seb\nwalk.seb,u");
    WritePicture("shop/now.png", 1);
    WritePicture("shop/kept.png", 2);
    WritePicture("shop/later.png", 3);
    Write("shop/broken.png", "no picture");
    Write("shop/walk.seb", SebFile(1, {{{.x = 4, .w = 2}}}));
    ResourceManager::YieldTime = 0;
    package->Load("shop");

    ASSERT_EQ(package->img.Length(), 5);
    EXPECT_TRUE(package->img[0]->GetImage());
    // `bin` keeps the file's bytes and leaves the decoding for later, so the slot has its object
    // and its name but no image yet.
    EXPECT_FALSE(package->img[4]->GetImage());
    EXPECT_EQ(package->img[4]->GetFullName(), "shop/kept.png");
    package->UseAllImages();
    EXPECT_EQ(package->img[1]->GetWidth(), 3);
    EXPECT_EQ(package->seb[0]->GetSprite(0, 0).X(), 4);
    // The `u` option mirrors about x = 0: a sprite from 4 to 6 comes to lie from -6 to -4, so its
    // left edge is -(4 + 2).
    EXPECT_EQ(package->seb[1]->GetSprite(0, 0).X(), -6);
    EXPECT_EQ(package->GetProgLevel(), 100);

    EXPECT_FALSE(package->img[2]);
    using MediaDiagnostics::Finding;
    EXPECT_THAT(MediaDiagnostics::Findings(MediaDiagnostics::Fault::MissingResource),
                ElementsAre(Field(&Finding::subject, testing::Eq("broken.png")),
                            Field(&Finding::subject, testing::Eq("absent.png"))));
    // A folder of the package came with the game: the player learns to install it again.
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_THAT(Dialogs()[0].message, testing::HasSubstr("shop/broken.png"));
}

// A picture or an animation that came with the game in an archive and cannot be read is a damaged file: the player is
// told once, of the first, however many there are. One of an archive from elsewhere is only logged.
TEST_F(PackageTest, AFileOfAnInstalledArchiveThatCannotBeReadIsToldOnce) {
    const auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    std::vector<std::uint8_t> widthless = engine::EncodePng(engine::Bitmap(2, 1));
    // A PNG starts with an 8-byte signature, then the 4-byte length and 4-byte type of the header
    // chunk, so the width occupies bytes 16 to 19.
    std::fill_n(widthless.begin() + 16, 4, 0);  // the width in its header, whose checksum no longer holds
    const std::string picture = text(engine::EncodePng(engine::Bitmap(1, 1)));
    const struct {
        Bytes archive;
        const char* told;
    } cases[] = {
        {Archive({{"img.inf", "now.png\nflat.png\nflatter.png"},
                  {"now.png", picture},
                  {"flat.png", text(widthless)},
                  {"flatter.png", text(widthless)}}),
         "image.dat/flat.png"},
        {Archive({{"seb.inf", "walk.seb\nstill.seb"}, {"walk.seb", "no animation"}, {"still.seb", "none either"}}),
         "image.dat/walk.seb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        // What has been told and the recorded dialogs both outlast a package, so each case must
        // start with none of either.
        IApplication::ForgetToldDamage();
        engine::Prompts::Get().GetScript().dialogs.clear();
        // Without a name the archive counts as one from elsewhere, so the same bytes cause no
        // dialog; the name "image.dat" below makes it one of the game's.
        MakeRef<ResourceManager>()->Load(c.archive);
        EXPECT_TRUE(Dialogs().empty());

        MakeRef<ResourceManager>()->Load(c.archive, "image.dat");
        ASSERT_EQ(Dialogs().size(), 1u);
        EXPECT_THAT(Dialogs()[0].message, testing::HasSubstr(c.told));
        EXPECT_THAT(Dialogs()[0].message, testing::HasSubstr("install the game again"));
    }
}

// A picture whose bytes are kept, and decoded only when it is first drawn, is told of then, by its archive's name.
TEST_F(PackageTest, AKeptPictureOfAnInstalledArchiveThatCannotBeDecodedIsToldAtItsFirstUse) {
    std::vector<std::uint8_t> widthless = engine::EncodePng(engine::Bitmap(2, 1));
    std::fill_n(widthless.begin() + 16, 4, 0);
    const Bytes archive = Archive({{"img.inf", "kept.png,bin"}, {"kept.png", {widthless.begin(), widthless.end()}}});
    IApplication::ForgetToldDamage();
    const Ref<ResourceManager> elsewhere = MakeRef<ResourceManager>();
    elsewhere->Load(archive);
    // The entry is marked `bin`, so loading has kept the damaged bytes without decoding them, and
    // this call is the first to try.
    elsewhere->img[0]->CheckUse();
    EXPECT_TRUE(Dialogs().empty());

    const Ref<ResourceManager> installed = MakeRef<ResourceManager>();
    installed->Load(archive, "image.dat");
    EXPECT_TRUE(Dialogs().empty()) << "not before it is drawn";
    installed->img[0]->CheckUse();
    installed->img[0]->CheckUse();
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_THAT(Dialogs()[0].message, testing::HasSubstr("image.dat/kept.png"));
    EXPECT_FALSE(installed->img[0]->GetImage());
}

TEST_F(PackageTest, AnEntryIsToldOfOnceThoughThePicturesAreReadAhead) {
    // The file list names a picture that the folder has lost.
    Write("filelist", "shop/img.txt\nshop/now.png\nshop/gone.png");
    Write("shop/img.txt", "now.png,shiny\ngone.png");
    WritePicture("shop/now.png", 1);
    AssetReader::ClearFileList();
    std::vector<std::string> lines;
    const bool printing = std::exchange(Config::PRINT, true);
    engine::console::SetObserver([&](auto, std::string_view line) { lines.emplace_back(line); });
    // Declared after `lines`, so it runs before they are destroyed, and the observer that refers
    // to them is gone by then.
    const ScopeExit restore([printing] {
        AssetReader::ClearFileList();
        engine::console::SetObserver(nullptr);
        Config::PRINT = printing;
    });
    package->Load("shop");

    EXPECT_TRUE(package->img[0]->GetImage());
    const auto told = [&](std::string_view text) {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_EQ(told("now.png,shiny"), 1);
    EXPECT_EQ(told("[gone.png]"), 1);
}

// An archive's animations are read while its pictures are made, and come out as reading each in its turn would.
TEST_F(PackageTest, AnArchivesAnimationsReadAheadAreThoseReadInTurn) {
    const auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    package->Load(Archive({{"img.inf", "now.png"},
                           {"seb.inf", "walk.seb\nwalk.seb,u\nbroken.seb\nabsent.seb\nvaried.seb"},
                           {"now.png", text(engine::EncodePng(engine::Bitmap(1, 1)))},
                           {"walk.seb", text(SebFile(1, {{{.x = 4, .w = 2}}}))},
                           {"broken.seb", "no animation"},
                           {"varied.seb", text(VariedSebFile())}}));

    ASSERT_EQ(package->seb.Length(), 5);
    EXPECT_TRUE(package->img[0]->GetImage());
    EXPECT_EQ(package->seb[0]->GetSprite(0, 0).X(), 4);
    EXPECT_EQ(package->seb[1]->GetSprite(0, 0).X(), -6);
    EXPECT_FALSE(package->seb[2]);
    EXPECT_FALSE(package->seb[3]);
    const Seb inTurn(BytesOf(text(VariedSebFile())));
    ASSERT_EQ(package->seb[4]->GetMaxFrame(), inTurn.GetMaxFrame());
    for (int frame = 0; frame < inTurn.GetMaxFrame(); ++frame) {
        EXPECT_EQ(package->seb[4]->GetSprites(frame), inTurn.GetSprites(frame)) << frame;
    }
    using MediaDiagnostics::Finding;
    EXPECT_THAT(MediaDiagnostics::Findings(MediaDiagnostics::Fault::MissingResource),
                ElementsAre(Field(&Finding::subject, testing::Eq("broken.seb")),
                            Field(&Finding::subject, testing::Eq("absent.seb"))));
}

// A line that ends the load does so while the animations after it are still being read: the error reaches the
// caller, and the reading stops with the loader and touches nothing of it afterwards.
TEST_F(PackageTest, ALoadThatFailsWhileAnimationsAreReadAheadLeavesNothingRunning) {
    const auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    // The second line has an option that is refused, which ends the load. The 256 valid animations
    // listed behind it give the reading ahead enough work to be still under way at that moment.
    std::vector<ArchiveEntry> entries{{"seb.inf", "walk.seb\nwalk.seb,cX"}, {"walk.seb", text(VariedSebFile())}};
    for (int i = 0; i < 256; ++i) {
        // Indexes `entries[0]` afresh on each turn, since `push_back` may move the elements and
        // would leave a held reference dangling.
        entries[0].content += "\nmore" + std::to_string(i) + ".seb";
        entries.push_back({"more" + std::to_string(i) + ".seb", text(VariedSebFile())});
    }
    EXPECT_THROW(package->Load(Archive(entries)), FormatException);

    // The slots are made before the entries are loaded: all 2 + 256 exist although the load broke
    // off at the second.
    ASSERT_EQ(package->seb.Length(), 258);
    EXPECT_TRUE(package->seb[0]);
    EXPECT_FALSE(package->seb[2]);
}

TEST_F(PackageTest, ASecondLoadAddsOnlyForeignEntriesAndDisposeStartsOver) {
    Write("shop/img.txt", "own.png\n../shared/guest.png");
    WritePicture("shop/own.png", 1);
    // Differs in width from the shop's "own.png", so the width of 1 found after the second load
    // shows that the slot already filled was left alone.
    WritePicture("shared/own.png", 8);
    WritePicture("shared/guest.png", 2);
    package->Load("shop");
    EXPECT_FALSE(package->img[1]);

    package->Load("shared");
    const Ref<Image> own = package->img[0];
    EXPECT_EQ(own->GetWidth(), 1);
    EXPECT_EQ(package->img[1]->GetWidth(), 2);

    package->Dispose();
    EXPECT_TRUE(own->IsDisposed());
    EXPECT_TRUE(ResourceManager::All().empty());
    package->Load("shop");
    EXPECT_EQ(package->img[0]->GetWidth(), 1);
}

TEST_F(PackageTest, TheLoaderRunsEveryTaskAndRetriesOnlyThoseThatFailed) {
    Write("shop/img.txt", "own.png");
    WritePicture("shop/own.png", 1);
    std::vector<String> runs;
    bool failing = true;
    const auto task = [&](const String& name) {
        runs.push_back(name);
        if (failing) throw IOException(name);
    };
    Ref<ResourceManager> field;
    ResourceLoader loader;
    loader.Add(field, "nowhere");
    loader.Add(task, "first");
    loader.Add(task, "second");
    loader.Add(field, "shop");

    // One failing task does not stop the rest: "second" runs and the package loads, and only then
    // does the first error reach the caller.
    EXPECT_THAT([&] { loader.StartLoading(); }, testing::ThrowsMessage<IOException>(testing::HasSubstr("first")));
    // One part in three is done, the two failing tasks being the others; the missing folder has no
    // share.
    EXPECT_EQ(loader.Progress(), 33);
    EXPECT_EQ(field->img.Length(), 1);

    failing = false;
    loader.StartLoading();
    EXPECT_THAT(runs, ElementsAre("first", "second", "first", "second"));
    EXPECT_EQ(loader.Progress(), 100);

    ResourceLoader again;
    again.Add(field, "nowhere");
    again.StartLoading();  // The field holds its package already.
    EXPECT_EQ(field->img.Length(), 1);
}

TEST_F(PackageTest, TheLoaderRunsItsTasksOneAtATimeAndLeavesThePoolWithOneWorker) {
    std::vector<std::pair<String, std::thread::id>> runs;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    const auto task = [&](const String& name) {
        // A count above one means that two tasks overlap, and the sleep widens the window in which
        // that would show. `runs` has no lock and relies on the tasks taking turns.
        if (++running > 1) overlapped = true;
        JThread::Sleep(15);
        runs.emplace_back(name, std::this_thread::get_id());
        --running;
    };
    ThreadPool::SetThreadCount(4);
    ResourceLoader loader;
    for (const char* name : {"a", "b", "c"}) loader.Add(task, name);
    loader.StartLoading();

    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first + runs[1].first + runs[2].first, "abc");
    EXPECT_NE(runs[0].second, std::this_thread::get_id());
    EXPECT_EQ(runs[1].second, runs[0].second);
    EXPECT_EQ(runs[2].second, runs[0].second);

    // `name` is captured by value because the loop variable may be gone before the work runs.
    // `task` is captured by reference, so the wait below must end before the locals do.
    for (const char* name : {"d", "e"}) ThreadPool::QueueThread([&task, name] { task(name); });
    EXPECT_TRUE(MainThread::Wait([] { return !ThreadPool::IsWork(); }, 1));
    EXPECT_EQ(runs.size(), 5u);
    EXPECT_FALSE(overlapped) << "work queued after the loading still runs on one worker";
}

TEST_F(PackageTest, TheStringTableKeepsItsNumbersThroughClearingAndSaving) {
    // The file holds a backslash and an n, which the table turns into a line break. The text
    // numbered -1 cannot be read back.
    Write("texts/strtbl.txt", "3\tmenu\tStart\\nGame\nbad line\n-1\tmenu\tNo\n1\tmenu\tQuit");
    JarInflater jar(String("texts"));
    TextTable::Load(jar);
    EXPECT_EQ(TextTable::Get(3), "Start\nGame");
    for (const int id : {-1, 0, 2, 999999, TextTable::USERHEAD}) EXPECT_TRUE(TextTable::Get(id).IsNull());

    const int first = TextTable::Regist("word");
    EXPECT_EQ(TextTable::Regist("word"), first);
    TextTable::SetTag("other");
    // The same word under another tag gets a number of its own. Clearing after the tag is set back
    // therefore frees `first`, which the last line gets again, and leaves `second`.
    const int second = TextTable::Regist("word");
    TextTable::SetTag("");
    TextTable::Clear();

    ByteArrayOutputStream saved;
    TextTable::Serialize(saved);
    ByteArrayInputStream in(saved.ToByteArray());
    TextTable::Deserialize(in);
    EXPECT_EQ(TextTable::Get(second), "word");
    EXPECT_EQ(TextTable::Regist("new"), first);
}

}  // namespace
}  // namespace brix::test
