#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "content/art/art_builder.h"
#include "content/art/lettering.h"
#include "content/art/png.h"
#include "content/art/sheet.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/seb.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace brix::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

const char* const SHARED_ART = R"(
colour ink #000000
colour red #ff0000
colour blue #0000ff
colour coat red
legend standard
  r=red b=blue c=coat
font plain
  "A"
    x
)";

// Builds one package, "demo".
class ArtTest : public testing::Test {
protected:
    std::string Build(const std::string& art, const std::string& index = "") {
        WriteFileIfChanged(folder_ / "art/shared/shared.art", SHARED_ART);
        WriteFileIfChanged(folder_ / "art/demo/demo.art", art);
        WriteFileIfChanged(folder_ / "index/demo.index", index);
        project_ = {folder_.Path(), BRIXOLADE_LETTERING_FONT, Index::Load(folder_ / "index")};
        builder_.Declare(project_);
        return builder_.Plan(project_).at(0).run().at("demo.dat");
    }

    Sheet Draw(const std::string& name) {
        const Library library = Library::Load(folder_ / "art");
        return Sheets(library, project_.fontFile, "demo").Get(name, {});
    }

    static Picture FrameOf(const Sheet& sheet, int frame) {
        return sheet.image.Cropped(sheet.Source(frame)).AtTopLeft().Moved(sheet.cell.x, sheet.cell.y);
    }

    // Rows of letters for the plain colours.
    static std::vector<std::string> Spell(const Picture& picture) {
        std::vector<std::string> rows;
        picture.Bounds().ForEach([&](int x, int y) {
            const Colour colour = picture.At(x, y);
            if (x == picture.Bounds().x) rows.emplace_back();
            rows.back() += !colour.IsVisible() ? '.' : colour.r > 128 ? 'r' : colour.b > 128 ? 'b' : '#';
        });
        return rows;
    }

    test::TempFolder folder_;
    Project project_;
    ArtBuilder builder_;
};

TEST_F(ArtTest, TheGameReadsWhatIsWritten) {
    const test::HeadlessEngine engine;
    const std::string bytes = Build(R"(
grid arrow origin=1,2
  rr. bbb
  .r. b..
anim left mirror
  frame arrow:1 at=4,0 alpha=128
    fill 0 0 2 5 blue
  frame arrow:0
drawing sign 12 12
  text 0 0 "赤" red en="A"
)",
                                    "[img]\n5 arrow\n9 sign\n12 undrawn\n[seb]\n2 left\n3 arrow");
    const JarInflater archive(Bytes::From(bytes));
    const auto read = [&](const char* name) {
        const Bytes data = archive.GetData(name);
        return std::string(data.begin(), data.end());
    };

    EXPECT_EQ(read("img.inf"), "5\tarrow.png\n9\tsign.png\n12\tundrawn.png");
    EXPECT_EQ(read("seb.inf"), "2\tleft.seb\n3\tarrow.seb");
    EXPECT_THAT(Spell(DecodePng(read("arrow.png"), {})), ElementsAre("rr.bbb", ".r.b.."));
    EXPECT_THAT(Spell(DecodePng(read("English.lproj/sign.png"), {}).Trimmed()), ElementsAre("r"));
    EXPECT_FALSE(archive.Exist("English.lproj/arrow.png"));
    ASSERT_EQ(builder_.Missing(project_).size(), 1u);
    EXPECT_EQ(builder_.Missing(project_)[0].name, "undrawn");

    const auto describe = [](const Sprite& s) {
        return std::vector{s.TexId(), s.X(), s.Y(), s.U(), s.W(), s.H(), s.ReverseU(), s.Blend()};
    };
    EXPECT_THAT(describe(Seb(archive.GetData("arrow.seb")).GetSprite(1, 0)), ElementsAre(5, -1, -2, 3, 3, 2, 0, 0));
    const Seb left(archive.GetData("left.seb"));
    EXPECT_THAT(describe(left.GetSprite(0, 0)), ElementsAre(5, -6, -2, 3, 3, 2, 1, 1));
    EXPECT_EQ(left.GetSprite(0, 1).Color(), static_cast<int>(0xFF0000FF));
    EXPECT_EQ(left.GetSprite(0, 1).X(), -2);
    EXPECT_EQ(left.GetSprite(1, 1).TexId(), Seb::TEXID_NONE);
}

TEST_F(ArtTest, DrawsStepsThroughMacrosAndReplacedColours) {
    Build(R"(
grid frame3
  cbc
  b.b
  cbc
define dots count colour=blue
  for i in 0..$count-1
    if $i isnt 1
      dot $i*2,0 $colour
drawing panel 7 7 export
  dots 1+3
  nine frame3 1 2 5 4 1 red=blue blue=red
  rect 3 3 1 1 red outline=ink behind
)");
    EXPECT_THAT(Spell(Draw("panel").image),
                ElementsAre("b...b.b", ".......", ".brrrb.", ".r#r#r.", ".r.#.r.", ".brrrb.", "......."));
}

