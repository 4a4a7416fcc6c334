// The shell and the narration, menu and build windows, played in the running game.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/screen.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/window_colors.h"
#include "game/app/form_manager.h"
#include "game/app/lib.h"
#include "game/app/new_game_choices.h"
#include "game/app/soft_label.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/row_queries.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tutorial_data.h"
#include "game/data/uniforms.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/screens/rank_form.h"
#include "game/screens/title_form.h"
#include "game/sim/camera.h"
#include "game/sim/human.h"
#include "game/state/build_list.h"
#include "game/state/new_marks.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"
#include "game/windows/menus/manual_window.h"
#include "game/windows/menus/new_game_window.h"
#include "game/windows/menus/settings_window.h"
#include "game/windows/menus/text_menu_windows.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/narration/news_window.h"
#include "game/windows/narration/talk_window.h"
#include "game/windows/store/machine_list_window.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "ids/rows.h"
#include "lab/play/looks.h"
#include "support/arrow_gestures.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class Windows : public test::GameTest {
protected:
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    lab::looks::Findings Inspect(const std::vector<MediaDiagnostics::Mark>& marks) {
        return lab::looks::Inspect(marks, static_cast<float>(engine::screen::Width()),
                                   static_cast<float>(engine::screen::Height()), false);
    }

    // The new marks of the window painted last: the side menu's under it carry marks of their own.
    long CountNewMarksOfTheTopWindow() {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const int top = std::ranges::max(marks, {}, &MediaDiagnostics::Mark::form).form;
        return std::ranges::count_if(marks, [&](const MediaDiagnostics::Mark& mark) {
            return mark.form == top && mark.kind == MediaDiagnostics::Mark::Kind::Art &&
                   mark.what.ToUtf8().starts_with("[wnd_new");
        });
    }
};

// Whether a mark is a picture whose name begins with `name` ("[wnd_new", say).
bool IsArt(const MediaDiagnostics::Mark& mark, const char* name) {
    return mark.kind == MediaDiagnostics::Mark::Kind::Art && mark.what.ToUtf8().starts_with(name);
}

