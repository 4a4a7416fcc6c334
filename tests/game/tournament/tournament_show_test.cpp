// The way from the town map through a tournament to its pay, played with the mouse.
#include "game/tournament/tournament_show.h"
#include "game/tournament/fight_actions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/keys.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_player.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/game_constants.h"
#include "game/app/window_request.h"
#include "game/data/act_chara_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/data/store_accounts.h"
#include "game/data/store_params.h"
#include "game/data/tournament_bonus_data.h"

#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/data/tournament_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_view.h"
#include "game/screens/menu_windows.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/tournament/battle_score.h"
#include "game/tournament/tournament_booking.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/entry_windows.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "game/windows/world/world_map_view.h"
#include "game/windows/world/world_map_windows.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/plazmora.h"
#include "ids/sound.h"
#include "ids/worldMap.h"
#include "lab/play/controls.h"
#include "lab/play/shorthands.h"
#include "support/comma_columns.h"
#include "support/game_test.h"
#include "support/overlap.h"

namespace brix::game {
namespace {

using lab::App;
using lab::Store;
using Fight = TournamentManager;

class TournamentShowTest : public test::GameTest {
protected:
    explicit TournamentShowTest(lab::DriverOptions options = {}) : GameTest(options) {}
    void SetUp() override {
        StartNewGame();
        host = RivalData::data_firstTournament;
        cup = host->Get_tournamentData();
    }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    static bool IsOnTop(int kind) { return SubForm::Is_topForm_subFormAndType(kind); }

    // Confirms every other window on the way, and notes their kinds.
    void ReadOnTo(int kind) {
        for (int presses = 0; !IsOnTop(kind); ++presses) {
            ASSERT_LT(presses, 400) << "never reached " << kind;
            ASSERT_TRUE(TopWindow());
            seen.insert(TopWindow()->type_);
            lab::Skim(driver, 8);
            if (!IsOnTop(kind)) ClickKey(Canvas::KEY_SELECT);
        }
        driver.Step(2);
    }

    // Makes the first two bonuses due together and shows the first, and answers the trophies held before.
    int OpenTwoBonusesDue() {
        const auto& bonuses = App().tournamentBonusData_;
        App().actCharaData_[bonuses[0]->actChara_]->winNum_ =
            std::max(bonuses[0]->term_value_, bonuses[1]->term_value_);
        const int trophies = ItemData::itemData_trophy_->haveNum_;
        TournamentBonusData::ChTMBonus();
        driver.Step(2);
        return trophies;
    }

    // A frame of the show, or of a talk that interrupts it.
    void Watch() {
        states.insert(TournamentShow::GetState());
        if (IsOnTop(TYPE_TALK)) ClickKey(Canvas::KEY_SELECT);
        lab::Skim(driver, 1);
    }

    void WatchUntil(int state) {
        for (int frame = 0; TournamentShow::GetState() != state; ++frame) {
            ASSERT_LT(frame, 3000) << "never reached " << state;
            Watch();
        }
    }

    void WaitForFight() {
        for (int frame = 0; Fight::GetInstance().state_ != Fight::STATE_FIGHT; ++frame) {
            ASSERT_LT(frame, 1000) << TopWindow()->type_;
            Watch();
        }
    }

    // Puts the mouse over the fight's Attack.
    void PointAtAttack() {
        driver.Step();
        const std::optional<engine::Vec2> button =
            driver.FindArea(ID_TOUCH_BUTTON, VALUE_TM_BUTTON | Fight::TOUCHID_BUTTON00);
        ASSERT_TRUE(button);
        driver.Send(engine::MouseMoveInput{*button});
    }

    static void KnockOut(int side) {
        for (const auto& fighter : Fight::GetInstance().GetTeam(side)) fighter->AddDamage(fighter->GetPowerMax());
    }

    // Enters the held cup and reads on to its stage, until the first match's fight is under way.
    void EnterTheHeldCupToItsFight() {
        EnterTournament(*cup, ENTRY_HELD_TOURNAMENT);
        driver.Step(2);
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
        ASSERT_NO_FATAL_FAILURE(WaitForFight());
    }

    // Enters the held cup and plays its one match until the score comes up, with `loser`'s team knocked out.
    void PlayTheCupToItsScore(int loser) {
        ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
        KnockOut(loser);
        ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_CURTAIN_CLOSE1));
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_BATTLESCORE));
    }

    void OpenTownAtItsMiddle() {
        Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
        const Array<Array<int>>& town = App().mapchipRival_;
        const Point middle = Map::GetRivalWindowSPos(town[0].Length() / 2, town.Length() / 2);
        WorldMapView::GetInstance().LookAt(Vector3D(middle.X, middle.Y, 0));
        driver.Step();
    }

    void OpenInvitation() {
        const auto window = MakeRef<SubForm>(TYPE_TM_P2_RIVAL);
        window->rivalData_ = host;
        window->tmData_ = cup;
        Open(window);
    }

    // With the tickets that it asks, takes the challenge as far as the choice of fighters.
    void OpenFighterChoice() {
        Store().researchPoint_[RESEARCHPOINT_TICKET] = kChallengeTickets;
        OpenInvitation();
        ClickKey(Canvas::KEY_SELECT);
        ASSERT_NO_FATAL_FAILURE(AnswerYes());
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P3_GAMECHARA_SELECT_NEW));
    }

    // Takes the host's challenge over the floor, with the fighters it offers, as far as the fight.
    void FightTheHostsChallenge() {
        host->Set_rivalChallengeMatch(1);
        OpenInvitation();
        ClickKey(Canvas::KEY_SELECT);
        ASSERT_NO_FATAL_FAILURE(AnswerYes());
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P3_GAMECHARA_SELECT_NEW));
        ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, VALUE_SELECT | FighterChoiceWindow::DECIDE));
        ASSERT_NO_FATAL_FAILURE(AnswerYes());
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
        ASSERT_NO_FATAL_FAILURE(WaitForFight());
    }

    // Wins the host's challenge over the floor and reads every window after the fight on with Enter, pressed every
    // `every` frames, down to the floor.
    void WinTheChallengeReadingOnEvery(int every) {
        ASSERT_NO_FATAL_FAILURE(FightTheHostsChallenge());
        KnockOut(Fight::SIDE_ENEMY);
        for (int frame = 0; TopWindow(); ++frame) {
            ASSERT_LT(frame, 400 * every) << TopKind();
            if (frame % every == 0) driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            if (frame % every == 1) driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
            driver.Step();
        }
    }

    void AnswerYes() {
        ASSERT_TRUE(IsOnTop(TYPE_DIALOG));
        driver.Step(2);
        ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, VALUE_SELECT | DIALOG_YES));
        driver.Step(2);
    }

    // Presses Enter, or clicks the window's middle, in bursts from a won challenge's score on to the floor.
    void PressInBurstsThroughAWonChallengesNews(bool clicks) {
        constexpr int kEnterEvery = BASE_FRAMERATE * 3 / 10, kRest = BASE_FRAMERATE / 2, kBurst = BASE_FRAMERATE * 2;
        ASSERT_NO_FATAL_FAILURE(FightTheHostsChallenge());
        KnockOut(Fight::SIDE_ENEMY);
        ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_CURTAIN_CLOSE1));
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_BATTLESCORE));
        const engine::Bitmap screen = driver.Screenshot();
        const engine::Vec2 middle{screen.width / 2.0f, screen.height / 2.0f};

        std::set<int> kinds;
        Ref<SubForm> top = TopWindow();
        int lastPress = 0;
        bool rested = true;
        for (int frame = 0; TopWindow(); ++frame) {
            ASSERT_LT(frame, 200 * kBurst) << TopKind();
            // A click goes down and up a frame apart as a key does: the driver's click would step frames of its own
            // and space the clicks wider than the burst's pace.
            const int code = clicks ? engine::key::MOUSE_LEFT : engine::key::RETURN;
            if (frame % (kBurst + kRest * 2) < kBurst && frame % kEnterEvery == 0) {
                rested = rested || frame - lastPress >= kRest;
                lastPress = frame;
                if (clicks) driver.Send(engine::MouseMoveInput{middle});
                driver.Send(engine::KeyInput{.code = code, .down = true});
            }
            if (frame == lastPress + 1) driver.Send(engine::KeyInput{.code = code, .down = false});
            driver.Step();
            if (TopWindow() == top) continue;
            if (!IsOpen(top) && top->type_ != TYPE_TM) {
                kinds.insert(top->type_);
                EXPECT_TRUE(rested) << top->type_ << " moved on by a press that kept a burst going";
            }
            top = TopWindow();
            rested = false;
        }
        for (const int kind : {TYPE_EVENT, TYPE_GET_OBJ_FROM_TMAWARD, TYPE_DIALOG, TYPE_NEWS, TYPE_TM_RESULT}) {
            EXPECT_TRUE(kinds.contains(kind)) << kind << " never came up";
        }
    }

    Ref<RivalData> host;
    Ref<TournamentData> cup;
    std::set<int> seen;
    std::set<int> states;
};

// The three faces that fly from the loser to the winner are of the loser's reputation class, the bad one too: a store
// of bad reputation that lost sent the faces of a store that stands between.
TEST_F(TournamentShowTest, TheFacesThatFlyAreOfTheLosersClassTheBadOneToo) {
    // The colours under the faces in flight, a moment into their flight, for the player's store beaten at `repute`.
    const auto flight = [&](int repute) {
        RivalData& own = *RivalData::data_myStore;
        own.Add_reputeElse(repute - own.Get_storeRepute());
        OpenWindow({.type = TYPE_TM_RESULT, .value1 = 0, .rivalData = host});
        driver.Step(20);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const engine::Bitmap shot = lab::Driver::Screenshot();
        std::vector<int> faces;
        for (const MediaDiagnostics::Mark& face : marks) {
            if (!face.what.ToUtf8().starts_with("[icon_nico")) continue;
            for (int y = static_cast<int>(face.box.top); y < static_cast<int>(face.box.bottom); ++y) {
                for (int x = static_cast<int>(face.box.left); x < static_cast<int>(face.box.right); ++x) {
                    const engine::Color pixel = shot.At(x, y);
                    faces.push_back(Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b));
                }
            }
        }
        lab::DiscardWindows(driver);
        driver.Step(5);
        return faces;
    };
    const std::vector<int> between = flight(0);
    const std::vector<int> bad = flight(-60);
    ASSERT_EQ(GameData::Get_reputeIconIndex(RivalData::data_myStore->Get_storeRepute()), GameData::REPUTEICON_BAD);
    ASSERT_FALSE(between.empty());
    ASSERT_EQ(bad.size(), between.size());
    EXPECT_NE(bad, between);
}

TEST_F(TournamentShowTest, ClicksLeadFromTheMapThroughAWonFightToItsPay) {
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    ASSERT_TRUE(host->Is_tournamentHold());

    const engine::Bitmap screen = driver.Screenshot();
    const float scale = std::min(screen.width, screen.height) / 240.0f;
    const Point offset = WorldMapView::GetInstance().ToWindow(Map::GetRivalMakerPos(host)) + Point(14 - 120, -7 - 120);
    for (int tap = 0; tap < 2; ++tap) {
        driver.Click({screen.width / 2 + offset.X * scale, screen.height / 2 + offset.Y * scale});
    }
    driver.Step(20);
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, KEYID_SELECT));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P2_RIVAL));
    EXPECT_EQ(TopWindow()->rivalData_, host);

    ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, VALUE_SELECT | RivalEntryWindow::ENTER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P3_GAMECHARA_SELECT_NEW));
    const int firstFighter = Store().paramI_[PARAMI_BATTLECHARA1];
    ASSERT_TRUE(driver.ClickArea(ID_ARROW, KEYID_RIGHT));
    EXPECT_NE(Store().paramI_[PARAMI_BATTLECHARA1], firstFighter);
    EXPECT_NE(Store().paramI_[PARAMI_BATTLECHARA1], Store().paramI_[PARAMI_BATTLECHARA2]);
    ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, VALUE_SELECT | FighterChoiceWindow::DECIDE));
    ASSERT_NO_FATAL_FAILURE(AnswerYes());
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));

    ASSERT_NO_FATAL_FAILURE(WaitForFight());
    EXPECT_FALSE(states.contains(TMSTATE_INTRODUCT2));
    driver.Step();
    const auto& gauge =
        Fight::GetInstance().Get_user_tournamentPlayer()->assist_[TournamentPlayer::ASSISTIDX_GAGE_POWER];
    const int fullGauge = gauge;
    ASSERT_TRUE(driver.ClickArea(ID_TOUCH_BUTTON, VALUE_TM_BUTTON | Fight::TOUCHID_BUTTON00));
    EXPECT_LT(gauge, fullGauge);
    // The other two buttons reach the fight too: guarding discharges the user's fighter, a special charges it.
    const int& charge = Fight::GetInstance().paramI_[Fight::PARAMI_USER_CHARGE_POINT];
    ASSERT_TRUE(driver.ClickArea(ID_TOUCH_BUTTON, VALUE_TM_BUTTON | Fight::TOUCHID_BUTTON02));
    const int guarded = charge;
    EXPECT_LT(guarded, 0);
    ASSERT_TRUE(driver.ClickArea(ID_TOUCH_BUTTON, VALUE_TM_BUTTON | Fight::TOUCHID_BUTTON01));
    EXPECT_GT(charge, guarded);

    const std::int64_t money = App().GetMoney();
    const int exp = Store().GetTmCharaEva();
    const int repute = Store().Get_storeRepute();
    KnockOut(Fight::SIDE_ENEMY);
    ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_CURTAIN_CLOSE1));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    EXPECT_TRUE(seen.contains(TYPE_TM_BATTLESCORE) && seen.contains(TYPE_TM_RESULT));
    EXPECT_EQ(App().GetMoney(), money + cup->prize_);
    EXPECT_GT(Store().GetTmCharaEva(), exp);
    EXPECT_GT(Store().Get_storeRepute(), repute);
    EXPECT_EQ(cup->tm_[TournamentData::TM_TROPHY], TournamentData::TROPHY_04_GOLD);
    EXPECT_EQ(host->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_WINNUM], 1);
    EXPECT_FALSE(host->Is_tournamentHold());
}

// The keys stand for the fight's three buttons as they stand in a row: Left attacks, Enter is the special, and Right
// held guards for as long as it is held; a mouse button held on Guard guards as a finger does.
TEST_F(TournamentShowTest, TheFightsButtonsHaveKeysAndAGuardHeldByEitherGuards) {
    constexpr int kHold = 40;
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    TournamentPlayer& user = *Fight::GetInstance().Get_user_tournamentPlayer();
    const int& charge = Fight::GetInstance().paramI_[Fight::PARAMI_USER_CHARGE_POINT];
    const auto& gauge = user.assist_[TournamentPlayer::ASSISTIDX_GAGE_POWER];
    const int fullGauge = gauge;
    Press({kLeft});
    EXPECT_LT(gauge, fullGauge) << "Left attacks";
    const int before = charge;
    Press({kSelect});
    EXPECT_GT(charge, before) << "Enter is the special";

    const std::optional<engine::Vec2> guard =
        driver.FindArea(ID_TOUCH_BUTTON, VALUE_TM_BUTTON | Fight::TOUCHID_BUTTON02);
    ASSERT_TRUE(guard);
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"Right", [&](bool down) { driver.Send(engine::KeyInput{.code = engine::key::RIGHT, .down = down}); }},
        {"the mouse on Guard",
         [&](bool down) {
             driver.Send(engine::MouseMoveInput{*guard});
             driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = down});
         }},
    };
    // The special plays out first.
    driver.Step(kHold);
    for (const auto& [way, hold] : ways) {
        hold(true);
        int guarding = 0;
        for (int frame = 0; frame < kHold; ++frame) {
            driver.Step();
            guarding += user.actId_ == ACT_GUARD ? 1 : 0;
        }
        EXPECT_EQ(user.actId_, ACT_GUARD) << way << ", held";
        EXPECT_GT(guarding, kHold / 2) << way;
        hold(false);
        driver.Step(kHold);
        EXPECT_NE(user.actId_, ACT_GUARD) << way << ", let go";
    }
}

// One click on a store only rings it: the map stays where it is, so the panel and button stay with the store at the
// centre until a second click glides there.
TEST_F(TournamentShowTest, OneClickOnAStoreOnlyRingsIt) {
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    const engine::Bitmap screen = driver.Screenshot();
    const float scale = std::min(screen.width, screen.height) / 240.0f;
    WorldMapView& view = WorldMapView::GetInstance();
    const Point offset = view.ToWindow(Map::GetRivalMakerPos(host)) + Point(14 - 120, -7 - 120);
    ASSERT_NE(offset, Point(-106, -127)) << "the map must open away from the store";
    const Vector3D before = view.wm_cameraPos_;
    driver.Click({screen.width / 2 + offset.X * scale, screen.height / 2 + offset.Y * scale});
    driver.Step(20);
    EXPECT_EQ(view.wm_cameraPos_.x_, before.x_);
    EXPECT_EQ(view.wm_cameraPos_.y_, before.y_);
}