TEST_F(ArtTest, FloorTilesMeetWithoutGapOrOverlap) {
    Build("model floor export facings=1 outline=none\n  box 0..30 0..30 -0.01..0 red");
    const Picture tile = FrameOf(Draw("floor"), 0);

    Area{0, 0, 60, 30}.ForEach([&](int x, int y) {
        int layers = tile.Has(x, y);
        for (const int dx : {-30, 30}) layers += tile.Has(x + dx, y - 15) + tile.Has(x + dx, y + 15);
        ASSERT_EQ(layers, 1) << x << "," << y;
    });
}

TEST_F(ArtTest, AMachineHasItsFacingsStepsAndCover) {
    Build(R"(
grid screen
  r b
model cabinet export
  box 5..25 2..14 0..30 ink
    front screen x=7..23 z=10..20 fit glow
  seat 15,25,5
)");
    const Sheet sheet = Draw("cabinet");
    const auto frame = [&](int facing, int part) { return FrameOf(sheet, facing + 4 * part).Trimmed(); };
    ASSERT_EQ(sheet.frameCount, 12);

    // The second step holds the screen alone, which only the first two facings show.
    EXPECT_EQ(frame(0, 1).Bounds().x, 23);
    EXPECT_EQ(frame(1, 1).Bounds().x, 21);
    EXPECT_EQ(frame(0, 1).Bounds().width, 16);
    EXPECT_TRUE(frame(2, 1).Bounds().IsEmpty());
    // The cabinet hides the player only when it has its back to us.
    EXPECT_TRUE(frame(0, 2).Bounds().IsEmpty());
    EXPECT_TRUE(frame(2, 2).Has(30, 0));

    const auto& facts = project_.index.List("demo", "seb").Find("cabinet")->facts;
    EXPECT_THAT(facts.at("offPos"), ElementsAre(20, 20, 40, 20, 40, 10, 20, 10));
    EXPECT_THAT(facts.at("coverDrawFrameOff"), ElementsAre(8));
    EXPECT_THAT(facts.at("depthOption2"), ElementsAre(-5, 0));
}

// A mark too small for the typeface's kana is lettered in a pixel font of hand-drawn ones: Japanese words keep the
// font named when it has every letter of them, and are set in the typeface when it lacks one.
TEST_F(ArtTest, JapaneseWordsKeepAPixelFontThatHasAllTheirLetters) {
    Build(R"(
font kana
  "アイ"
    x. .x
    xx x.
drawing whole export
  japanese
    text 0 0 "アイ\nイ" red font=kana
  english
    text 0 0 "A" red
drawing lacking export
  japanese
    text 0 0 "アウ" red font=kana
  english
    text 0 0 "A" red
)");
    EXPECT_THAT(Spell(Draw("whole").image), ElementsAre("r...r", "rr.r.", ".....", ".....", ".r...", "r...."));
    EXPECT_GT(Draw("lacking").image.Trimmed().Bounds().height, 2);
}