bool Cross(const RectangleF& a, const RectangleF& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether a whole frame painted a text that holds `part`.
bool Painted(const std::vector<MediaDiagnostics::Mark>& marks, const std::string& part) {
    return std::ranges::any_of(marks, [&](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what.ToUtf8().find(part) != std::string::npos;
    });
}

TEST_F(Windows, AnEmptyMenuAndAnEmptyRecordSayWhatFillsThem) {
    StartNewGame();
    Open(MakeRef<SubForm>(TYPE_MAIN_MENU));
    Press({kDown, kDown});
    EXPECT_TRUE(Painted(SettledFrameMarks(), "in month 9"));
    // On September's first day the rivals come at 10:00.
    App().save_->ints[SAVEI_MONTH] = 8;
    for (const auto& [hour, words] : {std::pair{9, "today at 10:00"}, {10, "any moment now"}}) {
        UserData::GetInstance().timeDay_[TIMEDAY_NOW][TIMEDAY2_DISP_HOUR] = hour;
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        EXPECT_TRUE(Painted(marks, words)) << hour;
        EXPECT_FALSE(Painted(marks, "in month")) << hour;
    }
    App().eventNum_[EVENT_RIVAL_APPEAR] = 1;
    EXPECT_TRUE(Painted(SettledFrameMarks(), "has turned up"));
    DismissWindows();

    App().Push(MakeRef<RankForm>());
    driver.Step(4);
    EXPECT_TRUE(Painted(SettledFrameMarks(), "business year"));
    Press({kRight});
    EXPECT_FALSE(Painted(SettledFrameMarks(), "business year"));
}

TEST_F(Windows, ADialogWrapsItsCursorAndAnswersOnlyToSelect) {
    Boot();
    const Ref<SubForm> answered = Open(SubForm::MakeDialog("?", "a\tb\tc"));
    Press({kLeft, kSelect});
    EXPECT_FALSE(IsOpen(answered));
    EXPECT_EQ(answered->result_, 2);

    const Ref<SubForm> left = Open(SubForm::MakeDialog("?"));
    Press({kBack});
    EXPECT_FALSE(IsOpen(left));
    EXPECT_EQ(left->result_, -1);
}

TEST_F(Windows, ATutorialIsADialogThatSaysSo) {
    Boot();
    const Ref<SubForm> tutorial = Lib::CreateTutorial("build");
    EXPECT_EQ(tutorial->type_, TYPE_DIALOG);
    EXPECT_EQ(tutorial->GetBehaviour<DialogWindow>().GetText(), "※チュートリアル<br>build");
}

TEST_F(Windows, ATalkCompletesAPageBeforeItTurnsAndRunsOnIntoItsSequel) {
    Boot();
    AppData::talks_ = {"0\t-1\t0\t1\t" + String(u'a', 80), "unused\t-1\tHello <0>"};
    const Ref<SubForm> talk = Open(SubForm::MakeTalkForm(0, "you"));
    const TextLayout& page = talk->GetBehaviour<TalkWindow>().GetPage();
    ASSERT_FALSE(page.IsEnd());
    Press({kSelect});
    EXPECT_TRUE(page.IsEnd());
    Press({kSelect});
    EXPECT_EQ(page.GetText(), "Hello you");
    driver.Step(10);
    Press({kSelect});
    EXPECT_FALSE(IsOpen(talk));
}

// A tap anywhere reads a talk on; a slide over it, as a player dragging to look round the floor, is no tap: let go
// past the slide's reach it leaves the page, while a click, and a press that strays a pixel or two, turns it.
TEST_F(Windows, ATalkTurnsItsPageOnAClickAndNotAtTheEndOfASlide) {
    StartNewGame();
    const Ref<SubForm> talk = Open(SubForm::MakeTalkForm2("one\ttwo\tthree\tfour", "", 0, 0, 0));
    const TextLayout& page = talk->GetBehaviour<TalkWindow>().GetPage();
    driver.Step(40);
    ASSERT_TRUE(page.IsEnd());
    const struct {
        engine::Vec2 from, to;
        const char* shown;
    } cases[] = {
        {{640, 360}, {640, 360}, "two"},
        {{640, 360}, {643, 361}, "three"},
        {{640, 360}, {760, 400}, "three"},
        {{300, 300}, {300, 500}, "three"},
    };
    for (const auto& c : cases) {
        driver.Drag(c.from, c.to);
        driver.Step(40);
        EXPECT_EQ(page.GetText().ToUtf8(), c.shown)
            << "from " << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

// Every window that a tap anywhere reads on keeps the same rule: a drag of 240 pixels over it and let go leaves it
// open, and a click then reads it on.
TEST_F(Windows, AWindowReadOnByATapAnywhereIsNotReadOnAtTheEndOfASlide) {
    Boot();
    const struct {
        const char* name;
        std::function<Ref<SubForm>()> make;
        bool skipFirst;  // the first press only ends its opening
    } windows[] = {
        {"talk", [] { return SubForm::MakeTalkForm2("one", "", 0, 0, 0); }, false},
        {"event", [] { return SubForm::MakeEvent("0&Fish & chips", ""); }, true},
        {"news", [] { return SubForm::MakeNews(0, ""); }, false},
    };
    for (const auto& w : windows) {
        const Ref<SubForm> window = Open(w.make());
        if (w.skipFirst) Press({kSelect});
        driver.Step(40);
        ASSERT_TRUE(IsOpen(window)) << w.name;
        driver.Drag({400, 300}, {640, 300});
        driver.Step(10);
        EXPECT_TRUE(IsOpen(window)) << w.name;
        for (int click = 0; click < 3 && IsOpen(window); ++click) {
            driver.Click({400, 300});
            driver.Step(20);
        }
        EXPECT_FALSE(IsOpen(window)) << w.name;
    }
}

// The manager looks at the top form before each update; a talk waits five frames when another speaker takes over, and
// one that comes up over the floor or over another window takes no touch for its first moment.
TEST_F(Windows, ATalkWaitsWhenAnotherSpeakerTakesOverFromATalk) {
    StartNewGame();
    AppData::talks_ = {"0\t-1\t0\t1\tHi"};
    const auto talkBy = [](int speaker) {
        Ref<SubForm> talk = SubForm::MakeTalkForm(0, "");
        talk->humanCharaDataId_ = speaker;
        return talk;
    };
    const auto waitWhenOnTop = [&](const Ref<SubForm>& window) {
        FormManager::GetInstance().Push(window);
        EXPECT_TRUE(driver.StepUntil([&] { return TopWindow() == window && window->frame_ > 0; }, 100));
        return window->wait_;
    };
    const Ref<SubForm> first = talkBy(3);
    EXPECT_EQ(waitWhenOnTop(first), 0);
    EXPECT_NE(first->touchInvalidTime_, 0);
    EXPECT_EQ(waitWhenOnTop(talkBy(5)), 4);
    EXPECT_EQ(waitWhenOnTop(talkBy(5)), 0);
    EXPECT_EQ(waitWhenOnTop(MakeRef<SubForm>(TYPE_SAVE_MENU, 100, 100)), 0);
    const Ref<SubForm> afterMenu = talkBy(7);
    EXPECT_EQ(waitWhenOnTop(afterMenu), 0);
    EXPECT_NE(afterMenu->touchInvalidTime_, 0);
}

TEST_F(Windows, TheFirstPressOnAnEventOnlySkipsItsAnimation) {
    Boot();
    const Ref<SubForm> event = Open(SubForm::MakeEvent("0&Fish & chips", ""));
    Press({kSelect});
    EXPECT_TRUE(IsOpen(event));
    Press({kSelect});
    EXPECT_FALSE(IsOpen(event));
}

TEST_F(Windows, TheSaveMenuDeletesOnlyAfterAYes) {
    Boot();
    const Ref<SubForm> menu = Open(MakeRef<SubForm>(TYPE_SAVE_MENU, 100, 100));
    Press({kUp, kSelect, kSelect});
    ASSERT_EQ(TopWindow(), menu);
    Press({kSelect, kLeft, kSelect});
    driver.Step(2);
    EXPECT_FALSE(IsOpen(menu));
    EXPECT_EQ(menu->result_, SaveMenuWindow::DELETE);
}

// A text menu opened near the view's right edge keeps its outline in view, and its pointing hand moves to the left
// of it rather than off the screen.
TEST_F(Windows, ATextMenuAtTheRightEdgeStaysInViewWithItsHand) {
    Boot();
    const int viewWidth = GameView::GetInstance().GetGameWidth();
    Open(MakeRef<SubForm>(TYPE_SAVE_MENU, viewWidth - 60, 100));
    driver.Step(4);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const float width = static_cast<float>(engine::screen::Width());
    EXPECT_EQ(Inspect(marks).offscreen, std::vector<std::string>{});
    const auto menu = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Frame && mark.box.right > width * 0.75f;
    });
    ASSERT_NE(menu, marks.end());
    EXPECT_LE(menu->box.right, width + 1);
    for (auto mark = menu; mark != marks.end(); ++mark) {
        if (mark->kind == MediaDiagnostics::Mark::Kind::Art) {
            EXPECT_LE(mark->box.right, width + 1) << mark->what.ToUtf8();
        }
    }
}

TEST_F(Windows, TheManagersNameFollowsTheFaceUntilOneIsTyped) {
    Boot();
    const Ref<SubForm> setup = Open(MakeRef<SubForm>(TYPE_NEWGAME));
    const Ref<GuestData> manager = GuestData::GetHeroData(0);
    Press({kDown, kDown, kLeft});
    EXPECT_EQ(manager->name_, GuestData::DEFAULT_HERO_NAME[GuestData::GENDER_WOMAN]);
    EXPECT_EQ(GuestData::GetHeroData(1)->gender_, GuestData::GENDER_MALE);

    NewGameWindow& names = setup->GetBehaviour<NewGameWindow>();
    names.OnFinishMethod_SetCharaName("Sam");
    names.OnFinishMethod_SetCharaName(nullptr);
    Press({kRight});
    EXPECT_EQ(manager->gender_, GuestData::GENDER_MALE);
    EXPECT_EQ(manager->name_, "Sam");

    // A cancelled entry keeps the store's name; an empty one is taken as it is.
    const String store = GetNewGameChoices().newGameName_;
    NewGameWindow::OnFinishMethod_SetNewGameName(nullptr);
    EXPECT_EQ(GetNewGameChoices().newGameName_, store);
    NewGameWindow::OnFinishMethod_SetNewGameName("");
    EXPECT_EQ(GetNewGameChoices().newGameName_, "");
    names.OnFinishMethod_SetCharaName("");
    EXPECT_EQ(manager->name_, "");

    ASSERT_TRUE(driver.ClickArea(ID_SLIST, VALUE_SELECT | NewGameWindow::START));
    ASSERT_TRUE(driver.StepUntil([&] { return !IsOpen(setup); }, 70));
    EXPECT_EQ(setup->result_, NewGameWindow::STARTED);
}

// Back keeps what the form chose in the manager's row, and the form opened again starts from it: a step of the face
// goes on from the face worn, and a typed name stays through it. The uniform starts again from the store's, and the
// manager walking in the face row wears that one, not the one chosen before.
TEST_F(Windows, TheNewGameFormOpenedAgainStartsFromTheFaceAndNameChosen) {
    Boot();
    const Ref<GuestData> manager = GuestData::GetHeroData(0);
    const auto& faces = GuestData::INIT_SELECT_FACEDATA;
    const Ref<SubForm> first = Open(MakeRef<SubForm>(TYPE_NEWGAME));
    const int storeUniform = GetNewGameChoices().newGame_uniform_;
    Press({kDown, kDown, kRight, kRight, kDown, kRight, kUp});
    first->GetBehaviour<NewGameWindow>().OnFinishMethod_SetCharaName("Sam");
    Press({kBack});
    ASSERT_FALSE(IsOpen(first));
    ASSERT_EQ(manager->faceIndex_, faces[2].faceIndex);
    ASSERT_NE(manager->uniform_, storeUniform);

    Open(MakeRef<SubForm>(TYPE_NEWGAME));
    EXPECT_EQ(GetNewGameChoices().newGame_uniform_, storeUniform);
    EXPECT_EQ(manager->uniform_, storeUniform);
    Press({kDown, kDown, kLeft});
    EXPECT_EQ(manager->gender_, faces[1].gender);
    EXPECT_EQ(manager->faceIndex_, faces[1].faceIndex);
    EXPECT_EQ(manager->name_, "Sam");
}

// A game loaded in the other language gives the manager's name in that language only where the player kept the name
// offered, which the new game notes among the row's flags; a typed name stays the player's.
TEST_F(Windows, ANewGameNotesWhetherTheManagerKeptTheNameOffered) {
    Boot();
    const Ref<GuestData> manager = GuestData::GetHeroData(0);
    const int tableFlags = manager->flag_;
    for (const bool typed : {false, true}) {
        const Ref<SubForm> setup = Open(MakeRef<SubForm>(TYPE_NEWGAME));
        if (typed) setup->GetBehaviour<NewGameWindow>().OnFinishMethod_SetCharaName("Sam");
        ASSERT_TRUE(driver.ClickArea(ID_SLIST, VALUE_SELECT | NewGameWindow::START));
        ASSERT_TRUE(driver.StepUntil([&] { return !IsOpen(setup); }, 70));
        EXPECT_EQ(manager->Check(GuestData::FLAG_BUILTIN_NAME), !typed) << typed;
        EXPECT_EQ(manager->flag_ & ~GuestData::FLAG_BUILTIN_NAME, tableFlags) << typed;
    }
}

// The lab starts its games past that window, and a save that it makes is opened in either language all the same.
TEST_F(Windows, TheLabsNewGameNotesTheNameOfferedAsTheWindowDoes) {
    StartNewGame();
    EXPECT_TRUE(GuestData::GetHeroData(0)->Check(GuestData::FLAG_BUILTIN_NAME));
}

// The keys go round the four rows and Start the Game, where Enter starts as a click does; the wheel stops at the
// store's name and at Start the Game, in either shape. Enter on a row that is not the button starts nothing.
TEST_F(Windows, TheNewGamesKeysReachStartTheGameAndTheWheelStopsAtTheEnds) {
    Boot();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const Ref<SubForm> setup = Open(MakeRef<SubForm>(TYPE_NEWGAME));
        const std::vector<std::pair<int, int>> steps = {{kUp, NewGameWindow::START},
                                                        {kUp, NewGameWindow::UNIFORM},
                                                        {kDown, NewGameWindow::START},
                                                        {kDown, NewGameWindow::STORE_NAME}};
        for (const auto& [key, row] : steps) {
            Press({key});
            EXPECT_EQ(setup->select_, row) << width << ", key " << key;
        }
        const auto turn = [&](float notches, int times) {
            for (int notch = 0; notch < times; ++notch) {
                driver.Wheel(notches);
                driver.Step(3);
            }
            return setup->select_;
        };
        EXPECT_EQ(turn(1, 1), NewGameWindow::STORE_NAME) << width;
        EXPECT_EQ(turn(-1, 4), NewGameWindow::START) << width;
        EXPECT_EQ(turn(-1, 2), NewGameWindow::START) << width;
        EXPECT_EQ(turn(1, 1), NewGameWindow::UNIFORM) << width;
        Press({kSelect});
        driver.Step(70);
        ASSERT_TRUE(IsOpen(setup)) << width << ": Enter on the uniform started the game";
        EXPECT_EQ(setup->page_, NewGameWindow::SETTING_UP) << width;

        EXPECT_EQ(setup->GetRightSoftLabel(), String(softLabels_[SOFT_MODORU])) << width;
        Press({kDown, kSelect});
        EXPECT_EQ(setup->page_, NewGameWindow::WELCOME) << width;
        // The welcome shows no Back, which would do nothing there.
        EXPECT_EQ(setup->GetRightSoftLabel(), String(softLabels_[SOFT_NONE])) << width;
        ASSERT_TRUE(driver.StepUntil([&] { return !IsOpen(setup); }, 70)) << width;
        EXPECT_EQ(setup->result_, NewGameWindow::STARTED) << width;
    }
}

