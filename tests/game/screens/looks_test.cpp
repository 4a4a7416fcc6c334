#include <optional>

#include <gmock/gmock.h>

#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "ids/common.h"
#include "lab/play/looks.h"
#include "support/easel_test.h"

namespace brix::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Looks : public test::EaselTest {
protected:
    // What the tour would find on the picture of this drawing.
    lab::looks::Findings Look(std::function<void(Graphics&)> draw, bool japanese = false) {
        easel->draw = std::move(draw);
        return lab::looks::Inspect(SettledFrameMarks(), 1280, 720, japanese);
    }

    // A small picture, drawn at (x, y).
    static void DrawBadge(Graphics& g, float x, float y, float width = 12, float height = 8) {
        const Ref<Image> bar = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_WND_BAR);
        g.DrawScaledImage(bar, x, y, width, height, 0, 0, bar->GetWidth(), bar->GetHeight());
    }

    // The findings about what the test drew, leaving those of the game screen below the easel.
    static std::vector<std::string> Mine(const std::vector<std::string>& findings) {
        std::vector<std::string> mine;
        for (const std::string& finding : findings) {
            if (!finding.starts_with("\"Open the Menu")) mine.push_back(finding);
        }
        return mine;
    }
};

TEST_F(Looks, ATextOverAnotherOrUnderABadgeIsAnOverlap) {
    const auto clean = Look([](Graphics& g) {
        g.DrawString("Name", 20, 20);
        g.DrawString("Owned", 20, 40);
        g.DrawStringBold("Outlined", 20, 60, Graphics::WHITE, Graphics::ANCHOR_LEFT);
        DrawBadge(g, 120, 20);
    });
    EXPECT_THAT(Mine(clean.overlaps), IsEmpty());

    const auto texts = Look([](Graphics& g) {
        g.DrawString("That was", 20, 20);
        g.DrawString("Drat!", 40, 22);
    });
    EXPECT_THAT(Mine(texts.overlaps), ElementsAre("\"That was\" under \"Drat!\""));

    // A picture drawn mirrored covers the text as much as one drawn the right way round.
    for (const int flip : {Graphics::FLIP_NONE, Graphics::FLIP_HORIZONTAL}) {
        const auto badge = Look([flip](Graphics& g) {
            g.DrawString("Castle Quest", 20, 20);
            g.SetFlipMode(flip);
            DrawBadge(g, 14, 18);
            g.SetFlipMode(Graphics::FLIP_NONE);
        });
        ASSERT_EQ(Mine(badge.overlaps).size(), 1u) << "flip " << flip;
        EXPECT_THAT(Mine(badge.overlaps)[0], HasSubstr("\"Castle Quest\" under picture"));
    }
}

TEST_F(Looks, AFigureThatPassesInFrontOfASignIsNoOverlapButABalloonOverItIs) {
    const auto figure = Look([](Graphics& g) {
        g.DrawString("Pocket Cup", 20, 20);
        const MediaDiagnostics::PassingScope inFront;
        DrawBadge(g, 30, 24);
    });
    EXPECT_THAT(Mine(figure.overlaps), IsEmpty());

    const auto balloon = Look([](Graphics& g) {
        g.DrawString("Pocket Cup", 20, 20);
        {
            const MediaDiagnostics::PassingScope inFront;
            DrawBadge(g, 30, 24);
        }
        DrawBadge(g, 60, 24);
    });
    ASSERT_EQ(Mine(balloon.overlaps).size(), 1u);
    EXPECT_THAT(Mine(balloon.overlaps)[0], HasSubstr("\"Pocket Cup\" under picture"));
}

TEST_F(Looks, AWindowThatHidesATextWhollyIsNoOverlap) {
    const auto hidden = Look([](Graphics& g) {
        g.DrawString("Below", 20, 20);
        DrawBadge(g, 0, 0, 200, 100);
        g.DrawString("Above", 22, 22);
    });
    EXPECT_THAT(Mine(hidden.overlaps), IsEmpty());
}