TEST_F(ArtTest, RefusesMistakesWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"drawing a export\n  stamp ghost", "demo.art:2: error: unknown picture 'ghost'"},
        {"drawing a export\n  dot 1,1 red outlin=ink", "demo.art:2: error: 'dot' does not take 'outlin='"},
        {"drawing a export\n  dot 1/0,1 red", "demo.art:2: error: expected a number"},
        {"drawing a export\n  text 0 0 \"赤\" red", "demo.art:2: error: a language is missing"},
        {"drawing a export\n  english\n    dot 0,0 red", "demo.art:2: error: a language is missing"},
        {"drawing a export\n  text 0 0 \"AB\" red", "demo.art:2: error: the font lacks the character U+0042"},
        {"drawing a export\n  stamp a", "demo.art:2: error: 'a' is made of itself"},
        {"grid a export\n  rr\n  r", "demo.art:3: error: 'r' is 1 wide"},
        {"grid a\n  r\ngrid a\n  b", "demo.art:3: error: 'a' is already defined"},
        {"grid a\n  rr\nanim b\n  frame a crop=1,0,2,1", "demo.art:4: error: the source lies outside 'a'"},
        {"grid a\n  rr\nanim b\n  frames a hold=257 alpha=9", "demo.art:3: error: more than 256 pieces"},
        {"define a\n  a\na", "demo.art:2: error: 'a' calls itself"},
    };
    for (const auto& [art, message] : cases) {
        // Bound by name: the clang that scripts/tidy runs can't capture a structured binding.
        const auto build = [this, &art = art] { Build(art); };
        EXPECT_THAT(build, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

// The windows draw an age group's label two pixels into its cell, and the outline of the cell's meter 29 pixels in:
// the label's ink must leave three pixels or more before it ("Midlife" left one, and ran into the meter).
TEST(GameArt, AnAgeGroupsLabelEndsBeforeTheMeterBesideIt) {
    constexpr int kRoom = 24;
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const Sheet& labels = sheets.Get("generation_category", {});
    ASSERT_TRUE(labels.englishImage);
    for (const Picture* image : {&labels.image, &*labels.englishImage}) {
        for (int frame = 0; frame < labels.frameCount; ++frame) {
            const Area source = labels.Source(frame);
            int width = 0;
            source.ForEach([&](int x, int y) {
                if (image->Has(x, y)) width = std::max(width, x - source.x + 1);
            });
            EXPECT_LE(width, kRoom) << "frame " << frame << (image == &labels.image ? " in Japanese" : " in English");
        }
    }
}

// The English names stand beside the same meters as the Japanese ones and are read at the same distance: drawn in
// the small capitals they were half as tall as the Japanese and hard to read. Each stands at least four fifths as
// tall as the tallest Japanese name, and on their foot to a row.
TEST(GameArt, AnAgeGroupsEnglishLabelStandsAsTallAsTheJapanese) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const Sheet& labels = sheets.Get("generation_category", {});
    ASSERT_TRUE(labels.englishImage);
    struct Rows {
        int top = std::numeric_limits<int>::max();
        int bottom = -1;  // The last row with ink.
    };
    const auto rows = [&](const Picture& image, int frame) {
        Rows found;
        const Area source = labels.Source(frame);
        source.ForEach([&](int x, int y) {
            if (!image.Has(x, y)) return;
            found.top = std::min(found.top, y - source.y);
            found.bottom = std::max(found.bottom, y - source.y);
        });
        return found;
    };
    int japaneseHeight = 0, japaneseFoot = 0;
    for (int frame = 0; frame < labels.frameCount; ++frame) {
        const Rows japanese = rows(labels.image, frame);
        japaneseHeight = std::max(japaneseHeight, japanese.bottom - japanese.top + 1);
        japaneseFoot = std::max(japaneseFoot, japanese.bottom);
    }
    for (int frame = 0; frame < labels.frameCount; ++frame) {
        const Rows english = rows(*labels.englishImage, frame);
        EXPECT_GE(5 * (english.bottom - english.top + 1), 4 * japaneseHeight) << "frame " << frame;
        EXPECT_NEAR(english.bottom, japaneseFoot, 1) << "frame " << frame;
    }
}

// The end mark of a lost play stands over a machine: the floor behind may show round it but not through it. The kana
// once left a hole between the two lines, through which a neighbour's bar showed.
TEST(GameArt, TheGameOverMarkHasNoHoleInEitherLanguage) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const Sheet& mark = sheets.Get("gp_gameover", {});
    ASSERT_TRUE(mark.englishImage);
    for (const Picture* image : {&mark.image, &*mark.englishImage}) {
        for (int frame = 0; frame < mark.frameCount; ++frame) {
            // The clear pixels that the cell's edge reaches; any other clear pixel is a hole.
            const Area cell = mark.Source(frame);
            std::vector<bool> outside(static_cast<std::size_t>(cell.width * cell.height));
            const auto at = [&](int x, int y) {
                return static_cast<std::size_t>((y - cell.y) * cell.width + x - cell.x);
            };
            std::vector<std::pair<int, int>> open;
            const auto reach = [&](int x, int y) {
                if (!cell.Contains(x, y) || image->Has(x, y) || outside[at(x, y)]) return;
                outside[at(x, y)] = true;
                open.emplace_back(x, y);
            };
            cell.ForEach([&](int x, int y) {
                if (x == cell.x || y == cell.y || x == cell.Right() - 1 || y == cell.Bottom() - 1) reach(x, y);
            });
            while (!open.empty()) {
                const auto [x, y] = open.back();
                open.pop_back();
                reach(x - 1, y);
                reach(x + 1, y);
                reach(x, y - 1);
                reach(x, y + 1);
            }
            int holes = 0;
            cell.ForEach([&](int x, int y) {
                if (!image->Has(x, y) && !outside[at(x, y)]) ++holes;
            });
            EXPECT_EQ(holes, 0) << "frame " << frame << (image == &mark.image ? " in Japanese" : " in English");
        }
    }
}

// An age group's label is the name that its row gives it, in English a short form of it ("Teen" of "Teens"): a label
// "20s" beside rows that said "Youths" gave one group two names.
TEST(GameArt, AnAgeGroupsLabelIsTheNameOfItsRow) {
    const auto lines = [](const char* file) {
        std::ifstream in(Path(BRIXOLADE_CONTENT_FOLDER) / file);
        std::vector<std::string> read;
        for (std::string line; std::getline(in, line);) read.push_back(line);
        return read;
    };
    std::vector<std::pair<std::string, std::string>> rows;
    const std::regex row(R"re(^generation \S+ "([^"]+)" "([^"]+)")re");
    for (const std::string& line : lines("data/generations.rows")) {
        if (std::smatch m; std::regex_search(line, m, row)) rows.emplace_back(m[1], m[2]);
    }
    const std::vector<std::string> art = lines("art/common/gains.art");
    // The meters' labels, and the names that lead a window's line.
    for (const char* name : {"drawing generation_category 33 12", "drawing generation_name 26 14"}) {
        SCOPED_TRACE(name);
        std::vector<std::pair<std::string, std::string>> labels;
        const auto drawing = std::ranges::find(art, name);
        ASSERT_NE(drawing, art.end());
        std::istringstream pairs(drawing[1].substr(drawing[1].find(" in ") + 4));
        for (std::string pair; pairs >> pair;)
            labels.emplace_back(pair.substr(0, pair.find(',')), pair.substr(pair.find(',') + 1));

        ASSERT_EQ(labels.size(), 6u);
        ASSERT_EQ(rows.size(), labels.size());
        for (std::size_t group = 0; group < rows.size(); ++group) {
            EXPECT_EQ(labels[group].first, rows[group].first) << "group " << group;
            EXPECT_THAT(rows[group].second, StartsWith(labels[group].second)) << "group " << group;
        }
    }
}