// Where a mouse clicks an arrow of a row of the new game's form, in pixels of the screen: the middle of the row's
// touchable arrow on that side.
std::optional<engine::Vec2> NewGameArrow(int entry, int key) {
    const SurfaceBase& view = *Canvas::GetInstance().GetSurfaceManager()->GetSurfaceList()[0];
    for (int index = 0; index < view.GetComponentLength(); ++index) {
        const Ref<TouchComponent> area = view.GetComponent(index);
        if (area->id != ID_ARROW || area->value != key) continue;
        const Array<int> values = area->option ? area->option->extendValues : Array<int>();
        if (values.IsNullOrEmpty() || values[0] != (VALUE_SELECT | entry)) continue;
        const auto middle = [&](int origin, int start, int size) {
            return static_cast<float>(origin) + static_cast<float>(2 * start + size) * view.GetScaleRatio() / 200;
        };
        return engine::Vec2{middle(view.GetX(), area->x, area->width), middle(view.GetY(), area->y, area->height)};
    }
    return std::nullopt;
}

// A mouse's click on an arrow of a row that is not chosen chooses the row and turns it, in either shape: four clicks
// on the uniform's right arrow are four steps, and a click on the face's left arrow turns the face at once.
TEST_F(Windows, TheNewGamesArrowsTurnTheirRowAtTheFirstClick) {
    Boot();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const Ref<SubForm> setup = Open(MakeRef<SubForm>(TYPE_NEWGAME));
        driver.Send(engine::MouseMoveInput{{10, 10}});
        driver.Step(2);
        const int uniforms = UNIFORM_NAME.Length() - (Store().CheckGameFlag(GAMEFLAG_SPUNIFORM) ? 0 : 1);
        const int uniform = GetNewGameChoices().newGame_uniform_;
        // Only a row's own arrows take the click: the field around them would only choose the row.
        const std::optional<engine::Vec2> left = NewGameArrow(NewGameWindow::FACE, KEYID_LEFT);
        const std::optional<engine::Vec2> right = NewGameArrow(NewGameWindow::UNIFORM, KEYID_RIGHT);
        ASSERT_TRUE(left && right) << width;
        for (int click = 1; click <= 4; ++click) {
            driver.Click(*right);
            driver.Step(3);
            EXPECT_EQ(setup->select_, NewGameWindow::UNIFORM) << width << ", click " << click;
            EXPECT_EQ(GetNewGameChoices().newGame_uniform_, (uniform + click) % uniforms)
                << width << ", click " << click;
        }
        driver.Click(*left);
        driver.Step(3);
        EXPECT_EQ(setup->select_, NewGameWindow::FACE) << width;
        EXPECT_EQ(GuestData::GetHeroData(0)->gender_, GuestData::GENDER_WOMAN) << width;
        setup->Pop();
        driver.Step(2);
    }
}

// A press held still on the chosen row's arrow steps it again and again, as a held key does, in either shape.
TEST_F(Windows, TheNewGamesArrowsStepWhileAPressRestsOnThem) {
    // The press reaches the arrow a frame after it goes down, and the window takes the step a frame after that.
    constexpr int kFirstStep = BASE_FRAMERATE / 2 + 2;
    constexpr int kKeyRepeat = 10;  // the frames that a held key waits before it repeats
    constexpr int kHold = 40;
    Boot();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const Ref<SubForm> setup = Open(MakeRef<SubForm>(TYPE_NEWGAME));
        Press({kUp, kUp});
        ASSERT_EQ(setup->select_, NewGameWindow::UNIFORM) << width;
        const auto stepped = [last = GetNewGameChoices().newGame_uniform_]() mutable {
            const int before = std::exchange(last, GetNewGameChoices().newGame_uniform_);
            return before != last;
        };
        const test::ArrowSteps steps = test::TryArrow(
            driver, [] { return NewGameArrow(NewGameWindow::UNIFORM, KEYID_RIGHT); }, stepped, {-150, 0}, kHold);
        EXPECT_EQ(steps.slidOnto, 0) << width;
        EXPECT_EQ(steps.slidOff, 0) << width;
        EXPECT_EQ(steps.clicked, 1) << width;
        EXPECT_EQ(steps.heldAt, test::HeldKeySteps(kFirstStep, kKeyRepeat, kHold)) << width;
        setup->Pop();
        driver.Step(2);
    }
}

// The face's code reads as a word and a number, and the widest of them, like the widest store's name squeezed into
// its field, stays clear of the hand at the focused row.
TEST_F(Windows, TheNewGamesFaceCodeAndLongNameStayClearOfTheHand) {
    struct Case {
        std::vector<int> keys;
        const char* storeName;
        const char* shown;
    };
    const std::vector<Case> cases = {{{kDown, kDown, kLeft}, nullptr, "Female 03"},
                                     {{}, "WWWWWWWWWWWWWW", "WWWWWWWWWWWWWW"}};
    Boot();
    for (const Case& c : cases) {
        if (c.storeName) GetNewGameChoices().newGameName_ = c.storeName;
        const Ref<SubForm> setup = Open(MakeRef<SubForm>(TYPE_NEWGAME));
        for (const int key : c.keys) Press({key});
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        EXPECT_TRUE(std::ranges::any_of(marks, [&](const MediaDiagnostics::Mark& mark) {
            return mark.what == c.shown;
        })) << c.shown;
        EXPECT_EQ(Inspect(marks).overlaps, std::vector<std::string>{}) << c.shown;
        setup->Pop();
        driver.Step(2);
    }
}

TEST_F(Windows, TheMainMenuRefusesAnEmptyCategoryAndOpensAnEntryInItsPlace) {
    StartNewGame();
    UserData::GetInstance().OffEventFlg(EVENTFLG_MENU_RIVAL);
    const Ref<SubForm> menu = Open(GameForm::GetInstance().menu_);
    Press({kDown, kDown, kSelect});
    EXPECT_EQ(menu->page_, 0);

    Press({kDown, kDown, kRight, kUp});
    EXPECT_EQ(menu->scrollValue_, 1);
    Press({kDown, kDown, kSelect});
    EXPECT_FALSE(IsOpen(menu));
    EXPECT_TRUE(SubForm::Is_topForm_subFormAndType(TYPE_CONFIG));
}

// The menu's left key is Save but among the System entries, where it is the site's key; the focus back on the
// categories gives Save again, the System category still chosen.
TEST_F(Windows, TheMenusLeftKeyIsTheSitesOnlyAmongTheSystemEntries) {
    StartNewGame();
    const Ref<SubForm> menu = Open(GameForm::GetInstance().menu_);
    const auto left = [&] { return String(menu->GetLeftSoftLabel()).ToUtf8(); };
    const std::string save = String(softLabels_[SOFT_SAVE]).ToUtf8(), site = String(softLabels_[SOFT_SITE]).ToUtf8();
    Press({kRight});
    EXPECT_EQ(left(), save) << "the Games entries";
    Press({kLeft, kUp});
    EXPECT_EQ(left(), save) << "the System category";
    Press({kRight});
    EXPECT_EQ(left(), site) << "the System entries";
    Press({kUp});
    EXPECT_EQ(menu->select2_, 4);
    EXPECT_EQ(left(), site) << "Quit";
    Press({kLeft});
    EXPECT_EQ(left(), save) << "back on the categories";
}