TEST_F(TournamentShowTest, TheChosenSlotsArrowsStandOutsideItAndAClickRightOfItTurnsItOn) {
    ASSERT_NO_FATAL_FAILURE(OpenFighterChoice());
    const engine::Bitmap screen = driver.Screenshot();
    const float halfSlot = 189 / 2.0f * std::min(screen.width, screen.height) / 240.0f;
    const auto slot = driver.FindArea(ID_DLGSEL, VALUE_SELECT | 0);
    const auto left = driver.FindArea(ID_ARROW, KEYID_LEFT);
    const auto right = driver.FindArea(ID_ARROW, KEYID_RIGHT);
    ASSERT_TRUE(slot && left && right);
    EXPECT_LT(left->x, slot->x - halfSlot);
    EXPECT_GT(right->x, slot->x + halfSlot);

    const int firstFighter = Store().paramI_[PARAMI_BATTLECHARA1];
    driver.ClickArea(ID_ARROW, KEYID_LEFT);
    const int before = Store().paramI_[PARAMI_BATTLECHARA1];
    EXPECT_NE(before, firstFighter);
    driver.Click({slot->x + halfSlot * 1.4f, slot->y});
    EXPECT_EQ(Store().paramI_[PARAMI_BATTLECHARA1], firstFighter);
}

// The keys reach every control of the choice of fighters that a click reaches: the two fighters and OK, where Enter
// asks to enter, in either shape. Enter, Space or z on a fighter changes nothing and buzzes, so that the player knows
// it was heard; the wheel stops at the first fighter and at OK.
class FighterChoiceKeysTest : public TournamentShowTest, public testing::WithParamInterface<int> {
protected:
    FighterChoiceKeysTest() : TournamentShowTest({.width = GetParam(), .height = 720}) {}
    void Key(int code) {
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step(3);
    }
};

TEST_P(FighterChoiceKeysTest, TheArrowsReachOKAndEnterThereAsksToEnter) {
    ASSERT_NO_FATAL_FAILURE(OpenFighterChoice());
    const Ref<SubForm> window = TopWindow();
    driver.Step(SubForm::TALK_PACE_MILLIS * BASE_FRAMERATE / 1000);  // past any hold of the keys as it opened
    const Ref<SoundBase>& buzzer = App().resSound_->sound[RESSOUND_SND_SE_BU];
    for (const int code : {engine::key::RETURN, engine::key::SPACE, int{'z'}}) {
        SoundPlayer::GetInstance().Stop(buzzer);
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step();
        EXPECT_EQ(buzzer->GetState(), SoundBase::PLAYING) << "select on a fighter buzzes: " << code;
        driver.Step(2);
        EXPECT_TRUE(IsOnTop(TYPE_TM_P3_GAMECHARA_SELECT_NEW)) << "select on a fighter: " << code;
        EXPECT_EQ(window->select_, 0) << code;
    }
    const std::vector<std::pair<int, int>> steps = {{engine::key::DOWN, 1},
                                                    {engine::key::DOWN, FighterChoiceWindow::DECIDE},
                                                    {engine::key::DOWN, 0},
                                                    {engine::key::UP, FighterChoiceWindow::DECIDE},
                                                    {engine::key::UP, 1}};
    for (const auto& [code, select] : steps) {
        Key(code);
        EXPECT_EQ(window->select_, select) << code;
    }
    for (const float notch : {1.0f, -1.0f, -1.0f, -1.0f}) {
        driver.Wheel(notch);
        driver.Step(3);
    }
    EXPECT_EQ(window->select_, FighterChoiceWindow::DECIDE) << "the wheel stops at OK";
    for (int notch = 0; notch < 3; ++notch) {
        driver.Wheel(1);
        driver.Step(3);
    }
    EXPECT_EQ(window->select_, 0) << "the wheel stops at the first fighter";

    Key(engine::key::UP);
    ASSERT_EQ(window->select_, FighterChoiceWindow::DECIDE);
    Key(engine::key::RETURN);
    ASSERT_NO_FATAL_FAILURE(AnswerYes());
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
}

INSTANTIATE_TEST_SUITE_P(Shapes, FighterChoiceKeysTest, testing::Values(1280, 480));

// A fighter's slot takes its frame and a unit round it; a click in the blank between the two slots chooses neither,
// whichever is chosen. The spots lie below the first slot's frame, in units.
class FighterChoiceClicksTest : public FighterChoiceKeysTest {};

TEST_P(FighterChoiceClicksTest, AClickBetweenTheTwoSlotsChoosesNeither) {
    ASSERT_NO_FATAL_FAILURE(OpenFighterChoice());
    const Ref<SubForm> window = TopWindow();
    driver.Step(SubForm::TALK_PACE_MILLIS * BASE_FRAMERATE / 1000);
    constexpr int kNeither = -1;
    constexpr float kSlotHeight = 30, kGap = 15;
    const struct {
        float units;
        int takenBy;
    } kSpots[] = {{-5, 0},          {0.5F, 0},    {2, kNeither}, {kGap / 2, kNeither}, {kGap - 2, kNeither},
                  {kGap - 0.5F, 1}, {kGap + 5, 1}};
    const engine::Bitmap screen = driver.Screenshot();
    const float unit = std::min(screen.width, screen.height) / 240.0f;
    const auto slot = driver.FindArea(ID_DLGSEL, VALUE_SELECT | 0);
    ASSERT_TRUE(slot);
    const float frameBottom = slot->y + kSlotHeight / 2 * unit;
    for (const auto& [units, takenBy] : kSpots) {
        for (const int chosen : {0, 1}) {
            window->select_ = chosen;
            driver.Click({slot->x, frameBottom + units * unit});
            driver.Step(3);
            ASSERT_TRUE(IsOnTop(TYPE_TM_P3_GAMECHARA_SELECT_NEW)) << units;
            EXPECT_EQ(window->select_, takenBy == kNeither ? chosen : takenBy)
                << units << " units under the first slot, with slot " << chosen << " chosen";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FighterChoiceClicksTest, testing::Values(1280, 480));

// Every fighter, the giant too, stands whole in the chosen slot's picture cell, clear of its badge and so of the
// arrow below it: a pixel of the cell's foot and a unit of the badge's right side may be shared.
TEST_F(TournamentShowTest, EveryFighterStandsWholeInTheSlotsCellClearOfItsBadge) {
    using MediaDiagnostics::Mark;
    ASSERT_NO_FATAL_FAILURE(OpenFighterChoice());
    const engine::Bitmap screen = driver.Screenshot();
    const float unit = std::min(screen.width, screen.height) / 240.0f;
    for (const Ref<ActCharaData>& fighter : App().actCharaData_) {
        Store().paramI_[PARAMI_BATTLECHARA1] = fighter->id_;
        driver.Step(2);
        const std::vector<Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        const auto named = [&](const std::string& start) {
            return std::ranges::find_if(marks, [&](const Mark& mark) { return mark.what.ToUtf8().starts_with(start); });
        };
        // The figure is the picture that the slot's cell, 53 wide, clips.
        const auto figure = std::ranges::find_if(marks, [&](const Mark& mark) {
            return mark.kind == Mark::Kind::Art && std::abs(mark.clip.Width() - 53 * unit) < 1;
        });
        const std::string name = figure == marks.end() ? "" : figure->what.ToUtf8();
        const auto badge = named("[slot_badge");
        ASSERT_NE(figure, marks.end()) << fighter->id_;
        ASSERT_NE(badge, marks.end());
        const RectangleF ink = figure->ink.value_or(figure->box);
        const RectangleF& cell = figure->clip;
        EXPECT_GE(ink.left, std::max(cell.left, badge->box.right - unit)) << name;
        EXPECT_LE(ink.right, cell.right) << name;
        EXPECT_GE(ink.top, cell.top) << name;
        EXPECT_LE(ink.bottom, cell.bottom + 1) << name;
    }
}

TEST_F(TournamentShowTest, AChallengeCostsTicketsOnlyOnEntryAndALossPaysHearts) {
    int& tickets = Store().researchPoint_[RESEARCHPOINT_TICKET];
    tickets = kChallengeTickets - 1;
    OpenInvitation();
    ClickKey(Canvas::KEY_SELECT);
    ASSERT_NO_FATAL_FAILURE(AnswerYes());
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P2_RIVAL));
    EXPECT_FALSE(seen.contains(TYPE_TM_P3_GAMECHARA_SELECT_NEW));

    tickets = kChallengeTickets;
    ClickKey(Canvas::KEY_SELECT);
    ASSERT_TRUE(IsOnTop(TYPE_DIALOG));
    ASSERT_NO_FATAL_FAILURE(AnswerYes());
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P3_GAMECHARA_SELECT_NEW));
    EXPECT_EQ(tickets, kChallengeTickets);
    ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, VALUE_SELECT | FighterChoiceWindow::DECIDE));
    ASSERT_NO_FATAL_FAILURE(AnswerYes());
    EXPECT_EQ(tickets, 0);

    const int hearts = Store().Get_researchPoint(RESEARCHPOINT_HEART);
    const int repute = Store().Get_storeRepute();
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    ASSERT_NO_FATAL_FAILURE(WaitForFight());
    KnockOut(Fight::SIDE_USER);
    ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_CURTAIN_CLOSE1));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_RESULT));
    lab::Skim(driver, 130);
    ClickKey(Canvas::KEY_SELECT);
    EXPECT_FALSE(seen.contains(TYPE_GET_OBJ_FROM_TMAWARD));
    EXPECT_GT(Store().Get_researchPoint(RESEARCHPOINT_HEART), hearts);
    EXPECT_LT(Store().Get_storeRepute(), repute);
    EXPECT_EQ(Store().tmTotalData_[TTD_NUM_LOSE_CONTINUE], 1);
    EXPECT_EQ(host->paramI_[RivalData::PARAMI_LOSE_NUM], 1);
}

// A player who attacks with z about twice a second goes on so as a lost cup ends, on a store that has long read the
// town's word on practice matches and holds tickets. The cup's windows each wait for a rest of half a second, which
// presses a little further apart than that give them. The town that
// the last of them uncovers, the cup's card that its Enter opens and the question of the tickets that the card's Enter
// asks each stand a reader's pace before such a press moves them on, and no ticket is spent.
class ZThroughALostCupsEndTest : public TournamentShowTest, public testing::WithParamInterface<int> {};

TEST_P(ZThroughALostCupsEndTest, RunsNoWindowOfANewEntryOnUnseen) {
    const int zEvery = GetParam();
    constexpr int kReadersPace = SubForm::TALK_PACE_MILLIS * BASE_FRAMERATE / 1000, kFewSeconds = 7 * BASE_FRAMERATE;
    constexpr int kTickets = 112;
    App().eventNum_[EVENT_INIT_SELECT_PRACTICEMATCH] = 1;
    int& tickets = Store().researchPoint_[RESEARCHPOINT_TICKET];
    tickets = kTickets;
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    WorldMapView::GetInstance().LookAt(host);
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());

    KnockOut(Fight::SIDE_USER);
    std::set<int> movedOn;
    Ref<SubForm> top = TopWindow();
    bool inTown = false;
    for (int frame = 0, cameAt = 0; !IsOnTop(TYPE_TM_P3_GAMECHARA_SELECT_NEW); ++frame) {
        ASSERT_LT(frame, 60 * BASE_FRAMERATE) << TopKind();
        // The show plays its knock-out through, and the score and the result count theirs up for a few seconds.
        if (top->type_ != TYPE_TM) {
            ASSERT_LT(frame - cameAt, kFewSeconds) << TopKind() << " stood for longer than a few seconds";
        }
        if (frame % zEvery == 0) driver.Send(engine::KeyInput{.code = 'z', .down = true});
        if (frame % zEvery == 1) driver.Send(engine::KeyInput{.code = 'z', .down = false});
        driver.Step();
        if (TopWindow() == top) continue;
        if (inTown && top->type_ != TYPE_TALK) {
            movedOn.insert(top->type_);
            EXPECT_GE(frame - cameAt, kReadersPace) << top->type_ << " moved on by z pressed on from the fight";
        }
        inTown = inTown || IsOnTop(TYPE_WORLDMAP_NEWVER);
        std::tie(top, cameAt) = std::pair(TopWindow(), frame);
    }
    for (const int kind : {TYPE_WORLDMAP_NEWVER, TYPE_TM_P2_RIVAL, TYPE_DIALOG}) {
        EXPECT_TRUE(movedOn.contains(kind)) << kind << " never came up";
    }
    EXPECT_EQ(tickets, kTickets);
}

INSTANTIATE_TEST_SUITE_P(Paces, ZThroughALostCupsEndTest,
                         testing::Values(BASE_FRAMERATE * 55 / 100, BASE_FRAMERATE * 6 / 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Every" + std::to_string(info.param * 1000 / BASE_FRAMERATE) + "ms";
                         });

// The question that confirms the fighters starts on "Enter", which enters: a paid challenge pays its five tickets
// there, named and agreed to before the fighters were chosen, and a rival's own challenge costs none.
class FightersQuestionTest : public TournamentShowTest, public testing::WithParamInterface<bool> {};

TEST_P(FightersQuestionTest, StartsOnEnterWhichEntersAndPaysOnlyForAPaidChallenge) {
    const bool paid = GetParam();
    host->Set_rivalChallengeMatch(paid ? 0 : 1);
    ASSERT_NO_FATAL_FAILURE(OpenFighterChoice());
    const Ref<SubForm> choice = TopWindow();
    driver.Step(SubForm::TALK_PACE_MILLIS * BASE_FRAMERATE / 1000);
    ClickKey(Canvas::KEY_UP);
    ASSERT_EQ(choice->select_, FighterChoiceWindow::DECIDE);
    ClickKey(Canvas::KEY_SELECT);
    ASSERT_TRUE(IsOnTop(TYPE_DIALOG));
    EXPECT_EQ(TopWindow()->select_, DIALOG_YES);
    ClickKey(Canvas::KEY_SELECT);
    EXPECT_FALSE(IsOnTop(TYPE_TM_P3_GAMECHARA_SELECT_NEW)) << TopKind();
    EXPECT_EQ(Store().researchPoint_[RESEARCHPOINT_TICKET], paid ? 0 : kChallengeTickets)
        << "the tickets held were the price";
}

INSTANTIATE_TEST_SUITE_P(PaidOrFree, FightersQuestionTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Paid" : "Challenged"; });

// A player who goes on clicking at the fight's buttons after it ends, each click held a few frames as a hand does:
// the score, the talk that the show brings up as it closes behind the score, and the result, each coming up under such
// clicks, take none of them, so none is hurried or closed unseen. Once the player stops, a click on what a window shows
// moves it on, through the talks between them.
TEST_F(TournamentShowTest, ClicksMeantForTheFightCloseNothingThatFollowsItUnseen) {
    constexpr int kMashedClicks = 12, kFirstMoment = BASE_FRAMERATE / 2;
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    ASSERT_NO_FATAL_FAILURE(PointAtAttack());
    const auto click = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step(4);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(2);
    };

    KnockOut(Fight::SIDE_USER);
    for (int frame = 0; !IsOnTop(TYPE_TM_BATTLESCORE); frame += 6) {
        ASSERT_LT(frame, 2000);
        click();
    }
    std::set<int> kinds;
    Ref<SubForm> mashedOn;
    for (int read = 0; read < 100 && TopWindow(); ++read) {
        const Ref<SubForm> window = TopWindow();
        const bool told = window->type_ == TYPE_TM_BATTLESCORE || window->type_ == TYPE_TM_RESULT;
        if (window->type_ == TYPE_TM) {
            // The curtain falls behind the score under the clicks, and the show closes on its talk.
            for (int mashed = 0; IsOpen(window); ++mashed) {
                ASSERT_LT(mashed, kMashedClicks);
                click();
            }
            ASSERT_TRUE(IsOnTop(TYPE_TALK)) << TopKind();
            mashedOn = TopWindow();
            for (int mashed = 0; mashed < kMashedClicks; ++mashed) click();
            EXPECT_TRUE(IsOpen(mashedOn)) << "the talk closed under clicks meant for the fight";
        } else if (told && window != std::exchange(mashedOn, window)) {
            for (int mashed = 0; mashed < kMashedClicks; ++mashed) click();
            EXPECT_TRUE(IsOpen(window)) << window->type_ << " closed under clicks meant for the fight";
        }
        kinds.insert(window->type_);
        driver.Step(kFirstMoment + 2);
        click();
    }
    EXPECT_FALSE(TopWindow()) << TopKind();
    EXPECT_TRUE(kinds.contains(TYPE_TM_BATTLESCORE) && kinds.contains(TYPE_TALK) && kinds.contains(TYPE_TM_RESULT));
}

