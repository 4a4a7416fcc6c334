// Balloons and the other drawings that use the framework's compiled package.
#include <cmath>

#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/drawing_test.h"
#include "framework/media/balloon.h"
#include "framework/media/balloon_clip.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/veltolib.h"

namespace brix::test {
namespace {

class LibraryPackage : public DrawingTest {
protected:
    LibraryPackage() { Veltolib::Load(); }

    // The box around everything drawn.
    Rectangle Ink() {
        const engine::Bitmap screen = Screenshot();
        Rectangle ink(SCREEN_SIZE, SCREEN_SIZE, 0, 0);
        for (int y = 0; y < SCREEN_SIZE; ++y) {
            for (int x = 0; x < SCREEN_SIZE; ++x) {
                if (screen.At(x, y) == engine::BLACK) continue;
                ink.Set(std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1);
            }
        }
        return ink;
    }

    Rectangle InkOf(Balloon& balloon, float x, float y) {
        NewPaint();
        balloon.Draw(g, x, y);
        return Ink();
    }
};

TEST_F(LibraryPackage, EveryFrameOfEveryAnimationFindsItsPictures) {
    for (int index = 0; index <= Veltolib::REVIEW; ++index) {
        if (index == Veltolib::PRIVACY_POLICY + 1) continue;  // Unused.
        for (int frame = 0; frame < Veltolib::GetSeb(index)->Length(); ++frame) {
            Veltolib::resource->DrawSeb(g, 100, 100, index, frame);
        }
    }
    EXPECT_EQ(MediaDiagnostics::Count(MediaDiagnostics::Fault::MissingResource), 0);
    EXPECT_EQ(IgnoredExceptionCount(), 0);
}

TEST_F(LibraryPackage, TheRippleGrowsAndFadesOut) {
    Veltolib::DrawTouchEffect(g, 100, 100, 10, 10);
    EXPECT_EQ(Ink().right, 0);
    Veltolib::DrawTouchEffect(g, 100, 100, 0, 10);
    const int first = Ink().Width();
    Veltolib::DrawTouchEffect(g, 100, 100, 5, 10);
    EXPECT_NEAR(Ink().Width(), first * 1.25, 3);
    EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
}

TEST_F(LibraryPackage, ABalloonStandsOnItsAnchorWithOrWithoutTheTemplate) {
    Balloon balloon("High score!", Balloon::COLOR_BLUE);
    const Rectangle parts = InkOf(balloon, 100, 100);
    EXPECT_NEAR((parts.left + parts.right) / 2, 100, 1);
    EXPECT_NEAR(parts.bottom, 100, 1);

    Balloon::MakeTemplate();
    ASSERT_TRUE(Balloon::HasTemplate());
    EXPECT_EQ(InkOf(balloon, 100, 100), parts);

    balloon.WidthMax = 30;
    EXPECT_LT(InkOf(balloon, 100, 100).Width(), parts.Width());
    Balloon::SetBorder(95, NAN, NAN, NAN);
    const ScopeExit unbounded([] { Balloon::SetBorder(NAN, NAN, NAN, NAN); });
    EXPECT_EQ(InkOf(balloon, 100, 100).left, 95);
}

TEST_F(LibraryPackage, ABalloonUnderACoverSlidesTheShortestOpenWayOutFromUnderIt) {
    Balloon balloon("High score!", Balloon::COLOR_BLUE);
    const Rectangle parts = InkOf(balloon, 100, 100);
    const auto left = static_cast<float>(parts.left), top = static_cast<float>(parts.top);
    const auto right = static_cast<float>(parts.right);
    // The body's top row shows no ink.
    constexpr int kClearRow = 1;
    struct Case {
        const char* what;
        RectangleF cover;
        RectangleF border;
        Rectangle expected;
    };
    const RectangleF open(NAN, NAN, NAN, NAN);
    const Case cases[] = {
        {"over its right end",
         {right - 10, 0, 300, 300},
         open,
         {parts.left - 10, parts.top, parts.right - 10, parts.bottom}},
        {"over its left end", {0, 0, left + 8, 300}, open, {parts.left + 8, parts.top, parts.right + 8, parts.bottom}},
        {"over its top",
         {0, 0, 300, top + 5},
         open,
         {parts.left, parts.top + 5 + kClearRow, parts.right, parts.bottom + 5 + kClearRow}},
        {"over it all, the borders closing every way", {0, 0, 300, 300}, {0, 0, 200, 200}, parts},
        {"over its right end, the way left closed",
         {right - 10, 0, 300, top + 5},
         {left, NAN, NAN, NAN},
         {parts.left, parts.top + 5 + kClearRow, parts.right, parts.bottom + 5 + kClearRow}},
    };
    for (const Case& c : cases) {
        Balloon::SetBorder(c.border.left, c.border.right, c.border.top, c.border.bottom);
        Balloon::SetCovers({c.cover});
        const ScopeExit unbounded([] {
            Balloon::SetBorder(NAN, NAN, NAN, NAN);
            Balloon::SetCovers({});
        });
        EXPECT_EQ(InkOf(balloon, 100, 100), c.expected) << c.what;
    }
}

// A balloon that a window's frame laid over it reaches, by as little as a sliver of its tail, is not drawn; it slides
// for no frame, so that one slid out from under a cover into a frame's reach waits under the frame too. One clear of
// every frame is drawn where it stands.
TEST_F(LibraryPackage, ABalloonThatAFrameOverItReachesWaitsUnderIt) {
    Balloon balloon("High score!", Balloon::COLOR_BLUE);
    const Rectangle parts = InkOf(balloon, 100, 100);
    const auto left = static_cast<float>(parts.left), top = static_cast<float>(parts.top);
    const auto right = static_cast<float>(parts.right), bottom = static_cast<float>(parts.bottom);
    // The body's top row shows no ink.
    constexpr int kClearRow = 1;
    const ScopeExit uncovered([] {
        Balloon::SetCovers({});
        Balloon::SetFramesOver({});
    });
    const struct {
        const char* what;
        RectangleF cover;
        RectangleF frame;
        bool drawn;
    } cases[] = {
        {"over its tail's tip", {}, {0, bottom - 0.5f, 300, 300}, false},
        {"over its left end", {}, {0, 0, left + 2, 300}, false},
        {"over it all", {}, {0, 0, 300, 300}, false},
        {"beside it", {}, {right, 0, 300, 300}, true},
        {"above it", {}, {0, 0, 300, top - kClearRow}, true},
        {"where it slides out from under a cover", {0, 0, 300, top + 5}, {0, bottom + 2, 300, 300}, false},
    };
    for (const auto& c : cases) {
        Balloon::SetCovers(c.cover.Width() > 0 ? std::vector{c.cover} : std::vector<RectangleF>());
        Balloon::SetFramesOver({c.frame});
        const Rectangle ink = InkOf(balloon, 100, 100);
        if (c.drawn) {
            EXPECT_EQ(ink, parts) << c.what;
        } else {
            EXPECT_EQ(ink.right, 0) << c.what;
        }
    }
}

// What is kept clear, the labels on the floor, moves no balloon that stands on it where it is set; one slid out from
// under a cover lands clear of it where a way is open, and on it where none is rather than stay under the cover.
TEST_F(LibraryPackage, ABalloonSlidOutFromUnderACoverLandsClearOfWhatIsKeptClear) {
    Balloon balloon("High score!", Balloon::COLOR_BLUE);
    const Rectangle parts = InkOf(balloon, 100, 100);
    const auto left = static_cast<float>(parts.left), top = static_cast<float>(parts.top);
    const auto right = static_cast<float>(parts.right), bottom = static_cast<float>(parts.bottom);
    const RectangleF overItsTop(0, 0, 300, top + 5);
    // Where the way down, the shortest, would take it.
    const RectangleF belowIt(left - 20, bottom, right + 20, bottom + 10);
    const auto meets = [](const Rectangle& ink, const RectangleF& other) {
        return std::min(static_cast<float>(ink.right), other.right) >
                   std::max(static_cast<float>(ink.left), other.left) &&
               std::min(static_cast<float>(ink.bottom), other.bottom) >
                   std::max(static_cast<float>(ink.top), other.top);
    };
    const ScopeExit uncovered([] { Balloon::SetCovers({}); });

    Balloon::SetCovers({}, {RectangleF(left, top, right, bottom)});
    EXPECT_EQ(InkOf(balloon, 100, 100), parts) << "standing on it where it is set";

    Balloon::SetCovers({overItsTop});
    const Rectangle down = InkOf(balloon, 100, 100);
    ASSERT_TRUE(meets(down, belowIt));

    Balloon::SetCovers({overItsTop}, {belowIt});
    const Rectangle clear = InkOf(balloon, 100, 100);
    EXPECT_FALSE(meets(clear, overItsTop));
    EXPECT_FALSE(meets(clear, belowIt));

    Balloon::SetBorder(0, 300, 0, belowIt.bottom);
    const ScopeExit unbounded([] { Balloon::SetBorder(NAN, NAN, NAN, NAN); });
    Balloon::SetCovers({overItsTop}, {RectangleF(0, 0, right + 20, 300), RectangleF(left - 20, 0, 300, 300)});
    EXPECT_EQ(InkOf(balloon, 100, 100), down) << "no way open but onto what is kept clear";
}

// A balloon that keeps off the marks of its scene slides off one that it would stand over, the shortest way that
// leads clear of every mark, cover and label kept clear; where none does it stays over the mark. Slid out from under a
// cover, it lands on a mark only where nothing else is open. Other balloons stand where they are set.
TEST_F(LibraryPackage, ABalloonThatKeepsOffMarksSlidesOffTheOneItWouldStandOver) {
    Balloon balloon("High score!", Balloon::COLOR_BLUE);
    const Rectangle parts = InkOf(balloon, 100, 100);
    const auto left = static_cast<float>(parts.left), top = static_cast<float>(parts.top);
    const auto right = static_cast<float>(parts.right), bottom = static_cast<float>(parts.bottom);
    // The body's top row shows no ink.
    constexpr int kClearRow = 1;
    const auto moved = [&](int dx, int dy) {
        return Rectangle(parts.left + dx, parts.top + dy, parts.right + dx, parts.bottom + dy);
    };
    // Its way up, where its tail's tip comes to the mark's top, shorter than the way down past the mark's foot.
    const int up = parts.top - kClearRow - parts.bottom;
    const RectangleF underItsRightEnd(right - 10, top, right + 40, bottom + 4);
    const RectangleF leftOfIt(left - 30, 0, left, 300);
    const RectangleF open(NAN, NAN, NAN, NAN);
    struct Case {
        const char* what;
        bool keepsOff;
        std::vector<RectangleF> covers, kept, marks;
        RectangleF border;
        Rectangle expected;
    };
    const Case cases[] = {
        {"a mark under its right end", true, {}, {}, {underItsRightEnd}, open, moved(-10, 0)},
        {"the same, for a balloon that stands over marks", false, {}, {}, {underItsRightEnd}, open, parts},
        {"the way left onto a label", true, {}, {leftOfIt}, {underItsRightEnd}, open, moved(0, up)},
        {"the way left under a cover", true, {leftOfIt}, {}, {underItsRightEnd}, open, moved(0, up)},
        {"the way left onto another mark", true, {}, {}, {underItsRightEnd, leftOfIt}, open, moved(0, up)},
        {"under it all, the borders closing every way", true, {}, {}, {{0, 0, 300, 300}}, {0, 0, 200, 200}, parts},
        {"a cover over its top and marks on every way out",
         true,
         {{0, 0, 300, top + 5}},
         {},
         {{0, 0, right + 20, 300}, {left - 20, 0, 300, 300}},
         {0, 0, 300, bottom + 10},
         moved(0, 5 + kClearRow)},
    };
    for (const Case& c : cases) {
        Balloon::SetBorder(c.border.left, c.border.right, c.border.top, c.border.bottom);
        Balloon::SetCovers(c.covers, c.kept, c.marks);
        balloon.KeepsOffMarks = c.keepsOff;
        const ScopeExit unbounded([] {
            Balloon::SetBorder(NAN, NAN, NAN, NAN);
            Balloon::SetCovers({});
        });
        EXPECT_EQ(InkOf(balloon, 100, 100), c.expected) << c.what;
    }
}

// A mark may name who shows it: a balloon of that owner stands over it where it is set, as a person's balloon over his
// own plate, while anyone else's, or one of no owner, slides off it.
TEST_F(LibraryPackage, ABalloonStandsOverTheMarksOfItsOwnOwner) {
    Balloon balloon("High score!", Balloon::COLOR_BLUE);
    balloon.KeepsOffMarks = true;
    const Rectangle parts = InkOf(balloon, 100, 100);
    const auto top = static_cast<float>(parts.top), right = static_cast<float>(parts.right);
    const RectangleF underItsRightEnd(right - 10, top, right + 40, static_cast<float>(parts.bottom) + 4);
    const Rectangle slid(parts.left - 10, parts.top, parts.right - 10, parts.bottom);
    const ScopeExit uncovered([] { Balloon::SetCovers({}); });
    const struct {
        const char* what;
        int balloonsOwner;
        std::vector<int> marksOwners;
        Rectangle expected;
    } cases[] = {
        {"its owner's mark", 7, {7}, parts},
        {"another's mark", 7, {8}, slid},
        {"a mark of no one", 7, {-1}, slid},
        {"a balloon of no owner", -1, {7}, slid},
        {"a mark whose owner is not named", 7, {}, slid},
    };
    for (const auto& c : cases) {
        Balloon::SetCovers({}, {}, {underItsRightEnd}, c.marksOwners);
        balloon.MarksOwner = c.balloonsOwner;
        EXPECT_EQ(InkOf(balloon, 100, 100), c.expected) << c.what;
    }
}

TEST_F(LibraryPackage, ABalloonDrawnIntoAPictureAppearsAsItWasWhenThatIsDrawn) {
    Balloon balloon("High score!", Balloon::COLOR_BLUE);
    const Rectangle direct = InkOf(balloon, 100, 100);

    const Ref<Image> picture = Image::CreateImage(200, 200);
    balloon.Draw(*picture->GetGraphics(), 100, 100);
    balloon.SetText("!");
    NewPaint();
    g.DrawImage(picture, 0, 0);
    EXPECT_EQ(Ink(), direct);

    picture->balloonRenderTasks_.at(0).Balloon->AddMask(100, 0, 100, 200);
    NewPaint();
    g.DrawImage(picture, 0, 0);
    EXPECT_EQ(Ink().right, 100);

    // A width limit shrinks the replayed text as it does the text drawn at once.
    balloon.SetText("High score!");
    balloon.WidthMax = 30;
    const Rectangle narrow = InkOf(balloon, 100, 100);
    ASSERT_LT(narrow.Width(), direct.Width());
    const Ref<Image> limited = Image::CreateImage(200, 200);
    balloon.Draw(*limited->GetGraphics(), 100, 100);
    NewPaint();
    g.DrawImage(limited, 0, 0);
    EXPECT_EQ(Ink(), narrow);
}

TEST_F(LibraryPackage, OfTwoBalloonsOfAPictureThatWouldRunTogetherOnlyTheNearerShows) {
    Balloon back("That was fun!", Balloon::COLOR_BLUE);
    Balloon front("Drat!", Balloon::COLOR_BLUE);
    const Rectangle nearer = InkOf(front, 110, 100);
    const Rectangle apart = InkOf(back, 100, 160);

    // The scene draws from the back forwards.
    const Ref<Image> picture = Image::CreateImage(200, 200);
    back.Draw(*picture->GetGraphics(), 100, 100);
    front.Draw(*picture->GetGraphics(), 110, 100);
    NewPaint();
    g.DrawImage(picture, 0, 0);
    EXPECT_EQ(Ink(), nearer);

    // Balloons that keep clear of each other both show.
    picture->balloonRenderTasks_.at(0).Y = 160;
    NewPaint();
    g.DrawImage(picture, 0, 0);
    const Rectangle both = Ink();
    EXPECT_EQ(both.top, nearer.top);
    EXPECT_EQ(both.bottom, apart.bottom);

    // A warning behind stands, and the nearer balloon gives way to it.
    picture->balloonRenderTasks_.at(0).Y = 100;
    picture->balloonRenderTasks_.at(0).Balloon->GivesWay = false;
    NewPaint();
    g.DrawImage(picture, 0, 0);
    EXPECT_EQ(Ink(), InkOf(back, 100, 100));
}

TEST_F(LibraryPackage, ABalloonOutsideItsPictureLeavesTheOneBehindItAlone) {
    Balloon back("That was fun!", Balloon::COLOR_BLUE);
    Balloon front("Drat!", Balloon::COLOR_BLUE);
    // The one behind reaches past the picture's right edge at 200; the nearer one starts just beyond that edge and
    // would overlap it out there, where nothing of either shows.
    const Rectangle backInk = InkOf(back, 200, 100);
    const float backX = 200 + (206 - backInk.right);
    const float frontX = 200 + (201 - InkOf(front, 200, 100).left);
    ASSERT_LT(InkOf(front, frontX, 100).left, InkOf(back, backX, 100).right - 1);

    const Ref<Image> picture = Image::CreateImage(200, 200);
    back.Draw(*picture->GetGraphics(), backX, 100);
    front.Draw(*picture->GetGraphics(), frontX, 100);
    NewPaint();
    g.DrawImage(picture, 0, 0);
    const Rectangle shown = Ink();
    EXPECT_EQ(shown.right, 200);
    EXPECT_EQ(shown.left, backInk.left + static_cast<int>(backX) - 200);
}

TEST(BalloonClip, OneCutIsMadeAndAnyOtherOverlapHides) {
    const struct {
        RectangleF mask;
        std::optional<RectangleF> area;
    } cases[] = {
        {{-5, 8, 50, 30}, {{-200, -200, 240, 8}}},     // over the bottom
        {{-5, -5, 50, 3}, {{-200, 3, 240, 210}}},      // over the top
        {{45, 0, 60, 10}, {{-200, -200, 45, 210}}},    // beside
        {{45, 15, 60, 30}, {{-200, -200, 240, 210}}},  // diagonally apart
        {{30, 5, 60, 30}, std::nullopt},               // over a corner
        {{-5, -5, 50, 30}, std::nullopt},              // over everything
    };
    for (const auto& c : cases) {
        BalloonClip clip({0, 0, 40, 10});
        clip.Mask(c.mask);
        EXPECT_EQ(clip.IsHidden() ? std::nullopt : std::optional(clip.Area()), c.area);
    }
}

}  // namespace
}  // namespace brix::test
