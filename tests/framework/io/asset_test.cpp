/*
 * Follows a file name from the request to the bytes. AssetReader tries density and language
 * variants, and JarInflater makes a similar search inside an archive, with packaged files placed
 * before its entries. Later tests feed in cut, altered and compressed data and check which
 * exception or player message results. Static settings such as the density and the key must be set
 * before the reads that depend on them.
 */
#include <functional>

#include "engine/bitmap.h"
#include "engine/prompts.h"
#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/i18n/language.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/io/io_fixture.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"
#include "framework/media/image.h"
#include "framework/platform/display_metrics.h"
#include "support/archive.h"
#include "support/mutations.h"

namespace brix::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Assets = IoTest;

TEST_F(Assets, VariantsGoFromTheBestFitToThePlainName) {
    DisplayMetrics::Density() = 1.5f;
    const Array<String> list = AssetReader::GetAccessFilesList("image/a.gif");
    const String language = Language::GetFolder() + "/";
    std::vector<String> expected;
    // Ten names result: five density folders, the last one empty, each first with the language
    // folder and then without. At density 1.5 hdpi leads, and the larger xhdpi comes before the
    // smaller mdpi and ldpi.
    for (const String density : {"drawable-hdpi/", "drawable-xhdpi/", "drawable-mdpi/", "drawable-ldpi/", ""}) {
        expected.push_back("image/" + density + language + "a.png");
        expected.push_back("image/" + density + "a.png");
    }
    EXPECT_EQ(ElementsOf(list), expected);

    // Divided by 160 the dpi gives the density. 139 and 140 stand on either side of the first
    // limit, while the second lies above 185 and no higher than 190.
    for (const auto& [dpi, densityClass] : {std::pair{139, 0}, {140, 1}, {185, 1}, {190, 2}, {250, 3}}) {
        EXPECT_EQ(AssetReader::GetDensityClass(dpi / 160.0f), densityClass) << dpi;
    }
}

TEST_F(Assets, OnlyTopLevelDataFilesAreUnscrambled) {
    for (const char* name : {"text.dat", "data/text.dat", "text.txt"}) Package(name, BytesOf("a"));
    // The packaged bytes are plain, so unscrambling shows as a change: 'a' is 0x61, and 0x61 XOR
    // 0x03 is 0x62, 'b'. The key alone does nothing until SetSecurity switches the step on.
    Encrypter::SetEncryptionKey(FromHex("03"));
    EXPECT_EQ(TextOf(AssetReader::GetData("text.dat")), "a");
    AssetReader::SetSecurity(nullptr, true);
    EXPECT_EQ(TextOf(AssetReader::GetData("text.dat")), "b");
    EXPECT_EQ(TextOf(AssetReader::GetData("data/text.dat")), "a");
    EXPECT_EQ(TextOf(AssetReader::GetData("text.txt")), "a");
    EXPECT_FALSE(AssetReader::GetInputStream("absent.dat"));
    EXPECT_FALSE(AssetReader::Exist("../Data/text.txt"));
}

TEST_F(Assets, AFileListAnswersForTheFolder) {
    // The list decides, not the folder: listed.png was never packaged and still exists,
    // unlisted.png was packaged and does not. Spaces around a listed name are dropped.
    Package("filelist", BytesOf(" listed.png \n\n"));
    Package("unlisted.png", BytesOf("x"));
    EXPECT_TRUE(AssetReader::Exist("listed.gif"));
    EXPECT_FALSE(AssetReader::Exist("unlisted.png"));
}

