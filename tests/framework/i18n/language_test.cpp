/*
 * Checks how language packs are chosen, parsed, applied and written out, using a small made-up
 * game packaged into a temporary folder. A template gives each text a number and a place. A pack
 * gives replacements by number, which serve both the lookups through LT and the rewriting of
 * packaged tables. What Init is to see, such as files and the device language, is set before it is
 * called. InitStaticFields followed by Init stands for a new start of the game, after which stored
 * choices must take effect again.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>

#include "engine/files.h"
#include "engine/preferences.h"
#include "engine/prompts.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/i18n/language_config.h"
#include "framework/i18n/language_preferences.h"
#include "framework/i18n/language_state.h"
#include "framework/io/asset_reader.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/player_prefs.h"
#include "framework/io/storage.h"
#include "framework/media/font.h"
#include "packaged_files.h"
#include "support/headless_engine.h"
#include "support/mutations.h"
#include "support/time_limits.h"

namespace brix::Language {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Record 2 reads Kart 2 "GT", since a doubled quote stands for one. Record 3 takes that text from
// its first character without the last 6, which leaves "Kart ", and adds 3. Records 5 and 6 refer
// to each other.
constexpr const char* kFrench =
    "\"@language\",\"fr-fr\"\n@scale,85%\n#1,Nom\n#2,Kart 2 \"\"GT\"\"\n#3,=MID(#2,1,-6)&'3'\n"
    "#4,Oui\n#5,=#6\n#6,=#5";

// A small game in Japanese and English, with a French pack and a broken one.
class LanguageTest : public testing::Test {
protected:
    // Also called in the middle of a test, to put the packaged files and settings back between
    // damaged cases.
    void SetUp() override {
        PackArchive("xls.dat", {{"shop.txt", "1\tカート2\n2\tカート3"},
                                {"English.lproj/shop.txt", "1\tKart2\n2\tKart3"},
                                {"English.lproj/text.txt",
                                 "名前\tName\n<0>の店\t<0>'s shop\n一\\n二\t<po=c>One<br>two\n"
                                 "<co=60,100,200>青\t<co=60,100,200>Blue"}});
        // Tests rely on bad.csv failing to load; it uses a number that the template lacks.
        // nocode.csv names no language and so is not offered to the player.
        PackArchive("language.dat",
                    {{"fr.csv", kFrench}, {"bad.csv", "@language,de\n#9999,x"}, {"nocode.csv", "#1,x"}});
        Package("language_pack_format.txt", "text,10,9\nshop,10,9");
        // The fields are number, table, place and text. The place 0-1 is row 0, column 1, both
        // counted from zero, and & joins several places that share one text.
        Package(ENGLISH_TEMPLATE,
                "1,text,0-1,Name\n2,shop,0-1,Kart2\n3,shop,1-1,Kart3\n4,lib.language,0-0&1-0,Yes\n"
                "5,none,0-0,A\n6,none,1-0,B\n7,lib.language,2-0,No");
        Package(JAPANESE_TEMPLATE, "4,lib.language,0-0&1-0,はい\n7,lib.language,2-0,いいえ");
        Config::ENGINE_EDITOR = false;
        Config::Create(nullptr);
        Config::DEBUG = Config::PRINT = false;
        AssetReader::SetSecurity(nullptr, false);
    }

    void Package(const std::string& name, const std::string& bytes) { test::PackageFile(assets_.Path(), name, bytes); }
    void PackArchive(const std::string& name, const std::map<std::string, std::string>& entries) {
        test::PackageArchive(assets_.Path(), name, entries);
    }
    static String Shop() { return JString::New(JarInflater(ReadPackaged(TEXT_ARCHIVE)).GetData("shop.txt")); }

    test::TempFolder assets_;
    // Declared after assets_, because members are built in this order and the engine needs the
    // path of the folder.
    test::HeadlessEngine engine_{{.assetFolder = assets_.Path()}};
};

TEST_F(LanguageTest, TranslatesThroughTagsTabsAndLineBreaks) {
    Init();
    // Tags around a known text pass through, and 3C64C8 finds the entry written as 60,100,200, as
    // both are the same colour. A line break finds the entry written with a backslash and an n.
    // Parts between tabs are translated singly, and a leading backspace character switches
    // translation off and is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"<po=r>名前</co></si>", "<po=r>Name</co></si>"},
        {"<co=3C64C8>青", "<co=60,100,200>Blue</co>"},
        {"<co=60,100,200>青</co>", "<co=60,100,200>Blue</co>"},
        {"一\n二", "One<br>two"},
        {" 名前\t円", "Name\t¥"},
        {"\b名前", "名前"},
        {"ﾆｯｸﾈｰﾑ ", "nickname"},
        {"報告書", "Report"},
        {"ﾊｲｽｺｱ", "High Score"},
        {"レビューする", "Write a review"},
        {"アプリ情報>権限から権限を許可して頂く必要があります。",
         "Permission is needed by going to App info> Permissions."},
        {"電源キーを押さないでください。", ""},
    };
    for (const auto& [source, english] : cases) EXPECT_EQ(LT(source), english) << source;
    // The argument is translated as well, not just the sentence it goes into.
    EXPECT_EQ(LT("<0>の店", "名前"), "Name's shop");
    EXPECT_EQ(TranslateSoftLabel("確認"), "Check");

    EXPECT_EQ(TranslateText("名前\tはい", false), "名前\tはい");
    EXPECT_EQ(TranslateText("名前\tはい", true), "Name\tYes");
}

TEST_F(LanguageTest, TheFrameworkSpeaksEnglishOfItsOwn) {
    Init();
    const std::pair<const char*, const char*> cases[] = {
        {"ﾒｯｾｰｼﾞ", "Message"},
        {"確認", "Message"},
        {"設定します", ""},
        {"円", "¥"},
        {"\\100 = $1というレートです", "Note that ￥100 = ＄1."},
        {"システムの都合上 / | < > \\ は使えません", "Do not use: / | < > ¥"},
        {"該当　無し", "None"},
        {"<0>さん\nを削除しますか?", "Remove<br><0>?"},
        {"データ受信", "Receive Data"},
    };
    for (const auto& [source, english] : cases) EXPECT_EQ(LT(source), english) << source;
    EXPECT_EQ(LT("<0>個", "3"), "3");
    // A label may read otherwise than the same word in a sentence.
    EXPECT_EQ(TranslateSoftLabel("閉じる"), "Close up");
    EXPECT_EQ(LT("閉じる"), "Close");
    EXPECT_EQ(TranslateSoftLabel("情報"), "Information");
    EXPECT_EQ(LT("情報"), "Info");
}

TEST_F(LanguageTest, SoftKeyLabelsEndingInALineBreakKeepTheTablesOfTheGame) {
    // The trailing line break leaves an empty last line in the label table. Reading it may not
    // cost the game its other table, which the lookup of 名前 checks.
    PackArchive("xls.dat", {{"English.lproj/softkey.txt", "戻る\tBack\n"}, {"English.lproj/text.txt", "名前\tName"}});
    engine::OverrideSystemLanguage("ja");
    Init();
    ASSERT_TRUE(SetLanguagePack(VELTO_ENGLISH, nullptr, false));
    EXPECT_EQ(TranslateSoftLabel("戻る"), "Back");
    EXPECT_EQ(LT("名前"), "Name");
}

TEST_F(LanguageTest, AKoreanPackTakesTheFrameworksKoreanAndOtherwiseEnglish) {
    Init();
    // The pack holds no texts of its own, so the results come from the framework's Korean and,
    // where that has no entry, from its English.
    ASSERT_TRUE(SetLanguagePack("ko.csv", StringEx::GetBytes("@language,ko-kr"), false));
    EXPECT_EQ(GetLanguageCode(), "ko-KR");
    EXPECT_EQ(LT("広告まで <0>秒", "5"), "광고까지 5초");
    EXPECT_EQ(LT("ﾊｲｽｺｱ"), "최고 점수");
    EXPECT_EQ(LT("ｺｰﾄﾞ入力"), "Enter Code");
    EXPECT_EQ(LT("はい"), "Yes");
}

TEST_F(LanguageTest, PacksAreNamedByTheirCode) {
    const std::pair<const char*, const char*> titles[] = {
        {"en-gb", nullptr},          {"en-US", "English"}, {"ja", "日本語"},        {"zh-sg", "中文(简体)"},
        {"ZH-HK", "中文(香港繁體)"}, {"zh", "中文(繁體)"}, {"zh-MO", "中文(繁體)"}, {"ko-KR", "한국어"},
    };
    // Case does not matter in a code. A region without a title of its own may fall back to its
    // language, as zh-MO does, or yield null, as en-gb does.
    for (const auto& [code, title] : titles) EXPECT_EQ(GetTitle(code), title ? String(title) : nullptr) << code;
    EXPECT_TRUE(GetTitle(nullptr).IsNull());

    // A quoted title keeps its outer spaces. The code loses the signs _ and !, and the version
    // loses its letters, so v1.20b becomes 1.20.
    const LanguagePackInfo info = GetLanguagePackInfo(
        StringEx::GetBytes("\"@title\",\" Français \"\n@language,fr_FR!\n@version,v1.20b\n@author,someone\n#1,x"));
    EXPECT_EQ(info.Title, " Français ");
    EXPECT_EQ(info.Code, "frFR");
    EXPECT_EQ(info.Version, "1.20");
    EXPECT_EQ(info.Author, "Quillbrae");

    Init();
    ASSERT_TRUE(SetLanguagePack("zh.csv", StringEx::GetBytes("@language,zh-sg"), false));
    EXPECT_EQ(GetLanguageCode(), "zh-SG");
    // Folders run from the exact region to the plain language, and zh-SG passes through zh-CN on
    // the way.
    EXPECT_THAT(GetLanguagePackFolders(), ElementsAre("zh-SG", "zh-CN", "zh"));
}

TEST_F(LanguageTest, AMainPackAndItsCopyAreOfferedAsOne) {
    PackArchive("language.dat", {{"fr(cpy).csv", "@language,fr-fr\n#4,Oui?\n#7,Non"},
                                 {"fr.csv", "@language,fr-fr\n#4,Oui"},
                                 {"old/de.csv", "@language,de"}});
    Init();
    std::vector<String> offered;
    for (const LanguagePackEntry& pack : GetSystemLanguagePackFiles()) offered.push_back(pack.file);
    EXPECT_THAT(offered, ElementsAre(VELTO_ENGLISH, VELTO_JAPANESE, "fr.csv,fr(cpy).csv"));

    ASSERT_TRUE(SetLanguagePack("fr.csv,fr(cpy).csv", nullptr, false));
    // The main pack wins where both have record 4, and the copy adds record 7, which the main pack
    // lacks.
    EXPECT_EQ(LT("はい") + " " + LT("いいえ"), "Oui Non");
}

TEST_F(LanguageTest, ReferencesAndDerivedTextsResolveAndCyclesStayAsWritten) {
    Package(ENGLISH_TEMPLATE,
            "1,none,0-0,A\n2,none,1-0,B\n3,none,2-0,C\n4,none,3-0,D\n5,none,4-0,E\n"
            "6,none,5-0,F\n7,none,6-0,G\n8,none,7-0,H\n9,none,8-0,I\n10,none,9-0,J");
    Init();
    // Positions in MID count from 1, and negative numbers count from the end. With Cats!, (1,-1)
    // gives Cats, (-3) gives ts! and (2, 2) gives at. References that run in a circle, or point at
    // themselves or at a number that does not exist, stay as written. A line without a number adds
    // a further text to the record above it, and a quote that is not closed is kept as a
    // character.
    ASSERT_TRUE(SetLanguagePack("refs.csv",
                                StringEx::GetBytes("@language,fr\n#1,=#7\n#2,=MID(#7,1,-1)&'s'\n#3,=MID(#7,-3)\n"
                                                   "#4,=MID(#7, 2, 2)\n#5,=#6\n#6,=#5\n#7,Cats!\n#8,=#8\n#9,=#99\n"
                                                   "#10,Hello\n,\"Say \"\"hi\"\"\"\n,\"open"),
                                false));
    const Ref<const LanguageState> state = CurrentState();
    const Template& records = state->pack->langPackRecords_;
    const auto text = [&](int id) { return records.Find(id)->To.IsEmpty() ? String("") : records.Find(id)->To[0]; };
    EXPECT_EQ(text(1), "Cats!");
    EXPECT_EQ(text(2), "Catss");
    EXPECT_EQ(text(3), "ts!");
    EXPECT_EQ(text(4), "at");
    EXPECT_EQ(text(5), "=#6");
    EXPECT_EQ(text(6), "=#5");
    EXPECT_EQ(text(8), "=#8");
    EXPECT_EQ(text(9), "=#99");
    EXPECT_THAT(records.Find(10)->To, ElementsAre("Hello", "Say \"hi\"", "\"open"));
}

TEST_F(LanguageTest, ATranslationKeepsThePositionTagsOfItsSource) {
    Package(ENGLISH_TEMPLATE, "1,none,0-0,<po=2>Name</po>\n2,none,1-0,<po=2>Shop\n3,none,2-0,Plain</po>");
    Init();
    // Position tags follow the English source, whatever the pack writes: absent ones are added and
    // surplus ones removed. Source 2 opens without closing and source 3 closes without opening, so
    // their translations do the same.
    ASSERT_TRUE(SetLanguagePack(
        "tags.csv",
        StringEx::GetBytes("@language,fr\n#1,Nom\n,<po=2><po=2>Nom</po>\n#2,<po=2><po=2><po=2>Boutique\n#3,Uni"),
        false));
    const Template& records = CurrentState()->pack->langPackRecords_;
    EXPECT_THAT(records.Find(1)->To, ElementsAre("<po=2>Nom</po>", "<po=2>Nom</po>"));
    EXPECT_THAT(records.Find(2)->To, ElementsAre("<po=2>Boutique"));
    EXPECT_THAT(records.Find(3)->To, ElementsAre("Uni</po>"));
}

TEST_F(LanguageTest, OnlyTheTextsThatAPackChangesAreItsOwn) {
    Init();
    // "Name" equals the English text of record 1, so that pack changes nothing and the table of
    // its own texts stays empty.
    for (const auto& [translation, own] : {std::pair{"Nom", true}, std::pair{"Name", false}}) {
        ASSERT_TRUE(SetLanguagePack("fr.csv", StringEx::GetBytes(Concat("@language,fr\n#1,", translation)), false));
        const auto& defines = *CurrentState()->langPackDefines_;
        EXPECT_EQ(defines.contains("名前"), own) << translation;
        EXPECT_EQ(defines.size(), own ? 1u : 0u) << translation;
    }
}

// Sentences of 60 letters; every second one is translated into 30 letters, the others into `length` letters.
TEST_F(LanguageTest, AnAutomaticScaleMeasuresSomeTwentySentences) {
    std::string sentences;
    for (int i = 0; i < 45; ++i)
        sentences += Concat(i + 1, ",text,", 100 + i, "-1,", std::string(60, 'a'), "\n").ToUtf8();
    Package(ENGLISH_TEMPLATE, sentences);
    Init();
    // Sentences of 60 letters that become 75 give 60 / 75 = 80 percent. Growth to 62 is too small
    // to matter, and 100 letters would give 60 but stop at 75. Thai takes 85 percent of the
    // result, which turns 80 into 68 and 100 into 85.
    const struct {
        const char* code;
        const char* scale;
        int length;
        int expected;
    } cases[] = {{"fr", "auto", 75, 80}, {"fr", "auto", 62, 100},   {"fr", "auto", 100, 75},
                 {"fr", "90%", 75, 90},  {"th-TH", "auto", 75, 68}, {"th-TH", "100", 75, 85}};
    for (const auto& c : cases) {
        std::string pack = Concat("@language,", c.code, "\n@scale,", c.scale, "\n").ToUtf8();
        // Short translations must not offset the long ones: averaged over both, (75 + 30) / 2 is
        // below 60 and would call for no reduction.
        for (int i = 0; i < 45; ++i)
            pack += Concat("#", i + 1, ",", std::string(i % 2 ? 30 : c.length, 'a'), "\n").ToUtf8();
        ASSERT_TRUE(SetLanguagePack("scale.csv", StringEx::GetBytes(pack), false)) << c.code;
        EXPECT_EQ(Font::requestFontScale_, c.expected) << c.code << " " << c.scale << " " << c.length;
    }
}

TEST_F(LanguageTest, FollowsTheDeviceUntilThePlayerChooses) {
    engine::OverrideSystemLanguage("ja");
    Init();
    EXPECT_EQ(LT("名前"), "名前");
    std::vector<String> offered;
    for (const LanguagePackEntry& pack : GetSystemLanguagePackFiles()) offered.push_back(pack.file);
    // The device's own language comes first. A pack is listed for naming a language, even one that
    // later fails to load.
    EXPECT_THAT(offered, ElementsAre(VELTO_JAPANESE, VELTO_ENGLISH, "bad.csv", "fr.csv"));
    // The pack that the device's language picked is kept, yet only for as long as the device speaks it.
    for (const auto& [language, name] : {std::pair{"en", "Name"}, std::pair{"ja", "名前"}}) {
        engine::OverrideSystemLanguage(language);
        // The default locale is remembered, so without this the new device language would go
        // unnoticed.
        JLocale::ForgetDefault();
        InitStaticFields();
        Init();
        EXPECT_EQ(LT("名前").ToUtf8(), name) << language;
    }

    // The last argument stores the choice, which therefore outlives the new start although the
    // device speaks Japanese.
    ASSERT_TRUE(SetLanguagePack(VELTO_ENGLISH, nullptr, true));
    InitStaticFields();
    Init();
    EXPECT_EQ(LT("名前"), "Name");

    ASSERT_TRUE(SetLanguagePack(VELTO_JAPANESE, nullptr, true));
    EXPECT_EQ(LT("名前"), "名前");
    EXPECT_EQ(GetLanguageCode(), "ja-JP");
}

TEST_F(LanguageTest, APackRewritesTablesAndAFailedSwitchChangesNothing) {
    Init();
    ASSERT_TRUE(SetLanguagePack("fr.csv", nullptr, true));
    // A pack with a bad record, one that does not exist and an address: after each failure the
    // folders, tables, texts, font scale and stored choice must still be those of fr.csv.
    for (const char* broken : {"bad.csv", "absent.csv", "https://example.invalid/pack"}) {
        EXPECT_FALSE(SetLanguagePack(broken, nullptr, true)) << broken;
        EXPECT_THAT(GetLanguagePackFolders(), ElementsAre("fr-FR", "fr"));
        EXPECT_EQ(Shop(), "1\tKart 2 \"GT\"\n2\tKart 3");
        EXPECT_EQ(LT("名前") + LT("はい") + TranslateSoftLabel("はい") + LT("いいえ"), "NomOuiOuiNo");
        EXPECT_EQ(Font::requestFontScale_, 85);
        EXPECT_EQ(PlayerPrefs::GetString(PREF_LANG_PACK), "fr.csv");
    }
}

TEST_F(LanguageTest, AnInstalledPackThatCannotBeReadIsNamedToThePlayerOnce) {
    Init();
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(SetLanguagePack("bad.csv", nullptr, true));
    const std::vector<engine::DialogRequest>& dialogs = engine::Prompts::Get().GetScript().dialogs;
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_THAT(dialogs[0].message, HasSubstr("language.dat/bad.csv"));
    EXPECT_THAT(dialogs[0].message, HasSubstr("install the game again"));
}

// Each reader of an installed language file tells a damaged one by its name, so that the player learns to
// install the game again rather than meeting a bare parse error.
TEST_F(LanguageTest, EachReaderOfTheInstallationNamesTheFileThatIsDamaged) {
    const auto switchToFrench = [] { EXPECT_FALSE(SetLanguagePack("fr.csv", nullptr, true)); };
    // Each case has the name to be told, the step that spoils the file and the call that reads it.
    // The loop spoils before Init and reads after it.
    const struct {
        const char* damaged;
        std::function<void()> damage;
        std::function<void()> read;
    } cases[] = {
        {ENGLISH_TEMPLATE, [this] { Package(ENGLISH_TEMPLATE, "x,text,0-1,Name"); }, switchToFrench},
        {JAPANESE_TEMPLATE, [this] { Package(JAPANESE_TEMPLATE, "x,lib.language,0-0,はい"); }, switchToFrench},
        {"xls.bytes", [this] { Package("xls.bytes", "PK\x03\x04 no archive"); }, [] { StartForceTranslation(); }},
        {"VeltoLibrary.resource.langpack.bytes/zh-tw.csv",
         [this] {
             PackArchive("VeltoLibrary.resource.langpack.bytes",
                         {{"ja.csv", "1,はい"}, {"en.csv", "1,Yes"}, {"zh-tw.csv", "one,是"}});
         },
         [] { GetBuiltInLanguagePack("zh", false); }},
        {"language.dat",
         [this] {
             PackArchive("language.dat", {{"old/pack_en.csv", "@language,en"}});
         },
         [] {
             Config::DEBUG = true;  // else the editor's tools go on without the shipped packs
             MakeLangPackTemplate(false, 105);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        SetUp();
        IApplication::ForgetToldDamage();  // each is a start of its own
        c.damage();
        Init();
        std::vector<engine::DialogRequest>& dialogs = engine::Prompts::Get().GetScript().dialogs;
        // Init may have raised dialogs itself, which would upset the count below.
        dialogs.clear();
        std::string told;
        // Damage reaches the player in one of two ways: the reader shows a dialog itself, or it
        // throws and the exception is put into words.
        try {
            c.read();
            ASSERT_EQ(dialogs.size(), 1u);
            told = dialogs[0].message;
        } catch (const std::exception& error) {
            told = IApplication::DescribeForPlayer(error).ToUtf8();
        }
        EXPECT_THAT(told, HasSubstr(c.damaged));
        EXPECT_THAT(told, HasSubstr("install the game again"));
    }
}

TEST_F(LanguageTest, AJapaneseDeviceStaysJapaneseWhenAPackFailsOrHasGone) {
    engine::OverrideSystemLanguage("ja");
    Init();
    EXPECT_FALSE(SetLanguagePack("bad.csv", nullptr, true));
    EXPECT_EQ(LT("名前"), "名前");
    EXPECT_EQ(PlayerPrefs::GetInt(PREF_USER_CHANGED), 0);

    // The bytes are handed in, so this works now, but language.dat has no such pack. At the next
    // start the stored name leads nowhere and the device's language applies.
    ASSERT_TRUE(SetLanguagePack("gone.csv", StringEx::GetBytes(kFrench), true));
    InitStaticFields();
    Init();
    EXPECT_EQ(LT("名前"), "名前");
    EXPECT_EQ(GetLanguageCode(), "ja-JP");
}

TEST_F(LanguageTest, APackMadeFromTheTemplateLoads) {
    Init();
    const LanguagePackTemplate made = MakeLangPackTemplate(false, 105);
    EXPECT_THAT(made.orgData.ToUtf8(), HasSubstr("1.05 - Do not change"));
    // Kart3 is written as Kart2 without its last character, plus 3. Changing the one name in the
    // template below therefore changes both.
    EXPECT_THAT(made.orgData.ToUtf8(), HasSubstr("\"#00003\",\"=MID(#00002,1,-1)&'3'\""));

    const String translated = made.orgData.Replace("Kart2", "Wagen2").Replace("auto", "99999");
    // A pack named by an address has to be found again at the next start, when its bytes are no
    // longer handed in. Its scale of 99999 must be limited.
    ASSERT_TRUE(SetLanguagePack("https://example.invalid/pack", StringEx::GetBytes(translated), true));
    InitStaticFields();
    Init();
    EXPECT_EQ(Shop(), "1\tWagen2\n2\tWagen3");
    EXPECT_LE(Font::requestFontScale_, 200);
}

TEST_F(LanguageTest, DamagedPacksNeitherCrashNorHangNorAskForTooMuch) {
    Init();
    // The formula refers to its own record, so the mutations start from a pack that already
    // contains a circle.
    const String made = MakeLangPackTemplate(false, 105).orgData.Replace("Kart2", "=MID(#00002,2,-1)&'x'");
    // Return values are ignored: a damaged pack may load or not, as long as the calls come back.
    test::FeedMutations(StringEx::GetBytes(made + "\n" + kFrench), 600, [](const Bytes& damaged) {
        GetLanguagePackInfo(damaged);
        SetLanguagePack("damaged.csv", damaged, false);
    });

    // One line as long as a big pack: repeated tags, or a formula that never closes.
    Package(ENGLISH_TEMPLATE, "1,none,0-0,<po=2>A");
    std::string tags;
    for (int i = 0; i < 200'000; ++i) tags += "<po=2>";
    // The first line holds 1.2 million characters of tags, the second a formula without an end.
    // Work that grows with the square of the length would break the time limit.
    for (const std::string& line : {"#1," + tags + "B", "#1,=MID(#1," + std::string(600'000, 'x')}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(SetLanguagePack("long.csv", StringEx::GetBytes("@language,fr\n" + line), false));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2) * test::kSlowdown)
            << line.substr(0, 12);
    }
    EXPECT_THAT(CurrentState()->pack->langPackRecords_.Find(1)->To, ElementsAre(""));
}

TEST_F(LanguageTest, APackRewritesOnlyTheFieldsThatTheTemplateLocates) {
    Package("language_pack_format.txt", "grid,10,9\nshop,10,9");
    // Record 2 has two source texts and so covers two neighbouring fields. The pack may give more
    // or fewer texts than a record covers.
    Package(ENGLISH_TEMPLATE, "1,grid,0-1,B\n2,grid,1-1&2-1,C\n,,,C2\n3,grid,1-0&3-2,A\n4,grid,4-1,E");
    Init();
    ASSERT_TRUE(SetLanguagePack("grid.csv", StringEx::GetBytes("@language,fr\n#1,x\n,y\n#2,z\n#3,w\n,v"), false));
    const auto convert = [](const char* file, const char* text) {
        return JString::New(ConvertLanguagePack(file, StringEx::GetBytes(text)));
    };
    // In the second row a becomes w and v, while b and c together become z. In the third, a tab
    // after a backslash does not end the field, so column 1 starts at r. In the fourth, the
    // carriage return goes with the replaced field. Record 4 is not in the pack, and the last row
    // belongs to no record, so both stay.
    EXPECT_EQ(convert("data/grid.txt", "a\tb\tc\na\tb\tc\td\np\\\tq\tr\ts\nm\tn\to\r\nk\te\nbeyond\tit"),
              "a\tx\ty\tc\nw\tv\tz\td\np\\\tq\tz\nm\tn\tw\tv\nk\te\nbeyond\tit");
    for (const char* unchanged : {"data/grid.dat", "GRID.TXT", "shop.txt"}) {
        EXPECT_EQ(convert(unchanged, "a\tb\tc"), "a\tb\tc") << unchanged;
    }
}

TEST_F(LanguageTest, AJapaneseTemplateDerivesNumberedNamesAndTakesOverAShippedPack) {
    engine::OverrideSystemLanguage("en");
    Package(JAPANESE_TEMPLATE,
            "1,shop,0-1,カート2\n2,shop,1-1,カート3\n3,text,0-1,おみせ\n,,,<po=c>かんばん</po>\n4,text,1-1,\"ね\"");
    // The old pack is matched by source text, not by number: カート2 was record 7 there and is record
    // 1 now, so Cart 2 moves to 1.
    PackArchive("language.dat",
                {{"old/pack_en.csv", "\"@title\",\"Old English\"\n\"@language\",\"en-US\"\n#7,Cart 2\n#8,=#7"},
                 {"old/pack_de.csv", "@language,de\n#7,Wagen 2"},
                 {"old/language_pack_template_ja.txt", "7,shop,9-1,カート2\n8,shop,9-2,カート3"}});
    Init();
    const LanguagePackTemplate made = MakeLangPackTemplate(true, 7, true);
    EXPECT_THAT(made.orgData.ToUtf8(), HasSubstr("\"@title\",\"Old English\"\n\"@language\",\"en-US\""));
    // Texts without an old translation go here, stripped of position tags and with inner quotes
    // doubled. Those taken over go into copyData.
    EXPECT_THAT(made.orgData.ToUtf8(),
                testing::EndsWith("\"@version\",\"0.07 - Do not change\"\n\"@author\",\"\"\n"
                                  "\"#00003\",\"おみせ\"\n,\"かんばん\"\n\"#00004\",\"\"\"ね\"\"\""));
    EXPECT_THAT(made.copyData.ToUtf8(),
                testing::EndsWith("\"@author\",\"\"\n\"#00001\",\"Cart 2\"\n\"#00002\",\"=MID(#00001,1,-1)&'3'\""));
    EXPECT_EQ(made.file, Concat(Config::OUTPUT_CSV_NAME, "_en.csv"));

    // Without the old template the numbers of the old pack cannot be tied to source texts, so
    // nothing is taken over.
    PackArchive("language.dat", {{"old/pack_en.csv", "@language,en\n#7,Cart 2"}});
    const LanguagePackTemplate unshortened = MakeLangPackTemplate(true, 7, true);
    EXPECT_THAT(unshortened.orgData.ToUtf8(), HasSubstr("\"@language\",\"ja-JP\""));
    EXPECT_THAT(unshortened.orgData.ToUtf8(), HasSubstr("\"#00002\",\"カート3\""));
    EXPECT_TRUE(unshortened.copyData.IsNull());
    EXPECT_EQ(unshortened.file, Concat(Config::OUTPUT_CSV_NAME, "_ja.csv")) << "a shipped pack without its template";
}

TEST_F(LanguageTest, BuiltInPacksAreFoundByCodeOrLanguageAndKeyedBySource) {
    PackArchive("VeltoLibrary.resource.langpack.bytes", {{"ja.csv", "1,はい\n2,いいえ\n3,はい"},
                                                         {"en.csv", "\"1\",\"Yes\"\n2,No"},
                                                         {"zh-tw.csv", "1,是\n2,否"},
                                                         {"pt.csv", "1,\"\"Sim\"\"\n3,Claro"}});
    // There is no zh.csv, so zh-tw.csv serves. The flag chooses the key: English for false,
    // Japanese for true.
    EXPECT_THAT(GetBuiltInLanguagePack("zh", false).List(),
                ElementsAre(testing::Pair("Yes", "是"), testing::Pair("No", "否")));
    // Records 1 and 3 share the source はい, so the list has one entry for them, with the value of
    // record 3.
    EXPECT_THAT(GetBuiltInLanguagePack("pt-BR", true).List(), ElementsAre(testing::Pair("はい", "Claro")));
    EXPECT_TRUE(GetBuiltInLanguagePack("xx-YY", false).IsEmpty());
}

TEST_F(LanguageTest, TheEditorMakesATemplateForTheLocaleThatItEmulates) {
    PackArchive("VeltoLibrary.resource.langpack.bytes",
                {{"ja.csv", "1,はい"}, {"en.csv", "1,Yes"}, {"zh-tw.csv", "1,是"}, {"de.csv", "1,Ja"}});
    Config::ENGINE_EDITOR = true;
    Init();
    const struct {
        const char* locale;
        const char* header;
        const char* file;
    } cases[] = {{"ZH-tw", "\"@title\",\"繁體字\"\n\"@language\",\"ZH-tw\"", "_tc.csv"},
                 {"de-DE", "\"@title\",\"ドイツ語\"\n\"@language\",\"de-DE\"", "_de.csv"},
                 {"nl-NL", "\"@title\",\"日本語\"\n\"@language\",\"nl-NL\"", "_nl.csv"}};
    for (const auto& c : cases) {
        engine::Preferences::Get().SetString("LANGUAGE_EMULATION", c.locale);
        const LanguagePackTemplate made = MakeLangPackTemplate(true, 122);
        EXPECT_THAT(made.orgData.ToUtf8(), testing::StartsWith(c.header));
        EXPECT_EQ(made.file, Concat(Config::OUTPUT_CSV_NAME, c.file));
    }
    // The loop leaves nl-NL set, for which there is no built-in pack, so the template keeps the
    // Japanese text. With zh-TW the built-in translation takes its place.
    EXPECT_THAT(MakeLangPackTemplate(true, 122).orgData.ToUtf8(), HasSubstr("\"#00004\",\"はい\""));
    engine::Preferences::Get().SetString("LANGUAGE_EMULATION", "zh-TW");
    EXPECT_THAT(MakeLangPackTemplate(true, 122).orgData.ToUtf8(), HasSubstr("\"#00004\",\"是\""));
}

TEST_F(LanguageTest, ATemplateFromALoadedPackIsNamedAfterItsCode) {
    Config::DEBUG = true;
    Init();
    ASSERT_TRUE(SetLanguagePack("pt.csv", StringEx::GetBytes("@language,pt-BR\n#1,Nome"), false));
    const LanguagePackTemplate english = MakeLangPackTemplate(false, 122);
    EXPECT_THAT(english.orgData.ToUtf8(), HasSubstr("\"@language\",\"pt-BR\""));
    EXPECT_THAT(english.orgData.ToUtf8(), HasSubstr("\"#00001\",\"Nome\""));
    // Before the optimiser pads every record, only the source texts are padded.
    const std::string skeleton = JString::New(Storage::Read(Storage::MEDIA_DATAFOLDER, false, "text.txt")).ToUtf8();
    EXPECT_THAT(skeleton, HasSubstr("\n\"#1\",\"Nome\"\n\"#00002\",\"Kart2\""));
    EXPECT_EQ(english.file, Concat(Config::OUTPUT_CSV_NAME, "_pt_BR.csv"));
    EXPECT_EQ(MakeLangPackTemplate(true, 122).file, Concat(Config::OUTPUT_CSV_NAME, "_ja.csv"));
}

TEST_F(LanguageTest, ForcedTranslationAppliesItsRules) {
    // The rule whose pattern is no valid expression is passed over, and the one after it must
    // still work.
    Package("force_translation.txt", "// rules\n([0-9]+)円\t$1 yen\n(\tbroken\nX\t名前");
    Init();
    StartForceTranslation();
    // X becomes 名前 by the last rule and then Name through the ordinary lookup. The backspace
    // character, which otherwise keeps a text untranslated, does not hold back forced translation.
    EXPECT_EQ(LT("\bX 30円"), "Name 30 yen");
}

TEST_F(LanguageTest, HindiIsPutInVisualOrder) {
    Init();
    EXPECT_EQ(UnicodeToChanakya("कि"), "कि");
    ASSERT_TRUE(SetLanguagePack("hi.csv", StringEx::GetBytes("@language,hi"), false));
    // The vowel sign is typed after its consonant but drawn before it, so its character leads the
    // result here, and in the next check it goes ahead of the joined letters.
    EXPECT_EQ(UnicodeToChanakya("कि"), "\u00E7\u00B7\u00A4");
    EXPECT_EQ(UnicodeToChanakya("स्ति"), "\u00E7\u0113\u00CC");
    EXPECT_EQ(UnicodeToChanakya("धर्म x"), "\u00CF\u00D7\u00FC x");
    EXPECT_EQ(UnicodeToChanakya("द्दू"), "\u00CE\u00F7\u00CE\u00EA");
    EXPECT_EQ(UnicodeToChanakya("र्क"), "\u00DA\u0115\u00F7\u00B7\u00A4") << "a reph at the start stays a letter";
}

TEST_F(LanguageTest, SettingsFileOrdersAndDisablesLanguages) {
    LanguageConfig config;
    config.enable_ = true;
    config.Load(
        StringEx::GetBytes("[language settings mu]\ncode = KO\npriority = 3\nflag = switch\n; note\ncode = !th\n"
                           "[language settings]\nignored"));
    // The entry is found by its language alone and regardless of case. en-US has no entry in the
    // text and keeps its default priority.
    EXPECT_EQ(config.GetLanguageSettings("ko-KR")->priority_, 302);
    EXPECT_EQ(config.GetLanguageSettings("ko-KR")->flag_, LanguageConfig::Switch);
    EXPECT_TRUE(config.GetLanguageSettings("th")->Check(LanguageConfig::Disable));
    EXPECT_EQ(config.GetLanguageSettings("en-US")->priority_, 200);
    // An unknown flag is an error that quotes its line, even when it stands next to a valid one.
    EXPECT_THAT([&] { config.Load(StringEx::GetBytes("[global settings]\n\nflag = switch|bogus")); },
                testing::ThrowsMessage<Exception>(HasSubstr("2:flag = switch|bogus")));
}

}  // namespace
}  // namespace brix::Language