// A window laid over a screen may cover part of a text of that screen; a button or a box of the screen itself may not.
TEST_F(Looks, AFrameOverATextOfItsOwnFormIsAnOverlapAndOneOfAFormAboveIsNot) {
    const auto draw = [](bool formAbove) {
        return [formAbove](Graphics& g) {
            g.DrawString("The yearly awards are coming up", 20, 40);
            if (formAbove) MediaDiagnostics::BeginForm();
            DrawBox2(g, 60, 30, 120, 70);
            g.DrawString("Details", 66, 44);
        };
    };
    EXPECT_THAT(Mine(Look(draw(false)).overlaps),
                ElementsAre("\"The yearly awards are coming up\" under \"Details\"",
                            "\"The yearly awards are coming up\" under picture fill"));
    EXPECT_THAT(Mine(Look(draw(true)).overlaps), IsEmpty());
}

// The tour looks at all the frames painted since its last picture, and each frame paints its forms anew: a picture
// drawn over the end of a word in the box of the word's own form is an overlap however many frames showed them.
TEST_F(Looks, APictureOverAWordInItsOwnBoxIsAnOverlapOverSeveralFrames) {
    easel->draw = [](Graphics& g) {
        DrawBox2(g, 10, 10, 160, 40);
        g.DrawString("Medals", 20, 20);
        DrawBadge(g, 12 + g.StringWidth("Medals"), 20, 12, 12);
    };
    for (const int frames : {1, 2, 3}) {
        lab::looks::Begin();
        driver.Step(1);
        MediaDiagnostics::TakeMarks();
        driver.Step(frames);
        EXPECT_THAT(Mine(lab::looks::Inspect(MediaDiagnostics::TakeMarks(), 1280, 720, false).overlaps),
                    ElementsAre(HasSubstr("\"Medals\" under picture")))
            << frames << " frames";
    }
}

// The scene of a form laid over another, as the town's map over the floor, covers the scene below as a window does; a
// picture of the text's own scene does not.
TEST_F(Looks, ASceneTextPartlyUnderTheSceneOfAFormAboveIsNoOverlap) {
    const auto draw = [](bool formAbove) {
        return [formAbove](Graphics& g) {
            const MediaDiagnostics::SceneryScope scene;
            g.DrawString("Today I win", 20, 40);
            if (formAbove) MediaDiagnostics::BeginForm();
            DrawBadge(g, 60, 30, 120, 40);
        };
    };
    ASSERT_EQ(Mine(Look(draw(false)).overlaps).size(), 1u);
    EXPECT_THAT(Mine(Look(draw(false)).overlaps)[0], HasSubstr("\"Today I win\" under picture"));
    EXPECT_THAT(Mine(Look(draw(true)).overlaps), IsEmpty());

    // Only the scene is let through so: a window's text partly under a picture of a form above is still covered.
    const auto windowText = Look([](Graphics& g) {
        g.DrawString("Today I win", 20, 40);
        MediaDiagnostics::BeginForm();
        DrawBadge(g, 60, 30, 120, 40);
    });
    ASSERT_EQ(Mine(windowText.overlaps).size(), 1u);
    EXPECT_THAT(Mine(windowText.overlaps)[0], HasSubstr("\"Today I win\" under picture"));
}

// A balloon over the scene is to be read: a part of the screen drawn over it by its own form, or a text of the scene
// drawn over it, covers it; a window of a form above, the scene's own figures and one passing in front do not.
TEST_F(Looks, ABalloonOverTheSceneUnderAPartOfTheScreenOrATextIsAnOverlap) {
    const auto draw = [](const std::function<void(Graphics&)>& over) {
        return [over](Graphics& g) {
            {
                const MediaDiagnostics::SceneryScope scene;
                const MediaDiagnostics::AloftScope aloft;
                DrawBadge(g, 40, 40, 30, 10);
            }
            over(g);
        };
    };
    const auto screensPart = [](Graphics& g) { DrawBadge(g, 60, 30, 20, 40); };
    ASSERT_EQ(Mine(Look(draw(screensPart)).overlaps).size(), 1u);
    EXPECT_THAT(Mine(Look(draw(screensPart)).overlaps)[0], HasSubstr("balloon "));
    const auto sceneText = [](Graphics& g) {
        const MediaDiagnostics::SceneryScope scene;
        g.DrawString("Mika", 42, 38);
    };
    ASSERT_EQ(Mine(Look(draw(sceneText)).overlaps).size(), 1u);
    EXPECT_THAT(Mine(Look(draw(sceneText)).overlaps)[0], HasSubstr("under \"Mika\""));

    const std::function<void(Graphics&)> clear[] = {
        [](Graphics& g) {
            MediaDiagnostics::BeginForm();
            DrawBadge(g, 60, 30, 20, 40);
        },
        [](Graphics& g) {
            const MediaDiagnostics::SceneryScope scene;
            DrawBadge(g, 60, 30, 20, 40);
        },
        [](Graphics& g) {
            const MediaDiagnostics::PassingScope inFront;
            DrawBadge(g, 60, 30, 20, 40);
        },
        [](Graphics& g) { DrawBadge(g, 80, 30, 20, 40); },
    };
    for (std::size_t i = 0; i < std::size(clear); ++i)
        EXPECT_THAT(Mine(Look(draw(clear[i])).overlaps), IsEmpty()) << "case " << i;
}