// Some pictures are drawn further left in English than in Japanese, where a longer word would need the room: a count's
// friend badge eight pixels, past the end of a label such as "Friends", and the setting's label three, past the edge
// of the segment or box that it labels. Their English ink starts that far in, or nearly.
TEST(GameArt, PicturesDrawnFurtherLeftInEnglishStartTheirInkFurtherIn) {
    struct Case {
        const char* picture;
        int leftRoom;
    };
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    for (const auto& [picture, leftRoom] : {Case{"friend_badge", 5}, Case{"rt_str02", 3}}) {
        const Sheet& sheet = sheets.Get(picture, {});
        ASSERT_TRUE(sheet.englishImage) << picture;
        const Area source = sheet.Source(0);
        int left = source.width;
        source.ForEach([&](int x, int y) {
            if (sheet.englishImage->Has(x, y)) left = std::min(left, x - source.x);
        });
        EXPECT_GE(left, leftRoom) << picture;
        EXPECT_LT(left, source.width) << picture << " is drawn";
    }
}

// A count of friends follows a label and its heart; the badge of five friends beside the count must not read as a
// second heart: it shares none of the hearts' colours but their outline.
TEST(GameArt, TheFriendBadgeWearsNoColourOfTheHeartBeforeIt) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const auto coloursOf = [&](const char* name) {
        const Sheet& sheet = sheets.Get(name, {});
        std::vector<Colour> colours;
        for (int frame = 0; frame < sheet.frameCount; ++frame) {
            sheet.Source(frame).ForEach([&](int x, int y) {
                const Colour colour = sheet.image.At(x, y);
                const bool outline = colour.r < 80 && colour.g < 80 && colour.b < 110;
                if (colour.IsVisible() && !outline &&
                    std::find(colours.begin(), colours.end(), colour) == colours.end())
                    colours.push_back(colour);
            });
        }
        return colours;
    };
    const std::vector<Colour> hearts = coloursOf("heart01");
    const std::vector<Colour> badge = coloursOf("friend_badge");
    ASSERT_FALSE(hearts.empty());
    ASSERT_FALSE(badge.empty());
    for (const Colour& colour : badge)
        EXPECT_EQ(std::find(hearts.begin(), hearts.end(), colour), hearts.end())
            << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
}

// The labels of the bottom bar and of the setting are set two pixels into the bar or box that they label: their
// Japanese words leave the picture's top row clear.
TEST(GameArt, ALabelsJapaneseWordStartsBelowTheEdgeOfWhatItLabels) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    for (const char* picture : {"btmbarstr01", "btmbarstr02", "rt_str02"}) {
        const Sheet& sheet = sheets.Get(picture, {});
        const Area source = sheet.Source(0);
        int top = source.height, bottom = -1;
        source.ForEach([&](int x, int y) {
            if (!sheet.image.Has(x, y)) return;
            top = std::min(top, y - source.y);
            bottom = std::max(bottom, y - source.y);
        });
        EXPECT_GE(top, 1) << picture;
        EXPECT_GE(bottom, top) << picture << " is drawn";
    }
}

// The labels of a machine's takings and setting stand beside "Lv" and the figures of their row. Their English words
// were once in the small capitals, which read as a smaller print than the row's: they are as tall as Lv's letters.
TEST(GameArt, ALabelsEnglishWordIsAsTallAsTheLettersOfLv) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const auto inkHeight = [&](const Sheet& sheet, const Picture& image, bool lettersOnly) {
        int top = sheet.Source(0).height, bottom = -1;
        sheet.Source(0).ForEach([&](int x, int y) {
            const Colour colour = image.At(x, y);
            const bool outline = colour.r < 80 && colour.g < 80 && colour.b < 110;
            if (!colour.IsVisible() || (lettersOnly && outline)) return;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        });
        return bottom - top + 1;
    };
    const Sheet& lv = sheets.Get("wnd_lv", {});
    const int letters = inkHeight(lv, lv.image, true);
    ASSERT_GT(letters, 0);
    for (const char* picture : {"btmbarstr01", "btmbarstr02", "rt_str02"}) {
        const Sheet& sheet = sheets.Get(picture, {});
        ASSERT_TRUE(sheet.englishImage) << picture;
        EXPECT_GE(inkHeight(sheet, *sheet.englishImage, false), letters) << picture;
    }
}