TEST_F(Windows, SettingsWrapAndTheSpeedIsLockedWithoutACharge) {
    StartNewGame();
    const Ref<SubForm> settings = Open(MakeRef<SubForm>(TYPE_CONFIG));
    const int speed = settings->GetTouchValue(VALUE_GAMESPEED, 0);
    settings->SetTouchValue(VALUE_BGM_VOLUME, 5);
    Press({kDown, kRight, kDown, kRight});
    EXPECT_EQ(settings->GetTouchValue(VALUE_GAMESPEED, 0), speed);
    EXPECT_EQ(settings->GetTouchValue(VALUE_BGM_VOLUME, 0), 0);
}

// A grey Fast takes no click, not even as a choice of its row; choosing the row by its name tells why in red.
TEST_F(Windows, AGreyFastTakesNoClickAndItsRowSaysWhy) {
    StartNewGame();
    const Ref<SubForm> settings = Open(MakeRef<SubForm>(TYPE_CONFIG));
    const int speed = settings->GetTouchValue(VALUE_GAMESPEED, 0);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const auto fast = std::ranges::find_if(marks, [](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what.ToUtf8() == "Fast";
    });
    ASSERT_NE(fast, marks.end());
    EXPECT_FALSE(Painted(marks, "Buy Speedy Shoes"));

    driver.Click({(fast->box.left + fast->box.right) / 2, (fast->box.top + fast->box.bottom) / 2});
    driver.Step(3);
    EXPECT_EQ(settings->GetTouchValue(VALUE_GAMESPEED, 0), speed);
    EXPECT_EQ(settings->select_, SettingsWindow::CONFIG_QUALITY);

    ASSERT_TRUE(driver.ClickArea(ID_KEYDOWN, VALUE_SELECT | SettingsWindow::CONFIG_SPEED));
    driver.Step(3);
    EXPECT_EQ(settings->select_, SettingsWindow::CONFIG_SPEED);
    EXPECT_TRUE(Painted(SettledFrameMarks(), "Buy Speedy Shoes at the shop."));
}

TEST_F(Windows, TheManualWrapsBothWaysAndSelectOnlyCloses) {
    StartNewGame();
    const int aboutPage = AppData::GetInstance().manualTexts_.Length();
    const Ref<SubForm> manual = Open(MakeRef<SubForm>(TYPE_MANUAL));
    Press({kLeft});
    EXPECT_EQ(manual->page_, aboutPage);
    Press({kRight});
    EXPECT_EQ(manual->page_, 0);
    Press({kSelect});
    EXPECT_FALSE(IsOpen(manual));
    EXPECT_EQ(manual->page_, 0);

    const auto hints = MakeRef<SubForm>(TYPE_MANUAL);
    hints->value1_ = ManualWindow::OPEN_AT_HINTS;
    EXPECT_EQ(Open(hints)->page_, ROW_MANUAL_FIRST_FIGHT_HINT);
}

class JapaneseWindows : public test::GameTest {
protected:
    JapaneseWindows() : GameTest({.dataFolder = "", .language = "ja"}) {}

    void ExpectClickNotTouch(const char* where) {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        EXPECT_TRUE(Painted(marks, "クリックで")) << where;
        EXPECT_FALSE(Painted(marks, "タッチ")) << where;
    }
};

TEST_F(JapaneseWindows, AnArticleHangsItsCommasAndFullStopsRatherThanStartALineWithOne) {
    Boot();
    String text;
    for (int i = 0; i < 20; ++i) text += "あ、";
    text += "あ。";
    const Ref<TextLayout> layout = NewsWindow::LayOutArticle(text);

    int lines = 0;
    String laidOut;
    for (const TextBlock* previous = nullptr; const TextBlock& block : layout->GetBlocks()) {
        if (!previous || block.y_ > previous->y_) {
            ++lines;
            EXPECT_FALSE(block.text_.StartsWith("、") || block.text_.StartsWith("。")) << block.text_;
        }
        laidOut += block.text_;
        previous = &block;
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(laidOut, text) << "a hanging mark is still drawn";
}

TEST_F(Windows, TheItemListSwitchesRestockingOnlyWhereTheShopAllows) {
    StartNewGame();
    Ref<ItemData> switchable;
    Ref<ItemData> fixed;
    bool switchableFirst = false;
    for (const Ref<ItemData>& item : AppData::GetInstance().itemData_) {
        item->haveNum_ = 0;
        if (item->Check(ItemData::FLAG_BUY_ONCE)) continue;
        if (item->IsAutoStockChangeAble() && !switchable) {
            switchable = item;
            switchableFirst = !fixed;
        } else if (!item->IsAutoStockChangeAble() && !fixed) {
            fixed = item;
        }
    }
    ASSERT_TRUE(switchable && fixed);
    switchable->haveNum_ = fixed->haveNum_ = 1;
    const bool restocks = switchable->isAutoStock_;
    const bool fixedRestocks = fixed->isAutoStock_;
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_INFO_ITEM));
    if (!switchableFirst) Press({kDown});
    Press({Canvas::KEY_SOFT1});
    EXPECT_NE(switchable->isAutoStock_, restocks);
    Press({Canvas::KEY_SOFT1});
    EXPECT_EQ(switchable->isAutoStock_, restocks);

    Press({kDown, Canvas::KEY_SOFT1});
    EXPECT_EQ(fixed->isAutoStock_, fixedRestocks);
    EXPECT_EQ(TopWindow(), list);
}

TEST_F(Windows, TheBuildListHoldsItsToolsEvenWithNoEquipment) {
    StartNewGame();
    for (const Ref<GameData>& row : AppData::GetInstance().gameData_) row->state_ = GameData::STATE_UNFINDED;
    UserData::GetInstance().OnEventFlg(EVENTFLG_MOVETENANT);
    CreateBuldList();
    std::vector<int> expected(6, TENANTID_EMPTY);
    EXPECT_EQ(buildList_[1].List(), expected);
    expected[0] = GameData::TENANTID_DESTRUCT;
    expected[1] = GameData::TENANTID_MOVE;
    EXPECT_EQ(buildList_[0].List(), expected);
}

TEST_F(Windows, TheBuildCursorCrossesTabsAndAChoiceStartsPlacing) {
    StartNewGame();
    AppData::GetInstance().ExecEvent(EVENT_INIT_BUILD_WINDOW);
    DismissWindows();
    const Ref<SubForm> build = Open(MakeRef<SubForm>(TYPE_BUILD));
    driver.Step(3);
    Press({kLeft});
    EXPECT_EQ(std::pair(build->page_, build->select_), std::pair(2, 1));
    ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, VALUE_BUILDCATEGORY | 1));
    EXPECT_EQ(std::pair(build->page_, build->select_), std::pair(1, 0));

    Press({kSelect});
    driver.Step(3);
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 1);
    EXPECT_EQ(GameForm::GetInstance().state_, GameForm::STATE_BUILD);
    EXPECT_EQ(GameData::buildGameDataId, buildList_[1][0]);
}

// A click marks a cell with a glow whose rim lies inside the cell's edge: the crane's picture, its prize on the roof,
// and the "PRIZE" badge at the cell's foot are drawn over it, not washed out under it.
TEST_F(Windows, TheBuildListsMarkedCellShowsItsPictureAndBadgesOverItsGlow) {
    StartNewGame();
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_BUILD));
    window->page_ = 2;
    buildList_[2].Clear();
    buildList_[2].Add(GameData::data_ufoData->id_);
    for (int cell = 1; cell < BUILD_VISIBLE_ROWS * BUILD_COLUMNS; ++cell) buildList_[2].Add(TENANTID_EMPTY);
    window->select_ = 1;
    driver.Step(3);
    ASSERT_TRUE(driver.ClickArea(ID_SLIST_2LINE, VALUE_SELECT | 0));
    driver.Step(6);
    ASSERT_EQ(window->select_, 0);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const auto named = [&](const char* name) {
        return std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) { return IsArt(mark, name); });
    };
    const auto cell = named("[build_cell");
    ASSERT_NE(cell, marks.end());
    int glow = 0;
    for (const char* name : {"[plush_crane", "[build_kind_badge"}) {
        const auto piece = named(name);
        ASSERT_NE(piece, marks.end()) << name;
        for (auto later = piece + 1; later != marks.end(); ++later) {
            if (!IsArt(*later, "[]") || !Cross(later->box, cell->box)) continue;
            ++glow;
            EXPECT_FALSE(Cross(later->shown, piece->box)) << name << " under the glow";
        }
    }
    // The glow's pieces are drawn before the row's, and so after none of them.
    EXPECT_EQ(glow, 0);
    const auto anyGlow = std::ranges::any_of(
        marks, [&](const MediaDiagnostics::Mark& mark) { return IsArt(mark, "[]") && Cross(mark.box, cell->box); });
    EXPECT_TRUE(anyGlow) << "the cell is marked";
}

