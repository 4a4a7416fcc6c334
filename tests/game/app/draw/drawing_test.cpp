#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ranges>
#include <set>
#include <string_view>

#include "engine/bitmap.h"
#include "engine/files.h"
#include "framework/io/file_failure.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/scroll_bars.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_surface.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/data/game_data_constants.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/state/friend_bonus.h"
#include "game/state/month_end_pages.h"
#include "game/state/month_end_report.h"
#include "game/state/popularity_gauge.h"
#include "game/state/user_data.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/rewards/reward_window.h"
#include "game/windows/sub_form.h"
#include "ids/common.h"
#include "ids/plazmora.h"
#include "support/comma_columns.h"
#include "support/easel_test.h"

namespace brix::game {
namespace {

// The colours of the season page's units from `left` to `right`, `rows` of them from `top`, with the store's
// popularity set to `popular` and the page drawn by `show` on a screen of `zoom` pixels to a unit.
std::vector<std::vector<int>> SeasonPageUnits(const std::function<void()>& show, int zoom, int popular, int left,
                                              int right, int top, int rows) {
    UserData& user = UserData::GetInstance();
    user.paramI_[PARAMI_ENDMONTH_STATE] = ENDMONTHSTATE_SEASON;
    user.paramI_[PARAMI_ENDMONTH_STATECNT] = 30;
    user.storePopularCommon_ += popular - user.Get_storePopular();
    EXPECT_EQ(user.Get_storePopular(), popular);
    show();
    const int ox = GetGameSurface().GetGameWidth() / 2 - 90, oy = MonthEndReport::GetCentreY() - 66;
    const engine::Bitmap shot = lab::Driver::Screenshot();
    std::vector<std::vector<int>> units(right - left, std::vector<int>(rows));
    for (int x = left; x < right; ++x) {
        for (int y = 0; y < rows; ++y) {
            const engine::Color pixel = shot.At((ox + x) * zoom + 1, (oy + top + y) * zoom + 1);
            units[x - left][y] = Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b);
        }
    }
    return units;
}

class Drawing : public test::EaselTest {
protected:
    using Draw = std::function<void(Graphics&)>;

    // The colours of the view's units in a strip across its top.
    std::vector<int> Picture(Draw draw, int height = kHeight) {
        Show(std::move(draw));
        const engine::Bitmap shot = lab::Driver::Screenshot();
        std::vector<int> pixels;
        for (int i = 0; i < kWidth * height; ++i) {
            const engine::Color pixel = shot.At(i % kWidth * kZoom + 1, i / kWidth * kZoom + 1);
            pixels.push_back(Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b));
        }
        return pixels;
    }

    static int At(const std::vector<int>& picture, int x, int y) { return picture[y * kWidth + x]; }

    // Perceived lightness, in thousandths of a level.
    static int Lightness(int color) {
        return 299 * (color >> 16 & 0xff) + 587 * (color >> 8 & 0xff) + 114 * (color & 0xff);
    }

    // A value of four digits drawn plain and grouped, the step from digit to digit, and the set's outline, which is
    // the first ink of the second digit from the left of its cell.
    struct GroupedPictures {
        int w;
        std::vector<int> digits, grouped;
        int edge;
    };
    GroupedPictures Grouped(int set, int value, int rows) {
        GroupedPictures pictures{
            GetDigitWidth(set), Picture([&](Graphics& g) { DrawNumImage(g, set, value, 0, 0); }, rows),
            Picture([&](Graphics& g) { DrawNumImageComma(g, set, value, 0, 0, 0, 0, Graphics::ANCHOR_LEFT); }, rows),
            Graphics::BLUE};
        for (int x = pictures.w; pictures.edge == Graphics::BLUE && x < 2 * pictures.w; ++x) {
            pictures.edge = At(pictures.digits, x, 4);
        }
        return pictures;
    }

    // One letter for each of the first units of a row: red, green, white, or a dot for the background.
    std::string Row(Draw draw, int y, int length) {
        const std::vector<int> pixels = Picture(std::move(draw));
        const std::map<int, char> letters = {
            {Graphics::RED, 'r'}, {Graphics::LIME, 'g'}, {Graphics::WHITE, 'w'}, {Graphics::BLUE, '.'}};
        std::string row;
        for (int x = 0; x < length; ++x) {
            const auto letter = letters.find(pixels[y * kWidth + x]);
            row += letter == letters.end() ? '?' : letter->second;
        }
        return row;
    }

    // The colour of one unit of the view.
    int PixelAt(Draw draw, int x, int y) {
        Show(std::move(draw));
        const engine::Color pixel = lab::Driver::Screenshot().At(x * kZoom + 1, y * kZoom + 1);
        return Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b);
    }

    static Ref<Image> Stripes(const std::vector<int>& colors) {
        return Image::CreateImage(colors, static_cast<int>(colors.size()), 1, Image::Format::ARGB32,
                                  Image::Filter::Point);
    }

    // Pairs of a frame and its x.
    static Draw Glyphs(const std::vector<std::pair<int, int>>& glyphs) {
        return [=](Graphics& g) {
            for (const auto& [frame, x] : glyphs) DrawCommonFrame(g, x, 0, kSet, frame);
        };
    }

    static constexpr int kSet = RESCOM_SEB_NUMBER05;
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 12;
};

TEST_F(Drawing, NumbersStandWhereTheirAnchorsPutThem) {
    EXPECT_NE(Picture(Glyphs({{1, 60}})), Picture(Glyphs({{2, 60}})));
    EXPECT_EQ(Picture([](Graphics& g) { DrawMoney(g, 100, 0, 1234, kSet, Graphics::ANCHOR_RIGHT); }),
              Picture(Glyphs({{1, 60}, {2, 68}, {DIGIT_COMMA, 66}, {3, 76}, {4, 84}, {DIGIT_CURRENCY, 92}})));
    EXPECT_EQ(Picture([](Graphics& g) { DrawNumImage(g, kSet, " 1", 5, "", 50, 0, 2, Graphics::ANCHOR_CENTER); }),
              Picture(Glyphs({{1, 46}, {5, 56}})));
    EXPECT_EQ(Picture([](Graphics& g) { Draw_plusValue(g, 50, 0, 70, kSet, Graphics::ANCHOR_RIGHT); }),
              Picture(Glyphs({{7, 34}, {0, 42}, {DIGIT_PLUS, 24}})));
    EXPECT_EQ(Picture([](Graphics& g) {
                  Draw_count_objNum(g, 50, 0, 3, kSet, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT);
              }),
              Picture(Glyphs({{3, 50}, {DIGIT_PIECES, 58}})));
}

TEST_F(Drawing, NegativeNumbersShowAMinusSign) {
    EXPECT_EQ(Picture([](Graphics& g) { DrawNumImage(g, kSet, -25, 0, 0); }),
              Picture(Glyphs({{DIGIT_MINUS, 0}, {2, 8}, {5, 16}})));
    EXPECT_EQ(Picture([](Graphics& g) { Draw_money(g, 24, 0, -5, kSet); }),
              Picture(Glyphs({{DIGIT_MINUS, 0}, {5, 8}, {DIGIT_CURRENCY, 16}})));
}

// A value of thousands is grouped, and the comma lies at the foot of the gap between two digits: above the foot the
// value looks as its digits alone do, in every set that draws a "+n", whatever the set holds in its other frames.
TEST_F(Drawing, AGroupedValuesCommaLiesOnlyAtTheFootOfItsGap) {
    constexpr int kUpperRows = 4;
    const auto upper = [](const std::vector<int>& picture) {
        return std::vector<int>(picture.begin(), picture.begin() + kUpperRows * kWidth);
    };
    for (const int set : {RESCOM_SEB_NUMBER05, RESCOM_SEB_NUMBER08, RESCOM_SEB_NUMBER32, RESCOM_SEB_NUMBER_BADGE,
                          RESCOM_SEB_NUMBER_POPULAR}) {
        const std::vector<int> grouped =
            Picture([set](Graphics& g) { Draw_plusValue(g, 0, 0, 1000, set, Graphics::ANCHOR_LEFT, DIGIT_PLUS, 0); });
        const std::vector<int> digits = Picture([set](Graphics& g) {
            DrawCommonFrame(g, 0, 0, set, DIGIT_PLUS);
            DrawNumImage(g, set, 1000, GetDigitWidth(set), 0);
        });
        EXPECT_EQ(upper(grouped), upper(digits)) << set;
        EXPECT_NE(grouped, digits) << set << ": no comma";
    }
}