// The bottom bar draws the labels of a machine's takings and setting, and a guest's badge of friends, two pixels into
// it. A word whose flat top stroke met the bar's top edge read as cut: in either language each stands a clear row
// below that edge.
TEST(GameArt, TheBottomBarsLabelsStandAClearRowBelowItsTopEdge) {
    constexpr int kLabelTop = 2;
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const std::pair<const char*, std::vector<const char*>> bars[] = {
        {"btmbar00", {"btmbarstr01", "btmbarstr02", "rt_str02"}},
        {"btmbar01", {"rb_str01"}},
    };
    for (const auto& [bar, labels] : bars) {
        const Sheet& strip = sheets.Get(bar, {});
        const Area area = strip.Source(0);
        // The edge runs across the segments; below it the first and the second have papers of their own.
        int edge = 0;
        while (edge < area.height &&
               strip.image.At(area.x + 50, area.y + edge) == strip.image.At(area.x + 150, area.y + edge)) {
            ++edge;
        }
        ASSERT_LT(edge, area.height) << bar;
        for (const char* label : labels) {
            const Sheet& sheet = sheets.Get(label, {});
            ASSERT_TRUE(sheet.englishImage) << label;
            for (const Picture* image : {&sheet.image, &*sheet.englishImage}) {
                const Area source = sheet.Source(0);
                int top = source.height;
                source.ForEach([&](int x, int y) {
                    if (image->Has(x, y)) top = std::min(top, y - source.y);
                });
                EXPECT_GT(kLabelTop + top, edge) << bar << " " << label << (image == &sheet.image ? " Japanese" : "");
            }
        }
    }
}

// A machine's yearly figure is its profit, its takings less its upkeep. The machine list heads its column so; the
// label that stands beside the same figure in the machine's window, its settings and the bottom bar once read
// "SALES", and a reader took the upkeep away a second time. The lists' head over a machine's setting once read
// "Level" while the machine's window named the same figure "DIFF." beside its "Lv", and so did the window's key that
// opens the setting: each head, and that key, is the word of the label beside its figure. The Japanese label once
// read 収入 (takings) beside the figure that the list heads 年間利益: where the head is Japanese words for the label's
// figure, the label is the head's last word.
TEST(GameArt, TheMachineListsHeadsNameTheirFiguresAsTheLabelsBesideThemDo) {
    struct Head {
        const char* head;
        const char* picture;
        bool endsWithTheJapaneseLabel;
    };
    const Head heads[] = {
        {"年間利益", "btmbarstr01", true},
        {"枚数", "btmbarstr02", true},
        {"設定値", "rt_str02", false},
        {"softkey 難易度", "rt_str02", false},
    };
    std::map<std::string, std::string> written;
    for (const SourceLine& line : ReadLines(Path(BRIXOLADE_CONTENT_FOLDER) / "text/windows.text")) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.size() == 2) written[Unquote(words[0])] = Unquote(words[1]);
    }
    for (const SourceLine& line : ReadLines(Path(BRIXOLADE_CONTENT_FOLDER) / "text/app.text")) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.size() == 3 && words[0] == "softkey") written["softkey " + Unquote(words[1])] = Unquote(words[2]);
    }
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    for (const auto& [head, picture, endsWithTheJapaneseLabel] : heads) {
        ASSERT_TRUE(written.contains(head)) << head;
        const Definition* label = library.Find(Kind::Picture, "common", picture);
        ASSERT_NE(label, nullptr) << picture;
        std::string english, japanese;
        for (const Statement& part : label->statement.children) {
            if (part.Verb() == "english") english = Unquote(part.children.at(0).words.at(3));
            if (part.Verb() == "japanese") japanese = Unquote(part.children.at(0).words.at(3));
        }
        EXPECT_EQ(english, written[head]) << picture;
        ASSERT_FALSE(japanese.empty()) << picture;
        if (endsWithTheJapaneseLabel) {
            EXPECT_TRUE(std::string(head).ends_with(japanese)) << picture << ": " << japanese;
        }
    }
}

// A hint's banner stands on the screen's bottom edge in a wide window: its outline closes inside the picture, the
// bottom row the same dark as the top one all along the strip that repeats, so that its rim is on the screen.
TEST(GameArt, TheHintsBannerKeepsItsBottomRimInsideThePicture) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "plazmora");
    const Sheet& banner = sheets.Get("tutorial_bar", {});
    const Area area = banner.Source(0);
    ASSERT_EQ(area.height, 21);
    for (int x = 20; x < 234; ++x) {
        EXPECT_EQ(banner.image.At(area.x + x, area.y + area.height - 1), banner.image.At(area.x + x, area.y)) << x;
    }
}

// A soft key with nothing to do shows the pad's disabled plate, in a corner of the view under most windows. It must
// read as that key unlit, not as an empty box: of the lit key's hue and nearly as strong a colour, and darker. Grey
// on the violet plate, it read as a bare box waiting for a label.
TEST(GameArt, ADisabledSoftKeyIsTheSoftKeyUnlit) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "system");
    const Sheet& pad = sheets.Get("keypad01", {});
    const Area area = pad.Source(0);
    struct Tone {
        double hue, saturation, lightness;
    };
    // The mean colour of a key's face, inside its outline and clear of its rounded corners.
    const auto face = [&](int left, int top, int right, int bottom) {
        double r = 0, g = 0, b = 0;
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Colour ink = pad.image.At(area.x + x, area.y + y);
                r += ink.r, g += ink.g, b += ink.b, ++count;
            }
        }
        r /= count, g /= count, b /= count;
        const double high = std::max({r, g, b});
        const double range = high - std::min({r, g, b});
        const double hue = range == 0  ? 0
                           : high == r ? 60 * (g - b) / range
                           : high == g ? 120 + 60 * (b - r) / range
                                       : 240 + 60 * (r - g) / range;
        return Tone{hue, high == 0 ? 0 : range / high, (0.299 * r + 0.587 * g + 0.114 * b) / 255};
    };
    const Tone lit = face(6, 124, 50, 144);
    const Tone unlit = face(185, 125, 226, 143);
    EXPECT_NEAR(unlit.hue, lit.hue, 25.0);
    EXPECT_GE(unlit.saturation, 0.8 * lit.saturation);
    EXPECT_LT(unlit.lightness, 0.6 * lit.lightness);
}