TEST_F(Looks, ATextOrFrameCutByTheEdgeIsOffscreen) {
    const auto inside = Look([](Graphics& g) {
        DrawBox2(g, 10, 10, 100, 60);
        g.DrawString("Inside", 20, 20);
    });
    EXPECT_THAT(Mine(inside.offscreen), IsEmpty());

    const auto cut = Look([](Graphics& g) {
        DrawBox2(g, -10, 10, 100, 60);
        g.DrawString("1,240,120G", 410, 200);
    });
    const std::vector<std::string> mine = Mine(cut.offscreen);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0], "\"1,240,120G\"");
    EXPECT_THAT(mine[1], HasSubstr("frame at -30,30"));
}

// A bar along an edge may have its outline in the view's last pixel, which the screen shows in part; a window too tall
// for the screen that does so at the top and the bottom at once shows no rim at either, and is offscreen.
TEST_F(Looks, AFrameInTheLastPixelOfOneEdgeIsOnscreenAndOneAcrossTwoEdgesIsNot) {
    EXPECT_THAT(Mine(Look([](Graphics& g) { DrawBox2(g, 10, 220, 100, 241); }).offscreen), IsEmpty());
    EXPECT_THAT(Mine(Look([](Graphics& g) { DrawBox2(g, 10, -1, 100, 241); }).offscreen),
                ElementsAre(HasSubstr("frame at 30,-3")));
}

// A notice's bar and its words rise from under the screen's lower edge: cut there on purpose, but not at their sides.
TEST_F(Looks, WhatSlidesThroughTheScreensLowerEdgeIsOffscreenOnlyPastASide) {
    const auto bar = [](bool sliding, int left) {
        return [=](Graphics& g) {
            const MediaDiagnostics::SlidingScope rising(sliding);
            DrawBox2(g, left, 228, 200, 246);
            g.DrawString("Hina is now Lv2!", left + 4, 234);
        };
    };
    EXPECT_THAT(Mine(Look(bar(true, 40)).offscreen), IsEmpty());
    EXPECT_THAT(Mine(Look(bar(false, 40)).offscreen),
                ElementsAre("\"Hina is now Lv2!\"", HasSubstr("frame at 120,684")));
    EXPECT_THAT(Mine(Look(bar(true, -10)).offscreen),
                ElementsAre("\"Hina is now Lv2!\"", HasSubstr("frame at -30,684")));
}

// The pictures of digits are cells with a clear row under the digits' shadow: a digit whose cell ends on the last row
// of its bar stays inside it, one whose shadow does touches the bar's edge.
// A number that the layout sets there says so, and is not counted.
TEST_F(Looks, ANumberWhoseInkReachesTheEdgeOfItsBarIsOutOfPlaceAndOneWhoseCellDoesIsNot) {
    const auto numberAt = [&](int y, bool fixed = false) {
        return Mine(Look([y, fixed](Graphics& g) {
                        const Ref<Image> bar = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_BTMBAR01);
                        g.DrawImage(bar, 20, 100);
                        std::optional<MediaDiagnostics::FixedPlaceScope> place;
                        if (fixed) place.emplace();
                        DrawNumImage(g, RESCOM_SEB_NUMBER05, 3, 200, y);
                    }).overlaps);
    };
    EXPECT_THAT(numberAt(104), IsEmpty());
    EXPECT_THAT(numberAt(111), IsEmpty());
    const std::vector<std::string> touching = numberAt(112);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_THAT(touching[0], HasSubstr("number [number05"));
    EXPECT_THAT(touching[0], HasSubstr("across the edge of picture [btmbar01"));
    EXPECT_THAT(numberAt(112, true), IsEmpty());
}