// The layout gives a comma no room, so the hanging and the small sets' comma makes its own: on the digits' lowest row
// of face, in the columns around the cell's edge where the layout sets it, a run of face with outline on either side.
TEST_F(Drawing, ACommaIsFaceRingedByOutlineOnTheDigitsLowestRow) {
    constexpr int kRows = 16;
    for (const int set : {RESCOM_SEB_NUMBER01, RESCOM_SEB_NUMBER_LARGE, RESCOM_SEB_NUMBER_SMALL_PLAIN,
                          RESCOM_SEB_NUMBER_SMALL_RED, RESCOM_SEB_NUMBER_BADGE}) {
        const auto [w, digits, grouped, edge] = Grouped(set, 1000, kRows);
        const auto isFace = [&](int color) { return color != Graphics::BLUE && color != edge; };
        int lowest = 0;
        for (int i = 0; i < kWidth * kRows; ++i) {
            if (isFace(digits[i])) lowest = i / kWidth;
        }
        bool ringed = false;
        for (int left = w - 2; left <= w + 1; ++left) {
            int right = left;
            while (right <= w + 1 && isFace(At(grouped, right, lowest))) ++right;
            ringed |= right > left && At(grouped, left - 1, lowest) == edge && At(grouped, right, lowest) == edge;
        }
        EXPECT_TRUE(ringed) << set;
    }
}

// Between two wide digits a comma in the colour of their foot reads as part of them ("128,393G" as "1283936"): the
// tall sets' comma has its head lighter than the digits' foot; the other heavy sets' head wears a colour apart from the
// windows' white and cream and lighter than the outline, so that it reads on pale windows and on dark. Every heavy
// set's tail hangs below the digits' ink, with outline on either side of it: one that stopped at the digits' ink read
// as a full stop on white ("1.500G"), a speck at their feet on the top bar's dark row, and as nothing on an orange
// highlight, where its head melted into the row's colour ("1,000" as "1 000").
TEST_F(Drawing, ALargeSetsCommaStandsOutBetweenWideDigits) {
    constexpr int kRows = 16;
    const auto light = [](int color) { return (color >> 16 & 0xff) + (color >> 8 & 0xff) + (color & 0xff); };
    // The windows' white and cream, and how far apart two colours must lie, summed over their channels, to read.
    constexpr int kWindowWhite = 0xf8f6f4, kWindowCream = 0xfce8b8, kApart = 64;
    const auto apart = [](int a, int b) {
        int sum = 0;
        for (const int shift : {16, 8, 0}) sum += std::abs((a >> shift & 0xff) - (b >> shift & 0xff));
        return sum >= kApart;
    };
    for (const int set : {RESCOM_SEB_NUMBER05, RESCOM_SEB_NUMBER08, RESCOM_SEB_NUMBER09, RESCOM_SEB_NUMBER11,
                          RESCOM_SEB_NUMBER12, RESCOM_SEB_NUMBER16, RESCOM_SEB_NUMBER_COST, RESCOM_SEB_NUMBER_DEVEL,
                          RESCOM_SEB_NUMBER_REPORT, RESCOM_SEB_NUMBER01, RESCOM_SEB_NUMBER_LARGE}) {
        const auto [w, digits, grouped, edge] = Grouped(set, 8000, kRows);
        const auto isFace = [&](int color) { return color != Graphics::BLUE && color != edge; };
        int lowestFace = 0, lowestInk = 0;
        for (int i = 0; i < kWidth * kRows; ++i) {
            if (digits[i] != Graphics::BLUE) lowestInk = i / kWidth;
            if (isFace(digits[i])) lowestFace = i / kWidth;
        }
        const bool tall = set == RESCOM_SEB_NUMBER01 || set == RESCOM_SEB_NUMBER_LARGE;
        bool readsOnPaleAndDark = true;
        int foot = 0, head = 0;
        for (int x = 0; x < 2 * w; ++x) {
            if (isFace(At(digits, x, lowestFace))) foot = std::max(foot, light(At(digits, x, lowestFace)));
        }
        bool tail = false, ringed = true;
        for (int x = w - 3; x <= w + 2; ++x) {
            for (int y = lowestFace; y <= lowestInk; ++y) {
                if (At(digits, x, y) != At(grouped, x, y) && isFace(At(grouped, x, y))) {
                    const int color = At(grouped, x, y);
                    head = std::max(head, light(color));
                    readsOnPaleAndDark &= apart(color, kWindowWhite) && apart(color, kWindowCream) &&
                                          light(color) >= light(edge) + kApart;
                }
            }
            for (int y = lowestInk + 1; y < kRows; ++y) {
                if (!isFace(At(grouped, x, y))) continue;
                tail = true;
                ringed &= At(grouped, x - 1, y) == edge && At(grouped, x + 1, y) == edge;
            }
        }
        if (tall) {
            EXPECT_GT(head, foot) << set;
        } else {
            EXPECT_TRUE(readsOnPaleAndDark) << set << ": a head lost on the windows' white or cream, or on dark";
        }
        EXPECT_TRUE(tail) << set << ": no tail below the digits";
        EXPECT_TRUE(ringed) << set << ": a bare tail below the digits";
    }
}

// A comma laid out for digits edge to edge stood at the digit after it where a column of its own or a padding set
// the digits apart: its outline met that digit's ("1,0") and the gap after it was narrower than before. On the rows
// of its head, as many columns of outline part it from the digit before as from the digit after.
TEST_F(Drawing, ACommaStandsInTheMiddleOfItsGapHoweverWideTheGap) {
    constexpr int kRows = 16;
    for (const int set : {RESCOM_SEB_NUMBER05, RESCOM_SEB_NUMBER08, RESCOM_SEB_NUMBER12, RESCOM_SEB_NUMBER01}) {
        for (const auto& [padding, commaPadding] : {std::pair{0, 0}, {0, 2}, {2, 0}, {2, 2}}) {
            const int w = GetDigitWidth(set), step = w + padding;
            const std::vector<int> grouped = Picture(
                [&](Graphics& g) {
                    DrawNumImageComma(g, set, 8888, 0, 0, padding, commaPadding, Graphics::ANCHOR_LEFT);
                },
                kRows);
            const std::vector<int> digits = Picture(
                [&](Graphics& g) {
                    DrawNumImage(g, set, 8, 0, 0);
                    DrawNumImage(g, set, 888, step + commaPadding, 0, padding);
                },
                kRows);
            const int edge = At(digits, w, 4) != Graphics::BLUE ? At(digits, w, 4) : At(digits, w - 1, 4);
            const auto isFace = [&](int color) { return color != Graphics::BLUE && color != edge; };
            bool measured = false;
            for (int y = 0; y < kRows; ++y) {
                int comma = -1;
                for (int x = w - 3; x < step + commaPadding + 2 && comma < 0; ++x) {
                    if (At(grouped, x, y) != At(digits, x, y) && isFace(At(grouped, x, y))) comma = x;
                }
                if (comma < 0) continue;
                int end = comma;
                while (isFace(At(grouped, end + 1, y))) ++end;
                int before = 0, after = 0;
                while (comma - before - 1 >= 0 && !isFace(At(grouped, comma - before - 1, y))) ++before;
                while (!isFace(At(grouped, end + after + 1, y)) && end + after + 1 < kWidth) ++after;
                if (comma - before - 1 < 0 || !isFace(At(digits, comma - before - 1, y)) ||
                    !isFace(At(digits, end + after + 1, y))) {
                    continue;  // a row on which a digit has no face beside it
                }
                measured = true;
                EXPECT_EQ(before, after) << set << " padding " << padding << " comma column " << commaPadding << " row "
                                         << y;
            }
            EXPECT_TRUE(measured) << set << " " << padding << " " << commaPadding;
        }
    }
}