// The doors' opening flourish sets its sign between two glints that point outward. A glint whole to its tips ends in
// its dark rim, so in either language and every frame only that rim may touch the picture's sides: a bright pixel
// there is the body of a glint cut short.
TEST(GameArt, TheOpeningSignsGlintsKeepTheirTipsInsideThePicture) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "plazmora");
    const Sheet& flourish = sheets.Get("eff_open", {});
    ASSERT_TRUE(flourish.englishImage);
    const auto isBright = [](const Colour& ink) { return ink.r + ink.g + ink.b >= 3 * 128; };
    for (const Picture* image : {&flourish.image, &*flourish.englishImage}) {
        for (int frame = 0; frame < flourish.frameCount; ++frame) {
            const Area area = flourish.Source(frame);
            for (const int x : {area.x, area.x + area.width - 1}) {
                for (int y = area.y; y < area.y + area.height; ++y) {
                    EXPECT_FALSE(image->Has(x, y) && isBright(image->At(x, y)))
                        << "frame " << frame << ", column " << x - area.x << ", row " << y - area.y;
                }
            }
        }
    }
}

// Each frame of the flourish shows its sign closed in its dark rim, in either language: across the middle of what the
// frame draws, the first and the last pixel are the rim's.
TEST(GameArt, EveryFrameOfTheOpeningSignKeepsItsRim) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "plazmora");
    const Sheet& flourish = sheets.Get("eff_open", {});
    ASSERT_TRUE(flourish.englishImage);
    const auto isDark = [](const Colour& ink) { return ink.r + ink.g + ink.b < 3 * 80; };
    for (const Picture* image : {&flourish.image, &*flourish.englishImage}) {
        for (int frame = 0; frame < flourish.frameCount; ++frame) {
            const Area area = flourish.Source(frame);
            int top = area.height, bottom = -1;
            area.ForEach([&](int x, int y) {
                if (!image->Has(x, y)) return;
                top = std::min(top, y - area.y);
                bottom = std::max(bottom, y - area.y);
            });
            ASSERT_LE(top, bottom) << "frame " << frame << " is empty";
            const int y = area.y + (top + bottom) / 2;
            int first = -1, last = -1;
            for (int x = area.x; x < area.x + area.width; ++x) {
                if (!image->Has(x, y)) continue;
                if (first < 0) first = x;
                last = x;
            }
            EXPECT_TRUE(isDark(image->At(first, y)) && isDark(image->At(last, y))) << "frame " << frame;
        }
    }
}

// The loading screen's plate names the game in yellow over a word of waiting in blue. The kana stand taller than the
// small font, and in either language the two words keep a clear row between them.
TEST(GameArt, TheLoadingPlatesTwoWordsKeepARowApart) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "load");
    const Sheet& logo = sheets.Get("logo", {});
    ASSERT_TRUE(logo.englishImage);
    for (const Picture* image : {&logo.image, &*logo.englishImage}) {
        const Area source = logo.Source(0);
        int nameBottom = -1, wordTop = source.height, wordBottom = -1;
        source.ForEach([&](int x, int y) {
            if (!image->Has(x, y)) return;
            const Colour ink = image->At(x, y);
            const int row = y - source.y;
            if (ink.r > ink.b) {
                nameBottom = std::max(nameBottom, row);
            } else {
                wordTop = std::min(wordTop, row);
                wordBottom = std::max(wordBottom, row);
            }
        });
        const char* language = image == &logo.image ? "Japanese" : "English";
        EXPECT_GE(nameBottom, 0) << language;
        EXPECT_GE(wordBottom, wordTop) << language;
        EXPECT_GT(wordTop, nameBottom + 1) << language;
    }
}