TEST_F(Windows, TheBuildScrollBarReachesTheLastRow) {
    StartNewGame();
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_BUILD));
    constexpr int kRows = BUILD_VISIBLE_ROWS + 1;
    buildList_[0].Clear();
    for (int cell = 0; cell < kRows * BUILD_COLUMNS; ++cell) buildList_[0].Add(TENANTID_EMPTY);
    driver.Step(5);
    driver.Drag({888, 200}, {888, 600});
    EXPECT_EQ(window->scrollValue_, 1);
}

// A tab's new row below the cells in view is pointed at from inside the cells, which fill the frame, until it is
// scrolled into view and shows its own mark at the top of its cell.
TEST_F(Windows, TheBuildListPointsAtANewRowBelowItsCells) {
    StartNewGame();
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_BUILD));
    RefreshNewGameData();
    const Ref<GameData> row = App().gameData_[0];
    row->new_ = true;
    buildList_[0].Clear();
    for (int cell = 0; cell < (BUILD_VISIBLE_ROWS + 1) * BUILD_COLUMNS - 1; ++cell) buildList_[0].Add(TENANTID_EMPTY);
    buildList_[0].Add(row->id_);
    // The new marks inside the cells, in the lower half of their last row.
    const auto marksAtTheFoot = [&] {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        std::optional<RectangleF> cells;
        for (const auto& mark : marks) {
            if (!IsArt(mark, "[build_cell")) continue;
            if (!cells) cells = mark.box;
            cells = RectangleF{std::min(cells->left, mark.box.left), std::min(cells->top, mark.box.top),
                               std::max(cells->right, mark.box.right), std::max(cells->bottom, mark.box.bottom)};
        }
        if (!cells) return -1L;
        const float lastRowMiddle = cells->bottom - (cells->bottom - cells->top) / BUILD_VISIBLE_ROWS / 2;
        return std::ranges::count_if(marks, [&](const auto& mark) {
            const RectangleF& box = mark.box;
            return IsArt(mark, "[wnd_new") && box.left >= cells->left && box.right <= cells->right &&
                   box.top > lastRowMiddle && box.bottom <= cells->bottom;
        });
    };
    EXPECT_EQ(marksAtTheFoot(), 1);
    Press({kDown, kDown, kDown});
    ASSERT_EQ(window->scrollValue_, 1);
    EXPECT_EQ(marksAtTheFoot(), 0);
}

TEST_F(Windows, EmptyListsAreHarmless) {
    StartNewGame();
    for (const Ref<ItemData>& item : AppData::GetInstance().itemData_) item->haveNum_ = 0;
    const auto items = MakeRef<SubForm>(TYPE_INFO_ITEM);
    FormManager::GetInstance().Push(items);
    driver.Step(3);
    EXPECT_FALSE(IsOpen(items));
    DismissWindows();

    ASSERT_TRUE(MachineListWindow::ListMachines(MachineListWindow::MEDAL).IsEmpty());
    const Ref<SubForm> machines = Open(MakeRef<SubForm>(TYPE_INFO_GAMEMACHINE_NEW));
    Press({kRight, kRight, kDown, kUp, kSelect, Canvas::KEY_SOFT1});
    EXPECT_EQ(TopWindow(), machines);
}

// A hint above the risen bottom bar. The build list of a wide view reaches down to it, so it waits under the list
// there and comes back once the list closes; a tall view has room for both.
struct HintView {
    int width, height;
    bool shownWithTheList;
};

class HintAndBuildList : public test::GameTest, public testing::WithParamInterface<HintView> {
protected:
    HintAndBuildList() : GameTest({.dataFolder = "", .width = GetParam().width, .height = GetParam().height}) {}

    bool HintShown() {
        return std::ranges::any_of(SettledFrameMarks(), [](const MediaDiagnostics::Mark& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == "Wait for it";
        });
    }
};

TEST_P(HintAndBuildList, TheHintWaitsUnderTheListOnlyWhereTheListWouldCoverIt) {
    StartNewGame();
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    AppData::GetInstance().tutorialData_ = {MakeRef<TutorialData>("0\tWait for it\t\t0,9,99\t0\t0\t0")};
    ASSERT_FALSE(App().humans_.IsEmpty());
    Camera& camera = Camera::GetInstance();
    camera.subPlayer_ = App().humans_.Get(0);
    camera.ChangeState(Camera::STATE_CHASE);
    GameForm::GetInstance().ChangeState(GameForm::STATE_CHASE_CHARA);
    driver.Step(20);
    ASSERT_TRUE(Store().btmBar_.isDispBtmBar);
    ASSERT_TRUE(HintShown());
    Open(MakeRef<SubForm>(TYPE_BUILD));
    EXPECT_EQ(HintShown(), GetParam().shownWithTheList);
    Press({kBack});
    EXPECT_TRUE(HintShown());
}

// The price balloon of a vending machine stands out of the list's bar over the line where the hint lies: the hint
// waits under it as under the list, and shows again beside a row that has no balloon.
TEST_P(HintAndBuildList, TheHintWaitsUnderTheBalloonOverTheListsBar) {
    StartNewGame();
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    AppData::GetInstance().tutorialData_ = {MakeRef<TutorialData>("0\tWait for it\t\t0,9,99\t0\t0\t0")};
    Camera& camera = Camera::GetInstance();
    camera.subPlayer_ = App().humans_.Get(0);
    camera.ChangeState(Camera::STATE_CHASE);
    GameForm::GetInstance().ChangeState(GameForm::STATE_CHASE_CHARA);
    driver.Step(20);
    const auto vending = std::ranges::find_if(App().gameData_, [](const Ref<GameData>& row) {
        return row->playHow_ == GameData::PLAYHOW_OBJ && row->buildType_ != GameData::BUILDTYPE_ROAD;
    });
    ASSERT_NE(vending, App().gameData_.end());
    const Ref<SubForm> build = Open(MakeRef<SubForm>(TYPE_BUILD));
    buildList_[0].Clear();
    buildList_[0].Add(GameData::TENANTID_DESTRUCT);
    buildList_[0].Add((*vending)->id_);
    while (buildList_[0].Size() < BUILD_COLUMNS * BUILD_VISIBLE_ROWS) buildList_[0].Add(TENANTID_EMPTY);
    build->page_ = 0;
    build->select_ = 0;
    EXPECT_EQ(HintShown(), GetParam().shownWithTheList);
    build->select_ = 1;
    EXPECT_FALSE(HintShown());
}