// The heavy sets' digits stand edge to edge. A comma wholly under their face was lost in their outline ("2,500,000"
// read "2500000"), and one on their face in the colour of their foot read as part of them ("11,000" as "1 1000"), as
// did a head in the colour of a band higher up their face (gold on gold, "25,000円" as "25000円" on the price plates).
// A head paler than their foot and darker than their top (light blue between white and sky, "2,400円" as "2400円")
// melted into their face, and left the comma a thin tick under them.
// Their comma's head stands on the digits' two lowest rows of face, in a colour apart from every colour of their face,
// darker or lighter than all of them (the top bar's money wears the digits' own colours, and reads by its shape);
// outline parts each of its pixels of face from theirs on every side, and of the digits' face it takes only the column
// beside it on those rows, as outline.
TEST_F(Drawing, AHeavySetsCommaStandsApartFromTheDigitsFace) {
    constexpr int kRows = 16, kApart = 48;
    const auto apart = [](int a, int b) {
        int sum = 0;
        for (const int shift : {16, 8, 0}) sum += std::abs((a >> shift & 0xff) - (b >> shift & 0xff));
        return sum >= kApart;
    };
    for (const int set :
         {RESCOM_SEB_NUMBER05, RESCOM_SEB_NUMBER08, RESCOM_SEB_NUMBER09, RESCOM_SEB_NUMBER11, RESCOM_SEB_NUMBER12,
          RESCOM_SEB_NUMBER16, RESCOM_SEB_NUMBER_COST, RESCOM_SEB_NUMBER_DEVEL, RESCOM_SEB_NUMBER_REPORT}) {
        for (const int value : {1000, 11000, 2400, 8000, 5200, 2300}) {
            const auto [w, digits, grouped, edge] = Grouped(set, value, kRows);
            const auto isFace = [&](int color) { return color != Graphics::BLUE && color != edge; };
            const auto isComma = [&](int x, int y) {
                return At(grouped, x, y) != At(digits, x, y) && isFace(At(grouped, x, y));
            };
            int lowestFace = 0;
            for (int i = 0; i < kWidth * kRows; ++i) {
                if (isFace(digits[i])) lowestFace = i / kWidth;
            }
            // The comma stands before the third digit from the right.
            const int gap = (GetFig(value) - 3) * w;
            const int foot = At(digits, gap + w / 2, lowestFace);
            std::set<int> face;
            for (const int color : digits) {
                if (isFace(color)) face.insert(color);
            }
            int comma = 0;
            bool onTheLine = false;
            for (int y = 0; y < kRows; ++y) {
                for (int x = 1; x + 1 < kWidth; ++x) {
                    if (isFace(At(digits, x, y)) && At(grouped, x, y) != At(digits, x, y)) {
                        const bool beside = y >= lowestFace - 1 && y <= lowestFace && (x == gap - 2 || x == gap + 1);
                        EXPECT_TRUE(beside && At(grouped, x, y) == edge)
                            << set << " " << value << " at " << x << "," << y;
                    }
                    if (!isComma(x, y)) continue;
                    ++comma;
                    if (y == lowestFace) {
                        onTheLine = true;
                        EXPECT_TRUE(apart(At(grouped, x, y), foot)) << set << " " << value << ": a head like the foot";
                        int darker = 0;
                        for (const int color : face) {
                            EXPECT_TRUE(apart(At(grouped, x, y), color))
                                << set << " " << value << ": a head like the digits' face";
                            darker += Lightness(At(grouped, x, y)) < Lightness(color);
                        }
                        EXPECT_TRUE(darker == 0 || darker == static_cast<int>(face.size()))
                            << set << " " << value << ": a head of a lightness among the face's";
                    }
                    for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                        if (ny < 0 || ny >= kRows || isComma(nx, ny)) continue;
                        EXPECT_FALSE(isFace(At(grouped, nx, ny))) << set << " " << value << " at " << x << "," << y;
                    }
                }
            }
            EXPECT_GE(comma, 5) << set << " " << value << ": a head of two by two and a tail";
            EXPECT_TRUE(onTheLine) << set << " " << value << ": a comma under the digits' face, lost in their outline";
        }
    }
}

// The heavy sets' comma is a head of two columns and a tail through the digits' outline and below it. At the
// screen's own size it read as a dot ("34,440円" as "34.440円" in the upkeep, "9,108G" as "9.108G" in the machines'
// profits) where its head hid in the outline, red on dark red or blue on navy, or where its tail wore the digits' foot
// and read as a speck of them. It reads as a comma in one colour, head and tail, well lighter than the outline.
TEST_F(Drawing, AHeavySetsCommaIsOneColourStandingOutOfTheOutline) {
    constexpr int kRows = 16, kAboveOutline = 80 * 1000;
    for (const int set :
         {RESCOM_SEB_NUMBER05, RESCOM_SEB_NUMBER08, RESCOM_SEB_NUMBER11, RESCOM_SEB_NUMBER12, RESCOM_SEB_NUMBER16,
          RESCOM_SEB_NUMBER_COST, RESCOM_SEB_NUMBER_DEVEL, RESCOM_SEB_NUMBER_REPORT}) {
        const auto [w, digits, grouped, edge] = Grouped(set, 8000, kRows);
        std::set<int> comma;
        int pixels = 0;
        for (int y = 0; y < kRows; ++y) {
            for (int x = w - 3; x <= w + 2; ++x) {
                const int color = At(grouped, x, y);
                if (color == At(digits, x, y) || color == edge || color == Graphics::BLUE) continue;
                comma.insert(color);
                ++pixels;
            }
        }
        EXPECT_GE(pixels, 6) << set;
        EXPECT_EQ(comma.size(), 1u) << set << ": a head and a tail in colours of their own";
        if (comma.size() == 1) {
            EXPECT_GE(Lightness(*comma.begin()), Lightness(edge) + kAboveOutline)
                << set << ": a comma lost in the outline";
        }
    }
}

// A foot on the small figures' 1, its ends in the colour of the comma's tail at the comma's height, read as a comma
// after the digit before it: "+41" as "+4,1". The 1's lowest rows are as narrow as its stem.
TEST_F(Drawing, TheSmallFiguresOneHasNoFootToReadAsACommaBeforeIt) {
    constexpr int kRows = 16;
    for (const int set :
         {RESCOM_SEB_NUMBER05, RESCOM_SEB_NUMBER08, RESCOM_SEB_NUMBER09, RESCOM_SEB_NUMBER11, RESCOM_SEB_NUMBER12,
          RESCOM_SEB_NUMBER16, RESCOM_SEB_NUMBER_COST, RESCOM_SEB_NUMBER_DEVEL, RESCOM_SEB_NUMBER_REPORT}) {
        const auto [w, digits, grouped, edge] = Grouped(set, 8000, kRows);
        const std::vector<int> one = Picture([&](Graphics& g) { DrawNumImage(g, set, 1, 0, 0); }, kRows);
        const auto isFace = [&](int color) { return color != Graphics::BLUE && color != edge; };
        // The face's columns in each row.
        std::vector<std::pair<int, int>> spans;
        for (int y = 0; y < kRows; ++y) {
            int left = kWidth, right = -1;
            for (int x = 0; x < 2 * w; ++x) {
                if (isFace(At(one, x, y))) left = std::min(left, x), right = std::max(right, x);
            }
            if (right >= 0) spans.emplace_back(left, right);
        }
        ASSERT_GE(spans.size(), 5u) << set;
        const auto stem = spans[spans.size() - 4];
        for (std::size_t row = spans.size() - 2; row < spans.size(); ++row) {
            EXPECT_GE(spans[row].first, stem.first) << set << ": the 1's foot juts out left of its stem";
            EXPECT_LE(spans[row].second, stem.second) << set << ": the 1's foot juts out right of its stem";
        }
    }
}

// The mark that points at news beyond a list is the new mark and an arrow: with the arrow's outline against the
// mark, the pair read as a row's new mark jammed against the list's arrow ("NEW▼"). Clear columns part them.
TEST_F(Drawing, TheArrowAfterANewMarkStandsClearOfIt) {
    constexpr int kRows = NEW_MARK_HEIGHT + 4;
    for (const bool up : {true, false}) {
        const std::vector<int> mark = Picture([](Graphics& g) { Draw_newMark(g, 2, 2, 0); }, kRows);
        const std::vector<int> beyond = Picture([up](Graphics& g) { Draw_newMarkBeyond(g, 2, 2, up, 0); }, kRows);
        const auto inkIn = [&](const std::vector<int>& picture, int x) {
            for (int y = 0; y < kRows; ++y) {
                if (At(picture, x, y) != Graphics::BLUE) return true;
            }
            return false;
        };
        int markRight = 0;
        for (int x = 0; x < kWidth; ++x) {
            if (inkIn(mark, x)) markRight = x;
        }
        int arrowLeft = markRight + 1;
        while (arrowLeft < kWidth && !inkIn(beyond, arrowLeft)) ++arrowLeft;
        ASSERT_LT(arrowLeft, kWidth) << up << ": no arrow";
        EXPECT_GE(arrowLeft - markRight - 1, 2) << up;
    }
}