// A unit drawn where the count ends keeps its first column clear, for the digits' outline fills their cells; one drawn
// a pixel further in meets the digits, and one further still covers them, unless the layout sets it there.
TEST_F(Looks, ANumberWhoseInkMeetsAPictureBesideItTouchesIt) {
    const auto unitAt = [&](int x, bool fixed = false) {
        return Mine(Look([x, fixed](Graphics& g) {
                        DrawNumImage(g, RESCOM_SEB_NUMBER05, 0, 105, 175, 0, Graphics::ANCHOR_RIGHT);
                        std::optional<MediaDiagnostics::FixedPlaceScope> place;
                        if (fixed) place.emplace();
                        DrawCommonSeb(g, x, 175, RESCOM_SEB_MEDAL_STR, RESCOM_IMG_MEDAL_STR, 0);
                    }).overlaps);
    };
    EXPECT_THAT(unitAt(105), IsEmpty());
    EXPECT_THAT(unitAt(110), IsEmpty());
    EXPECT_THAT(unitAt(104), ElementsAre(HasSubstr("touches picture [medal_str")));
    EXPECT_THAT(unitAt(102), ElementsAre(HasSubstr("touches picture [medal_str")));
    EXPECT_THAT(unitAt(104, true), IsEmpty());
}

// A picture that meets the number's digits lies under them, not beside them, once the plate that the number stands on
// is drawn over it; drawn after the plate, it touches them again.
TEST_F(Looks, APictureUnderTheNumbersPlateIsNotBesideIt) {
    const auto unitAt = [&](bool beforePlate) {
        return Mine(Look([beforePlate](Graphics& g) {
                        const auto unit = [&] {
                            DrawCommonSeb(g, 104, 104, RESCOM_SEB_MEDAL_STR, RESCOM_IMG_MEDAL_STR, 0);
                        };
                        if (beforePlate) unit();
                        g.DrawImage(AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_BTMBAR01), 20, 100);
                        if (!beforePlate) unit();
                        DrawNumImage(g, RESCOM_SEB_NUMBER05, 0, 105, 104, 0, Graphics::ANCHOR_RIGHT);
                    }).overlaps);
    };
    EXPECT_THAT(unitAt(true), IsEmpty());
    EXPECT_THAT(unitAt(false), ElementsAre(HasSubstr("touches picture [medal_str")));
}

// A word whose last letter meets the icon or badge drawn after it touches it, and a little room keeps them apart; a
// picture drawn before the word may be what it is written on, a mark such as ":" has room in its box, a narrow figure
// such as "1" leaves room in its own, and a badge that the layout sets there says so.
TEST_F(Looks, AWordWhoseInkMeetsAPictureDrawnAfterItTouchesIt) {
    struct Case {
        const char* word;
        int gap;
        bool before, fixed;
        bool touches;
    };
    for (const Case& c : {Case{"Tough", 0, false, false, true}, Case{"Tough", 3, false, false, false},
                          Case{"Tough", 0, true, false, false}, Case{"Time:", 0, false, false, false},
                          Case{"Tough", 0, false, true, false}, Case{"Lv 1", 0, false, false, false}}) {
        const auto found = Mine(Look([c](Graphics& g) {
                                    const int end = 20 + g.StringWidth(c.word);
                                    if (c.before) DrawBadge(g, end + c.gap, 20, 12, 12);
                                    g.DrawString(c.word, 20, 20);
                                    std::optional<MediaDiagnostics::FixedPlaceScope> place;
                                    if (c.fixed) place.emplace();
                                    if (!c.before) DrawBadge(g, end + c.gap, 20, 12, 12);
                                }).overlaps);
        SCOPED_TRACE(testing::Message() << c.word << " gap " << c.gap << (c.before ? " before" : "")
                                        << (c.fixed ? " fixed" : ""));
        if (c.touches) {
            EXPECT_THAT(found, ElementsAre(HasSubstr("touches picture")));
        } else {
            EXPECT_THAT(found, IsEmpty());
        }
    }
}