// The save made as the window closes holds no show, and the paid challenge stays on offer after the load: closed
// during its fight, the challenge counts as not entered, its tickets still there, the hero not resting and the
// month's entry unused; closed once its score is booked, all of them are spent, and the result on the screen has
// moved the reputations. A close whose save fails leaves the game that goes on as it was, though the tickets stood
// near their most, but for the result, whose window it has closed.
class PaidChallengeClosedTest : public TournamentShowTest, public testing::WithParamInterface<bool> {};

TEST_P(PaidChallengeClosedTest, ItCountsAsEnteredOnlyOnceItsScoreIsBooked) {
    const bool fought = GetParam();
    int& tickets = Store().researchPoint_[RESEARCHPOINT_TICKET];
    tickets = 20;
    const Ref<GuestData> hero = GuestData::GetHeroData(0);
    const int& entries = Store().paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM];
    ASSERT_FALSE(hero->IsTmHoliday());
    ASSERT_EQ(entries, 0);
    const int trophy = cup->tm_[TournamentData::TM_TROPHY];
    EnterTournament(*cup, ENTRY_PAID_CHALLENGE);
    EXPECT_EQ(tickets, 20 - kChallengeTickets);
    driver.Step(2);
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    ASSERT_NO_FATAL_FAILURE(WaitForFight());
    if (fought) {
        KnockOut(Fight::SIDE_USER);
        ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_CURTAIN_CLOSE1));
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_RESULT));
    }
    // A booked show may have given tickets of its own.
    const int held = tickets;
    const int most = RESEARCHPOINT_NUM_MAX[RESEARCHPOINT_TICKET];
    tickets = most - 2;
    const int& repute = Store().paramI_[PARAMI_REPUTE_ELSE];
    const int reputeBefore = repute;
    ASSERT_NO_FATAL_FAILURE(CloseRefusedAndGoOn());
    EXPECT_EQ(tickets, most - 2);
    EXPECT_TRUE(hero->IsTmHoliday());
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(FindWindow(TYPE_TM) == nullptr, fought);
    EXPECT_FALSE(FindWindow(TYPE_TM_RESULT));
    // The match was lost.
    EXPECT_EQ(repute < reputeBefore, fought);
    const int reputeClosed = repute;
    tickets = held;
    driver.Close();
    App().LoadGame(0, true);
    EXPECT_EQ(Store().paramI_[PARAMI_REPUTE_ELSE], reputeClosed);
    EXPECT_EQ(Store().researchPoint_[RESEARCHPOINT_TICKET], fought ? held : held + kChallengeTickets);
    EXPECT_EQ(GuestData::GetHeroData(0)->IsTmHoliday(), fought);
    EXPECT_EQ(Store().paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM], fought ? 1 : 0);
    EXPECT_EQ(RivalData::data_firstTournament->Get_tournamentData()->tm_[TournamentData::TM_TROPHY] == trophy, !fought);
}

INSTANTIATE_TEST_SUITE_P(Ends, PaidChallengeClosedTest, testing::Bool(),
                         [](const auto& fought) { return fought.param ? "AfterTheScore" : "DuringTheFight"; });

// The first of the two battle characters chosen for a tournament.
ActCharaData& Fighter() {
    return *App().actCharaData_[Store().paramI_[PARAMI_BATTLECHARA1]];
}

// A cup whose last match has been played is decided at its score, which said "won" or "lost" with its prize: closed
// there, the save holds the cup booked as the show would have booked it, once, and the cup is not open to a second
// entry. A close whose save fails books it too, and the game goes on from the booking's talks with no show; the close
// that then goes through books nothing again.
class CupClosedAtItsScoreTest : public TournamentShowTest, public testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    static TournamentData& HeldCup() { return *RivalData::data_firstTournament->Get_tournamentData(); }
};

TEST_P(CupClosedAtItsScoreTest, ItsSaveHoldsTheCupBookedOnce) {
    const auto [won, refusedFirst] = GetParam();
    ASSERT_TRUE(cup->IsOneMatch());
    ASSERT_NO_FATAL_FAILURE(PlayTheCupToItsScore(won ? Fight::SIDE_ENEMY : Fight::SIDE_USER));
    const std::int64_t money = App().GetMoney();
    const int rating = Store().tmTotalData_[TTD_DATA_BATTLEPOINT];
    const int experience = Store().GetTmCharaEva();
    const int played = cup->tm_[TournamentData::TM_HOLDNUM];
    const int wins = Fighter().winNum_;
    const int repute = Store().paramI_[PARAMI_REPUTE_ELSE];
    const int prize = cup->prize_;
    ASSERT_GT(prize, 0);
    const auto expectBooked = [&] {
        EXPECT_EQ(App().GetMoney(), money + (won ? prize : 0));
        EXPECT_EQ(Store().tmTotalData_[TTD_DATA_BATTLEPOINT] > rating, won);
        EXPECT_NE(Store().tmTotalData_[TTD_DATA_BATTLEPOINT], rating);
        EXPECT_GT(Store().GetTmCharaEva(), experience);
        EXPECT_EQ(Store().paramI_[PARAMI_REPUTE_ELSE] > repute, won);
        EXPECT_NE(Store().paramI_[PARAMI_REPUTE_ELSE], repute);
        EXPECT_EQ(Store().tmTotalData_[TTD_NUM_JOIN], 1);
        EXPECT_EQ(HeldCup().tm_[TournamentData::TM_HOLDNUM], played + 1);
        EXPECT_EQ(HeldCup().tm_[TournamentData::TM_VICTORYNUM], won ? 1 : 0);
        EXPECT_EQ(HeldCup().tm_[TournamentData::TM_STATE], TournamentData::TMSTATE_PREPARE);
        EXPECT_EQ(Store().paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM], 1);
        EXPECT_TRUE(GuestData::GetHeroData(0)->IsTmHoliday());
        EXPECT_EQ(Fighter().winNum_, wins);
    };
    if (refusedFirst) {
        ASSERT_NO_FATAL_FAILURE(CloseRefusedAndGoOn());
        EXPECT_FALSE(FindWindow(TYPE_TM));
        EXPECT_FALSE(FindWindow(TYPE_TM_BATTLESCORE));
        expectBooked();
    }
    driver.Close();
    App().LoadGame(0, true);
    expectBooked();
}

// A cup of two matches is decided at the score of a lost first match, or at its final: closed at the score of a won
// first match, the save holds it as not entered, its fighters with no win from it and no battle counted; closed at a
// lost first match's score, at the final's score or during the award that follows, it is booked.
enum ClosedAt { kFirstScore, kLostFirstScore, kFinalsScore, kAward };
constexpr std::array kClosedAtNames = {"AtTheFirstScore", "AtALostFirstScore", "AtTheFinalsScore", "AtTheAward"};

class CupOfTwoMatchesClosedTest : public TournamentShowTest,
                                  public testing::WithParamInterface<std::tuple<ClosedAt, bool>> {};

TEST_P(CupOfTwoMatchesClosedTest, IsDecidedAtALostMatchOrItsFinal) {
    const auto [closedAt, refusedFirst] = GetParam();
    const bool atTheFinal = closedAt == kFinalsScore || closedAt == kAward;
    const bool decided = closedAt != kFirstScore;
    // The wins of its matches that the cup's fighters hold as it is closed, and once it is saved.
    const int winsShown = atTheFinal ? 2 : closedAt == kFirstScore ? 1 : 0;
    const int winsKept = atTheFinal ? 2 : 0;
    // The held cup with its one opponent met first and then again in the final.
    TournamentData& twoMatches = *cup;
    const auto twice = [](auto& row) { row = {row[0], row[0]}; };
    twice(twoMatches.ntmPlayerName_);
    twice(twoMatches.ntmGuestData_);
    twice(twoMatches.ntmLv_);
    twice(twoMatches.ntmChara_);
    twice(twoMatches.ntmChara2_);
    ASSERT_FALSE(twoMatches.IsOneMatch());
    const int wins = Fighter().winNum_;
    const int battles = Store().testLogParam_[TESTLOG_32_BATTLE_NUM];
    const int played = twoMatches.tm_[TournamentData::TM_HOLDNUM];
    EnterTournament(twoMatches, ENTRY_HELD_TOURNAMENT);
    driver.Step(2);
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    for (const int close : {TMSTATE_CURTAIN_CLOSE1, TMSTATE_CURTAIN_CLOSE2}) {
        ASSERT_NO_FATAL_FAILURE(WaitForFight());
        KnockOut(closedAt == kLostFirstScore ? Fight::SIDE_USER : Fight::SIDE_ENEMY);
        ASSERT_NO_FATAL_FAILURE(WatchUntil(close));
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_BATTLESCORE));
        if (!atTheFinal) break;
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    }
    if (closedAt == kAward) {
        ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_AWARD));
    }
    if (refusedFirst) {
        ASSERT_NO_FATAL_FAILURE(CloseRefusedAndGoOn());
        EXPECT_EQ(FindWindow(TYPE_TM) == nullptr, decided);
        EXPECT_EQ(Fighter().winNum_, wins + winsShown);
    }
    driver.Close();
    App().LoadGame(0, true);
    const TournamentData& loaded = *App().tournamentData_[twoMatches.id_];
    EXPECT_EQ(Fighter().winNum_, wins + winsKept);
    EXPECT_EQ(Store().testLogParam_[TESTLOG_32_BATTLE_NUM], battles + (decided ? 1 : 0));
    EXPECT_EQ(loaded.tm_[TournamentData::TM_HOLDNUM], played + (decided ? 1 : 0));
    EXPECT_EQ(loaded.tm_[TournamentData::TM_VICTORYNUM], atTheFinal ? 1 : 0);
    EXPECT_EQ(Store().paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM], decided ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, CupClosedAtItsScoreTest, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param) ? "Won" : "Lost") +
                                    (std::get<1>(param.param) ? "AfterARefusedClose" : "");
                         });
INSTANTIATE_TEST_SUITE_P(FirstOrFinal, CupOfTwoMatchesClosedTest,
                         testing::Combine(testing::Values(kFirstScore, kLostFirstScore, kFinalsScore, kAward),
                                          testing::Bool()),
                         [](const auto& param) {
                             return std::string(kClosedAtNames[std::get<0>(param.param)]) +
                                    (std::get<1>(param.param) ? "AfterARefusedClose" : "");
                         });

// The secretary's tip as a fight starts, under presses every three frames, clicks at the fight's Attack or Enter or z:
// it stands its half second, as any talk does, and then closes on the presses that go on, and the fight comes.
class TournamentShowPressTest : public TournamentShowTest, public testing::WithParamInterface<int> {};

TEST_P(TournamentShowPressTest, ATipAsTheFightStartsClosesUnderPressesOnceItHasStoodItsHalfSecond) {
    constexpr int kFirstMoment = BASE_FRAMERATE / 2, kClickEvery = 3;
    EnterTournament(*cup, ENTRY_HELD_TOURNAMENT);
    driver.Step(2);
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_GAME_MAIN));
    ASSERT_NO_FATAL_FAILURE(PointAtAttack());
    int frame = 0;
    const auto mash = [&] {
        if (frame % kClickEvery < 2) {
            driver.Send(engine::KeyInput{.code = GetParam(), .down = frame % kClickEvery == 0});
        }
        driver.Step();
        ++frame;
    };

    while (!IsOnTop(TYPE_TALK)) {
        ASSERT_LT(frame, 500) << TopKind() << ": no tip came as the fight started";
        mash();
    }
    const Ref<SubForm> tip = TopWindow();
    const int cameAt = frame;
    while (IsOpen(tip)) {
        ASSERT_LT(frame - cameAt, kFirstMoment + 2 * kClickEvery) << "the tip held out against the presses";
        mash();
    }
    EXPECT_GE(frame - cameAt, kFirstMoment) << "the tip closed before it could be read";
    for (int waited = 0; Fight::GetInstance().state_ != Fight::STATE_FIGHT; ++waited) {
        ASSERT_LT(waited, 500) << TopKind();
        mash();
    }
}

INSTANTIATE_TEST_SUITE_P(ClicksEnterAndZ, TournamentShowPressTest,
                         testing::Values(engine::key::MOUSE_LEFT, engine::key::RETURN, int{'z'}));

// The same player with Enter too, pressed every 0.6 s among the clicks, then Enter alone: no window that follows the
// fight moves on by a key while the clicks keep coming, however long they go on, each stands its
// half second before Enter moves it on, and the town that the last one uncovers takes no Enter while the presses keep
// coming.
TEST_F(TournamentShowTest, EnterMashedThroughTheFightsEndRunsNothingOnUnseen) {
    constexpr int kEnterEvery = BASE_FRAMERATE * 6 / 10, kRest = BASE_FRAMERATE / 2;
    constexpr int kHeld = 12 * BASE_FRAMERATE;
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    WorldMapView::GetInstance().LookAt(host);
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    ASSERT_NO_FATAL_FAILURE(PointAtAttack());
    int frame = 0;
    const auto mash = [&](bool clicks) {
        if (frame % kEnterEvery == 0) driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        if (frame % kEnterEvery == 1) driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        if (clicks && frame % 3 < 2) {
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = frame % 3 == 0});
        }
        driver.Step();
        ++frame;
    };

    KnockOut(Fight::SIDE_USER);
    while (!IsOnTop(TYPE_TM_BATTLESCORE)) {
        ASSERT_LT(frame, 2000);
        mash(true);
    }
    const Ref<SubForm> score = TopWindow();
    for (int mashed = 0; mashed < kHeld - 1; ++mashed) mash(true);
    EXPECT_TRUE(IsOnTop(TYPE_TM_BATTLESCORE)) << TopKind() << ": the score ran on under clicks and Enter";
    // The last click is let go: a button held down holds the select that Enter would press.
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});

    std::set<int> kinds;
    Ref<SubForm> top = TopWindow();
    int cameAt = frame;
    while (!IsOnTop(TYPE_WORLDMAP_NEWVER)) {
        ASSERT_LT(frame, 6000) << TopKind();
        mash(false);
        if (TopWindow() == top) continue;
        if (IsOpen(top)) {
            top = TopWindow();
            continue;
        }
        kinds.insert(top->type_);
        EXPECT_GE(frame - cameAt, kRest) << top->type_ << " moved on before it could be seen";
        std::tie(top, cameAt) = std::pair(TopWindow(), frame);
    }
    EXPECT_TRUE(kinds.contains(TYPE_TM_BATTLESCORE) && kinds.contains(TYPE_TM_RESULT));
    const Ref<SubForm> town = TopWindow();
    const auto tap = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    for (int pressed = 0; pressed < 10; ++pressed) {
        tap();
        driver.Step(kEnterEvery / 2 - 2);
    }
    EXPECT_EQ(TopWindow(), town) << TopKind() << " opened by Enter mashed on as the results closed";
    driver.Step(kRest);
    tap();
    EXPECT_NE(TopWindow(), town) << "a rested Enter visits the store";
}

// The player clicks the fight's Attack, a press every three frames, until it is lost; some release falls in a frame
// in which a window comes up and is dropped with its touches. Then Enter alone at a reader's pace, once a second,
// reads every window that follows the fight on, the talk of the loss among them: none takes the clicks' press for
// one still held.
TEST_F(TournamentShowTest, EnterAtAReadersPaceReadsOnPastTheLossAfterClicksAtTheFight) {
    constexpr int kEnterEvery = BASE_FRAMERATE, kMostPresses = 8;
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    ASSERT_NO_FATAL_FAILURE(PointAtAttack());
    KnockOut(Fight::SIDE_USER);
    for (int frame = 0; !IsOnTop(TYPE_TM_BATTLESCORE); ++frame) {
        ASSERT_LT(frame, 2000);
        if (frame % 3 < 2) driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = frame % 3 == 0});
        driver.Step();
    }
    std::set<int> kinds;
    Ref<SubForm> top = TopWindow();
    int presses = 0;
    while (TopWindow()) {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step(kEnterEvery - 1);
        ++presses;
        if (TopWindow() != top) {
            top = TopWindow();
            presses = 0;
            continue;
        }
        kinds.insert(top->type_);
        ASSERT_LE(presses, kMostPresses) << top->type_ << " took no Enter at a reader's pace";
    }
    EXPECT_TRUE(kinds.contains(TYPE_TALK) && kinds.contains(TYPE_TM_RESULT));
}