// A fighter's strength stands inside its meter's frame, however full the meter: outside the frame's inner rows and
// columns, where the damage digits hung three rows of a "1360" under the meter's foot over the row below, the meter
// shows only its bare frame. Its digits fill no more than the inner rows, and a long figure stays right of the meter's
// left end, which meets the rank mark.
TEST_F(Drawing, AStrengthsFigureStandsInsideItsMetersFrame) {
    constexpr int kLeft = 20, kTop = 2, kWide = 35, kMeterRows = 10, kBelow = 4;
    constexpr int kRows = kTop + kMeterRows + kBelow;
    // Lighter than the fill's lightest yellow: the digits' face.
    constexpr int kWhite = 240000;
    const std::vector<int> frame = Picture([](Graphics& g) { Draw_tmParamMeter2(g, kLeft, kTop, 0, kWide); }, kRows);
    // Just into rank E, nearly through rank A, past the last rank's threshold, and a figure of five digits.
    for (const int strength : {122, 1360, 2000, 99999}) {
        const std::vector<int> meter =
            Picture([strength](Graphics& g) { Draw_tmParamMeter(g, kLeft, kTop, strength); }, kRows);
        int white = 0;
        std::vector<std::pair<int, int>> outside;
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x > kLeft && x < kLeft + kWide - 1 && y > kTop && y < kTop + kMeterRows - 1;
                if (inside) {
                    white += Lightness(At(meter, x, y)) > kWhite ? 1 : 0;
                } else if (At(meter, x, y) != At(frame, x, y)) {
                    outside.emplace_back(x - kLeft, y - kTop);
                }
            }
        }
        EXPECT_TRUE(outside.empty()) << strength << ": " << outside.size() << " units outside, the first at "
                                     << outside.front().first << ", " << outside.front().second;
        EXPECT_GT(white, 0) << strength << ": no figure in the meter";
    }
}

// A level of one digit or of two stands clear of its label's "v", so that "Lv11" does not read as one word, and ends
// short of where the meter of the game list's rows begins (ox + 33).
TEST_F(Drawing, ALevelsNumberStandsClearOfItsLabelAndOfTheMeterAfterIt) {
    constexpr int kLeft = 2, kTop = 4, kRows = 16, kMeter = kLeft + 33;
    const auto inkColumns = [&](const std::vector<int>& picture, const std::vector<int>& under) {
        std::set<int> columns;
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 0; y < kRows; ++y) {
                if (At(picture, x, y) != At(under, x, y)) columns.insert(x);
            }
        }
        return columns;
    };
    const std::vector<int> blank = Picture([](Graphics&) {}, kRows);
    const std::vector<int> label =
        Picture([](Graphics& g) { DrawCommonImage(g, kLeft, kTop, RESCOM_IMG_WND_LV); }, kRows);
    const int labelRight = *inkColumns(label, blank).rbegin();
    for (const int lv : {1, 7, 10, 11, 20, 28, GameDataConstants::GAMELV_MAX}) {
        const std::vector<int> drawn = Picture(
            [lv](Graphics& g) { Draw_lvAndMeter(g, kLeft, kTop, lv, 0, DRAWPLACEID_LVANDMETER::LV_ONLY); }, kRows);
        const std::set<int> digits = inkColumns(drawn, label);
        ASSERT_FALSE(digits.empty()) << lv;
        EXPECT_GE(*digits.begin() - labelRight - 1, 3) << lv;
        EXPECT_LE(*digits.rbegin(), kMeter - 3) << lv;
    }
}

TEST_F(Drawing, ABarRepeatsItsMiddleAndAlwaysEnds) {
    const Ref<Image> image = Stripes({Graphics::RED, Graphics::LIME, Graphics::WHITE, Graphics::RED});
    const auto bar = [&](int width, int middle, float scale) {
        const auto draw = [=](Graphics& g) {
            Draw_extendImg_yoko2(g, image, 0, 0, width, 1, {0, 0, 1, 1}, {1, 0, middle, 1}, {3, 0, 1, 1}, scale);
        };
        return Row(draw, 0, 10);
    };
    EXPECT_EQ(bar(2, 2, 1), "rr........");
    EXPECT_EQ(bar(5, 2, 1), "rgwgr.....");
    // What is left of the middle comes to less than a pixel.
    EXPECT_EQ(bar(9, 2, 2), "rrggwwrr..");
    EXPECT_EQ(bar(9, 1, 0.5f).substr(1), ".........");
}

TEST_F(Drawing, ShortWindowsCentreLowerThanTallOnes) {
    const int outline = Graphics::GetColorOfRGB(37, 40, 68);
    const auto window = [](int height) { return [=](Graphics& g) { DrawWindow(g, 100, height, 0, String()); }; };
    // The top line of the frame lies two above the base line: 132 - 108 and 120 - 108.
    EXPECT_EQ(PixelAt(window(216), 80, 22), outline);
    EXPECT_EQ(PixelAt(window(216), 80, 21), Graphics::BLUE);
    EXPECT_EQ(PixelAt(window(217), 80, 10), outline);
    EXPECT_EQ(PixelAt(window(217), 80, 9), Graphics::BLUE);
}

TEST_F(Drawing, AScrollThumbStopsAtTheEndOfItsBar) {
    const int thumb = Graphics::GetColorOfRGB(53, 23, 216);
    const int track = Graphics::GetColorOfRGB(78, 85, 205);
    // Rows 0-19 with 10 in view from row 15: the thumb would reach x 25.
    const auto bar = [](Graphics& g) { DrawHorizontallScroll(g, 0, 30, 20, 3, 15, 19, 10); };
    const std::vector<std::pair<int, int>> expected = {{14, track}, {15, thumb}, {19, thumb}, {20, Graphics::BLUE}};
    for (const auto& [x, color] : expected) EXPECT_EQ(PixelAt(bar, x, 31), color) << x;
}

TEST_F(Drawing, ACaptionAnswersItsHighlightWhetherLitOrNot) {
    const int highlight = Graphics::GetColorOfRGB(205, 235, 111);
    Rect lit, unlit;
    const auto caption = [&](bool active, Rect& rect) {
        return [&, active](Graphics& g) { rect = DrawCommand(g, "Go", 20, 20, Graphics::ANCHOR_DEFAULT, active, 3); };
    };
    EXPECT_EQ(PixelAt(caption(true, lit), 17, 19), highlight);
    EXPECT_EQ(PixelAt(caption(false, unlit), 17, 19), Graphics::BLUE);
    EXPECT_EQ(lit, unlit);
    EXPECT_EQ(Point(lit.X, lit.Y), Point(17, 19));
}

TEST_F(Drawing, ACroppedSpriteAnswersItsRightEdge) {
    const Ref<ResourceManager>& common = AppData::GetInstance().resCom_;
    const Ref<Seb> digits = common->GetSeb(kSet);
    const Sprite one = digits->GetSprite(1, 0);
    std::vector<int> rights;
    Show([&](Graphics& g) {
        rights.clear();
        for (const int permille : {0, 500, 1000, 1500}) {
            rights.push_back(DrawSeb(g, 10, 0, digits, common->img, 1, permille, 1000));
        }
    });
    const int whole = 10 + one.X() + one.W();
    EXPECT_EQ(rights, (std::vector<int>{10, 10 + one.X() + one.W() / 2, whole, whole}));
}

TEST_F(Drawing, AnOutlineSurroundsASpriteAndLeavesItsInsideClear) {
    const Ref<Image> image = Stripes({Graphics::WHITE, Graphics::WHITE});
    const auto outline = [=](Graphics& g) { DrawOutline(g, 2, 2, image, 0, 0, 2, 1, 1, Graphics::RED); };
    EXPECT_EQ(Row(outline, 1, 6), ".rrrr.");
    EXPECT_EQ(Row(outline, 2, 6), ".r..r.");

    // The shared buffers keep nothing of the call before.
    const Ref<ResourceManager>& common = AppData::GetInstance().resCom_;
    const auto digit = [&](int frame) {
        return Picture(
            [&](Graphics& g) { DrawOutline(g, 5, 1, common->GetSeb(kSet), common->img, frame, 1, Graphics::RED); });
    };
    const std::vector<int> first = digit(1);
    EXPECT_NE(digit(0), first);
    EXPECT_EQ(digit(1), first);
}

TEST_F(Drawing, AGainWaitsRisesAndEnds) {
    RemoveeEffect();
    AddEffectVStop(EFID_GETMONEY, 0, 0, 10, 100);
    AddEffectAnime(EFID_SMOKE00, 0, 0, 28, 0);
    AddEffectAnime(EFFID_OPEN, 0, 0, 0, 0);
    for (int frame = 0; frame < 10; ++frame) UpdateEffect();
    EXPECT_EQ(GetEffects()[0].y, 0);
    for (int frame = 0; frame < 24; ++frame) UpdateEffect();
    EXPECT_EQ(GetEffects()[0].y, 1015);

    UpdateEffect();
    ASSERT_EQ(GetEffects().Size(), 1);
    EXPECT_EQ(GetEffects()[0].count, 35);
}