// A view made smaller than the screen's shorter side, as near a square, has a smaller pixel: a word a pixel of that
// view clear of an icon is clear, and one under that pixel is not.
TEST(LooksOfASmallerView, AWordAPixelOfTheViewClearOfAnIconIsClear) {
    using MediaDiagnostics::Mark;
    const auto mark = [](Mark::Kind kind, const RectangleF& box, const char* what) {
        return Mark{.kind = kind,
                    .box = box,
                    .shown = box,
                    .what = what,
                    .scenery = false,
                    .passing = false,
                    .clip = {0, 0, 720, 720}};
    };
    const auto found = [&](float gap, float viewScale) {
        const RectangleF word{100, 100, 160, 125};
        const std::vector<Mark> marks = {
            mark(Mark::Kind::Text, word, "Tough"),
            mark(Mark::Kind::Art, {word.right + gap, 98, word.right + gap + 29, 127}, "[icon_rank.png] Image")};
        return lab::looks::Inspect(marks, 720, 720, false, viewScale).overlaps;
    };
    // The word's ink ends a pixel inside its box. With no scale given, the view fills the screen's 720 pixels.
    EXPECT_THAT(found(1.5f, 0), ElementsAre(HasSubstr("touches picture")));
    EXPECT_THAT(found(1.5f, 2.39f), IsEmpty());
    EXPECT_THAT(found(0.5f, 2.39f), ElementsAre(HasSubstr("touches picture")));
}

TEST_F(Looks, OnlyTheJapaneseGameCountsLatinWordsThatNobodyWroteThatWay) {
    const auto draw = [](Graphics& g) {
        g.DrawString("KAITO", 20, 20);
        g.DrawString("Select Language", 20, 40);
        g.DrawString("Lv3 Español", 20, 60);
    };
    EXPECT_THAT(Mine(Look(draw).foreign), IsEmpty());
    EXPECT_THAT(Mine(Look(draw, true).foreign), ElementsAre("KAITO in \"KAITO\""));
}

// A box whose clip is narrower than the screen: a label too wide for it or a line half below it is cut, a line that the
// clip hides wholly is not; a list's row that slides under the clip's bottom is cut on purpose, but not at its sides.
TEST_F(Looks, ATextThatAnInnerClipCutsIsClippedUnlessItSlidesThroughTheTopOrBottom) {
    const auto draw = [](bool sliding) {
        return [sliding](Graphics& g) {
            const ClipScope clip(g, 20, 20, 100, 40);
            const MediaDiagnostics::SlidingScope rows(sliding);
            g.DrawString("Fits", 24, 24);
            g.DrawString("Rhythm Parade Deluxe Edition", 24, 38);
            g.DrawString("Half below", 24, 54);
            g.DrawString("Wholly below", 24, 70);
        };
    };
    EXPECT_THAT(Mine(Look(draw(false)).clipped),
                ElementsAre("\"Rhythm Parade Deluxe Edition\" cut by the clip at 60,60 300x120",
                            "\"Half below\" cut by the clip at 60,60 300x120"));
    EXPECT_THAT(Mine(Look(draw(true)).clipped),
                ElementsAre("\"Rhythm Parade Deluxe Edition\" cut by the clip at 60,60 300x120"));
}

// The ink of a line reaches below its box where a letter hangs there: a clip at the foot of the box cuts those letters,
// and a line without them not, nor a clip that leaves the head of the box its room.
TEST_F(Looks, AClipAtTheFootOfALinesBoxCutsOnlyTheLettersThatHangBelowIt) {
    const auto look = [this](const char* text, int clipTop, int clipBottom) {
        return Mine(Look([=](Graphics& g) {
                        const ClipScope clip(g, 20, clipTop, 100, clipBottom - clipTop);
                        const FontScope font(g, 12);
                        g.DrawString(text, 24, 24);
                    }).clipped);
    };
    EXPECT_THAT(look("Ticket", 24, 36), IsEmpty());
    EXPECT_THAT(look("Happy", 24, 36), ElementsAre("\"Happy\" cut by the clip at 60,72 300x36"));
    EXPECT_THAT(look("Ticket", 20, 36), IsEmpty());
}

}  // namespace
}  // namespace brix::game