// A rival's challenge is fought over the floor. Enter pressed every 0.6 s reads the fight's end on, and the floor that
// the last of its windows uncovers takes no key while the presses keep coming: m tapped every 0.3 s opens no menu,
// and once the player has stopped for half a second, m opens it.
TEST_F(TournamentShowTest, KeysMashedThroughAChallengesEndOpenNothingOnTheFloor) {
    constexpr int kEnterEvery = BASE_FRAMERATE * 6 / 10, kMEvery = BASE_FRAMERATE * 3 / 10, kRest = BASE_FRAMERATE / 2;
    const auto tap = [&](int code, int every) {
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step(every - 1);
    };
    const auto menuIsOpen = [] { return lab::Driver::FindArea(ID_MAINMENU, VALUE_SELECT | 1).has_value(); };

    ASSERT_NO_FATAL_FAILURE(WinTheChallengeReadingOnEvery(kEnterEvery));
    for (int pressed = 0; pressed < 10; ++pressed) {
        tap('m', kMEvery);
        EXPECT_FALSE(menuIsOpen()) << "m tapped on as the results closed opened the menu";
    }
    driver.Step(kRest);
    tap('m', 2);
    EXPECT_TRUE(menuIsOpen()) << "a rested m opens the menu";
}

// The same player goes on clicking, every 0.3 s, at a machine on the floor that the fight's last window uncovers: no
// click of that run picks it or opens it, however long the run goes on, and once the player has stopped for half a
// second, two clicks open it.
TEST_F(TournamentShowTest, ClicksMashedThroughAChallengesEndPickNothingOnTheFloor) {
    constexpr int kEnterEvery = BASE_FRAMERATE * 6 / 10, kClickEvery = BASE_FRAMERATE * 3 / 10;
    constexpr int kRest = BASE_FRAMERATE / 2, kClicks = 30;
    ASSERT_NO_FATAL_FAILURE(WinTheChallengeReadingOnEvery(kEnterEvery));
    const Point machine = Store().gameMachineList_[0]->GetCenterSpos();
    const auto click = [&](int every) {
        // Nobody stands before the machine, and the view stays on it.
        App().humans_.Clear();
        GameForm::SetCameraPosition(machine.X, machine.Y);
        driver.Send(engine::MouseMoveInput{{640, 360}});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(every - 1);
    };
    for (int clicked = 0; clicked < kClicks; ++clicked) {
        click(kClickEvery);
        ASSERT_FALSE(TopWindow()) << TopKind() << " opened by click " << clicked << " of the run from the fight";
    }
    driver.Step(kRest);
    click(kClickEvery);
    click(kClickEvery);
    EXPECT_TRUE(TopWindow()) << "two clicks after a rest opened nothing";
}

// z pressed every 0.55 s through a challenge's end, won or lost, each press just past the half second that holds the
// windows, goes on over the floor that its last window uncovers, with the cursor on a machine. The floor takes none of
// them for its first half second, as the windows before it do, and then the next one picks the machine, once the floor
// has been seen.
class ZThroughAChallengesEndTest : public TournamentShowTest, public testing::WithParamInterface<bool> {};

TEST_P(ZThroughAChallengesEndTest, OpensNothingOnTheFloorUntilItHasBeenSeen) {
    constexpr int kZEvery = BASE_FRAMERATE * 55 / 100, kHeld = BASE_FRAMERATE / 2;
    ASSERT_NO_FATAL_FAILURE(FightTheHostsChallenge());
    KnockOut(GetParam() ? Fight::SIDE_ENEMY : Fight::SIDE_USER);
    Camera& camera = Camera::GetInstance();
    int floorAt = -1, frame = 0;
    for (; floorAt < 0 || !TopWindow(); ++frame) {
        ASSERT_LT(frame, 200 * kZEvery) << TopKind();
        if (frame % kZEvery == 0) driver.Send(engine::KeyInput{.code = 'z', .down = true});
        if (frame % kZEvery == 1) driver.Send(engine::KeyInput{.code = 'z', .down = false});
        if (floorAt >= 0) {
            ASSERT_LT(frame - floorAt, kHeld + 2 * kZEvery) << "the floor took no z after it had stood its seconds";
            // The cursor stays on the machine, with nobody in front of it.
            App().humans_.Clear();
            camera.cursorCnt_ = 0;
        }
        driver.Step();
        if (floorAt < 0 && !TopWindow()) {
            floorAt = frame;
            const Point machine = Store().gameMachineList_[0]->GetCenterSpos();
            GameForm::SetCameraPosition(machine.X, machine.Y);
        }
    }
    EXPECT_GE(frame - floorAt, kHeld) << TopKind() << " came up over the floor by a press that kept the pace";
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, ZThroughAChallengesEndTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "Lost"; });

// z pressed exactly every half second is seen just as the half second after the one before ends. Enter read on at
// 0.6 s closes a challenge's last window, and z goes on every half second from that press, with the cursor on a
// machine: the floor that the window uncovers takes none of them, however long the run goes on.
TEST_F(TournamentShowTest, ZEveryHalfASecondPicksNothingOnTheFloorAfterAChallenge) {
    constexpr int kEnterEvery = BASE_FRAMERATE * 6 / 10, kZEvery = BASE_FRAMERATE / 2, kRun = 12 * BASE_FRAMERATE;
    ASSERT_NO_FATAL_FAILURE(WinTheChallengeReadingOnEvery(kEnterEvery));
    driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    const Point machine = Store().gameMachineList_[0]->GetCenterSpos();
    GameForm::SetCameraPosition(machine.X, machine.Y);
    for (int frame = 1; frame <= kRun; ++frame) {
        // The cursor stays on the machine, with nobody in front of it.
        App().humans_.Clear();
        Camera::GetInstance().cursorCnt_ = 0;
        driver.Send(engine::KeyInput{.code = 'z', .down = frame % kZEvery == 0});
        driver.Step();
        ASSERT_FALSE(TopWindow()) << TopKind() << " opened on the floor by a z " << frame * 1000 / BASE_FRAMERATE
                                  << " ms into a run kept at half a second";
    }
}

// The first fight of a cup opens with tips on how it is played, which a player clicks through and goes on clicking
// at the fight's buttons. The show that the tips leave on top takes those clicks from the first.
TEST_F(TournamentShowTest, TheFightTakesTheClicksThatGoOnPastItsOpeningTips) {
    constexpr engine::Vec2 kSpot{640, 600};
    EnterTournament(*cup, ENTRY_HELD_TOURNAMENT);
    driver.Step(2);
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    ASSERT_TRUE(driver.StepUntil([] { return IsOnTop(TYPE_TALK); }, 400));
    for (int page = 0; IsOnTop(TYPE_TALK); ++page) {
        ASSERT_LT(page, 40);
        driver.Step(BASE_FRAMERATE / 2 + 4);
        driver.Click(kSpot);
        driver.Step();
    }
    ASSERT_TRUE(IsOnTop(TYPE_TM));
    for (int click = 0; click < 12; ++click) {
        driver.Step(2);
        EXPECT_TRUE(driver.FindArea(ID_TOUCH_BUTTON, VALUE_TM_BUTTON | Fight::TOUCHID_BUTTON00)) << click;
        driver.Click(kSpot);
    }
}

TEST_F(TournamentShowTest, TheScoreRevealsItsPrizeWithASparkle) {
    constexpr int kPrizeStage = 9;
    ASSERT_NO_FATAL_FAILURE(PlayTheCupToItsScore(Fight::SIDE_ENEMY));
    const Ref<SubForm> score = TopWindow();
    for (int frame = 0; score->page_ < kPrizeStage; ++frame) {
        ASSERT_LT(frame, 1000);
        lab::Skim(driver, 1);
    }
    ASSERT_FALSE(score->effect_.GetEffects().empty());
    EXPECT_EQ(score->effect_.GetEffects().back().id, EFID_KIRAN);
}

// A cup not yet entered heads its invitation over the title bar: drawn see-through all over, it showed there as a grey
// smear. It is a cup's outline, whole and opaque, as every other cup of the set is a whole cup.
TEST_F(TournamentShowTest, TheCupOfATournamentNotYetEnteredIsDrawnWhole) {
    constexpr int kWidth = 17, kHeight = 18;
    ASSERT_EQ(cup->tm_[TournamentData::TM_TROPHY], TournamentData::TROPHY_00_INIT);
    const Ref<Image> cups = App().resCom_->GetImage(RESCOM_IMG_ICON_TROPHY01);
    const std::vector<engine::Color> notEntered = cups->GetPixels(0, 0, kWidth, kHeight);
    const auto opaque = std::ranges::count_if(notEntered, [](const engine::Color& pixel) { return pixel.a == 255; });
    // The outline alone of a cup 15 pixels high.
    EXPECT_GT(opaque, 2 * kHeight);
}

// The cup beside a tournament's name on its invitation stands on the title bar's top row, and a cup the height of its
// cell stood taller than the bar's blue, cut by the light line over it and the lamps under it. Each cup of the set,
// whatever the cup's state, keeps to the blue: clear of the cell's first row and of its last two.
TEST_F(TournamentShowTest, TheCupsBesideATournamentsNameStayInsideTheTitleBar) {
    constexpr int kWidth = 17, kHeight = 18, kStates = 5, kBlueFrom = 1, kBlueTo = kHeight - 2;
    const Ref<Image> cups = App().resCom_->GetImage(RESCOM_IMG_ICON_TROPHY01);
    ASSERT_GE(cups->GetWidth(), kWidth * kStates);
    for (int state = 0; state < kStates; ++state) {
        const std::vector<engine::Color> pixels = cups->GetPixels(kWidth * state, 0, kWidth, kHeight);
        int first = kHeight, last = -1;
        for (int row = 0; row < kHeight; ++row) {
            for (int column = 0; column < kWidth; ++column) {
                if (pixels[row * kWidth + column].a == 0) continue;
                first = std::min(first, row);
                last = std::max(last, row);
            }
        }
        EXPECT_GE(first, kBlueFrom) << "state " << state;
        EXPECT_LT(last, kBlueTo) << "state " << state;
        EXPECT_GE(last - first, 10) << "state " << state << " still reads as a cup";
    }
}

// The stage, centred on the screen as its layout sets, reaches the floor's top bar in both shapes: upright its own bar
// lay over the tickets and hearts, cut in half. The floor's bar and gauge wait whole under the show, and under the
// score.
TEST_F(TournamentShowTest, TheStageCutsNoPieceOfTheFloorsTopBar) {
    for (const int width : {480, 1280}) {
        SCOPED_TRACE(width);
        driver.Resize(width, 720);
        driver.Step(2);
        ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
        ExpectGaugesWholeOrHidden(SettledFrameMarks());
        KnockOut(Fight::SIDE_ENEMY);
        ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_CURTAIN_CLOSE1));
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_BATTLESCORE));
        ExpectGaugesWholeOrHidden(SettledFrameMarks());
        MediaDiagnostics::KeepMarks(false);
        DismissWindows();
    }
}

// The user's shout over the team by the outer cabinet stands whole inside the stage's frame: on a wide screen it
// crossed the frame's left side, and upright, where the stage fills the screen, inside the screen's edge.
TEST_F(TournamentShowTest, TheUsersShoutStandsInsideTheStage) {
    for (const int width : {1280, 720, 480}) {
        SCOPED_TRACE(width);
        driver.Resize(width, 720);
        driver.Step(2);
        ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
        const int gameWidth = GameView::GetInstance().GetGameWidth();
        const float scale = static_cast<float>(width) / static_cast<float>(gameWidth);
        const float stageLeft = static_cast<float>(gameWidth - SubForm::BOX_SIZE) / 2 * scale;
        const float stageRight = stageLeft + SubForm::BOX_SIZE * scale;
        Fight::GetInstance().SetPlayerFukidashi(0, Fight::PARAMFUKIDASHIID_03_ATKSP);
        driver.Step(1);
        const String shout = LT(Fight::GetInstance().GetPlayerFukidashi());
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        int shown = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.what != shout) continue;
            ++shown;
            EXPECT_GE(mark.box.left, stageLeft) << shout.ToUtf8();
            EXPECT_LE(mark.box.right, stageRight) << shout.ToUtf8();
        }
        EXPECT_GE(shown, 2) << "over every member of the team";
        MediaDiagnostics::KeepMarks(false);
        KnockOut(Fight::SIDE_ENEMY);
        DismissWindows();
    }
}

// The score, the result and a bonus show no Back (the bonus's corner shows one): Escape and Backspace move each on as a
// confirm does, and each grants what it tells of.
TEST_F(TournamentShowTest, TheScoreTheResultAndTheBonusesMoveOnByTheKeysThatGoBack) {
    const auto moveOn = [&](int kind, int key) {
        const Ref<SubForm> window = TopWindow();
        ASSERT_TRUE(IsOnTop(kind));
        // Each takes keys once it has stood its half second, as it takes clicks.
        driver.Step(BASE_FRAMERATE / 2 + 1);
        for (int presses = 0; presses < 200 && IsOpen(window); ++presses) {
            driver.Press(key);
            lab::Skim(driver, 3);
        }
        EXPECT_FALSE(IsOpen(window)) << kind;
    };
    ASSERT_NO_FATAL_FAILURE(PlayTheCupToItsScore(Fight::SIDE_USER));
    const int hearts = Store().Get_researchPoint(RESEARCHPOINT_HEART);
    const int repute = Store().Get_storeRepute();
    ASSERT_NO_FATAL_FAILURE(moveOn(TYPE_TM_BATTLESCORE, engine::key::ESCAPE));
    EXPECT_GT(Store().Get_researchPoint(RESEARCHPOINT_HEART), hearts);
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_RESULT));
    ASSERT_NO_FATAL_FAILURE(moveOn(TYPE_TM_RESULT, engine::key::BACKSPACE));
    EXPECT_LT(Store().Get_storeRepute(), repute);
    DismissWindows();

    const auto& bonuses = App().tournamentBonusData_;
    App().actCharaData_[bonuses[0]->actChara_]->winNum_ = std::max(bonuses[0]->term_value_, bonuses[1]->term_value_);
    TournamentBonusData::ChTMBonus();
    driver.Step(2);
    for (const int key : {engine::key::ESCAPE, engine::key::BACKSPACE}) {
        const Ref<SubForm> bonus = TopWindow();
        ASSERT_NO_FATAL_FAILURE(moveOn(TYPE_TM_BONUS_ACHIVE, key));
        EXPECT_EQ(bonus->tmBonusData_->state_, TournamentBonusData::STATE_ACHIVE);
        if (key == engine::key::ESCAPE) {
            ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_BONUS_ACHIVE)) << "the next bonus follows";
        }
    }
}

// The show has no Back and plays itself through: Escape and Backspace, on its stage and in its fight, neither stop nor
// hurry it, and never reach the floor's question whether to quit.
TEST_F(TournamentShowTest, TheKeysThatGoBackDoNothingOnTheShow) {
    driver.Prompts().dialogs.clear();
    driver.Press(engine::key::ESCAPE);
    driver.Step(3);
    ASSERT_EQ(driver.Prompts().dialogs.size(), 1) << "on the floor Escape asks";
    driver.Prompts().dialogs.clear();
    EnterTournament(*cup, ENTRY_HELD_TOURNAMENT);
    driver.Step(2);
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    const auto pressEach = [&](const char* where) {
        for (const int key : {engine::key::ESCAPE, engine::key::BACKSPACE}) {
            SCOPED_TRACE(testing::Message() << where << ", key " << key);
            const int state = TournamentShow::GetState();
            driver.Press(key);
            driver.Step(2);
            EXPECT_TRUE(driver.Prompts().dialogs.empty()) << "the key reached the floor's question";
            EXPECT_TRUE(IsOnTop(TYPE_TM));
            EXPECT_LE(TournamentShow::GetState(), state + 1);
            driver.Prompts().dialogs.clear();
        }
    };
    // The stage as it opens, before its half second, and once it has been seen.
    pressEach("opening");
    driver.Step(BASE_FRAMERATE);
    pressEach("stage");
    ASSERT_NO_FATAL_FAILURE(WaitForFight());
    pressEach("fight");
    EXPECT_EQ(Fight::GetInstance().state_, Fight::STATE_FIGHT);
}

// A game put away in the middle of a fight, as when the game is started again in the same process, leaves none going
// on: the next game's floor runs its clock rather than the fight.
TEST_F(TournamentShowTest, ANewGameHasNoFightLeftUnderWayByTheOneBefore) {
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    StartNewGame();
    EXPECT_FALSE(Fight::GetInstance().IsRunning());
    const int time = App().save_->ints[SAVEI_TIME];
    Play(BASE_FRAMERATE);
    EXPECT_NE(App().save_->ints[SAVEI_TIME], time) << "the floor stands still";
}