INSTANTIATE_TEST_SUITE_P(Views, HintAndBuildList, testing::Values(HintView{1280, 720, false}, HintView{480, 720, true}),
                         [](const testing::TestParamInfo<HintView>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A desktop player clicks: the Japanese game says so where the English does, and not touch.
TEST_F(JapaneseWindows, TheSaveSlotsAndTheClerkListSayClick) {
    Boot();
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
    driver.Step(2);
    ExpectClickNotTouch("the save slots");
    StartNewGame();
    Open(MakeRef<SubForm>(TYPE_CLERK_MANAGE));
    ExpectClickNotTouch("the clerk list");
}

// The menu shows four entries of a category at a time. An entry out of view that has news is pointed at from the
// list's edge beyond which it lies, so the category's mark always leads to a mark on the screen; seeing the news
// takes both away.
TEST_F(Windows, NewsInAnEntryOutOfViewIsPointedAtFromTheEdgeOfTheList) {
    StartNewGame();
    RefreshNewGuest();
    RefreshNew_spCornerData();
    const auto corner = FindRow(App().spCornerData_, [](const SpCornerData& row) { return row.state_ == 0; });
    ASSERT_NE(corner, nullptr);
    corner->ChangeState(SpCornerData::STATE_FINDED);
    const Ref<SubForm> menu = Open(GameForm::GetInstance().menu_);
    Press({kDown, kDown, kDown});
    ASSERT_TRUE(Is_menuNewMark(MENU_INFO));

    using MediaDiagnostics::Mark;
    // The new marks above every entry, beside one, and below every entry.
    const auto newMarks = [&] {
        const std::vector<Mark> marks = SettledFrameMarks();
        float top = 1e9F, bottom = -1e9F, left = 1e9F;
        for (const Mark& mark : marks) {
            if (!IsArt(mark, "[mainmenu_entry")) continue;
            top = std::min(top, mark.box.top);
            bottom = std::max(bottom, mark.box.bottom);
            left = std::min(left, mark.box.left);
        }
        std::array<int, 3> counts{};
        for (const Mark& mark : marks) {
            if (!IsArt(mark, "[wnd_new") || mark.box.right < left) continue;
            ++counts[mark.box.bottom <= top ? 0 : mark.box.top >= bottom ? 2 : 1];
        }
        return counts;
    };
    EXPECT_EQ(newMarks(), (std::array{0, 0, 1})) << "the corner guide is the sixth entry";
    Press({kSelect, kUp});
    EXPECT_EQ(menu->scrollValue_, 2);
    EXPECT_EQ(newMarks(), (std::array{0, 1, 0}));

    // A guest met while the list is scrolled down is news above it.
    const auto guest =
        FindRow(App().guestData_, [](const GuestData& row) { return row.state_ == 0 && row.Is_charaType_guest(); });
    ASSERT_NE(guest, nullptr);
    guest->ChangeState(GuestData::STATE_FINDED);
    ASSERT_TRUE(Is_menuNewMark(MENU_INFO_GUESTLIST));
    EXPECT_EQ(newMarks(), (std::array{1, 1, 0}));

    Press({kSelect});
    ASSERT_TRUE(SubForm::Is_topForm_subFormAndType(TYPE_INFO_SPCORNER_TOP));
    Press({kBack});
    EXPECT_FALSE(Is_menuNewMark(MENU_INFO_SPCORNER));
    Open(GameForm::GetInstance().menu_);
    Press({kDown, kDown, kDown});
    EXPECT_EQ(newMarks(), (std::array{0, 1, 0})) << "only the guest list's own mark is left";
}

// A list of five rows at a time points at a new row scrolled out of view from the edge beyond which it lies; the row
// brought into view shows its own mark instead.
TEST_F(Windows, ListsPointAtANewRowOutOfView) {
    StartNewGame();
    for (const Ref<GuestData>& guest : App().guestData_) {
        if (guest->Is_charaType_guest()) guest->ChangeState(GuestData::STATE_FINDED);
    }
    // The rows that each list shows, in its order.
    const auto asRows = [](const auto& table) {
        std::vector<BaseData*> rows;
        for (const auto& row : table) rows.push_back(row.Get());
        return rows;
    };
    const struct {
        WindowKind kind;
        int value1;
        std::function<std::vector<BaseData*>()> rows;
    } lists[] = {
        {TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY, [&] { return asRows(ItemData::GetShopItemList()); }},
        {TYPE_INFO_GUESTLIST, 0, [&] { return asRows(GetFoundGuests()); }},
    };
    for (const auto& list : lists) {
        const Ref<SubForm> window = Open(MakeRef<SubForm>(list.kind, list.value1));
        RefreshNewGuest();
        RefreshNewItem();
        const std::vector<BaseData*> rows = list.rows();
        ASSERT_GT(rows.size(), 5U) << list.kind;
        rows.back()->new_ = true;
        EXPECT_EQ(CountNewMarksOfTheTopWindow(), 1) << list.kind << ": the last row is out of view";
        Press({kUp});
        EXPECT_EQ(window->select_, static_cast<int>(rows.size()) - 1) << list.kind;
        EXPECT_EQ(CountNewMarksOfTheTopWindow(), 1) << list.kind << ": the row's own mark alone";
        rows.front()->new_ = true;
        EXPECT_EQ(CountNewMarksOfTheTopWindow(), 2) << list.kind << ": the first row is out of view above";
        window->Pop(0);
    }
}

// With new rows beyond both edges of the view, each of the two arrows that point at them lies inside the list's box,
// clear of its border, of every text and picture and of the rows' own marks, in either language. The rows' marks
// cross the box's left edge, as the lists' layout sets. Touching counts as meeting: a pixel clear all round.
class ListMarks : public test::GameTest, public testing::WithParamInterface<const char*> {
protected:
    ListMarks() : GameTest({.dataFolder = "", .language = GetParam()}) {}
};

TEST_P(ListMarks, TheMarksBeyondAListStandInsideItsBoxClearOfAll) {
    constexpr float kBoxBorder = 3;
    StartNewGame();
    for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = 1;
    for (const Ref<GuestData>& person : App().guestData_) {
        if (person->Is_charaType_guest() || person->Is_charaType_clerk()) person->ChangeState(GuestData::STATE_FINDED);
        person->isJoinGameRoom_ = false;
    }
    for (const Ref<ActivityData>& service : App().activityData_) service->ChangeState(1);
    for (const Ref<SpCornerData>& corner : App().spCornerData_) corner->ChangeState(1);
    Store().activityCapList_.Clear();
    const auto markEverything = [] {
        const auto mark = [](const auto& table) {
            for (const auto& row : table) row->new_ = true;
        };
        mark(App().itemData_), mark(App().guestData_), mark(App().activityData_), mark(App().spCornerData_);
    };
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    // With a clear pixel inside the outer one's border, `inset` wide.
    const auto within = [](const RectangleF& inner, const RectangleF& outer, float inset = 0) {
        return inner.left > outer.left + inset && inner.right < outer.right - inset && inner.top > outer.top + inset &&
               inner.bottom < outer.bottom - inset;
    };
    const struct {
        WindowKind kind;
        int value1;
    } lists[] = {{TYPE_INFO_ITEM, 0},
                 {TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY},
                 {TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_SELL},
                 {TYPE_INFO_GUESTLIST, 0},
                 {TYPE_CLERK_MANAGE, 0},
                 {TYPE_APLAN_TOP_NEWVER, 0},
                 {TYPE_INFO_SPCORNER_TOP, 0},
                 {TYPE_GAMEROOM2_SELE_GUESTADD, 0}};
    for (const auto& list : lists) {
        const Ref<SubForm> window = Open(MakeRef<SubForm>(list.kind, list.value1));
        markEverything();
        Press({kDown, kDown, kDown, kDown, kDown});
        ASSERT_EQ(window->scrollValue_, 1) << list.kind << " " << list.value1 << ": rows beyond both edges";
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const int top = std::ranges::max(marks, {}, &MediaDiagnostics::Mark::form).form;
        std::vector<RectangleF> rowMarks, beyond;
        float pixel = 1;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.form != top || !mark.what.ToUtf8().starts_with("[wnd_new")) continue;
            const bool arrow = mark.what.ToUtf8().starts_with("[wnd_new_arrow");
            if (arrow) pixel = (mark.box.right - mark.box.left) / NEW_ARROW_WIDTH;
            (arrow ? beyond : rowMarks).push_back(mark.ink.value_or(mark.box));
        }
        EXPECT_EQ(beyond.size(), 2U) << list.kind << " " << list.value1 << ": inside the window and the box";
        // The chosen row's mark rises over the hand, and stays clear of the row before's.
        for (std::size_t one = 0; one < rowMarks.size(); ++one) {
            for (std::size_t other = one + 1; other < rowMarks.size(); ++other) {
                EXPECT_FALSE(meets(rowMarks[one], rowMarks[other]))
                    << list.kind << " " << list.value1 << ": rows' marks";
            }
        }
        for (const RectangleF& mark : beyond) {
            EXPECT_GE(std::ranges::count_if(marks,
                                            [&](const MediaDiagnostics::Mark& frame) {
                                                return frame.form == top &&
                                                       frame.kind == MediaDiagnostics::Mark::Kind::Frame &&
                                                       within(mark, frame.box, kBoxBorder * pixel);
                                            }),
                      2)
                << list.kind << " " << list.value1 << ": inside the window and the box";
            for (const MediaDiagnostics::Mark& other : marks) {
                if (other.form != top) continue;
                // The rows' pictures, not the pieces of the frames nor the marks.
                const std::string what = other.what.ToUtf8();
                const bool picture = other.kind == MediaDiagnostics::Mark::Kind::Art && what.starts_with("[") &&
                                     !what.starts_with("[wnd_");
                const bool crosses = other.kind == MediaDiagnostics::Mark::Kind::Frame
                                         ? !within(mark, other.box, kBoxBorder * pixel) && meets(mark, other.box)
                                         : (other.kind == MediaDiagnostics::Mark::Kind::Text || picture) &&
                                               meets(mark, picture ? other.ink.value_or(other.box) : other.box);
                EXPECT_FALSE(crosses) << list.kind << " " << list.value1 << " at " << mark.top << ": "
                                      << other.what.ToUtf8();
            }
            for (const RectangleF& row : rowMarks) EXPECT_FALSE(meets(mark, row)) << list.kind << " " << mark.top;
        }
        window->Pop(0);
    }
}