TEST_F(Drawing, NoticesShowTwoAtATimeAndOnceForAGuest) {
    const auto age = [](int steps) {
        while (steps-- > 0) UpdatePopupMessage();
        return 100 - GetPopupMessageTopY(100);
    };
    ClearPopupMessages();
    for (const int guest : {0, 0, 1}) AddPopuupMessageLvUp(PUPID_GUEST_LVUP, "", {guest, 0});
    AddPopupMessage(PUPID_STORE_OPEN, "", 5);
    EXPECT_EQ(GetExistPopupNum(PUPID_GUEST_LVUP), 2);

    EXPECT_EQ(age(3), 10 + 9);
    EXPECT_EQ(age(84), POPMEG_H2 + POPMEG_H1);
    EXPECT_EQ(age(8), 0);
    EXPECT_EQ(GetPopupMessages().Size(), 3);
    EXPECT_EQ(age(6), 0);
    EXPECT_FALSE(ChExistPopup(PUPID_GUEST_LVUP));
    EXPECT_EQ(age(8), POPMEG_H2);
}

// The popularity gauge ends at the view's right edge, or just left of the side keys: its frame closes on its last
// column, the outline there as on its left side, and never runs on as if the edge had cut it.
TEST_F(Drawing, ThePopularityGaugesFrameClosesOnItsLastColumn) {
    constexpr int kRight = 100, kFoot = 48, kFrameLeft = kRight - kPopularityGaugeWidth + 4;
    const std::vector<int> picture =
        Picture([&](Graphics& g) { UserData::GetInstance().Draw_popularAll(g, kRight, kFoot); }, kFoot);
    // The rows of the frame's straight sides under the star, above the number and its rise's place, beside the label.
    for (int y = kFoot - 31; y < kFoot - 21; ++y) {
        EXPECT_NE(At(picture, kFrameLeft, y), Graphics::BLUE) << y;
        EXPECT_EQ(At(picture, kRight - 1, y), At(picture, kFrameLeft, y)) << y;
        EXPECT_EQ(At(picture, kRight, y), Graphics::BLUE) << y;
    }
}

// The friends' panel rests against the screen's left edge: its frame closes there on a column of outline, as on its
// right side, rather than running off the edge as if the screen had cut it, and it stands about the middle of the
// panel's title, guests and money line.
TEST_F(Drawing, TheFriendsPanelAtRestShowsItsWholeFrame) {
    constexpr int kFoot = 68, kMiddle = 43;
    FriendBonus& friends = UserData::GetInstance().friendBonus_;
    const AppData& app = AppData::GetInstance();
    friends.friendBonusList_.Clear();
    friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, app.guestData_[0]->id_, app.guestData_[1]->id_, 1, 1, 100);
    friends.friendBonusList_[0].cnt = 40;
    const std::vector<int> picture = Picture([&](Graphics& g) { friends.Draw_friendBonus(g); }, kFoot);
    friends.friendBonusList_.Clear();
    // The rows of the frame's straight sides, below its rounded corners.
    for (int y = 20; y < 58; ++y) {
        int right = kWidth - 1;
        while (right > 0 && At(picture, right, y) == Graphics::BLUE) --right;
        EXPECT_NE(At(picture, 0, y), Graphics::BLUE) << y;
        EXPECT_EQ(At(picture, 0, y), At(picture, right, y)) << y;
        EXPECT_EQ(At(picture, 1, y), At(picture, right - 1, y)) << y;
        EXPECT_EQ(right, 2 * kMiddle) << y;
    }
}

// Whatever the gauge shows, a popularity of one digit or of six, its bar empty or held full, a rise, or the minus value
// that its drawing keeps for a negative one (a fall itself only lowers the number at once), its figures stand between
// the frame's walls: the outline and the three columns inside it on either side stay as the bare frame draws them, so
// that against the screen's edge the gauge reads whole.
TEST_F(Drawing, ThePopularityGaugesFiguresStandBetweenItsFramesWalls) {
    constexpr int kRight = 100, kFoot = 48, kLeft = kRight - kPopularityGaugeWidth;
    UserData& user = UserData::GetInstance();
    const std::vector<int> bare = Picture(
        [&](Graphics& g) {
            g.DrawImage(AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_BTMBAR_POPULAR00), kLeft,
                        kFoot - kPopularityGaugeHeight);
        },
        kFoot);
    struct Case {
        int shown, locked, state, rise;
    };
    const Case cases[] = {{7, 0, POPULARALL_ANIME_00_NONE, 0},
                          {999999, 1, POPULARALL_ANIME_00_NONE, 0},
                          {99999, 0, POPULARALL_ANIME_03_ADD, 999},
                          {3679, 0, POPULARALL_ANIME_02_SHOW, -999}};
    for (const Case& c : cases) {
        const std::vector<int> picture = Picture(
            [&](Graphics& g) {
                user.paramI_[PARAMI_POPULARALL_DISPVALUE] = c.shown;
                user.paramI_[PARAMI_POPULARALL_METERLOCK] = c.locked;
                user.paramI_[PARAMI_POPULARALL_ANIMESTATE] = c.state;
                user.paramI_[PARAMI_POPULARALL_ANIMESTATECNT] = 80;
                user.paramI_[PARAMI_POPULARALL_ADDVALUE] = c.rise;
                user.Draw_popularAll(g, kRight, kFoot);
            },
            kFoot);
        ASSERT_NE(picture, bare) << c.shown;
        for (int y = kFoot - kPopularityGaugeHeight + 4; y < kFoot; ++y) {
            for (const int x :
                 {kLeft + 4, kLeft + 5, kLeft + 6, kLeft + 7, kRight - 4, kRight - 3, kRight - 2, kRight - 1}) {
                EXPECT_EQ(At(picture, x, y), At(bare, x, y)) << c.shown << " at " << x - kLeft << ", " << y;
            }
        }
    }
}

// A rise comes up over the label's row out of the number's, in its first steps three rows lower than it rests: the
// number's rows show the number alone all the while, with no "+3" across the top of its "44".
TEST_F(Drawing, APopularityRiseNeverLiesOverTheNumber) {
    constexpr int kRight = 100, kFoot = 48, kNumberTop = kFoot - 18;
    UserData& user = UserData::GetInstance();
    const auto gauge = [&](int state, int count) {
        return Picture(
            [&](Graphics& g) {
                user.paramI_[PARAMI_POPULARALL_DISPVALUE] = 44;
                user.paramI_[PARAMI_POPULARALL_METERLOCK] = 0;
                user.paramI_[PARAMI_POPULARALL_ANIMESTATE] = state;
                user.paramI_[PARAMI_POPULARALL_ANIMESTATECNT] = count;
                user.paramI_[PARAMI_POPULARALL_ADDVALUE] = 3;
                user.Draw_popularAll(g, kRight, kFoot);
            },
            kFoot);
    };
    const std::vector<int> still = gauge(POPULARALL_ANIME_00_NONE, 0);
    for (const auto& [state, count] : {std::pair{POPULARALL_ANIME_02_SHOW, 0},
                                       {POPULARALL_ANIME_02_SHOW, 2},
                                       {POPULARALL_ANIME_02_SHOW, 5},
                                       {POPULARALL_ANIME_03_ADD, 0}}) {
        const std::vector<int> rising = gauge(state, count);
        EXPECT_NE(rising, still) << state << ", " << count << ": no rise";
        EXPECT_TRUE(std::equal(still.begin() + kNumberTop * kWidth, still.end(), rising.begin() + kNumberTop * kWidth))
            << state << ", " << count;
    }
}

// The quantity window's title sets an item's icon at y 71, just under the window's top rim, and its restock mark 4 rows
// above the icon: nothing of the mark, on or off, stands above the rim over what lies behind the window.
TEST_F(Drawing, TheRestockMarkOnTheQuantityWindowsTitleStaysInsideTheWindow) {
    constexpr int kRows = 80, kIconX = 100, kIconY = 71;
    const auto window = [](Graphics& g) { DrawWindow(g, 200, 123, 0, nullptr); };
    const std::vector<int> blank = Picture([](Graphics&) {}, kRows);
    const std::vector<int> bare = Picture(window, kRows);
    int top = 0;
    while (top < kRows &&
           std::equal(bare.begin() + top * kWidth, bare.begin() + (top + 1) * kWidth, blank.begin() + top * kWidth)) {
        ++top;
    }
    ASSERT_LT(top, kIconY);
    for (const bool on : {true, false}) {
        const std::vector<int> marked = Picture(
            [&](Graphics& g) {
                window(g);
                DrawAutoStockTag(g, kIconX, kIconY, on);
            },
            kRows);
        EXPECT_TRUE(std::equal(bare.begin(), bare.begin() + top * kWidth, marked.begin())) << on;
        EXPECT_NE(bare, marked) << on << ": no mark";
    }
}