TEST_F(TournamentShowTest, TwoWonMatchesEndOnThePodium) {
    const auto twice = [](auto& list) { list = {list[0], list[0]}; };
    twice(cup->ntmPlayerName_);
    twice(cup->ntmGuestData_);
    twice(cup->ntmLv_);
    twice(cup->ntmChara_);
    EnterTournament(*cup, ENTRY_HELD_TOURNAMENT);
    driver.Step(2);
    for (const int end : {TMSTATE_CURTAIN_CLOSE1, TMSTATE_CURTAIN_CLOSE2}) {
        ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
        ASSERT_NO_FATAL_FAILURE(WaitForFight());
        KnockOut(Fight::SIDE_ENEMY);
        ASSERT_NO_FATAL_FAILURE(WatchUntil(end));
    }
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM));
    ASSERT_NO_FATAL_FAILURE(WatchUntil(TMSTATE_TM_END));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_RESULT));
    EXPECT_TRUE(states.contains(TMSTATE_INTRODUCT2) && states.contains(TMSTATE_AWARD));
    EXPECT_EQ(host->paramI_[RivalData::PARAMI_WIN_NUM], 2);
    EXPECT_EQ(Store().tmTotalData_[TTD_NUM_VICTORY], 1);
    EXPECT_EQ(Store().tmTotalData_[TTD_DATA_POINT], 30);
}

TEST_F(TournamentShowTest, ARivalCannotBeVisitedBeforeItHasArrived) {
    const Ref<RivalData> newcomer = App().rivalData_[App().rivalData_.Length() - 1];
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    WorldMapView& view = WorldMapView::GetInstance();
    for (const Ref<RivalData>& store : App().rivalData_) {
        view.LookAt(store);
        EXPECT_EQ(WorldMapView::GetStoreAround(view.wm_cameraPos_), store);
    }
    ClickKey(Canvas::KEY_SELECT);
    EXPECT_TRUE(IsOnTop(TYPE_WORLDMAP_NEWVER));

    const auto arrival = MakeRef<SubForm>(TYPE_WORLDMAP_RIVALAPPEAR);
    arrival->rivalData_ = newcomer;
    Open(arrival);
    lab::Skim(driver, 200);
    ClickKey(Canvas::KEY_SELECT);
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P2_RIVAL));
    EXPECT_EQ(TopWindow()->rivalData_, newcomer);
}

// Two taps on a store glide to it. A player's two quick clicks are a double click to the system, and the second
// is taken for a tap as well, in either shape and after either pause.
class TownClicksTest : public TournamentShowTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    TownClicksTest() : TournamentShowTest({.width = std::get<0>(GetParam()), .height = 720}) {}

    // Screen pixels to a unit of the town's window.
    float Scale() const {
        const engine::Bitmap screen = driver.Screenshot();
        return std::min(screen.width, screen.height) / 240.0f;
    }
    // The host's store on the screen, at the ground it stands on.
    lab::Driver::Vec2 HostOnScreen() const {
        const float scale = Scale();
        const Point offset =
            WorldMapView::GetInstance().ToWindow(Map::GetRivalMakerPos(host)) + Point(14 - 120, -7 - 120);
        const float middleY = GameView::GetInstance().GetGameHeight() / 2.0f * scale;
        return {driver.Screenshot().width / 2 + offset.X * scale, middleY + offset.Y * scale};
    }
};

TEST_P(TownClicksTest, ADoubleClickOnAStoreGlidesToIt) {
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    driver.Click(HostOnScreen());
    driver.Step(std::get<1>(GetParam()));
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = 2});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(40);
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, KEYID_SELECT));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P2_RIVAL));
    EXPECT_EQ(TopWindow()->rivalData_, host);
}

// A store is found by the ground around the cell under the pointer, and a click on a tall building's picture lies on
// cells further back: where those held no store that the map shows, the click rang nothing, and two clicks on the
// host's picture left the card on the store in the middle. The picture, as its outline frames it, now picks it.
TEST_P(TownClicksTest, TwoClicksOnAStoresPictureGlideToItWhereItsGroundLiesElsewhere) {
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    WorldMapView& view = WorldMapView::GetInstance();
    const auto outlineOf = [&](const Ref<RivalData>& store) {
        const Array<int>& outline = store->outLine_;
        const Point at = view.ToWindow(Map::GetRivalMakerPos(store)) +
                         Point(outline[RivalData::OUTLINE_OX], outline[RivalData::OUTLINE_OY]);
        const Rect ink = App().resWorldMap_->GetSeb(outline[RivalData::OUTLINE_SEBID])->GetPixelRect();
        return Rect(at.X + ink.X, at.Y + ink.Y, ink.Width, ink.Height);
    };
    const auto shown = [](const Ref<RivalData>& store) { return store && store->state_ == RivalData::STATE_FINDED; };
    // A point of the host's picture, clear of the store panel and of every other store's picture, whose ground finds
    // no store that the map shows.
    const Rect picture = outlineOf(host);
    std::optional<Point> aim;
    for (int y = picture.Y; y < picture.Y + picture.Height && !aim; ++y) {
        for (int x = picture.X; x < picture.X + picture.Width && !aim; ++x) {
            if (x < 0 || y < 0 || x >= 240 || y >= 170) continue;
            const Point camera = Camera::Truncate(view.wm_cameraPos_);
            if (shown(WorldMapView::GetStoreAround(Vector3D(camera.X + x - 120, camera.Y - (y - 120), 0)))) continue;
            const bool alone = std::ranges::none_of(App().rivalData_, [&](const Ref<RivalData>& other) {
                return other != host && shown(other) && outlineOf(other).Contains(x, y);
            });
            if (alone) aim = Point(x, y);
        }
    }
    ASSERT_TRUE(aim) << "the host's picture lies wholly on its own ground";
    const float scale = Scale();
    const lab::Driver::Vec2 at = {driver.Screenshot().width / 2 + (aim->X - 120) * scale,
                                  GameView::GetInstance().GetGameHeight() / 2.0f * scale + (aim->Y - 120) * scale};
    driver.Click(at);
    driver.Step(std::get<1>(GetParam()));
    driver.Click(at);
    driver.Step(60);
    EXPECT_TRUE(WorldMapView::GetStoreAround(view.wm_cameraPos_) == host) << "the map is not on the host";
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, KEYID_SELECT));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_TM_P2_RIVAL));
    EXPECT_EQ(TopWindow()->rivalData_, host);
}