// The main menu draws an entry's count badge at (93, 7) of the entry and its count, up to two digits, centred at
// (100, 11). Every pixel of the digits, their outlines too, lies inside the disc's rim, so that no number spills out.
TEST(GameArt, AMenuEntrysCountStaysInsideTheRimOfItsBadge) {
    constexpr int kBadgeX = 93, kBadgeY = 7, kCountX = 100, kCountY = 11;
    constexpr int kStep = 6;  // The set's frames are cropped to it.
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets common(library, BRIXOLADE_LETTERING_FONT, "common");
    Sheets menus(library, BRIXOLADE_LETTERING_FONT, "plazmora");
    const Sheet& digits = common.Get("number_badge", {});
    const Sheet& badge = menus.Get("mainmenu_badge", {});
    const Area disc = badge.Source(0);
    const auto onDisc = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < disc.width && y < disc.height && badge.image.Has(disc.x + x, disc.y + y);
    };
    const auto insideRim = [&](int x, int y) {
        return onDisc(x, y) && onDisc(x - 1, y) && onDisc(x + 1, y) && onDisc(x, y - 1) && onDisc(x, y + 1);
    };
    for (int digit = 0; digit < 10; ++digit) {
        const Area glyph = digits.Source(digit);
        for (int place = 0; place < 2; ++place) {
            const int left = kCountX - kStep + place * kStep - kBadgeX;
            glyph.ForEach([&](int x, int y) {
                if (x - glyph.x >= kStep || !digits.image.Has(x, y)) return;
                const int onBadgeX = left + x - glyph.x, onBadgeY = kCountY - kBadgeY + y - glyph.y;
                EXPECT_TRUE(insideRim(onBadgeX, onBadgeY))
                    << digit << digit << ": the " << (place == 0 ? "first" : "second") << " digit at " << onBadgeX
                    << "," << onBadgeY;
            });
        }
    }
}

// A count in the heavy lettering, such as a guest's experience on its plate, is read at a glance: no digit passes for
// the lettering's question mark, which reads as a count that is unknown. Each differs from it in a sixth of its cells.
TEST(GameArt, NoDigitOfTheHeavyLetteringPassesForAQuestionMark) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Edition edition{library, BRIXOLADE_LETTERING_FONT};
    const Scope scope(edition, "common");
    const auto glyph = [&](const std::string& text) {
        return SetText(scope, text, TextStyle{.font = "heavy"}, Location{"test"}).AtTopLeft();
    };
    const Picture question = glyph("?");
    for (const char digit : std::string("0123456789")) {
        const Picture picture = glyph(std::string(1, digit));
        const Area cells{0, 0, std::max(picture.Bounds().width, question.Bounds().width),
                         std::max(picture.Bounds().height, question.Bounds().height)};
        int differing = 0;
        cells.ForEach([&](int x, int y) { differing += picture.Has(x, y) != question.Has(x, y); });
        EXPECT_GE(differing * 6, cells.width * cells.height) << digit << ": " << differing << " cells differ";
    }
}

// A guest's "LV UP" rises over whatever stands behind the guest, a red and yellow poster as well as the floor: its
// letters, yellow or white on red, are ringed in dark ink, which stands apart from any wall.
TEST(GameArt, AGuestsLevelUpMarkIsRingedInDarkInk) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const Sheet& sheet = sheets.Get("lvup_mark", {});
    ASSERT_EQ(sheet.frameCount, 2);
    for (int frame = 0; frame < sheet.frameCount; ++frame) {
        const Picture mark = sheet.image.Cropped(sheet.Source(frame)).AtTopLeft();
        int rim = 0, light = 0;
        mark.Bounds().ForEach([&](int x, int y) {
            if (!mark.Has(x, y)) return;
            if (mark.Has(x - 1, y) && mark.Has(x + 1, y) && mark.Has(x, y - 1) && mark.Has(x, y + 1)) return;
            ++rim;
            const Colour colour = mark.At(x, y);
            light += colour.r + colour.g + colour.b > 3 * 80;
        });
        EXPECT_GT(rim, 0) << frame;
        EXPECT_EQ(light, 0) << "frame " << frame << ": " << light << " of the " << rim
                            << " pixels of its rim are light";
    }
}

// Over a machine whose kind can level up, the level-up mark stands with its top 60 pixels above the machine's middle,
// and a play's clear or game-over mark rests with its origin 34 above the middle and 3 to its left. They share no
// pixel, so that neither covers the other's words ("CLEAR" once lost the top of its E under the mark's tail).
TEST(GameArt, AMachinesClearAndGameOverMarksShareNoPixelWithItsLevelUpMark) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    const auto atRest = [&](const char* package, const char* name, int dx, int dy) {
        Sheets sheets(library, BRIXOLADE_LETTERING_FONT, package);
        const Sheet& sheet = sheets.Get(name, {});
        const Area last = sheet.Source(sheet.frameCount - 1);
        return sheet.image.Cropped(last).AtTopLeft().Moved(sheet.cell.x + dx, sheet.cell.y + dy);
    };
    const Picture levelUp = atRest("plazmora", "tenant_lvup", 0, -60);
    for (const char* name : {"gp_gameclear", "gp_gameover"}) {
        const Picture mark = atRest("common", name, -3, -34);
        int shared = 0;
        levelUp.Bounds().ForEach([&](int x, int y) { shared += levelUp.Has(x, y) && mark.Has(x, y); });
        EXPECT_EQ(shared, 0) << name;
    }
}