// The report's sums, the month's sales and upkeep and the stores' sales of the year and of the month, give each comma a
// column of its own after the figure before it: laid in the gap between two figures, it read as a thin tick under
// their outlines, and "23,260G" as "23260G".
// A name too long for its room even at the smallest size, as the longest machines' names written whole in full-width
// letters, is scaled down into the room about its anchor, never run past it; a name that fits stands as it is. On a
// screen whose zoom is not whole (504 pixels to the 240 units across) the font is shown more than half a pixel under
// its size, and a name set by its right end or its middle ran up to 7 pixels past the room. A name with pictographs
// in it is laid out wider than its natural width, each picture by its margins, and the pictures are drawn at the
// layout's scale across, not at the glyphs' whole size: such a name ran a few pixels past its room, at either end.
TEST_F(Drawing, ANameTooLongAtTheSmallestSizeIsScaledIntoItsRoom) {
    using MediaDiagnostics::Mark;
    constexpr const char* kCastle = "キャッスルクエスト";
    constexpr const char* kArcade = "ゲームセンターひだまり横丁店";
    constexpr const char* kThreeGenres =
        "<pic=pic_icon_genre0>ゲ<pic=pic_icon_genre1>ームセンターひだまり<pic=pic_icon_genre2>横丁店";
    struct Case {
        const char* name;
        int anchor, x, room;
        bool edged = false;
    };
    const Case cases[] = {
        {kCastle, Graphics::ANCHOR_LEFT, 20, 47},           {kCastle, Graphics::ANCHOR_CENTER, 60, 47},
        {kCastle, Graphics::ANCHOR_RIGHT, 100, 47},         {"ベンチ", Graphics::ANCHOR_LEFT, 20, 47},
        {kCastle, Graphics::ANCHOR_RIGHT, 100, 53},         {kArcade, Graphics::ANCHOR_RIGHT, 230, 61},
        {kArcade, Graphics::ANCHOR_RIGHT, 230, 81},         {kArcade, Graphics::ANCHOR_CENTER, 120, 81},
        {kArcade, Graphics::ANCHOR_LEFT, 20, 81},           {kThreeGenres, Graphics::ANCHOR_RIGHT, 236, 84},
        {kThreeGenres, Graphics::ANCHOR_CENTER, 120, 96},   {kThreeGenres, Graphics::ANCHOR_LEFT, 4, 96},
        {kThreeGenres, Graphics::ANCHOR_LEFT, 4, 96, true},
    };
    for (const auto& [width, height] :
         {std::pair{1280, 720}, std::pair{504, 720}, std::pair{480, 720}, std::pair{540, 960}}) {
        driver.Resize(width, height);
        // Measured afresh, as on a screen of that size from the start.
        TextLayout::ClearCache();
        driver.Step(2);
        const float zoom = static_cast<float>(lab::Driver::Screenshot().width) / GetGameSurface().GetGameWidth();
        // The name's glyphs and pictures, which stand in the first rows.
        const auto ofName = [&](const Mark& mark) {
            return (mark.kind == Mark::Kind::Text || mark.what.ToUtf8().find("icon_genre") != std::string::npos) &&
                   mark.box.top < kHeight * zoom;
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << c.name << " anchored " << c.anchor
                                            << " in " << c.room << (c.edged ? ", edged" : ""));
            int drawn = 0, natural = 0;
            MediaDiagnostics::KeepMarks(true);
            Show([&](Graphics& g) {
                drawn = c.edged ? DrawFittedStringEdged(g, c.name, c.x, 0, c.room, SC_WINDOW_BLACK, SC_WINDOW_WHITE)
                                : DrawFittedString(g, c.name, c.x, 0, c.room, SC_WINDOW_BLACK, c.anchor);
                natural = Get_strLen_pic(g, c.name, kMinFitFontSize - 1);
            });
            const std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
            MediaDiagnostics::KeepMarks(false);
            float inkLeft = INFINITY, inkRight = -INFINITY, boxLeft = INFINITY, boxRight = -INFINITY;
            for (const Mark& mark : marks | std::views::filter(ofName)) {
                const RectangleF ink = mark.ink.value_or(mark.box);
                inkLeft = std::min(inkLeft, ink.left);
                inkRight = std::max(inkRight, ink.right);
                boxLeft = std::min(boxLeft, mark.box.left);
                boxRight = std::max(boxRight, mark.box.right);
            }
            ASSERT_LT(inkLeft, inkRight);
            const float left = c.anchor == Graphics::ANCHOR_LEFT     ? c.x
                               : c.anchor == Graphics::ANCHOR_CENTER ? c.x - c.room / 2.f
                                                                     : c.x - c.room;
            EXPECT_GE(inkLeft, left * zoom);
            EXPECT_LE(inkRight, (left + c.room) * zoom);
            // A name that fits answers its reach, which can fill its room.
            EXPECT_LE(drawn, c.room);
            // Scaled, the name still spans most of its room: nothing of it is cut. The width it answers, by which what
            // follows it stands, is that of the line as laid out, rounded up, and from the margin before a picture
            // that starts it.
            if (natural >= c.room) {
                EXPECT_GT(inkRight - inkLeft, c.room * zoom * 3 / 4);
                EXPECT_NEAR(drawn, (boxRight - boxLeft) / zoom, 1.5);
            }
        }
    }
}

// The widths of a line are measured at the size the screen shows its glyphs. After the window is resized, a line
// measured before is measured again, as one never measured would be: the old screen's width made the room that a
// squeezed line answers a unit or two too wide.
TEST_F(Drawing, ALineMeasuredBeforeTheWindowWasResizedIsMeasuredAgain) {
    const String line = "キャッスルクエスト";
    float measured = 0;
    const auto measure = [&] {
        Show([&](Graphics& g) {
            const FontScope font(g, 6);
            measured = TextLayout::StringWidthF(g.GetFont(), line);
        });
        return measured;
    };
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{504, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(1280, 720);
        driver.Step(2);
        const float wide = measure();
        driver.Resize(width, height);
        driver.Step(2);
        const float again = measure();
        TextLayout::ClearCache();
        const float fresh = measure();
        EXPECT_NE(wide, fresh);
        EXPECT_FLOAT_EQ(again, fresh);
    }
}

TEST_F(Drawing, TheReportsSumsGiveEachCommaAColumnOfItsOwn) {
    using MediaDiagnostics::Mark;
    UserData& user = UserData::GetInstance();
    user.monthEnd_.endMonthIncomeRecordList_ = {{20430, 27510}};
    user.paramI_[PARAMI_ENDMONTH_SET_TOPVALUE] = 30000;
    user.monthEnd_.dayRivalSaleList_ = {{0, 0, 23260, 1234567}, {1, 0, 1234567, 23260}, {2, 0, 0, 0}};
    const float middle = static_cast<float>(GetGameSurface().GetGameWidth()) / 2;
    struct Page {
        int state, count;
    };
    for (const auto [state, count] : {Page{ENDMONTHSTATE_INCOME, 60}, Page{ENDMONTHSTATE_RIVAL3, kYearSalesInPlace},
                                      Page{ENDMONTHSTATE_RIVAL3, kMonthSalesFrom}}) {
        SCOPED_TRACE(testing::Message() << "page " << state << " at " << count);
        user.paramI_[PARAMI_ENDMONTH_STATE] = state;
        user.paramI_[PARAMI_ENDMONTH_STATECNT] = count;
        MediaDiagnostics::KeepMarks(true);
        Show([&](Graphics& g) { user.monthEnd_.Draw_endMonth(g); });
        const std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
        MediaDiagnostics::KeepMarks(false);
        const int commas = test::CountCommasInColumns(
            marks, kZoom, [&](const Mark& mark) { return std::abs(mark.box.left / kZoom - middle) < 90; });
        EXPECT_GE(commas, 2) << "the page's sums are drawn, commas and all";
    }
    user.paramI_[PARAMI_ENDMONTH_STATE] = ENDMONTHSTATE_NONE;
}

// Money won at an event, framed on its stage, gives each comma a column of its own, and stands centred as a sum of
// no comma does.
TEST_F(Drawing, AnEventsPrizeMoneyGivesEachCommaAColumnOfItsOwn) {
    using MediaDiagnostics::Mark;
    const auto inFrame = [](const Mark& mark) { return mark.box.top >= 110 * kZoom && mark.box.top < 130 * kZoom; };
    // The sum's marks, and the middle of their span.
    const auto draw = [&](int prize) {
        SubForm window(TYPE_GET_OBJ);
        window.getObjType_ = ITEMGETTYPE_MONEY;
        window.getObjValue_ = prize;
        MediaDiagnostics::KeepMarks(true);
        Show([&](Graphics& g) { RewardWindow::DrawStage(window, g); });
        std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
        MediaDiagnostics::KeepMarks(false);
        float left = 1e9F, right = -1e9F;
        for (const Mark& mark : marks) {
            if (!inFrame(mark) || mark.what.ToUtf8().find("[number") != 0) continue;
            left = std::min(left, mark.box.left);
            right = std::max(right, mark.box.right);
        }
        return std::pair{marks, (left + right) / 2};
    };
    const float middle = draw(800).second;
    for (const int prize : {15000, 1234567}) {
        SCOPED_TRACE(prize);
        const auto [marks, centre] = draw(prize);
        EXPECT_EQ(test::CountCommasInColumns(marks, kZoom, inFrame), (GetFig(prize) - 1) / 3);
        EXPECT_NEAR(centre, middle, kZoom) << "centred under the icon";
    }
}