// A drag begun on the ringed store moves the town with the pointer, and its release opens nothing: the press began
// the glide to the store, which took the town from under the drag, and the release was then a tap that opened it.
// A short drag ends within a click's reach of its press, where the release still counts as a click: it glided the
// town on to the ringed store after it had followed the pointer, and the card switched to that store.
TEST_P(TownClicksTest, ADragFromTheRingedStoreMovesTheTownAndOpensNothing) {
    const struct {
        const char* what;
        float units;  // how far up the pointer goes, in units of the town's window
    } drags[] = {{"a long drag", 30}, {"a drag within a click's reach", 8}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
        const lab::Driver::Vec2 store = HostOnScreen();
        driver.Click(store);
        driver.Step(std::get<1>(GetParam()));
        WorldMapView& view = WorldMapView::GetInstance();
        const Vector3D before = view.wm_cameraPos_;
        const float up = drag.units * Scale();
        driver.Drag(store, {store.x, store.y - up}, 10);
        driver.Step(40);
        EXPECT_TRUE(IsOnTop(TYPE_WORLDMAP_NEWVER)) << TopKind();
        EXPECT_EQ(view.wm_cameraPos_.x_, before.x_);
        // As far as the pointer went, and a little on as the release flings it.
        const float moved = before.y_ - view.wm_cameraPos_.y_;
        EXPECT_GE(moved, drag.units - 1);
        EXPECT_LE(moved, 1.5f * drag.units);
        TopWindow()->Pop();
        driver.Step(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TownClicksTest, testing::Combine(testing::Values(1280, 480), testing::Values(3, 50)));

// A drag only moves the town, wherever it is let go: its release is no tap on the store, the card, the card's button
// or Back that it ends over, and a tap (a press let go where it went down) only rings the store under it. The pointer
// keeps to the spot of the town that it pressed, so a drag ends over the button only where the store in the middle
// changed on the way and brought its button under the pointer, and over the card or Back, which stand still.
class TownDragReleaseTest : public TournamentShowTest, public testing::WithParamInterface<int> {
protected:
    TownDragReleaseTest() : TournamentShowTest({.width = GetParam(), .height = 720}) {}

    float Scale() const {
        const engine::Bitmap screen = driver.Screenshot();
        return std::min(screen.width, screen.height) / 240.0f;
    }
    // A point of the town's window on the screen.
    lab::Driver::Vec2 OnScreen(Point window) const {
        const float scale = Scale();
        const float middleY = GameView::GetInstance().GetGameHeight() / 2.0f * scale;
        return {driver.Screenshot().width / 2 + (window.X - 120) * scale, middleY + (window.Y - 120) * scale};
    }
    static Point GroundOf(const Ref<RivalData>& store) {
        return WorldMapView::GetInstance().ToWindow(Map::GetRivalMakerPos(store)) + Point(14, -7);
    }
    static bool IsShown(const Ref<RivalData>& store) { return store && store->state_ == RivalData::STATE_FINDED; }
    // Where no store that the map shows stands, by its ground or its picture, in the upper part of the map.
    static std::optional<Point> FindOpenGround() {
        const WorldMapView& view = WorldMapView::GetInstance();
        const Point camera = Camera::Truncate(view.wm_cameraPos_);
        for (int y = 20; y < 150; y += 5) {
            for (int x = 20; x < 220; x += 5) {
                if (IsShown(WorldMapView::GetStoreAround(Vector3D(camera.X + x - 120, camera.Y - (y - 120), 0))))
                    continue;
                const bool clear = std::ranges::none_of(App().rivalData_, [&](const Ref<RivalData>& store) {
                    const Point ground = GroundOf(store);
                    return IsShown(store) && std::abs(ground.X - x) < 40 && std::abs(ground.Y - y) < 50;
                });
                if (clear) return Point(x, y);
            }
        }
        return std::nullopt;
    }
    static lab::Driver::Vec2 Plus(lab::Driver::Vec2 a, float dx, float dy) { return {a.x + dx, a.y + dy}; }
};

TEST_P(TownDragReleaseTest, ADragOnlyMovesTheTownWhereverItEndsAndATapOpensNothing) {
    struct Gesture {
        const char* what;
        lab::Driver::Vec2 from, to;
        bool moves;
    };
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    WorldMapView& view = WorldMapView::GetInstance();
    const float scale = Scale();
    const Ref<RivalData> middle = WorldMapView::GetStoreAround(view.wm_cameraPos_);
    const Vector3D start = view.wm_cameraPos_;
    const auto other = std::ranges::find_if(App().rivalData_, [&](const Ref<RivalData>& store) {
        const Point ground = GroundOf(store);
        return IsShown(store) && store != middle && ground.X > 30 && ground.X < 210 && ground.Y > 30 && ground.Y < 150;
    });
    ASSERT_NE(other, App().rivalData_.end()) << "no store in sight but the middle one";
    const lab::Driver::Vec2 store = OnScreen(GroundOf(*other));
    const std::optional<Point> open = FindOpenGround();
    ASSERT_TRUE(open) << "no open ground in sight";
    const lab::Driver::Vec2 ground = OnScreen(*open);

    // Over the button of the store that the drag brings to the middle: the press is as far from the button as that
    // store's middle is from the town's, and the other way.
    std::optional<Gesture> ontoTheButton;
    for (const Ref<RivalData>& goal : App().rivalData_) {
        if (!IsShown(goal) || goal == middle || ontoTheButton) continue;
        view.LookAt(goal);
        driver.Step();
        const Vector3D there = view.wm_cameraPos_;
        const std::optional<lab::Driver::Vec2> button = driver.FindArea(ID_KEYCLICK, KEYID_SELECT);
        view.LookAt(start);
        driver.Step();
        if (!button || WorldMapView::GetStoreAround(there) != goal) continue;
        const lab::Driver::Vec2 from = Plus(*button, (there.x_ - start.x_) * scale, -(there.y_ - start.y_) * scale);
        const lab::Driver::Vec2 topLeft = OnScreen({10, 10}), bottomRight = OnScreen({230, 160});
        const std::optional<lab::Driver::Vec2> ownButton = driver.FindArea(ID_KEYCLICK, KEYID_SELECT);
        const bool onOwnButton =
            ownButton && std::abs(from.x - ownButton->x) < 60 * scale && std::abs(from.y - ownButton->y) < 20 * scale;
        if (from.x < topLeft.x || from.y < topLeft.y || from.x > bottomRight.x || from.y > bottomRight.y || onOwnButton)
            continue;
        ontoTheButton =
            Gesture{"a drag that ends over the button of the store that it brings to the middle", from, *button, true};
    }
    ASSERT_TRUE(ontoTheButton) << "no drag brings a store's button under the pointer";
    const std::optional<lab::Driver::Vec2> back = driver.FindArea(GamePad::ID_SOFT2, Canvas::KEY_SOFT2);
    ASSERT_TRUE(back);
    // Right of the guest and under the figures.
    const lab::Driver::Vec2 card = OnScreen({17 + 150, 180 + 25});

    const Gesture gestures[] = {
        {"a tap on a store", store, store, false},
        {"a short drag", ground, Plus(ground, 0, -8 * scale), true},
        {"a long drag from a store, let go over it", store, Plus(store, -20 * scale, -35 * scale), true},
        *ontoTheButton,
        {"a drag that ends over the store card", ground, card, true},
        {"a drag that ends over Back", ground, *back, true},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        view.LookAt(start);
        driver.Step(2);
        const Ref<SubForm> town = TopWindow();
        if (gesture.from.x == gesture.to.x && gesture.from.y == gesture.to.y) {
            driver.Click(gesture.from);
        } else {
            driver.Drag(gesture.from, gesture.to, 10);
        }
        driver.Step(40);
        EXPECT_EQ(TopWindow(), town) << TopKind();
        // As far as the pointer went, and a little on as the release flings it; a tap leaves the town still.
        const float wantX = (gesture.from.x - gesture.to.x) / scale, wantY = (gesture.to.y - gesture.from.y) / scale;
        const float movedX = view.wm_cameraPos_.x_ - start.x_, movedY = view.wm_cameraPos_.y_ - start.y_;
        if (!gesture.moves) {
            EXPECT_EQ(movedX, 0);
            EXPECT_EQ(movedY, 0);
        } else {
            const float slack = 0.5f * std::hypot(wantX, wantY) + 1;
            EXPECT_NEAR(movedX, wantX, slack);
            EXPECT_NEAR(movedY, wantY, slack);
        }
        while (TopWindow() && TopWindow() != town) {
            TopWindow()->Pop();
            driver.Step(2);
        }
        if (!IsOpen(town)) {
            ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TownDragReleaseTest, testing::Values(1280, 480));

TEST_F(TournamentShowTest, AGlideTakesItsPaceFromTheCursor) {
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    WorldMapView& view = WorldMapView::GetInstance();
    view.LookAt(host);
    const Vector3D goal = view.wm_cameraPos_;
    // A finger on the store, the camera 40 pixels away: a glide of one step.
    view.wm_cameraPos_.x_ -= 40;
    EXPECT_TRUE(view.MoveCameraInRivalWindow(host));
    EXPECT_EQ(view.wm_cameraPos_.x_, goal.x_);
    // Cursor and camera 40 pixels away: a step of 7 (40 on the way from 5 to 80, 3 to 13).
    view.LookAt(Vector3D(goal.x_ - 40, goal.y_, 0));
    EXPECT_FALSE(view.MoveCameraInRivalWindow(host));
    EXPECT_NEAR(view.wm_cameraPos_.x_, goal.x_ - 40 + 7.67f, 0.01f);
    EXPECT_EQ(view.wm_cursorPos_.x_, view.wm_cameraPos_.x_);
}

TEST_F(TournamentShowTest, ARivalsChallengeIsOnlyDroppedAfterAYes) {
    host->Set_rivalChallengeMatch(1);
    OpenInvitation();
    ClickKey(Canvas::KEY_SOFT2);
    driver.Step(2);
    EXPECT_EQ(TopWindow()->select_, DIALOG_NO) << "Enter alone keeps the challenge";
    ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, VALUE_SELECT | DIALOG_NO));
    driver.Step(2);
    ASSERT_TRUE(IsOnTop(TYPE_TM_P2_RIVAL));
    EXPECT_TRUE(host->Is_rivalChallengeMatch());

    ClickKey(Canvas::KEY_SOFT2);
    ASSERT_NO_FATAL_FAILURE(AnswerYes());
    EXPECT_FALSE(host->Is_rivalChallengeMatch());
    EXPECT_EQ(TopWindow()->humanCharaDataId_, host->id_);
}

// A rival's challenge comes up by itself, and its question starts on Yes, which costs nothing and goes on to the
// choice of fighters, where Enter on a fighter's row only buzzes. So Enter alone, quickly or after a look at each
// window, ends there, with no fight begun and the challenge still standing. Started on No, it went round between
// the window and the question for as long as it was pressed.
TEST_F(TournamentShowTest, EnterAloneThroughARivalsChallengeStopsAtTheFighters) {
    for (const Ref<RivalData>& rival : App().rivalData_) rival->state_ = BaseData::STATE_FINDED;
    Store().OnEventFlg(EVENTFLG_MENU_RIVAL);
    for (const int framesBetween : {10, 64}) {
        SCOPED_TRACE(testing::Message() << "Enter every " << framesBetween * 50 << " ms");
        lab::DiscardWindows(driver);
        Store().OffGameFlag(GAMEFLAG_RIVAL_CHALLENGE_MATCH);
        Store().paramI_[PARAMI_RIVAL_CHALLENGE_RATE] = 100;
        Store().Proc_rivalChallengeRate();
        ASSERT_TRUE(driver.StepUntil([] { return IsOnTop(TYPE_TM_P2_RIVAL); }, 10));
        const Ref<RivalData> rival = TopWindow()->rivalData_;
        for (int i = 0; i < 12; ++i) {
            driver.Step(framesBetween);
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
            driver.Step();
        }
        EXPECT_TRUE(IsOnTop(TYPE_TM_P3_GAMECHARA_SELECT_NEW)) << TopKind();
        EXPECT_TRUE(rival->Is_rivalChallengeMatch());
    }
    lab::DiscardWindows(driver);
}

TEST_F(TournamentShowTest, BonusesThatAreDueTogetherArePaidInTurn) {
    const auto& bonuses = App().tournamentBonusData_;
    const int trophies = OpenTwoBonusesDue();
    // Fewer bonuses than rows: the list starts at the top.
    ASSERT_TRUE(IsOnTop(TYPE_TM_BONUS_ACHIVE));
    EXPECT_EQ(TopWindow()->scrollValue_, 0);
    DismissWindows();
    EXPECT_EQ(bonuses[0]->state_, TournamentBonusData::STATE_ACHIVE);
    EXPECT_EQ(bonuses[1]->state_, TournamentBonusData::STATE_ACHIVE);
    EXPECT_EQ(ItemData::itemData_trophy_->haveNum_, trophies + 1);
}

// The save made as the window closes holds no windows: the bonus on the screen, and the one due after it that its
// close would have shown, are paid into it.
TEST_F(TournamentShowTest, BonusesDueAsTheGameClosesArePaidIntoItsSave) {
    const int trophies = OpenTwoBonusesDue();
    ASSERT_TRUE(IsOnTop(TYPE_TM_BONUS_ACHIVE));
    driver.Close();
    App().LoadGame(0, true);
    EXPECT_EQ(App().tournamentBonusData_[0]->state_, TournamentBonusData::STATE_ACHIVE);
    EXPECT_EQ(App().tournamentBonusData_[1]->state_, TournamentBonusData::STATE_ACHIVE);
    EXPECT_EQ(ItemData::itemData_trophy_->haveNum_, trophies + 1);
}

TEST_F(TournamentShowTest, ABonusThatIsNotInUseIsNeverOffered) {
    const Ref<TournamentBonusData> bonus = App().tournamentBonusData_[0];
    bonus->flag_ |= TournamentBonusData::FLAG_NOTUSE;
    App().actCharaData_[bonus->actChara_]->winNum_ = bonus->term_value_;
    const int state = bonus->state_;
    TournamentBonusData::ChTMBonus();
    driver.Step(2);
    DismissWindows();
    EXPECT_EQ(bonus->state_, state);
}

TEST_F(TournamentShowTest, TheTownFollowsADragButNeverLeavesTheView) {
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    const Vector3D& camera = WorldMapView::GetInstance().wm_cameraPos_;
    const Vector3D start = camera;
    const engine::Bitmap screen = driver.Screenshot();
    const auto dragRightAndDown = [&] {
        driver.Drag({screen.width * 0.3f, screen.height * 0.2f}, {screen.width * 0.7f, screen.height * 0.3f}, 3);
        driver.Step();
    };
    dragRightAndDown();
    EXPECT_LT(camera.x_, start.x_);
    EXPECT_GT(camera.y_, start.y_);
    for (int drag = 0; drag < 4; ++drag) dragRightAndDown();
    EXPECT_EQ(camera.x_, -2);
}

// The wheel slides the town as a finger would, stops where a drag stops, and leaves the store that the map opens on
// as it was.
TEST_F(TournamentShowTest, TheWheelSlidesTheTownUpAndDown) {
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    WorldMapView& view = WorldMapView::GetInstance();
    const Vector3D start = view.wm_cameraPos_;
    const auto opensOn = view.LASTSELECT_MAKERID;
    driver.Wheel(-1);
    driver.Step(2);
    EXPECT_LT(view.wm_cameraPos_.y_, start.y_);
    EXPECT_EQ(view.wm_cameraPos_.x_, start.x_);
    EXPECT_EQ(view.LASTSELECT_MAKERID, opensOn);
    driver.Wheel(1);
    driver.Step(2);
    EXPECT_EQ(view.wm_cameraPos_.y_, start.y_);

    // The lowest corner of the town is as far down as the camera goes.
    const int lastColumn = App().mapchipRival_[0].Length() - 1;
    driver.Wheel(-100);
    driver.Step();
    EXPECT_EQ(view.wm_cameraPos_.y_, Map::GetRivalWindowSPos(lastColumn, 0).Y);
}

// The map's keys: Left and Right choose, going round, the store that the map opens on next time, and move nothing;
// Enter visits the store in the middle, with no click on the map before it.
TEST_F(TournamentShowTest, LeftAndRightChooseTheStoreTheTownOpensOnAndEnterVisitsTheMiddleOne) {
    for (const Ref<RivalData>& rival : App().rivalData_) rival->state_ = BaseData::STATE_FINDED;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    WorldMapView& view = WorldMapView::GetInstance();
    const Ref<SubForm> town = TopWindow();
    std::vector<Ref<RivalData>> shown;
    for (const Ref<RivalData>& store : App().rivalData_) {
        if (store->state_ == RivalData::STATE_FINDED) shown.push_back(store);
    }
    ASSERT_GE(shown.size(), 3u);
    const Ref<RivalData> middle = WorldMapView::GetStoreAround(view.wm_cameraPos_);
    const auto at = std::ranges::find(shown, middle);
    ASSERT_NE(at, shown.end());
    const Ref<RivalData> before = at == shown.begin() ? shown.back() : *(at - 1);
    const Vector3D start = view.wm_cameraPos_;

    driver.Press(engine::key::LEFT);
    driver.Step(2);
    EXPECT_EQ(view.wm_cameraPos_.x_, start.x_);
    EXPECT_EQ(view.wm_cameraPos_.y_, start.y_);
    EXPECT_EQ(view.LASTSELECT_MAKERID, before->id_);

    driver.Press(engine::key::RETURN);
    driver.Step(2);
    EXPECT_NE(TopWindow(), town) << "Enter opened nothing";
    while (TopWindow() && TopWindow() != town) {
        TopWindow()->Pop();
        driver.Step(2);
    }
    ASSERT_EQ(TopWindow(), town);
    town->Pop();
    driver.Step(2);

    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    EXPECT_EQ(WorldMapView::GetStoreAround(view.wm_cameraPos_), before);
}

TEST_F(TournamentShowTest, AFlungTownSlowsDownAndStops) {
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    WorldMapView& view = WorldMapView::GetInstance();

    auto& map = TopWindow()->GetBehaviour<WorldMapWindow>();
    const auto touch = [&](int type, int dx) {
        TouchEvent event(type, MakeRef<TouchComponent>());
        event.component->id = ID_CAMERA;
        event.x = GameView::GetInstance().GetGameWidth() / 2;
        event.y = GameView::GetInstance().GetGameHeight() / 2;
        event.dx = dx;
        map.OnTouchEvent(*TopWindow(), event);
    };
    touch(TouchEvent::TYPE_DOWN, 0);
    touch(TouchEvent::TYPE_GRID_DRAG, 0);
    touch(TouchEvent::TYPE_UP, 10);
    std::vector<int> steps;
    for (int frame = 0; frame < 8; ++frame) {
        const float before = view.wm_cameraPos_.x_;
        driver.Step();
        steps.push_back(static_cast<int>(view.wm_cameraPos_.x_ - before));
    }
    EXPECT_EQ(steps, (std::vector{10, 5, 3, 2, 1, 1, 0, 0}));
}

TEST_F(TournamentShowTest, ScoreBonusesAreRoundedAndCappedAndOnlyWinsBringItems) {
    const BattleScore won = BattleScore::Rate(TMBATTLERESULT_RESULT_WIN2, *cup, {649, 42, 9});
    EXPECT_EQ(won.bonus[BattleScore::STAMINA], 640);
    EXPECT_EQ(won.bonus[BattleScore::TIME], 420);
    EXPECT_EQ(won.bonus[BattleScore::COMBO], 500);
    EXPECT_EQ(won.item, ItemData::itemData_trophy_);

    const BattleScore lost = BattleScore::Rate(TMBATTLERESULT_RESULT_LOSE1, *cup, {0, 0, -1});
    EXPECT_EQ(lost.bonus[BattleScore::COMBO], 0);
    EXPECT_FALSE(lost.item);
    EXPECT_LT(lost.exp, won.exp);
}

// Three tenths of each over nine tenths: where the mean is whole, rounding must not take it below.
TEST(BattleScoreTest, TheWorthOfAMatchIsTheMeanOfItsThreeRatings) {
    struct Case {
        int performance, level, result, worth;
    };
    for (const Case& c :
         {Case{0, 4, TMBATTLERESULT_RESULT_WIN1, 168}, Case{0, 8, TMBATTLERESULT_RESULT_WIN2, 336},
          Case{1000, 1000, TMBATTLERESULT_RESULT_WIN2, 1000}, Case{0, 0, TMBATTLERESULT_RESULT_LOSE1, 133}}) {
        EXPECT_EQ(BattleScore::GetWorth(c.performance, c.level, c.result), c.worth) << c.performance << ' ' << c.level;
    }
}

// The chosen slot's arrows bounce beside it: through the whole bounce, with every fighter in the slot, they stay inside
// the box's border and three units off every picture of the slot, its number badge, the fighter, the name logo and the
// rank marks, in either language. At two, the right arrow's outline read as touching the last rank mark, and the
// foot of a Japanese name logo touched its corner.
class SlotArrowsTest : public TournamentShowTest, public testing::WithParamInterface<const char*> {
protected:
    SlotArrowsTest() : TournamentShowTest({.language = GetParam()}) {}
};

TEST_P(SlotArrowsTest, BounceInsideTheBoxAndOffTheSlotsPictures) {
    constexpr float kUnit = 3;  // screen pixels, at the driver's default size
    constexpr float kBorder = 2 * kUnit;
    const auto window = MakeRef<SubForm>(TYPE_TM_P3_GAMECHARA_SELECT_NEW);
    window->rivalData_ = host;
    window->tmData_ = cup;
    Open(window);
    const int fighters = App().actCharaData_.Length();
    ASSERT_GT(fighters, 1);
    // Three frames a turn reach each of the bounce's sixteen; the fighters take the slot by turns.
    for (int turn = 0; turn < std::max(16, 2 * fighters); ++turn, driver.Step(1)) {
        Store().paramI_[PARAMI_BATTLECHARA1 + window->select_] = turn % fighters;
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto box = std::find_if(marks.begin(), marks.end(), [](const MediaDiagnostics::Mark& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Frame && mark.box.top > 250;
        });
        ASSERT_NE(box, marks.end());
        // The arrows are the unnamed pictures in the box's rows: the buttons below it are others.
        std::vector<const MediaDiagnostics::Mark*> arrows;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.what == "[] Image" && mark.box.top > box->box.top && mark.box.bottom < box->box.bottom) {
                arrows.push_back(&mark);
            }
        }
        ASSERT_EQ(arrows.size(), 2u) << "frame " << window->frame_;
        for (const MediaDiagnostics::Mark* arrow : arrows) {
            const RectangleF ink = arrow->ink.value_or(arrow->box);
            const RectangleF clear(ink.left - 3 * kUnit, ink.top, ink.right + 3 * kUnit, ink.bottom);
            EXPECT_GE(ink.left, box->box.left + kBorder)
                << "frame " << window->frame_ << ", arrow at " << arrow->box.left;
            EXPECT_LE(ink.right, box->box.right - kBorder)
                << "frame " << window->frame_ << ", arrow at " << arrow->box.left;
            for (const MediaDiagnostics::Mark& picture : marks) {
                if (picture.kind != MediaDiagnostics::Mark::Kind::Art || &picture == arrow || picture.what == "fill" ||
                    picture.what.ToUtf8().starts_with("[wnd_obj") || picture.what.ToUtf8().starts_with("[Offscreen]") ||
                    !test::Overlaps(picture.box, box->box)) {
                    continue;
                }
                EXPECT_FALSE(test::Overlaps(clear, picture.ink.value_or(picture.box)))
                    << "frame " << window->frame_ << ", fighter " << turn % fighters << ", arrow at " << arrow->box.left
                    << " over " << picture.what.ToUtf8();
            }
        }
    }
}

// Every fighter's name logo stands on the slot's paper strip a unit clear of the rank marks on the line below: a
// Japanese logo's foot reached the top of the last mark and read as touching it.
TEST_P(SlotArrowsTest, NameLogosStandClearOfTheRankMarks) {
    constexpr float kUnit = 3;  // screen pixels, at the driver's default size
    const auto window = MakeRef<SubForm>(TYPE_TM_P3_GAMECHARA_SELECT_NEW);
    window->rivalData_ = host;
    window->tmData_ = cup;
    Open(window);
    const int fighters = App().actCharaData_.Length();
    for (int fighter = 0; fighter < fighters; ++fighter) {
        Store().paramI_[PARAMI_BATTLECHARA1] = fighter;
        driver.Step(1);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto logo = std::ranges::find_if(marks, [](const MediaDiagnostics::Mark& mark) {
            return mark.what.ToUtf8().find("name_logo_right") != std::string::npos;
        });
        ASSERT_NE(logo, marks.end()) << "fighter " << fighter;
        const RectangleF ink = logo->ink.value_or(logo->box);
        const RectangleF clear(ink.left - kUnit, ink.top - kUnit, ink.right + kUnit, ink.bottom + kUnit);
        int ranks = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.what.ToUtf8().find("icon_rank") == std::string::npos || mark.box.top < ink.top ||
                mark.box.top > ink.bottom + 10 * kUnit) {
                continue;
            }
            ++ranks;
            EXPECT_FALSE(test::Overlaps(clear, mark.ink.value_or(mark.box)))
                << "fighter " << fighter << ": logo ink " << ink.left << ".." << ink.right << " to " << ink.bottom
                << ", rank mark " << mark.box.left << ".." << mark.box.right << " from " << mark.box.top;
        }
        EXPECT_EQ(ranks, 3) << "fighter " << fighter;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SlotArrowsTest, testing::Values("en", "ja"));

// The chosen slot's hand points into it from inside the window's frame: none of it hangs over the floor.
TEST_F(TournamentShowTest, TheChosenSlotsHandStaysInsideTheWindow) {
    const auto window = MakeRef<SubForm>(TYPE_TM_P3_GAMECHARA_SELECT_NEW);
    window->rivalData_ = host;
    window->tmData_ = cup;
    Open(window);
    for (const int slot : {0, 1}) {
        window->select_ = slot;
        driver.Step(1);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto frame = std::ranges::find_if(
            marks, [](const MediaDiagnostics::Mark& mark) { return mark.kind == MediaDiagnostics::Mark::Kind::Frame; });
        const auto hand = std::ranges::find_if(marks, [](const MediaDiagnostics::Mark& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Art && mark.what.ToUtf8().starts_with("[finger");
        });
        ASSERT_NE(frame, marks.end());
        ASSERT_NE(hand, marks.end()) << "slot " << slot;
        const RectangleF ink = hand->ink.value_or(hand->box);
        EXPECT_GE(ink.left, frame->box.left) << "slot " << slot << ", window at " << frame->box.left;
        EXPECT_LE(ink.right, frame->box.right) << "slot " << slot;
    }
}

// The owner's balloon on the town's store panel stands whole above the panel, inside its sides, in either shape.
class TownPanelTest : public TournamentShowTest, public testing::WithParamInterface<int> {
protected:
    TownPanelTest() : TournamentShowTest({.width = GetParam(), .height = 720}) {}
};