TEST_F(Assets, AnArchiveFindsEntriesInAnyCaseAndLanguage) {
    // The third value of an entry holds its flags, and 1 marks it as compressed. Reading "z" is
    // therefore refused, but the empty "e" has nothing to expand and reads as empty.
    JarInflater jar(Archive({{"Text.TXT", "plain"},
                             {"a.png", "x"},
                             {Language::GetFolder() + "/a.png", "local"},
                             {"z", "packed", 1},
                             {"e", "", 1}}));
    EXPECT_EQ(TextOf(jar.GetData(" text.txt")), "plain");
    EXPECT_EQ(TextOf(jar.GetData("a.gif")), "local");
    EXPECT_EQ(jar.GetSize("a.png"), 5);
    EXPECT_THAT(ElementsOf(jar.GetFiles()), testing::Contains("text.txt"));
    EXPECT_THAT([&] { jar.GetData("z"); }, ThrowsMessage<Exception>(HasSubstr("圧縮には対応していません")));
    EXPECT_EQ(TextOf(jar.GetData("e")), "");

    // A name is looked for in each of its places, whatever the case of the entry's own name.
    DisplayMetrics::Density() = 1.5f;
    const JarInflater pictures(Archive({{"Image/drawable-hdpi/B.PNG", "sharp"}, {"c.png", "plain"}}));
    EXPECT_EQ(TextOf(pictures.GetData("image/b.gif")), "sharp");
    EXPECT_TRUE(pictures.Exist("IMAGE/B.png"));
    // The folder is part of the name: b.png is not found under Image, and image/c.png does not
    // fall back to the c.png at the top.
    EXPECT_FALSE(pictures.Exist("b.png"));
    EXPECT_FALSE(pictures.Exist("image/c.png"));
    EXPECT_FALSE(pictures.Exist("image/d.png"));

    // A closed archive answers with false, -1 and null and does not throw.
    jar.Close();
    EXPECT_FALSE(jar.Exist("a.png"));
    EXPECT_EQ(jar.GetSize("a.png"), -1);
    EXPECT_TRUE(jar.GetData("a.png").IsNull());
}

TEST_F(Assets, PackagedFilesOverrideAnArchivesEntries) {
    const Bytes archive = Archive({{"a.png", "entry a"}, {"b.png", "entry b"}});
    Package("image/image.dat", archive);
    Package("image/a.png", BytesOf("file a"));
    Package("image/list.txt", BytesOf("list"));
    const JarInflater folder("image");
    EXPECT_EQ(TextOf(folder.GetData("a.png")), "file a");
    EXPECT_EQ(TextOf(folder.GetData("b.png")), "entry b");
    // The request for .INF is met by list.txt, whose content "list" is 4 bytes long.
    EXPECT_EQ(folder.GetSize("list.INF"), 4);

    Package("lib/kit/b.png", BytesOf("custom b"));
    // The resource is found by the end of its name before .bytes, but not from mid-word: it.dat
    // also ends kit.dat and is still refused. Files in lib/kit override kit.dat.
    const EmbeddedResource resources[] = {{"Game.kit.dat.bytes", archive}};
    EXPECT_EQ(TextOf(JarInflater(resources, "kit.dat").GetData("b.png")), "custom b");
    EXPECT_THAT([&] { JarInflater(resources, "it.dat"); },
                ThrowsMessage<Exception>(HasSubstr("No resource assmbly. \"it.dat\"")));
}

TEST_F(Assets, DamagedArchivesNeitherCrashNorHangNorAskForTooMuch) {
    const Bytes sound = Archive({{"a.txt", "first"}, {"b/c.png", "second entry"}, {"z", "packed", 1}, {"e", ""}});
    FeedMutations(sound, 5000, [](const Bytes& damaged) {
        const JarInflater jar(damaged);
        for (const String& name : jar.GetFiles()) jar.GetData(name);
    });
}

TEST_F(Assets, DamagedArchivesThrow) {
    const Bytes whole = Archive({{"a", "content"}});
    // Each cut, from no bytes to one byte short, already fails in the constructor.
    for (int length = 0; length < whole.Length(); ++length)
        EXPECT_THROW(JarInflater(whole.Slice(0, length)), EOFException) << length;
    EXPECT_THROW(JarInflater(FromHex("00000000 7FFFFFFF 7FFFFFFF")), EOFException);
    EXPECT_THAT([] { JarInflater(FromHex("00000000 00000000 FFFFFFFF")); },
                ThrowsMessage<Exception>(HasSubstr("破損")));

    constexpr int OFFSET_FIELD = 17;
    constexpr int ENTRY_LENGTH_FIELD = 26;
    // These positions fit this one-entry archive. A changed byte there passes the constructor, so
    // the error comes only when the entry is read. Clone keeps one round's damage out of the next.
    for (const int field : {OFFSET_FIELD, ENTRY_LENGTH_FIELD}) {
        const Bytes damaged = whole.Clone();
        damaged[field] = 0x7F;
        const JarInflater jar(damaged);
        EXPECT_THROW(jar.GetData("a"), Exception) << field;
    }
}