// An arrow at new rows beyond the view that lies on the orange highlight of the chosen row is drawn in ink: the
// orange one faded into it.
TEST_P(ListMarks, AnArrowBeyondReadsOnTheChosenRowsHighlight) {
    StartNewGame();
    for (const Ref<GuestData>& person : App().guestData_) {
        if (person->Is_charaType_guest()) person->ChangeState(GuestData::STATE_FINDED);
    }
    for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = 1;
    const auto count = [](const engine::Bitmap& shot, const RectangleF& box, const auto& counts) {
        int found = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                found += counts(shot.At(x, y));
            }
        }
        return found;
    };
    const engine::Color band = engine::Color::FromArgb(0xFF000000u | static_cast<std::uint32_t>(SC_WINDOW_SELECT));
    int onBand = 0;
    for (const WindowKind kind : {TYPE_INFO_GUESTLIST, TYPE_INFO_ITEM}) {
        const Ref<SubForm> window = Open(MakeRef<SubForm>(kind, 0));
        for (const Ref<GuestData>& person : App().guestData_) person->new_ = true;
        for (const Ref<ItemData>& item : App().itemData_) item->new_ = true;
        // The last row in view is chosen, with new rows below it.
        Press({kDown, kDown, kDown, kDown});
        ASSERT_EQ(window->scrollValue_, 0) << kind;
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const engine::Bitmap shot = lab::Driver::Screenshot();
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (!mark.what.ToUtf8().starts_with("[wnd_new_arrow")) continue;
            const bool highlighted = count(shot, mark.box, [&](engine::Color pixel) {
                                         return pixel.r == band.r && pixel.g == band.g && pixel.b == band.b;
                                     }) > 0;
            if (!highlighted) continue;
            ++onBand;
            EXPECT_GT(count(shot, mark.box, [](engine::Color pixel) { return pixel.r + pixel.g + pixel.b < 200; }), 0)
                << kind;
        }
        window->Pop();
        driver.Step(3);
    }
    EXPECT_GT(onBand, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, ListMarks, testing::Values("en", "ja"));

// A list's new mark and its pointing hand share the row's left edge. The chosen row's mark hid under the hand with
// "EW" of its letters gone: it rises over the hand's back instead, drawn after the hand and whole, with the hand's tip
// clear below it, also on a row chosen by a click, whose mark waits for the glow of the marked row.
TEST_F(Windows, TheNewMarkOfTheChosenRowRisesOverItsHand) {
    StartNewGame();
    // A clerk who has not yet hosted an event carries the mark; the list holds two clerks.
    Store().AppearClerk(GuestData::GetClerkList()[0], true);
    for (const Ref<GuestData>& clerk : GetRegisteredPeople(GuestData::CHARATYPE_CLERK)) clerk->isJoinGameRoom_ = false;
    Store().activityCapList_.Clear();
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_SELE_GUESTADD));
    for (const bool clicked : {false, true}) {
        const char* way = clicked ? "clicked" : "keys";
        bool met = false;
        for (int turn = 0; turn < 3; ++turn) {
            // A click on the other row only marks it and chooses it, and its glow comes.
            if (clicked) {
                const int other = 1 - list->select_;
                ASSERT_TRUE(driver.ClickArea(ID_LIST, VALUE_SELECT | other));
                ASSERT_EQ(list->select_, other) << way;
            } else if (turn > 0) {
                Press({kDown});
            }
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            const auto hand = std::ranges::find_if(marks, [&](const auto& mark) { return IsArt(mark, "[finger"); });
            ASSERT_NE(hand, marks.end()) << way;
            const RectangleF handInk = hand->ink.value_or(hand->box);
            // The tip points at the band's middle, the lower half of the hand.
            const float tipTop = (handInk.top + handInk.bottom) / 2;
            for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
                if (!IsArt(*mark, "[wnd_new") || !Cross(mark->box, hand->box)) continue;
                met = true;
                const RectangleF ink = mark->ink.value_or(mark->box);
                EXPECT_GT(mark, hand) << way << ", row " << list->select_ << ": under the hand";
                EXPECT_LE(ink.bottom, tipTop) << way << ", row " << list->select_ << ": over the hand's tip";
                for (auto later = mark + 1; later != marks.end(); ++later) {
                    EXPECT_FALSE(later->kind != MediaDiagnostics::Mark::Kind::Frame && Cross(later->box, ink))
                        << way << ", row " << list->select_ << ": " << later->what.ToUtf8() << " over the mark";
                }
                for (const auto& other : marks) {
                    EXPECT_FALSE(&other != &*mark && IsArt(other, "[wnd_new") && Cross(other.box, mark->box))
                        << way << ", row " << list->select_ << ": the marks meet";
                }
            }
        }
        EXPECT_TRUE(met) << way << ": no chosen row carried a new mark";
    }
}

// The chosen row's mark stands a clear row above the hand's back: risen only to the tip, its foot lay on the back of
// the hand in the tall lists, and hid a row of it in the short ones, where the hand stands higher in its band.
TEST_F(Windows, TheNewMarkOfTheChosenRowStandsClearAboveItsHand) {
    StartNewGame();
    for (const Ref<GuestData>& person : App().guestData_) {
        if (person->Is_charaType_guest()) person->ChangeState(GuestData::STATE_FINDED);
    }
    for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = 1;
    for (const WindowKind kind : {TYPE_INFO_GUESTLIST, TYPE_INFO_ITEM}) {
        const Ref<SubForm> window = Open(MakeRef<SubForm>(kind, 0));
        for (const Ref<GuestData>& person : App().guestData_) person->new_ = true;
        for (const Ref<ItemData>& item : App().itemData_) item->new_ = true;
        for (int row = 0; row < 3; ++row) {
            if (row > 0) Press({kDown});
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            const auto hand = std::ranges::find_if(marks, [&](const auto& mark) { return IsArt(mark, "[finger"); });
            ASSERT_NE(hand, marks.end()) << kind;
            const RectangleF handInk = hand->ink.value_or(hand->box);
            int met = 0;
            for (const MediaDiagnostics::Mark& mark : marks) {
                if (!IsArt(mark, "[wnd_new") || IsArt(mark, "[wnd_new_arrow") || !Cross(mark.box, hand->box)) continue;
                ++met;
                const float pixel = (mark.box.right - mark.box.left) / NEW_MARK_WIDTH;
                const RectangleF ink = mark.ink.value_or(mark.box);
                EXPECT_LE(ink.bottom + pixel, handInk.top) << kind << ", row " << row << ": on the hand's back";
            }
            EXPECT_EQ(met, 1) << kind << ", row " << row;
        }
        window->Pop();
        driver.Step(3);
    }
}