TEST_P(TownPanelTest, TheOwnersBalloonStandsClearOfTheStorePanel) {
    using MediaDiagnostics::Mark;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    ASSERT_TRUE(host->Is_tournamentHold());
    WorldMapView::GetInstance().LookAt(host);
    driver.Step(2);
    const std::vector<Mark> marks = SettledFrameMarks();
    const auto panel =
        std::ranges::find_if(marks, [](const Mark& mark) { return mark.what.ToUtf8().starts_with("[store_panel"); });
    ASSERT_NE(panel, marks.end());
    // The owner's balloon is drawn after the panel, whole or in parts; the map's balloons come before it.
    int parts = 0;
    for (auto mark = panel; mark != marks.end(); ++mark) {
        const std::string what = mark->what.ToUtf8();
        if (!what.starts_with("[Balloon") && !what.starts_with("[balloon")) continue;
        ++parts;
        EXPECT_LE(mark->box.bottom, panel->box.top) << what << " at " << mark->box.left << ", " << mark->box.top;
        EXPECT_GE(mark->box.left, panel->box.left) << what << " at " << mark->box.left << ", " << mark->box.top;
        EXPECT_LE(mark->box.right, panel->box.right) << what << " at " << mark->box.left << ", " << mark->box.top;
    }
    EXPECT_GT(parts, 0);
}

// The store's yearly sales on the panel give each comma a column of its own, as its popularity does.
TEST_P(TownPanelTest, ThePanelsSalesGiveEachCommaAColumn) {
    host->paramI_[RivalData::PARAMI_STORESALE_YEAR] = 2'575'750;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    WorldMapView::GetInstance().LookAt(host);
    driver.Step(2);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const auto panel = std::ranges::find_if(
        marks, [](const MediaDiagnostics::Mark& mark) { return mark.what.ToUtf8().starts_with("[store_panel"); });
    ASSERT_NE(panel, marks.end());
    const engine::Bitmap screen = driver.Screenshot();
    const float unit = static_cast<float>(std::min(screen.width, screen.height)) / 240.0F;
    // The map's window draws as scenery, the panel and all.
    const auto onPanel = [&](const MediaDiagnostics::Mark& mark) {
        return mark.box.left >= panel->box.left && mark.box.right <= panel->box.right &&
               mark.box.top >= panel->box.top && mark.box.bottom <= panel->box.bottom;
    };
    EXPECT_EQ(test::CountCommasInColumns(marks, unit, onPanel), 2) << "2,575,750";
}

// The store's sales place stands inside the portrait of its top guest, above the frame's lower edge, in either
// language; a store's new mark that would reach under the panel rises to stand whole above it.
TEST_P(TownPanelTest, ThePanelsPlaceStaysInItsPortraitAndANewMarkAboveThePanel) {
    using MediaDiagnostics::Mark;
    // Every store of the town found and new.
    for (const Ref<RivalData>& store : App().rivalData_) {
        store->state_ = RivalData::STATE_FINDED;
        store->new_ = true;
    }
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    const engine::Bitmap screen = driver.Screenshot();
    const float scale = std::min(screen.width, screen.height) / 240.0F;
    // The portrait's face inside its frame, in the panel's picture.
    constexpr int kPortraitLeft = 3, kPortraitTop = 3, kPortraitRight = 45, kPortraitBottom = 56;
    WorldMapView& view = WorldMapView::GetInstance();
    int places = 0, nearThePanel = 0;
    // Each store in turn at the centre, with the panel shown, and the others' marks about it.
    for (const Ref<RivalData>& centre : App().rivalData_) {
        view.LookAt(centre);
        driver.Step(2);
        const std::vector<Mark> marks = SettledFrameMarks();
        const auto panel = std::ranges::find_if(
            marks, [](const Mark& mark) { return mark.what.ToUtf8().starts_with("[store_panel"); });
        if (panel == marks.end()) continue;
        for (auto mark = marks.begin(); mark != panel; ++mark) {
            if (!mark->what.ToUtf8().starts_with("[wnd_new")) continue;
            const RectangleF ink = mark->ink.value_or(mark->box);
            if (ink.right <= panel->box.left || ink.left >= panel->box.right) continue;
            nearThePanel += ink.bottom > panel->box.top - 20 * scale;
            EXPECT_LE(ink.bottom, panel->box.top - scale) << "looking at " << centre->Get_name().ToUtf8();
        }
        for (auto mark = panel; mark != marks.end(); ++mark) {
            const std::string what = mark->what.ToUtf8();
            if (!what.starts_with("[number08") && !what.starts_with("[common_str00")) continue;
            const RectangleF ink = mark->ink.value_or(mark->box);
            if (ink.left >= panel->box.left + kPortraitRight * scale) continue;
            ++places;
            EXPECT_GE(ink.left, panel->box.left + kPortraitLeft * scale) << what;
            EXPECT_GE(ink.top, panel->box.top + kPortraitTop * scale) << what;
            EXPECT_LE(ink.bottom, panel->box.top + kPortraitBottom * scale) << what;
        }
    }
    EXPECT_GE(places, 2);
    EXPECT_GT(nearThePanel, 0) << "no new mark came near the panel";
}

// The store panel at the town's foot is no part of the map: a click or a double click on it neither aims the map's
// cursor there nor picks or glides to a store beneath it.
TEST_P(TownPanelTest, AClickOnTheStorePanelLeavesTheMapAsItWas) {
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    WorldMapView& view = WorldMapView::GetInstance();
    view.LookAt(host);
    driver.Step(2);
    const Vector3D camera = view.wm_cameraPos_;
    const Vector3D cursor = view.wm_cursorPos_;
    const engine::Bitmap screen = driver.Screenshot();
    const float scale = std::min(screen.width, screen.height) / 240.0f;
    const Ref<Image> panel = App().resWorldMap_->GetImage(RESWM_IMG_STORE_PANEL);
    // Right of the guest and under the figures, in the window's square: 17 + 150, 180 + 25.
    const Point onPanel = Point(17 + 150 - 120, 180 + 25 - 120);
    ASSERT_LT(150, panel->GetWidth());
    const float middleY = GameView::GetInstance().GetGameHeight() / 2.0f * scale;
    const engine::Vec2 at{screen.width / 2 + onPanel.X * scale, middleY + onPanel.Y * scale};
    driver.Click(at);
    driver.Step(3);
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = 2});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(40);
    EXPECT_TRUE(IsOnTop(TYPE_WORLDMAP_NEWVER));
    EXPECT_EQ(view.wm_cursorPos_.x_, cursor.x_);
    EXPECT_EQ(view.wm_cursorPos_.y_, cursor.y_);
    EXPECT_EQ(view.wm_cameraPos_.x_, camera.x_);
    EXPECT_EQ(view.wm_cameraPos_.y_, camera.y_);
}

// A store at the map's side, left or right, keeps its balloon and its new mark whole on the map, while the point its
// balloon names, over the building, is on it; of one beyond the side neither is drawn, for the balloon would stand over
// another store and seem to name it.
TEST_P(TownPanelTest, AStoresBalloonAndNewMarkAtTheMapsSideStandWholeOnIt) {
    using MediaDiagnostics::Mark;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    ASSERT_TRUE(host->Is_tournamentHold());
    host->new_ = true;
    const engine::Bitmap screen = driver.Screenshot();
    const float scale = std::min(screen.width, screen.height) / 240.0f;
    const float left = (screen.width - SubForm::BOX_SIZE * scale) / 2, right = left + SubForm::BOX_SIZE * scale;
    // The cup's balloon, "大会開催中!" or "Tournament on!" in the English game.
    const auto isCupBalloon = [](const std::string& what) {
        return what.find("大会開催中") != std::string::npos || what.find("Tournament on") != std::string::npos;
    };
    // From the map's middle to a point near its side; to one where the store's corner has passed the left side but the
    // middle of its building, which the balloon names, has not; and to one where that too has passed: the town ends
    // before the store can pass the right side.
    const struct {
        int side, away;
        bool onTheMap;
    } cases[] = {{-1, 105, true}, {1, 105, true}, {-1, 108, true}, {-1, 125, false}};
    for (const auto& [side, away, onTheMap] : cases) {
        WorldMapView& view = WorldMapView::GetInstance();
        view.LookAt(host);
        Vector3D camera = view.wm_cameraPos_;
        camera.x_ -= side * away;
        view.LookAt(camera);
        driver.Step(2);
        const int storeX = view.ToWindow(Map::GetRivalMakerPos(host)).X, namedX = storeX + host->fukidashiOff_[0];
        ASSERT_EQ(namedX >= 0 && namedX <= SubForm::BOX_SIZE, onTheMap) << "balloon names " << namedX;
        if (away == 108) {
            ASSERT_LT(storeX, 0) << "the store's corner has not passed the side";
        }
        int balloons = 0, newMarks = 0, cupBalloons = 0;
        for (const Mark& mark : SettledFrameMarks()) {
            const std::string what = mark.what.ToUtf8();
            if (what.starts_with("[store_panel")) break;
            newMarks += what.starts_with("[wnd_new");
            cupBalloons += isCupBalloon(what);
            if (!what.starts_with("[Balloon") && !what.starts_with("[balloon") && !what.starts_with("[wnd_new")) {
                continue;
            }
            ++balloons;
            EXPECT_GE(mark.box.left, left)
                << what << " at " << mark.box.left << ".." << mark.box.right << ", side " << side;
            EXPECT_LE(mark.box.right, right) << what << " at " << mark.box.right << ", side " << side;
        }
        EXPECT_EQ(balloons > 0, onTheMap) << "side " << side;
        EXPECT_EQ(cupBalloons > 0, onTheMap) << "side " << side << ", store at " << storeX;
        EXPECT_EQ(newMarks > 0, onTheMap) << "side " << side << ", store at " << storeX;
    }
}

// Where the floor's bar stands over the town's corner, as upright, a store's balloon that would stand under its
// figures, as the cup's balloon of a store at the map's top right, slides out from under them, and onto the map: over
// the map's top its edge would cut the balloon away. The store's new mark goes with its balloon.
TEST_P(TownPanelTest, AStoresBalloonStandsClearOfTheBarOverTheTownsCorner) {
    using MediaDiagnostics::Mark;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    ASSERT_TRUE(host->Is_tournamentHold());
    host->new_ = true;
    driver.Step(2);
    const std::vector<Rect> bar = GameForm::GetInstance().GetTopBarOverTownOutline();
    if (bar.empty()) GTEST_SKIP() << "the bar stands clear of the town";
    const engine::Bitmap screen = driver.Screenshot();
    const float scale = std::min(screen.width, screen.height) / 240.0f;
    const Point box = GetCentredBox();
    const float middleY = GameView::GetInstance().GetGameHeight() / 2.0f * scale;
    WorldMapView& view = WorldMapView::GetInstance();
    const auto named = [&] {
        return view.ToWindow(Map::GetRivalMakerPos(host)) + Point(host->fukidashiOff_[0], host->fukidashiOff_[1]);
    };
    const float mapTop = middleY - 120 * scale;
    const auto isCupBalloon = [](const std::string& what) {
        return what.find("大会開催中") != std::string::npos || what.find("Tournament on") != std::string::npos;
    };
    // Where the new mark stands from the cup's balloon, the balloon at rest between its hops: in the last part of
    // each round of them, the longer rest.
    const auto markFromBalloon = [&]() -> std::optional<PointF> {
        constexpr int kHopsRound = 164, kLongRest = 104;
        const Ref<SubForm> map = FindWindow(TYPE_WORLDMAP_NEWVER).As<SubForm>();
        while (map->frame_ % kHopsRound < kLongRest || map->frame_ % kHopsRound > kHopsRound - 10) driver.Step(1);
        std::optional<PointF> balloon, mark;
        for (const Mark& drawn : SettledFrameMarks()) {
            const std::string what = drawn.what.ToUtf8();
            if (isCupBalloon(what) && !balloon) balloon = PointF(drawn.box.left, drawn.box.top);
            if (what.starts_with("[wnd_new") && !mark) mark = PointF(drawn.box.left, drawn.box.top);
        }
        if (!balloon || !mark) return std::nullopt;
        return PointF(mark->X - balloon->X, mark->Y - balloon->Y);
    };
    view.LookAt(host);
    driver.Step(2);
    const std::optional<PointF> asSet = markFromBalloon();
    ASSERT_TRUE(asSet) << "the store in the map's middle shows its balloon and its new mark";
    // The balloon ends just above the point that it names: set at the foot of a row, under the middle of the row's
    // part over the map, it stands over the row; set halfway down the row, it stands over the rows above it too.
    int rowsOverTheMap = 0;
    for (const Rect& row : bar) {
        const int left = std::max(row.X - box.X, 0), right = std::min(row.X - box.X + row.Width, SubForm::BOX_SIZE);
        if (left >= right) continue;
        ++rowsOverTheMap;
        for (const int down : {row.Height, row.Height / 2}) {
            const Point target((left + right) / 2, row.Y - box.Y + down);
            view.LookAt(host);
            Vector3D camera = view.wm_cameraPos_;
            camera.x_ += static_cast<float>(named().X - target.X);
            camera.y_ += static_cast<float>(target.Y - named().Y);
            view.LookAt(camera);
            driver.Step(2);
            ASSERT_EQ(named(), target);
            const std::optional<PointF> markAt = markFromBalloon();
            ASSERT_TRUE(markAt) << "set under the row at " << row.Y;
            EXPECT_NEAR(markAt->X, asSet->X, 1) << "the new mark, set under the row at " << row.Y;
            EXPECT_NEAR(markAt->Y, asSet->Y, 1) << "the new mark, set under the row at " << row.Y;
            int cupBalloons = 0;
            for (const Mark& mark : SettledFrameMarks()) {
                const std::string what = mark.what.ToUtf8();
                if (!isCupBalloon(what)) continue;
                ++cupBalloons;
                EXPECT_GE(mark.box.top, mapTop) << what << " over the map's top, set under the row at " << row.Y;
                for (const Rect& part : bar) {
                    const float left = screen.width / 2.0f + static_cast<float>(part.X - box.X - 120) * scale;
                    const float top = middleY + static_cast<float>(part.Y - box.Y - 120) * scale;
                    const bool meets = mark.box.left < left + part.Width * scale && left < mark.box.right &&
                                       mark.box.top < top + part.Height * scale && top < mark.box.bottom;
                    EXPECT_FALSE(meets) << what << " at " << mark.box.left << "," << mark.box.top
                                        << " under the bar at " << left << "," << top << ", set under the row at "
                                        << row.Y;
                }
            }
            EXPECT_GT(cupBalloons, 0);
        }
    }
    EXPECT_GT(rowsOverTheMap, 0);
}

// The button of the store at the map's middle is drawn after the balloons: a neighbour's balloon that would stand
// under it, as the cup's balloon of a store just below the player's own, slides out from under it and is read whole,
// while the button keeps its place under its store.
TEST_P(TownPanelTest, ANeighboursBalloonStandsClearOfTheMiddleStoresButton) {
    using MediaDiagnostics::Mark;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    ASSERT_TRUE(host->Is_tournamentHold());
    Ref<RivalData> own;
    for (const Ref<RivalData>& store : App().rivalData_) {
        if (store->Is_userStoreData()) own = store;
    }
    ASSERT_TRUE(own);
    WorldMapView& view = WorldMapView::GetInstance();
    view.LookAt(own);
    driver.Step(2);
    // The layout's button: 23 left of the store's point and 6 below it, 75 wide; the cup's balloon, which ends just
    // above the point it names, is named from the middle of the button's lower half.
    const Ref<Seb> buttonPicture = App().resPlazMora_->GetSeb(RESPLAZMORA_SEB_BUTTON00);
    const Point buttonAt = view.ToWindow(Map::GetRivalMakerPos(own)) + Point(-23, 6);
    const Rect button(buttonAt.X, buttonAt.Y, 75, buttonPicture->GetBoundingRect().Height / 2);
    const Point named(button.X + button.Width / 2, button.Y + button.Height * 3 / 4);
    const Point hostAt = view.ToWindow(Map::GetRivalMakerPos(host));
    host->fukidashiOff_[0] = named.X - hostAt.X;
    host->fukidashiOff_[1] = named.Y - hostAt.Y;
    driver.Step(2);
    const engine::Bitmap screen = driver.Screenshot();
    const float scale = std::min(screen.width, screen.height) / 240.0f;
    const float middleY = GameView::GetInstance().GetGameHeight() / 2.0f * scale;
    const RectangleF onScreen(screen.width / 2.0f + (button.X - 120) * scale, middleY + (button.Y - 120) * scale,
                              screen.width / 2.0f + (button.Right() - 120) * scale,
                              middleY + (button.Bottom() - 120) * scale);
    int cupBalloons = 0;
    for (const Mark& mark : SettledFrameMarks()) {
        const std::string what = mark.what.ToUtf8();
        if (what.starts_with("[store_panel")) break;
        if (what.find("大会開催中") == std::string::npos && what.find("Tournament on") == std::string::npos) continue;
        ++cupBalloons;
        EXPECT_FALSE(test::Overlaps(mark.box, onScreen))
            << what << " at " << mark.box.left << "," << mark.box.top << " under the button at " << onScreen.left << ","
            << onScreen.top;
    }
    EXPECT_GT(cupBalloons, 0);
    // The balloon gave way, not the button: a click in the middle of the button's place opens the store's page.
    driver.Click({(onScreen.left + onScreen.right) / 2, (onScreen.top + onScreen.bottom) / 2});
    driver.Step(4);
    EXPECT_TRUE(IsOnTop(TYPE_INFO_TOWN));
}