// A file of the installation that is damaged is named, and the player is asked to install the game again.
TEST_F(Assets, ADamagedArchiveOfTheInstallationIsRefusedByItsName) {
    const Bytes whole = Archive({{"a", "content"}});
    for (const Bytes& damaged : {whole.Slice(0, 7), FromHex("00000000 00000000 FFFFFFFF")}) {
        EXPECT_THAT([&] { JarInflater(damaged, "xls.dat"); },
                    ThrowsMessage<DamagedFileException>(HasSubstr("the installed file xls.dat is damaged")));
    }
    constexpr int ENTRY_LENGTH_FIELD = 26;
    const Bytes longEntry = whole.Clone();
    longEntry[ENTRY_LENGTH_FIELD] = 0x7F;
    const Bytes compressed = Archive({{"a", "content", JarInflater::FLAG_DEFLATE}});
    // An embedded archive is reported under its full resource name, not the xls.dat it was asked
    // for, while a bad entry is reported as archive/entry.
    const EmbeddedResource embedded{"Game.xls.dat", whole.Slice(0, 7)};
    const std::vector<std::pair<std::function<void()>, String>> cases = {
        {[&] { JarInflater(longEntry, "xls.dat").GetData("a"); }, "xls.dat/a"},
        {[&] { JarInflater(compressed, "xls.dat").GetData("a"); }, "xls.dat/a"},
        {[&] { JarInflater(std::span(&embedded, 1), "xls.dat"); }, "Game.xls.dat"},
    };
    for (const auto& [read, file] : cases) {
        try {
            read();
            ADD_FAILURE() << "a damaged entry was read: " << file;
        } catch (const Exception& refusal) {
            const DamagedFileException* found = DamagedFileException::Find(refusal);
            // Find gives null when the refusal holds no DamagedFileException, so the test must
            // stop here before File is called.
            ASSERT_TRUE(found) << file;
            EXPECT_EQ(found->File(), file);
            EXPECT_EQ(IApplication::DescribeForPlayer(refusal),
                      Language::LT("ゲームのファイルが壊れています。<br><0><br>ゲームをインストールし直してください。",
                                   file));
        }
    }
}

// The game goes on without the picture, and the player hears of the damage once. The picture is not decoded again at
// every drawing, which would only fail again, many times a second.
TEST_F(Assets, AnInstalledPictureDamagedMidFileIsNamedToThePlayerOnce) {
    const Bytes picture = Bytes::From(engine::EncodePng(engine::Bitmap(4, 4)));
    Package("sign.png", picture.Slice(0, picture.Length() / 2));
    const auto image = MakeRef<Image>("sign.png", -1, -1);
    const int ignoredBefore = IgnoredExceptionCount();
    for (int drawing = 0; drawing < 3; ++drawing) image->CheckUse();
    EXPECT_FALSE(image->GetImage());
    EXPECT_EQ(IgnoredExceptionCount() - ignoredBefore, 1) << "decoded once";
    const std::vector<engine::DialogRequest>& dialogs = engine::Prompts::Get().GetScript().dialogs;
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(dialogs[0].message, HasSubstr("sign.png"));
    EXPECT_THAT(dialogs[0].message, HasSubstr("install the game again"));
}

TEST_F(Assets, SavedStringsPassThroughTheTranslationTable) {
    // A row is a text, a tab and its translation, with a line break written as \n, which a saved
    // \r\n matches too. 123 stays as it is in spite of its row. 客 has no row, so it comes back
    // unchanged and is added to the table file as its own translation.
    Package("translate_table.txt", BytesOf("店\\n長\tstore\\nmanager\n123\tnumber\n"));
    Config::SAVEDATA_LOCALIZE = Config::ENGINE_EDITOR = true;
    ByteArrayOutputStream os;
    for (const char* text : {"店\r\n長", "123", "客"}) StreamUtil::WriteString(os, text);

    ByteArrayInputStream in(os.ToByteArray());
    for (const char* text : {"store\nmanager", "123", "客"}) EXPECT_EQ(StreamUtil::ReadString(in), text);
    EXPECT_THAT(engine::files::ReadText(Saved("Resources/Data/translate_table.txt")),
                testing::EndsWith("number\n客\t客"));
}

}  // namespace
}  // namespace brix::test