// A marked entry's glow is painted after everything in its window, added light over what lies under its rim: a new
// mark there lost its top to it. Both the build list's cells and a list's rows draw their marks over the glow.
TEST_F(Windows, ANewMarkLiesOverTheGlowOfItsMarkedEntry) {
    StartNewGame();
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    // Every new mark under a piece of the glow comes after it, and one lies under it.
    const auto expectMarksOverGlow = [&](const char* what) {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        bool underGlow = false;
        for (auto glow = marks.begin(); glow != marks.end(); ++glow) {
            // The glow's pieces are the view's own pictures, which come from no file.
            if (!IsArt(*glow, "[] ")) continue;
            for (auto mark = marks.begin(); mark != glow; ++mark) {
                EXPECT_FALSE(IsArt(*mark, "[wnd_new") && Cross(mark->box, glow->box)) << what;
            }
            underGlow = underGlow || std::any_of(glow + 1, marks.end(), [&](const auto& mark) {
                            return IsArt(mark, "[wnd_new") && Cross(mark.box, glow->box);
                        });
        }
        EXPECT_TRUE(underGlow) << what << ": no new mark met the glow";
    };

    const Ref<SubForm> build = Open(MakeRef<SubForm>(TYPE_BUILD));
    RefreshNewGameData();
    const Ref<GameData> row = App().gameData_[0];
    const Ref<GameData> below = App().gameData_[1];
    const Ref<GameData> seen = App().gameData_[2];
    row->new_ = below->new_ = true;
    seen->new_ = false;
    // A new row in the second cell, and one below the view, which the last cell in view points down at: a row seen
    // before, for an empty cell takes no click to mark it.
    constexpr int kLastInView = BUILD_VISIBLE_ROWS * BUILD_COLUMNS - 1;
    buildList_[0].Clear();
    buildList_[0].Add(TENANTID_EMPTY);
    buildList_[0].Add(row->id_);
    while (buildList_[0].Size() < kLastInView) buildList_[0].Add(TENANTID_EMPTY);
    buildList_[0].Add(seen->id_);
    buildList_[0].Add(below->id_);
    buildList_[0].Add(TENANTID_EMPTY);
    driver.Step(3);
    for (const int cell : {1, kLastInView}) {
        ASSERT_TRUE(driver.ClickArea(ID_SLIST_2LINE, VALUE_SELECT | cell));
        expectMarksOverGlow(cell == 1 ? "build list" : "build list, below the view");
    }
    build->Pop(0);
    DismissWindows();

    Store().AppearClerk(GuestData::GetClerkList()[0], true);
    Store().activityCapList_.Clear();
    const Vector<Ref<GuestData>> clerks = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    for (const Ref<GuestData>& clerk : clerks) clerk->new_ = true;
    Open(MakeRef<SubForm>(TYPE_CLERK_MANAGE));
    driver.Step(3);
    ASSERT_TRUE(driver.ClickArea(ID_LIST, VALUE_SELECT | 1) || driver.ClickArea(ID_SLIST, VALUE_SELECT | 1));
    expectMarksOverGlow("staff list");
}

// The chosen cell's glow pulses outward over its neighbours; beside the tabs it stops at their edge, which it lit
// over, in every step of its pulse.
TEST_F(Windows, TheGlowOfAChosenBuildCellStaysOffTheTabs) {
    StartNewGame();
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    const Ref<SubForm> build = Open(MakeRef<SubForm>(TYPE_BUILD));
    RefreshNewGameData();
    driver.Step(3);
    // A click on the chosen cell takes it; one on another chooses it and marks it.
    build->select_ = 1;
    for (const int cell : {0, 1}) {
        ASSERT_TRUE(driver.ClickArea(ID_SLIST_2LINE, VALUE_SELECT | cell));
        int glows = 0;
        for (int step = 0; step < 12; ++step) {
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            for (const MediaDiagnostics::Mark& glow : marks) {
                if (!IsArt(glow, "[] ") || glow.shown.right <= glow.shown.left) continue;
                ++glows;
                for (const MediaDiagnostics::Mark& tab : marks) {
                    EXPECT_FALSE(IsArt(tab, "[build_tab") && Cross(glow.shown, tab.box))
                        << "cell " << cell << ", frame " << step;
                }
            }
        }
        EXPECT_GT(glows, 0) << "cell " << cell << ": no glow";
    }
}

// On the list of clerks to host an event, a clerk carries the new mark when new or when never yet a host, and once
// even when both.
TEST_F(Windows, AClerkListRowIsMarkedWhenNewOrNeverYetAHost) {
    StartNewGame();
    Store().AppearClerk(GuestData::GetClerkList()[0], true);
    Store().activityCapList_.Clear();
    const Vector<Ref<GuestData>> clerks = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    ASSERT_FALSE(clerks.IsEmpty());
    const struct {
        bool isNew, hosted;
        int marks;
    } cases[] = {{false, true, 0}, {true, true, 1}, {false, false, 1}, {true, false, 1}};
    for (const auto& c : cases) {
        for (const Ref<GuestData>& clerk : clerks) clerk->new_ = false, clerk->isJoinGameRoom_ = true;
        clerks[0]->new_ = c.isNew;
        clerks[0]->isJoinGameRoom_ = c.hosted;
        const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_SELE_GUESTADD));
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto count = std::ranges::count_if(marks, [](const MediaDiagnostics::Mark& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Art && mark.what.ToUtf8().starts_with("[wnd_new");
        });
        EXPECT_EQ(count, c.marks) << "new " << c.isNew << ", hosted " << c.hosted;
        list->Pop(0);
    }
}

// The lists of an event's hosts mark a clerk also when never yet a host, and the list of hosts ends in two rows
// without a person: what lies out of view is pointed at as the rows' own marks would mark it.
TEST_F(Windows, TheHostListsPointAtWhatTheirRowsMarkOutOfView) {
    StartNewGame();
    for (const Ref<GuestData>& person : App().guestData_) {
        if (person->Is_charaType_clerk()) person->ChangeState(GuestData::STATE_FINDED);
    }
    const Vector<Ref<GuestData>> clerks = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    ASSERT_GT(clerks.Size(), 5);
    for (const Ref<GuestData>& clerk : clerks) clerk->new_ = false, clerk->isJoinGameRoom_ = false;
    Store().activityCapList_.Clear();
    const Ref<SubForm> candidates = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_SELE_GUESTADD));
    EXPECT_EQ(CountNewMarksOfTheTopWindow(), 5 + 1) << "five rows in view, and more below";
    candidates->Pop(0);

    for (const Ref<GuestData>& clerk : clerks) clerk->isJoinGameRoom_ = true;
    Store().activityCapList_ = {clerks[0], clerks[1], clerks[2], clerks[3]};
    const Ref<SubForm> hosts = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_SELE_GUEST));
    EXPECT_EQ(CountNewMarksOfTheTopWindow(), 0) << "the rows that add a host and draw lots are no news";
    hosts->Pop(0);
}

}  // namespace
}  // namespace brix::game

namespace brix::game {
namespace {

// A centred window at the wide view stands away from the screen's left edge, and upright it stands lower down.
class VolumeKnobs : public test::GameTest, public testing::WithParamInterface<std::array<int, 2>> {
protected:
    VolumeKnobs() : GameTest({.width = GetParam()[0], .height = GetParam()[1]}) {}

    engine::Vec2 MusicKnobAt(const Ref<SubForm>& settings, int volume) {
        settings->SetTouchValue(VALUE_BGM_VOLUME, volume);
        driver.Step(3);
        return lab::Driver::FindArea(ID_TRACKBAR, VALUE_BGM_VOLUME).value();
    }
};

TEST_P(VolumeKnobs, AKnobFollowsThePointerOnEitherRow) {
    StartNewGame();
    const Ref<SubForm> settings = Open(MakeRef<SubForm>(TYPE_CONFIG));
    const float step = (MusicKnobAt(settings, 5).x - MusicKnobAt(settings, 0).x) / 5;
    const struct {
        int chosen;
        int from;
        float steps;
        int volume;
    } cases[] = {
        {SettingsWindow::CONFIG_SE, 3, -2, 1}, {SettingsWindow::CONFIG_SE, 3, 1.2f, 4},
        {SettingsWindow::CONFIG_SE, 0, 2, 2},  {SettingsWindow::CONFIG_BGM, 3, -2, 1},
        {SettingsWindow::CONFIG_BGM, 1, 3, 4}, {SettingsWindow::CONFIG_BGM, 3, -9, 0},
    };
    for (const auto& c : cases) {
        settings->select_ = c.chosen;
        const engine::Vec2 knob = MusicKnobAt(settings, c.from);
        driver.Drag(knob, {knob.x + c.steps * step, knob.y + 40});
        EXPECT_EQ(settings->GetTouchValue(VALUE_BGM_VOLUME, 0), c.volume)
            << "row " << c.chosen << ", " << c.from << " and " << c.steps << " steps";
        EXPECT_EQ(settings->select_, SettingsWindow::CONFIG_BGM);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, VolumeKnobs, testing::Values(std::array{1280, 720}, std::array{480, 720}));

}  // namespace
}  // namespace brix::game