// The month report's newest customer point rises while its page opens, from where a month of nobody sits, never under
// the axis, and settles where a month of as many customers does.
TEST_F(Drawing, TheReportsNewestCustomerPointRisesAboveTheAxisAndSettlesByItsFigure) {
    UserData& user = UserData::GetInstance();
    user.monthEnd_.endMonthCustomerNumRecordList_ = {{10, 0}, {8, 0}, {10, 0}};
    user.paramI_[PARAMI_ENDMONTH_SET_TOPVALUE_CUSTOMERNUM] = 20;
    user.paramI_[PARAMI_ENDMONTH_STATE] = ENDMONTHSTATE_CUSTOMERNUM;
    const SurfaceBase& view = GetGameSurface();
    const int ox = view.GetGameWidth() / 2 - 90, oy = view.GetGameHeight() / 2 - 66;
    const int axis = oy + 81;
    // The top and bottom rows of the point drawn at the month's x.
    const auto point = [&](int count, int month) {
        Show([&, count](Graphics& g) {
            user.paramI_[PARAMI_ENDMONTH_STATECNT] = count;
            user.monthEnd_.Draw_endMonth(g);
        });
        const engine::Bitmap shot = lab::Driver::Screenshot();
        std::pair<int, int> rows{-1, -1};
        for (int y = oy; y < oy + 100; ++y) {
            const engine::Color pixel = shot.At((ox + 46 + 18 * month) * kZoom + 1, y * kZoom + 1);
            if (pixel.r != 0 || pixel.g != 228 || pixel.b != 0) continue;
            if (rows.first < 0) rows.first = y;
            rows.second = y;
        }
        return rows;
    };
    const auto [settledTop, settledBottom] = point(30, 0);
    ASSERT_GE(settledTop, 0);
    EXPECT_EQ(point(20, 2).first, settledTop);
    int last = axis;
    for (const int count : {0, 8, 14, 19}) {
        const auto [top, bottom] = point(count, 2);
        EXPECT_LE(bottom, axis) << count;
        EXPECT_LE(top, last) << count;
        EXPECT_GT(top, settledTop) << count;
        last = top;
    }
}

// The season page sets the store's popularity after its label's plate, at the plate's height: whatever its digits, the
// figure, outline and all, leaves the plate and the column after it as they are, and ends before the word of repute.
TEST_F(Drawing, TheSeasonPagesPopularityStandsClearOfItsPlate) {
    UserData& user = UserData::GetInstance();
    constexpr int kPlateLeft = 28, kPlateWidth = 25, kPlateTop = 94, kRows = 14, kRepute = 93;
    // The units of the label's rows, from the plate's left to the word of repute.
    const auto rows = [&](int popular) {
        return SeasonPageUnits([&] { Show([&](Graphics& g) { user.monthEnd_.Draw_endMonth(g); }); }, kZoom, popular,
                               kPlateLeft, kRepute, kPlateTop, kRows);
    };
    const std::vector<std::vector<int>> bare = rows(7);
    for (const int popular : {3679, 8888, 12345, 99999}) {
        const std::vector<std::vector<int>> shown = rows(popular);
        for (int x = 0; x <= kPlateWidth; ++x) EXPECT_TRUE(shown[x] == bare[x]) << popular << " at " << kPlateLeft + x;
        EXPECT_TRUE(shown.back() == bare.back()) << popular << ": against the word of repute";
        EXPECT_FALSE(shown == bare) << popular << ": no figure";
    }
}

// Six and seven digits, which a store grown for years can reach, are too long for the room between the plate and the
// word of repute: the plate, figure and bar stand further left, and the word, its face and the repute's name, in either
// language, are left as they are.
class SeasonPage : public test::EaselTest, public testing::WithParamInterface<const char*> {
protected:
    SeasonPage() : EaselTest({.language = GetParam()}) {}
};

TEST_P(SeasonPage, ALongPopularityLeavesTheWordOfReputeClear) {
    UserData& user = UserData::GetInstance();
    constexpr int kLeft = 10, kRight = 166, kPlateLeft = 28, kPlateWidth = 25, kTop = 94, kRows = 14, kRepute = 93;
    // The label's rows, above the bar, whose fill differs by the figure.
    const auto columns = [&](int popular) {
        return SeasonPageUnits([&] { Show([&](Graphics& g) { user.monthEnd_.Draw_endMonth(g); }); }, kZoom, popular,
                               kLeft, kRight, kTop, kRows);
    };
    const std::vector<std::vector<int>> bare = columns(7);
    const auto at = [](const std::vector<std::vector<int>>& units, int x) { return units[x - kLeft]; };
    for (const int popular : {123456, 999999, 1234567}) {
        const std::vector<std::vector<int>> shown = columns(popular);
        // The column before the word stays blank, and so does everything from it to the page's edge.
        for (int x = kRepute - 1; x < kRight; ++x) EXPECT_TRUE(at(shown, x) == at(bare, x)) << popular << " at " << x;
        // The plate stands whole somewhere left of where a short figure has it, with a blank column after it.
        int plate = -1;
        for (int x = kLeft; x <= kPlateLeft && plate < 0; ++x) {
            bool same = true;
            for (int i = 0; i <= kPlateWidth && same; ++i) same = at(shown, x + i) == at(bare, kPlateLeft + i);
            if (same) plate = x;
        }
        EXPECT_GE(plate, 16) << popular << ": the plate is cut or left of the rule above it";
        EXPECT_FALSE(shown == bare) << popular << ": no figure";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonPage, testing::Values("en", "ja"),
                         [](const auto& language) { return std::string(language.param); });

// A medal game's score, set to end at a bar's or row's right edge, ends there with its counting word, which is wider
// than the figure the layout gives it: from the layout's place the word ran past the end and was cut ("枚").
class ScoreUnit : public test::EaselTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int kRight = 80;

    ScoreUnit() : EaselTest({.language = GetParam()}) {}

    // Paints `draw` and expects ink in the `reach` columns before kRight and none in the sixteen after it.
    void ExpectInkToEndAtTheRight(const std::function<void(Graphics&)>& draw, int reach, const std::string& what) {
        Show(draw);
        const engine::Bitmap shot = lab::Driver::Screenshot();
        const auto blank = [&](int x) {
            for (int y = 0; y < 24; ++y) {
                const engine::Color pixel = shot.At(x * kZoom + 1, y * kZoom + 1);
                if (Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b) != Graphics::BLUE) return false;
            }
            return true;
        };
        for (int x = kRight; x < kRight + 16; ++x) EXPECT_TRUE(blank(x)) << what << ": ink at " << x;
        bool inked = false;
        for (int x = kRight - reach; x < kRight; ++x) inked = inked || !blank(x);
        EXPECT_TRUE(inked) << what << ": it does not reach its end";
    }
};

TEST_P(ScoreUnit, AMedalScoreEndsWhereItIsSetWithItsCountingWord) {
    Ref<GameData> medal;
    for (const Ref<GameData>& row : AppData::GetInstance().gameData_) {
        if (row->playHow_ == GameData::PLAYHOW_MEDAL) medal = row;
    }
    ASSERT_TRUE(medal);
    for (const int set : {RESCOM_SEB_NUMBER05, RESCOM_SEB_NUMBER08}) {
        ExpectInkToEndAtTheRight(
            [&](Graphics& g) { medal->Draw_scoreValue(g, kRight, 4, 1234, set, Graphics::ANCHOR_RIGHT); }, 8,
            "the score in set " + std::to_string(set));
    }
}

// A count of people set to end at a point ends there with its word, which has ten columns: the people graph's count
// gave the word eight, and its foot ran two columns past the graph's right edge ("9人").
TEST_P(ScoreUnit, ACountOfPeopleEndsWhereItIsSetWithItsWord) {
    const struct {
        const char* form;
        std::function<void(Graphics&)> draw;
    } cases[] = {
        {"people", [](Graphics& g) { Draw_humanNum(g, kRight, 4, 9, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT, 0); }},
        {"people, padded",
         [](Graphics& g) { Draw_humanNum(g, kRight, 4, 1234, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 2); }},
        {"friends", [](Graphics& g) { Draw_count4(g, kRight, 4, 26, RESCOM_SEB_NUMBER05); }},
    };
    for (const auto& [form, draw] : cases) {
        // English counts friends with no word, and leaves its room blank.
        if (std::string_view(form) == "friends" && std::string_view(GetParam()) == "en") continue;
        ExpectInkToEndAtTheRight(draw, 3, form);
    }
}

