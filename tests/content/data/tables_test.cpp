/*
 * Turns rows into the game's tables and compares the written cells or the error messages with
 * literal ones. ReadRows gives a catalogue, from which English writes one table with its English
 * texts; CheckRules applies the rules that reading leaves out. Some tests feed a few rows of their
 * own and others the complete sample, which the last test breaks in one case after another.
 */
#include <gmock/gmock.h>

#include "content/data/table_rules.h"
#include "content/data/table_writer.h"
#include "sample_game.h"

namespace brix::content {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// The cells of a row are separated by tabs and the rows by the separator of the table's schema,
// such as a newline for event and '|' for news.
std::string English(const Catalogue& catalogue, const std::string& table) {
    return WriteTable(catalogue.at(table), &BilingualText::english);
}

// Each table passes its own declared rules before CheckGameRules sees them all together. A broken
// rule leaves as an exception, so the first one found hides the rest.
void CheckRules(const Catalogue& catalogue) {
    for (const auto& [name, table] : catalogue) CheckDeclaredRules(table);
    CheckGameRules(catalogue);
}

TEST(Tables, EveryFileHasAsManyCellsAsTheGameReads) {
    const std::map<std::string, std::size_t> expected{{"events.txt", 5},
                                                      {"tm.txt", 27},
                                                      {"tmBonusData.txt", 9},
                                                      {"mapchip_main.txt", 48},
                                                      {"tenantData.txt", 46},
                                                      {"guestData.txt", 35},
                                                      {"activityPlan.txt", 19},
                                                      {"generationData.txt", 4},
                                                      {"rankUpTerm.txt", 5},
                                                      {"hscData.txt", 7},
                                                      {"battleData.txt", 21},
                                                      {"attackData.txt", 13},
                                                      {"battleChara.txt", 17},
                                                      {"item.txt", 30},
                                                      {"spCornerData.txt", 7},
                                                      {"extendData.txt", 9},
                                                      {"rivalData.txt", 33},
                                                      {"mapchip_rival.txt", 9},
                                                      {"tutorialData.txt", 7},
                                                      {"popularBonusData.txt", 5},
                                                      {"yearAwardsBonusData.txt", 7}};
    const Catalogue catalogue = ReadRows(SampleGame());
    std::map<std::string, std::size_t> widths;
    for (const auto& [name, table] : catalogue) {
        if (table.schema.rowSeparator != "\n") continue;
        // Only the last row of a table is measured, so the sample needs at least one row in each.
        widths[table.schema.file] = Split(Split(English(catalogue, name), "\n").back(), "\t").size();
    }
    // Compares whole maps, so a file that is added or dropped fails as well as a wrong width.
    EXPECT_EQ(widths, expected);
}

TEST(Tables, NamesFlagsAndPairsBecomeNumbers) {
    const Catalogue catalogue = ReadRows(SampleGame());
    // The goals' names and arguments part into two lists, 4&1&2&3 and 100&1&1&1. The last 1 is
    // crane, second in machine after cabinet: the template plain takes no number.
    EXPECT_THAT(English(catalogue, "rank_up"), StartsWith("0\trank_1\t4&1&2&3\t100&1&1&1\t1\n1\t"));
    EXPECT_EQ(English(catalogue, "tournament_bonus"), "0\tPrize\t0\t3\t0\t0\t-1\t5\t1");
    EXPECT_EQ(WriteTable(catalogue.at("corner"), &BilingualText::japanese), "0\t組\t0&1\t0\t0\t説明\t0");

    const std::vector<std::string> cabinet = Split(Split(English(catalogue, "machine"), "\n").front(), "\t");
    // Together 79: init and tmuse join the bits that are set by default.
    EXPECT_EQ(cabinet.back(), std::to_string(2 | 4 | 8 | 1 | 64)) << "+flags adds to the default";
    // The sample writes no on_appear, so the command comes from a default that holds the row's own
    // number: home is 0, so rival_3 is 3.
    EXPECT_EQ(catalogue.at("rival").Find("rival_3")->values.at("on_appear").commands.at(0).numbers,
              std::vector({18, 3}));
}

TEST(Tables, AChipTakesItsPicturesAndFactsFromTheArtUnlessItSaysOtherwise) {
    const Catalogue catalogue = ReadRows("chip racer anime_steps=1");
    // The index gives image 9, seb 8 and coverDrawNum 2. Its steps would be 3, but the row's
    // anime_steps=1 wins.
    EXPECT_THAT(English(catalogue, "chip"), StartsWith("0\tracer\t9\t8\t0\t0\t0\t0\t0\t0\t2\t0\t1\t"));
}

TEST(Tables, ScriptsCompileWithTheirInlineTexts) {
    const Catalogue catalogue = ReadRows(R"(
event windfall
    when
        not money 1000
        month 4 6
    do
        talk mood=sad speaker=association
            "一\n二" "One\n" + "two"
            "<0>へ" "To <0>"
        delay 40
        money $2
        evtmsg tone=sad "残念" "Pity"
        event none_money
event none_money
    do news title="題","Title" "本文" "Body"
news pinned as=second title="二","Two" "文" "Text"
)");
    // none_money keeps its number 7 from the index and so comes first, though it is written after
    // windfall, which is new and gets 238, one past the highest number there. In the conditions of
    // windfall the leading 1 is the 'not'. $2 becomes -2147483646, the lowest 32-bit number plus
    // 2.
    EXPECT_EQ(English(catalogue, "event"),
              "7\tnone_money\t0\t0,0\t4,0\n"
              "238\twindfall\t0\t1,1,1000&0,4,4,6\t2,0&6,40&0,-2147483646&5,0&1,7");
    // The inline talk became row 0, which the command 2,0 above names. The escape \n turns into
    // <br>, and the + joins two quoted pieces into one text.
    EXPECT_EQ(English(catalogue, "talk"), "0\t3\t8\t-1\tOne<br>two\tTo <0>");
    EXPECT_EQ(English(catalogue, "message"), "1&Pity");
    // The inline news takes row 0, and pinned lands on 1, the number that the index gives to
    // second.
    EXPECT_EQ(English(catalogue, "news"), "0\tTitle\tBody|0\tTwo\tText");
}

TEST(Tables, TermsWithoutAnArgumentGetTheOneTheGameReads) {
    const Catalogue catalogue = ReadRows("event crowd do=boom\n  when\n    exist_aurachara\n    week 2");
    // exist_aurachara is written without an argument, so a 0 fills the third place.
    EXPECT_THAT(English(catalogue, "event"), HasSubstr("\t0,17,0&0,5,2\t"));
}

TEST(Tables, NoMessageGetsTheNumberThatShrinksAllLaterOnes) {
    std::string rows;
    for (const char name : std::string("abcdefg"))
        rows += std::string("message ") + name + " \"文\" \"" + name + "\"\n";
    // a to f take the numbers 0 to 5. Number 6 stays an empty entry between two '|', and g moves
    // on to 7.
    EXPECT_EQ(English(ReadRows(rows), "message"), "0&a|0&b|0&c|0&d|0&e|0&f||0&g");
}

TEST(Tables, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"event a\n  do get_item ghost", "a row of the table item, not 'ghost'"},
        {"event a\n  do money", "needs a number"},
        {"event a\n  do boom 3", "one word too many"},
        {"event a do=boom\n  when month 13", "(1 to 12)"},
        {"event a do=boom\n  when not hour 9", "ignores 'not'"},
        {"event a do=boom\n  colour red", "no column 'colour'"},
        {"event a do=boom\nevent a do=boom", "already defined at test:1"},
        {"event a do=boom\nevent b", "'do' needs a value"},
        {"event a do=boom\nevent b like=b", "like itself"},
        {"chip tile\nchip ghost", "index list image/img, not 'ghost'"},
        {"chip tile\n  blocked 0 1", "takes 4 values, not 2"},
        {"talk a\n  \"やあ\"", "a language is missing"},
        {"talk a\n  \"やあ\" \"やあ\"", "a language is missing"},
        {"talk a\n  \"やあ\" \"\"", "a language is missing"},
        {"talk a\n  \"<0>さん\" \"Sir\"", "placeholders"},
        {"talk a\n  \"やあ\" \"Hi 한\"", "lacks the character U+D55C"},
        {"talk a\n  \"やあ\" \"Hi | there\"", "cut this text at the '|'"},
    };
    for (const auto& [rows, message] : cases) {
        // Bound by name: the clang that scripts/tidy runs can't capture a structured binding.
        EXPECT_THAT(ErrorOf([&rows = rows] { English(ReadRows(rows), "talk"); }),
                    AllOf(StartsWith("test:2:"), HasSubstr(message)));
    }
}