// A store's balloon that the frame of a talk over the town reaches, or comes within a clear pixel of, waits under the
// talk until it closes, as the floor's balloons wait under a window: the middle store's name stood flush against the
// top of the month's greeting with its tail under the talk's border. The balloons clear of the talk still show.
TEST_P(TownPanelTest, AStoresBalloonThatATalkReachesWaitsUnderIt) {
    using MediaDiagnostics::Mark;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_TRUE(driver.StepUntil([] { return IsOnTop(TYPE_TALK); }, 100));
    const float scale = static_cast<float>(std::min(GetParam(), 720)) / 240.0f;
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
               std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1;
    };
    const auto isTown = [&](const Mark& mark) {
        return mark.kind == Mark::Kind::Frame && std::abs(mark.box.Width() - 240 * scale) < 1 &&
               std::abs(mark.box.Height() - 240 * scale) < 1;
    };
    WorldMapView& view = WorldMapView::GetInstance();
    const Vector3D start = view.wm_cameraPos_;
    int beside = 0, near = 0;
    for (float dy = -120; dy <= 120; dy += 8) {
        for (float dx = -120; dx <= 120; dx += 60) {
            view.LookAt(Vector3D(start.x_ + dx, start.y_ + dy, 0));
            driver.Step(2);
            const std::vector<Mark> marks = SettledFrameMarks();
            ASSERT_TRUE(IsOnTop(TYPE_TALK));
            const auto town = std::ranges::find_if(marks, isTown);
            ASSERT_NE(town, marks.end());
            const auto over =
                std::find_if(town + 1, marks.end(), [](const Mark& mark) { return mark.kind == Mark::Kind::Frame; });
            for (auto piece = town + 1; piece != over; ++piece) {
                if (!piece->what.ToUtf8().starts_with("[balloon_")) continue;
                ++beside;
                for (auto frame = over; frame != marks.end(); ++frame) {
                    if (frame->kind != Mark::Kind::Frame) continue;
                    const RectangleF& box = frame->box;
                    EXPECT_FALSE(meets(piece->box, RectangleF(box.left - scale, box.top - scale, box.right + scale,
                                                              box.bottom + scale)))
                        << piece->what.ToUtf8() << " at " << piece->box.left << "," << piece->box.top
                        << " against a frame at " << box.left << "," << box.top << ", town moved by " << dx << ","
                        << dy;
                    near += meets(piece->box, RectangleF(box.left - 20, box.top - 20, box.right + 20, box.bottom + 20));
                }
            }
        }
    }
    EXPECT_GT(beside, 0) << "no balloon showed beside the talk";
    EXPECT_GT(near, 0) << "no balloon came near the talk";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TownPanelTest, testing::Values(1280, 480));

class TownBalloonFaceTest : public TournamentShowTest, public testing::WithParamInterface<const char*> {
protected:
    TownBalloonFaceTest() : TournamentShowTest({.language = GetParam()}) {}
};

// A store's face follows its name, or the cup's words, in its balloon, tight after a letter that fills its cell as
// the "e" of "Sunny Arcade" does, yet never on it: the name of every store in turn at the town's middle, the player's
// own of fourteen full-width letters among them, in every shape.
TEST_P(TownBalloonFaceTest, EveryFaceStandsClearOfTheWordsBeforeIt) {
    using MediaDiagnostics::Mark;
    if (std::string(GetParam()) == "ja") App().save_->strs[SAVES_NAME] = "ゲームセンターひだまり横丁店";
    for (const Ref<RivalData>& rival : App().rivalData_) rival->state_ = BaseData::STATE_FINDED;
    Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
    ASSERT_NO_FATAL_FAILURE(ReadOnTo(TYPE_WORLDMAP_NEWVER));
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        int faces = 0;
        for (const Ref<RivalData>& store : App().rivalData_) {
            WorldMapView::GetInstance().LookAt(store);
            driver.Step(2);
            const std::vector<Mark> marks = SettledFrameMarks();
            for (const Mark& face : marks) {
                if (!face.what.ToUtf8().starts_with("[icon_nico")) continue;
                const RectangleF faceInk = face.ink.value_or(face.box);
                float wordsRight = -1e9F;
                std::string words;
                for (const Mark& text : marks) {
                    const RectangleF ink = text.ink.value_or(text.box);
                    const float middle = (ink.top + ink.bottom) / 2;
                    if (text.kind == Mark::Kind::Text && middle > face.box.top && middle < face.box.bottom &&
                        ink.left < faceInk.left && ink.right > wordsRight) {
                        wordsRight = ink.right;
                        words = text.what.ToUtf8();
                    }
                }
                if (words.empty()) continue;
                ++faces;
                // The layout sets the face a pixel of a twelve-pixel font past the last letter's cell.
                const float unit = face.box.Width() / 16;
                EXPECT_GE(faceInk.left - wordsRight, unit / 2) << words << ", " << store->Get_name().ToUtf8();
            }
        }
        // Each store's name at the middle, and the cup's words beside its host's face.
        EXPECT_GT(faces, App().rivalData_.Length()) << "faces after words";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TownBalloonFaceTest, testing::Values("en", "ja"));

// A won challenge brings up the cup's news over the floor, one window after another: the win and its popularity, the
// prize money, the host's game, the tickets, the paper. Enter pressed, or the window clicked, every 0.3 s in bursts of
// two seconds moves none of them on while a burst goes on; each is taken only by a press that follows a rest of half a
// second.
TEST_F(TournamentShowTest, EnterInBurstsThroughAWonChallengesNewsMovesEachOnlyAfterARest) {
    PressInBurstsThroughAWonChallengesNews(false);
}

TEST_F(TournamentShowTest, ClicksInBurstsThroughAWonChallengesNewsMoveEachOnlyAfterARest) {
    PressInBurstsThroughAWonChallengesNews(true);
}

// A frame sees a key only as it starts, so a key that goes down between two frames is seen up to a frame late. Enter
// pressed every 0.46 s from a won challenge's knock-out on, each press within half a second of the last, is seen 0.45
// or 0.5 s after the one before: the score still waits for the player to rest twelve seconds after it came, and a press
// after a rest of half a second moves it on.
TEST_F(TournamentShowTest, EnterJustUnderHalfASecondApartMovesNoWindowOnFromAWonChallenge) {
    constexpr int kFrameMillis = 1000 / BASE_FRAMERATE, kEnterEvery = 460, kRun = 12 * BASE_FRAMERATE;
    ASSERT_NO_FATAL_FAILURE(FightTheHostsChallenge());
    KnockOut(Fight::SIDE_ENEMY);

    Ref<SubForm> top = TopWindow();
    for (int frame = 0, press = 1, scoreAt = -1; scoreAt < 0 || frame - scoreAt < kRun; ++frame) {
        ASSERT_LT(frame, 20 * kRun) << TopKind();
        if (scoreAt < 0 && IsOnTop(TYPE_TM_BATTLESCORE)) scoreAt = frame;
        // The frame that first starts after the press went down sees it.
        const bool pressed = frame * kFrameMillis >= press * kEnterEvery;
        if (pressed) ++press;
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = pressed});
        driver.Step();
        if (TopWindow() == top) continue;
        EXPECT_FALSE(!IsOpen(top) && top->type_ != TYPE_TM)
            << top->type_ << " moved on by press " << press - 1 << " of a run 0.46 s apart";
        top = TopWindow();
    }
    ASSERT_TRUE(IsOnTop(TYPE_TM_BATTLESCORE)) << TopKind();
    // Enter at a pace of 0.8 s, each after a rest, reads the score on.
    const Ref<SubForm> score = TopWindow();
    for (int pressed = 0; pressed < 20 && IsOpen(score); ++pressed) {
        driver.Step(BASE_FRAMERATE * 8 / 10 - 1);
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    }
    EXPECT_FALSE(IsOpen(score)) << "Enter after a rest did not read the score on";
}

// On a loaded machine a frame can last a quarter second or more, and a click is seen as late. Clicks 0.45 s apart from
// a won challenge's knock-out on, with frames of 0.3 s between them, are seen as much as 0.65 s after the one before:
// no window that follows the fight is moved on by such a click, and the score still stands twelve seconds on.
TEST_F(TournamentShowTest, ClicksJustUnderHalfASecondApartOnSlowFramesMoveNoWindowOnFromAWonChallenge) {
    constexpr int kFrameMillis = 300, kClickEvery = 450, kRunMillis = 12000;
    ASSERT_NO_FATAL_FAILURE(FightTheHostsChallenge());
    KnockOut(Fight::SIDE_ENEMY);
    const engine::Bitmap screen = driver.Screenshot();
    driver.Send(engine::MouseMoveInput{{screen.width / 2.0f, screen.height / 2.0f}});

    std::set<int> kinds;
    Ref<SubForm> top = TopWindow();
    bool down = false;
    const std::int64_t start = engine::Clock::UtcMillis();
    std::int64_t scoreAt = 0;
    for (int click = 1; scoreAt == 0 || engine::Clock::UtcMillis() - scoreAt < kRunMillis;) {
        ASSERT_LT(engine::Clock::UtcMillis() - start, 20 * kRunMillis) << TopKind();
        if (scoreAt == 0 && IsOnTop(TYPE_TM_BATTLESCORE)) scoreAt = engine::Clock::UtcMillis();
        // The frame that first starts after the click went down sees it; its release comes at the next frame, soon.
        const bool pressed = engine::Clock::UtcMillis() - start >= click * kClickEvery;
        if (pressed) ++click;
        if (pressed || down) driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = pressed});
        down = pressed;
        driver.Step();
        if (!pressed) engine::Clock::Advance(kFrameMillis - 1000 / BASE_FRAMERATE);
        if (TopWindow() == top) continue;
        if (!IsOpen(top) && top->type_ != TYPE_TM) kinds.insert(top->type_);
        top = TopWindow();
    }
    EXPECT_TRUE(kinds.empty()) << *kinds.begin() << " moved on by a click of a run 0.45 s apart";
    EXPECT_TRUE(IsOnTop(TYPE_TM_BATTLESCORE)) << TopKind();
}

// Clicks at the fight's buttons at a steady attack's beat go on through the fight's end, lost or won, in a paid
// challenge or in a store's own cup: no window that tells how it ended, its score, its talks, its news, its prize or
// its result, is moved on by one of them, however long they go on; each is taken by the first click after a rest, and
// each that the clicks going on from there bring up is held again.
struct FightsEnd {
    const char* name;
    bool cup;
    int winner;
    int clickEveryMillis;
    friend void PrintTo(const FightsEnd& end, std::ostream* out) { *out << end.name; }
};

class ClicksThroughTheFightsEndTest : public TournamentShowTest, public testing::WithParamInterface<FightsEnd> {};

TEST_P(ClicksThroughTheFightsEndTest, MoveNoWindowOnThatFollowsIt) {
    const FightsEnd& end = GetParam();
    const int clickEvery = BASE_FRAMERATE * end.clickEveryMillis / 1000, kRun = 3 * BASE_FRAMERATE,
              kRest = BASE_FRAMERATE;
    if (end.cup) {
        ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    } else {
        ASSERT_NO_FATAL_FAILURE(FightTheHostsChallenge());
    }
    ASSERT_NO_FATAL_FAILURE(PointAtAttack());
    const auto click = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(clickEvery - 1);
    };
    KnockOut(end.winner == Fight::SIDE_USER ? Fight::SIDE_ENEMY : Fight::SIDE_USER);
    std::set<int> kinds;
    Ref<SubForm> rested;
    for (int look = 0; TopWindow() && look < 400; ++look) {
        const Ref<SubForm> top = TopWindow();
        // The show, and a window that the player has rested at and clicked, take the run as it goes on.
        if (top->type_ == TYPE_TM || top == rested) {
            click();
            continue;
        }
        kinds.insert(top->type_);
        for (int frame = 0; frame < kRun && IsOpen(top); frame += clickEvery) click();
        EXPECT_TRUE(IsOpen(top)) << top->type_ << " moved on by a click of a run " << end.clickEveryMillis
                                 << " ms apart";
        driver.Step(kRest);
        click();
        rested = top;
    }
    EXPECT_FALSE(TopWindow()) << TopKind();
    for (const int kind : {TYPE_TM_BATTLESCORE, TYPE_TALK, TYPE_NEWS, TYPE_TM_RESULT}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind << " never came up";
    }
    if (end.winner == Fight::SIDE_USER) {
        EXPECT_TRUE(kinds.contains(TYPE_GET_OBJ_FROM_TMAWARD));
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, ClicksThroughTheFightsEndTest,
                         testing::Values(FightsEnd{"LostChallengeHalfASecond", false, Fight::SIDE_ENEMY, 500},
                                         FightsEnd{"WonChallenge", false, Fight::SIDE_USER, 400},
                                         FightsEnd{"WonCup", true, Fight::SIDE_USER, 400},
                                         FightsEnd{"LostCup", true, Fight::SIDE_ENEMY, 400}),
                         [](const testing::TestParamInfo<FightsEnd>& info) { return info.param.name; });

// The team's shout stands over each member, the one by the outermost cabinet too, whole on the screen and a clear pixel
// inside its edge: upright, flush against the edge, its outline ran into the screen's border.
class TournamentShoutTest : public TournamentShowTest, public testing::WithParamInterface<int> {
protected:
    TournamentShoutTest() : TournamentShowTest({.width = GetParam(), .height = 720}) {}
};

TEST_P(TournamentShoutTest, StandsAClearPixelInsideTheScreen) {
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    TournamentManager::GetInstance().SetPlayerFukidashi(0, TournamentManager::PARAMFUKIDASHIID_03_ATKSP);
    driver.Step(1);
    const float width = static_cast<float>(GetParam());
    const float unit = std::min(width / static_cast<float>(GameForm::VIEW_W), 720.0F / GameForm::VIEW_H);
    float left = width, right = 0;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        if (mark.what.ToUtf8().find("balloon_body") == std::string::npos) continue;
        left = std::min(left, mark.box.left);
        right = std::max(right, mark.box.right);
    }
    ASSERT_GT(right, left) << "the shout is drawn";
    EXPECT_GE(left, unit);
    EXPECT_LE(right, width - unit);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TournamentShoutTest, testing::Values(480, 1280));

// The town that a won cup's windows uncover holds the presses that follow the fight until they rest, but its Back in
// the corner is the player's: clicked a moment after the result's OK, it closes the town, in either shape.
class TownAfterTheMatchTest : public TournamentShowTest, public testing::WithParamInterface<int> {
protected:
    TownAfterTheMatchTest() : TournamentShowTest({.width = GetParam(), .height = 720}) {}
};

TEST_P(TownAfterTheMatchTest, BackInTheCornerClosesItAMomentAfterTheResultsOk) {
    constexpr int kClickEvery = BASE_FRAMERATE * 18 / 10;
    ASSERT_NO_FATAL_FAILURE(OpenTownAtItsMiddle());
    WorldMapView::GetInstance().LookAt(host);
    ASSERT_NO_FATAL_FAILURE(EnterTheHeldCupToItsFight());
    KnockOut(Fight::SIDE_ENEMY);
    const engine::Bitmap screen = driver.Screenshot();
    driver.Send(engine::MouseMoveInput{{screen.width / 2.0f, screen.height / 2.0f}});
    for (int frame = 0; !IsOnTop(TYPE_WORLDMAP_NEWVER); ++frame) {
        ASSERT_LT(frame, 200 * kClickEvery) << TopKind();
        if (frame % kClickEvery == 0) driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        if (frame % kClickEvery == 1) driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step();
    }
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step();
    const Ref<SubForm> town = TopWindow();
    ASSERT_TRUE(driver.ClickArea(GamePad::ID_SOFT2, Canvas::KEY_SOFT2));
    driver.Step(BASE_FRAMERATE);
    EXPECT_FALSE(IsOpen(town)) << TopKind();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TownAfterTheMatchTest, testing::Values(1280, 480));

}  // namespace
}  // namespace brix::game