// The counting words after a count, drawn as the digits are, face ringed by outline, did not read: the pieces word
// took every unit of its box ("45個" read as 45 and a blob, "PC" ran into its outline), and the people word's strokes
// met in a peak over the outline between them ("3人" read as "3A"). Each is set in one ink with the paper showing
// between its strokes, after each set that draws a count and in the count mark of the signs. English counts people
// with no word.
TEST_P(ScoreUnit, TheCountingWordsShowThePaperBetweenTheirStrokes) {
    constexpr int kRows = 16, kCountSign = 1;
    for (const auto& [set, frame] : {std::pair{RESCOM_SEB_NUMBER05, int{DIGIT_PIECES}},
                                     {RESCOM_SEB_NUMBER08, DIGIT_PIECES},
                                     {RESCOM_SEB_NUMBER12, DIGIT_PIECES},
                                     {RESCOM_SEB_MENURT01, kCountSign},
                                     {RESCOM_SEB_NUMBER05, DIGIT_PEOPLE},
                                     {RESCOM_SEB_NUMBER08, DIGIT_PEOPLE},
                                     {RESCOM_SEB_NUMBER12, DIGIT_PEOPLE}}) {
        if (frame == DIGIT_PEOPLE && std::string_view(GetParam()) == "en") continue;
        Show([&](Graphics& g) { DrawCommonFrame(g, 4, 2, set, frame); });
        const engine::Bitmap shot = lab::Driver::Screenshot();
        std::set<int> inks;
        int left = kRows, right = -1, top = kRows, bottom = -1, ink = 0;
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kRows; ++x) {
                const engine::Color pixel = shot.At(x * kZoom + 1, y * kZoom + 1);
                const int color = Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b);
                if (color == Graphics::BLUE) continue;
                ++ink;
                inks.insert(color);
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        }
        ASSERT_GT(ink, 0) << set << " frame " << frame;
        const int box = (right - left + 1) * (bottom - top + 1);
        EXPECT_GE(3 * (box - ink), box) << set << " frame " << frame << ": " << ink << " of " << box << " units inked";
        EXPECT_EQ(inks.size(), 1u) << set << " frame " << frame;
        // A count of friends gives the people word ten columns from where it is drawn, and on the bottom strip ends a
        // column clear of the corner's button: a foot one column further lay against the button.
        constexpr int kPeopleRoom = 10;
        if (frame == DIGIT_PEOPLE) {
            EXPECT_LT(right, 4 + kPeopleRoom) << set;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScoreUnit, testing::Values("en", "ja"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace brix::game

namespace brix::game {

// A face, a medal or a heart set two units after a fitted text, or two before one that ends at its anchor, as the
// standings, a rival's page, the reputation's count-up, the top bar's repute and the guests' pages set them: the text's
// last ink keeps those two units at every size of the screen, where on a zoom that is not whole the width that the
// fonts tell, cut to the unit below, set the face a unit nearer and it met the name.
class FittedTextReach : public test::GameTestInLanguage {
protected:
    void SetUp() override {
        StartNewGame();
        FormManagerBase::GetInstance()->Push(easel);
        driver.Step(10);
    }

    Ref<test::Easel> easel = MakeRef<test::Easel>();
};

TEST_P(FittedTextReach, APictureSetAGapFromAFittedTextStandsClearOfItsInkAtEverySize) {
    using MediaDiagnostics::Mark;
    std::vector<String> texts = {LT("評判"), LT("お店の評判"), LT("ﾒﾀﾞﾙ"), LT("仲良し")};
    for (const char* name : GameDataConstants::REPUTE_NAME) texts.push_back(LT(name));
    for (const Ref<RivalData>& rival : AppData::GetInstance().rivalData_) texts.push_back(rival->Get_name());
    constexpr int kRoom = 110, kGap = 2, kFace = 16, kLeft = 4, kRightEnd = 230;
    String text;
    easel->draw = [&](Graphics& g) {
        Draw_icon(g, kLeft + DrawFittedString(g, text, kLeft, 40, kRoom) + kGap, 38, ICON_NICO, 0);
        const int width = DrawFittedString(g, text, kRightEnd, 80, kRoom, SC_WINDOW_BLACK, Graphics::ANCHOR_RIGHT);
        Draw_icon(g, kRightEnd - width - kGap - kFace, 78, ICON_NICO, 0);
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{540, 960}}) {
        driver.Resize(width, height);
        driver.Step(2);
        for (const String& each : texts) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << each.ToUtf8());
            text = each;
            driver.Step(1);
            MediaDiagnostics::KeepMarks(true);
            driver.Step(1);
            const std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
            MediaDiagnostics::KeepMarks(false);
            int faces = 0;
            for (const Mark& face : marks) {
                if (face.what.ToUtf8().find("icon_nico") == std::string::npos) continue;
                const float unit = (face.box.right - face.box.left) / kFace;
                const RectangleF faceInk = face.ink.value_or(face.box);
                const auto name = std::ranges::find_if(marks, [&](const Mark& mark) {
                    return mark.kind == Mark::Kind::Text && mark.box.bottom > face.box.top &&
                           mark.box.top < face.box.bottom;
                });
                ASSERT_NE(name, marks.end());
                ++faces;
                const RectangleF ink = name->ink.value_or(name->box);
                const bool after = ink.left < faceInk.left;
                EXPECT_GE(after ? faceInk.left - ink.right : ink.left - faceInk.right, kGap * unit)
                    << (after ? "after" : "before");
            }
            EXPECT_EQ(faces, 2);
        }
    }
}

// A message whose line fills the box, a long folder path broken where the room ends, keeps its ink clear of the box's
// frame on either side, as a short line does, at every size.
TEST_P(FittedTextReach, AMessagesLongPathStaysClearOfItsBoxsFrameAtEverySize) {
    using MediaDiagnostics::Mark;
    constexpr int kClear = 2;
    const String path = FileFailure::ShownPath("/tmp/x-" + std::string(120, 'L') + "/rs");
    const String why = "<br>" + LT(FileFailure::Wording(engine::files::Obstacle::Kind::ReadOnlyDisk), path);
    const Ref<SubForm> dialog = SubForm::MakeDialog(LT("セーブに失敗しました【<0>】<1>", Concat(18, '\t', why)));
    easel->draw = [&](Graphics& g) { dialog->GetBehaviour<DialogWindow>().Draw(*dialog, g); };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{504, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        TextLayout::ClearCache();
        driver.Step(2);
        MediaDiagnostics::KeepMarks(true);
        driver.Step(1);
        const std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
        MediaDiagnostics::KeepMarks(false);
        const float unit = static_cast<float>(lab::Driver::Screenshot().width) / GetGameSurface().GetGameWidth();
        // The box is the narrowest frame drawn; its sides are the pieces of art that stand at its edges.
        const Mark* box = nullptr;
        for (const Mark& mark : marks) {
            const bool narrower = !box || mark.box.Width() < box->box.Width();
            if (mark.kind == Mark::Kind::Frame && narrower) box = &mark;
        }
        ASSERT_NE(box, nullptr);
        // The inner edges of the box's sides on a line's middle row: the first of the box's paper met from its edge.
        const engine::Bitmap shot = lab::Driver::Screenshot();
        const auto sides = [&](const Mark& line) {
            const int row = static_cast<int>((line.box.top + line.box.bottom) / 2);
            const auto isPaper = [&](int x) {
                const engine::Color pixel = shot.At(x, row);
                return Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b) == Graphics::GetColorOfRGB(251, 251, 255);
            };
            int left = static_cast<int>(box->box.left), right = static_cast<int>(box->box.right) - 1;
            while (left < right && !isPaper(left)) ++left;
            while (right > left && !isPaper(right)) --right;
            return std::pair{static_cast<float>(left), static_cast<float>(right + 1)};
        };
        int lines = 0;
        for (const Mark& mark : marks) {
            if (mark.kind != Mark::Kind::Text || mark.box.top < box->box.top || mark.box.bottom > box->box.bottom)
                continue;
            ++lines;
            const RectangleF ink = mark.ink.value_or(mark.box);
            const auto [left, right] = sides(mark);
            EXPECT_GE(ink.left - left, kClear * unit) << mark.what.ToUtf8();
            EXPECT_GE(right - ink.right, kClear * unit) << mark.what.ToUtf8();
        }
        EXPECT_GE(lines, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FittedTextReach, testing::Values("en", "ja"));

}  // namespace brix::game