TEST(Tables, RowsThatBreakARuleOfTheGameAreRefused) {
    // `sound` is a phrase of the sample, replaced by `broken` wherever it stands. If the phrase is
    // gone from the sample, nothing breaks and the case fails on "no error".
    struct Case {
        const char *sound, *broken, *message;
    };
    // A few of the numbers: popularity=100 equals the bonus before it, which is no rise;
    // popularity,150 puts rank_3 under the 200 of rank_2; levels=10,20 has two entries beside the
    // one opponent, mina.
    const Case cases[] = {
        {"generation age_5 like=age", "", "must have 6 rows, not 5"},
        {"flags=road,baseroad", "flags=road", "needs a machine with 'flags baseroad'"},
        {"+flags=init,tmuse", "+flags=tmuse", "a game machine to start with"},
        {"+flags=ufo", "+flags=ufo,ufo_sweet", "a first prize"},
        {"rarity=1", "rarity=2", "an item of rarity 1"},
        {"rarity=1", "rarity=1 boost=0,5,0", "does not reach the item_class"},
        {"spring_winter,1", "year,1", "season run"},
        {"wall=down", "wall=down flags=gm_coverdraw covers=1", "needs a depth"},
        {"build_area_index=0\n", "build_area_index=0\nchip lot like=tile build_area_index=1\n",
         "no floor_index as high"},
        {"build_area_index=0\n", "build_area_index=0\nchip lot like=tile floor_index=1\n",
         "whose build_area_index is 1"},
        {"popularity=200", "popularity=100", "must rise"},
        {"popularity,300", "popularity,150", "above the one before"},
        {"levels=10", "levels=10,20", "'levels' must be as long as"},
        {"levels=10", "levels=10 on_win=delay,5", "cannot resume"},
        {"marks=rival_4", "", "a town chip that marks 'rival_4'"},
        {"marks=rival_7", "marks=rival_7 pattern=2x2", "other pieces"},
        {"rival_2 like=other", "rival_2 like=other on_appear=boom", "announced again"},
        {"act=guard", "act=guard flags=init", "no action whose act is number 11"},
        {"act=attack1", "act=attack1 attack=with,jab", "'move_time' above 0"},
        {"act=yarare_air", "act=yarare_air frame_ends=0", "'frame_ends' above 0"},
        {"type=shop_extension effect=extension", "effect=extension", "the type shop_extension and the effect"},
        {"item doll like=thing", "item doll like=thing currency=hearts", "enum item_currency, not 'hearts'"},
        {"do talk \"勝負\" \"Fight me\"", "do boom", "must end in a talk"},
        {"role=clerk flags=hero,hero2", "role=clerk flags=hero,hero2 clerk=0,0,0,0,-2", "the rank to apply at"},
        {"guest mina like=person", "guest mina like=person name=\"ミナさん\",\"Mina\"", "without さん"},
        {"guest mina like=person", "guest mina like=person name=\"ﾐﾅ\",\"Mina\"", "full-width kana"},
        {"guest walker like=person", "guest walker like=person name=\"ｳﾒばあ\",\"Ume\"", "full-width kana"},
        {"fighter fighter_0 like=boxer", "fighter fighter_0 like=boxer name=\"ﾎﾞｸｻｰ\",\"Boxer\"", "full-width kana"},
        {"opponent_names=\"敵\"", "opponent_names=\"ﾃｷ\"", "full-width kana"},
        {"name=\"店\"", "name=\"ﾐｾ\"", "full-width kana"},
        {"name=\"杯\"", "name=\"ｶｯﾌﾟ\"", "full-width kana"},
        {"name=\"台\"", "name=\"ｶｰﾄﾞ王国\"", "full-width kana"},
        {"machine crane like=plain", "machine crane like=plain name=\"ﾓﾄｽﾄｰﾑ\",\"Moto\"", "full-width kana"},
        {"item cup like=thing", "item cup like=thing name=\"ｶｲﾄのｶｰﾄﾞ\",\"Card\"", "full-width kana"},
        {"cost=500", "cost=500 name=\"西ﾎｰﾙ\",\"West Hall\"", "full-width kana"},
        {"name=\"組\"", "name=\"ﾍﾟｱ\"", "full-width kana"},
        {"activity recruit like=plan", "activity recruit like=plan name=\"ﾁﾗｼ配り\",\"Flyers\"", "full-width kana"},
    };
    // The sample as it stands must pass first: otherwise a case could match an error that was
    // there without its replacement.
    ASSERT_EQ(ErrorOf([] { CheckRules(ReadRows(SampleGame())); }), "no error");
    for (const Case& c : cases) {
        EXPECT_THAT(ErrorOf([&] { CheckRules(ReadRows(ReplaceAll(SampleGame(), c.sound, c.broken))); }),
                    HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace brix::content