// The game-over mark stands over machines of every colour, a blue one too. Its English capitals are three pixels thick,
// but its kana a pixel thin, and its lower line, light blue on a blue machine, was lost between a single ring of ink:
// every pixel of the Japanese letters lies two steps inside the ink round them, in every frame.
TEST(GameArt, TheJapaneseGameOverMarksThinLettersHaveTwoRingsOfInk) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "common");
    const Sheet& sheet = sheets.Get("gp_gameover", {});
    for (int frame = 0; frame < sheet.frameCount; ++frame) {
        const Picture mark = sheet.image.Cropped(sheet.Source(frame)).AtTopLeft();
        std::optional<Colour> ink;
        int letters = 0, nearTheEdge = 0;
        mark.Bounds().ForEach([&](int x, int y) {
            if (!mark.Has(x, y)) return;
            if (!ink) ink = mark.At(x, y);
            if (mark.At(x, y) == *ink) return;
            ++letters;
            bool ringed = true;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if (std::abs(dx) + std::abs(dy) <= 2 && !mark.Has(x + dx, y + dy)) ringed = false;
                }
            }
            nearTheEdge += !ringed;
        });
        EXPECT_GT(letters, 0) << frame;
        EXPECT_EQ(nearTheEdge, 0) << "frame " << frame << ": " << nearTheEdge << " of " << letters
                                  << " letter pixels are a step from the machine behind";
    }
}

// The fight's banners and the stage's standby and champion screens once said "READY?", "YOU WIN!" or "CHAMPION" in
// the Japanese game too, an age group's fall "Down", the score's "COMBO", a play's "CLEAR" or "GAME OVER" over its
// machine, a machine on test its "TEST" sign and a build cell's "MEDAL" and "PRIZE": each has Japanese words of its
// own, in every frame, and its English apart. "K.O." is read alike in both.
TEST(GameArt, TheWordsOfTheFightAndTheBalloonsAreJapaneseInTheJapaneseGame) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    const std::pair<const char*, std::vector<const char*>> kWords[] = {
        {"tournament",
         {"banner_start", "banner_win", "banner_lose", "screen_standby", "screen_champion", "score_combo"}},
        {"common", {"eff_down", "gp_gameclear", "gp_gameover", "locationtest_signboard"}},
        {"plazmora", {"build_kind_badge"}},
    };
    for (const auto& [package, names] : kWords) {
        Sheets sheets(library, BRIXOLADE_LETTERING_FONT, package);
        for (const char* name : names) {
            const Sheet& sheet = sheets.Get(name, {});
            ASSERT_TRUE(sheet.englishImage) << name << " has the same words in both languages";
            for (int frame = 0; frame < sheet.frameCount; ++frame) {
                const Area source = sheet.Source(frame);
                int differing = 0;
                source.ForEach(
                    [&](int x, int y) { differing += !(sheet.image.At(x, y) == sheet.englishImage->At(x, y)); });
                EXPECT_GT(differing, 0) << name << " frame " << frame;
            }
        }
    }
}

// The fight's Japanese banners were set in the typeface's strokes of a pixel or two, beside English capitals enlarged
// to four or six, and read faint at a glance. Inside its outline, a banner's Japanese letters are at least three
// quarters as thick as its English ones, a letter's thickness being the mean, over the pixels inside, of the shorter
// of the two runs through each.
TEST(GameArt, TheFightsJapaneseBannersAreLetteredAsBoldlyAsTheEnglish) {
    const Library library = Library::Load(Path(BRIXOLADE_CONTENT_FOLDER) / "art");
    Sheets sheets(library, BRIXOLADE_LETTERING_FONT, "tournament");
    const auto thickness = [](const Picture& image, const Area& source) {
        const auto inked = [&](int x, int y) { return source.Contains(x, y) && image.Has(x, y); };
        // The outline is three rings round the letters; its outer ring, the first pixel met, is of the ink that also
        // rings their inside. The inside lies two pixels in from any edge.
        std::optional<Colour> ink;
        source.ForEach([&](int x, int y) {
            if (!ink && inked(x, y)) ink = image.At(x, y);
        });
        if (!ink) return 0.0;
        const auto inside = [&](int x, int y) {
            if (!inked(x, y) || image.At(x, y) == *ink) return false;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if (!inked(x + dx, y + dy)) return false;
                }
            }
            return true;
        };
        const auto run = [&](int x, int y, int dx, int dy) {
            int length = 1;
            for (int step = 1; inside(x + step * dx, y + step * dy); ++step) ++length;
            for (int step = 1; inside(x - step * dx, y - step * dy); ++step) ++length;
            return length;
        };
        int pixels = 0, sum = 0;
        source.ForEach([&](int x, int y) {
            if (!inside(x, y)) return;
            ++pixels;
            sum += std::min(run(x, y, 1, 0), run(x, y, 0, 1));
        });
        return pixels == 0 ? 0.0 : static_cast<double>(sum) / pixels;
    };
    for (const char* name : {"banner_start", "banner_win", "banner_lose"}) {
        const Sheet& sheet = sheets.Get(name, {});
        ASSERT_TRUE(sheet.englishImage) << name;
        for (int frame = 0; frame < sheet.frameCount; ++frame) {
            const Area source = sheet.Source(frame);
            const double japanese = thickness(sheet.image, source), english = thickness(*sheet.englishImage, source);
            EXPECT_GE(japanese, 0.75 * english)
                << name << " frame " << frame << ": " << japanese << " against " << english;
        }
    }
}

}  // namespace
}  // namespace brix::content
