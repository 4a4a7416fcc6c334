/*
 * Puts machines on a furnished floor, seats guests at them and checks what a play charges,
 * records, hands over and saves, and where the signs, marks and bursts over a machine are drawn.
 * Play tests run from Place through Seat and Start_gameAnime to repeated Update calls, then read
 * the results off the machine, the guest and the app. Drawing tests push an easel whose callback
 * draws machines, step the driver to make it paint, and measure the marks that MediaDiagnostics
 * kept. Money, stock, people, the camera and the machine list are shared state, so tests take
 * differences, or clear and set what they rely on before measuring.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "floor_test.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/base/streams.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/game_screen.h"
#include "game/app/my_config.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/sim/camera.h"
#include "game/sim/floor_labels.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "support/easel_test.h"
#include "support/records.h"

namespace brix::game {
namespace {

class GameMachineTest : public FloorTest {
protected:
    // Makes a guest who can pay and sits at the machine. It must run before Start_gameAnime in the
    // tests that follow the guest's money or prizes.
    static Ref<Human> Seat(const Ref<GameMachine>& machine) {
        Ref<Human> guest =
            UserData::AppearHuman(Human::CHARATYPE_GUEST, Human::GetHumanUniqueId(), UserData::GetAppearCharaId());
        // Added just when absent, so the guest stands in the list once whether or not AppearHuman
        // has already put it there.
        if (!App().humans_.Contains(guest)) App().humans_.Add(guest);
        guest->group_ = Group::Create({guest});
        guest->SetFireParam(0);
        // A known purse, large enough for several turns; the payment test subtracts the takings
        // from this same figure.
        guest->Set_haveMoney(100'000);
        machine->Add_playHuman(guest);
        return guest;
    }

    // The pictures that a pushed easel draws in its second paint from now, over the floor's screen.
    std::vector<MediaDiagnostics::Mark> PaintEaselPictures() {
        using MediaDiagnostics::Mark;
        // Marks are kept from before the first step, but that step's marks are taken and thrown
        // away, so what is returned comes from one paint and not from two added together.
        MediaDiagnostics::KeepMarks(true);
        driver.Step(1);
        (void)MediaDiagnostics::TakeMarks();
        driver.Step(1);
        std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
        MediaDiagnostics::KeepMarks(false);
        // The easel was pushed last, so the highest form number among the marks is taken as its
        // own. std::ranges::max needs at least one mark to work on, so something must have been
        // drawn in the step.
        const int easelForm = std::ranges::max(marks, {}, &Mark::form).form;
        std::erase_if(marks, [&](const Mark& mark) {
            return mark.form != easelForm || mark.what.ToUtf8().find(".png]") == std::string::npos;
        });
        return marks;
    }

    // A sign or badge that a machine shows over itself: its balloon's kind and value.
    struct Sign {
        const char* what;
        int type;
        int value;
    };

    // Pushes an easel that draws, over the floor's screen, the overlays of the machines that PaintOverlaysOf names.
    void PushOverlayEasel() {
        const Ref<test::Easel> easel = MakeRef<test::Easel>();
        // The callback reads overlaid_ when it paints, not when it is pushed. One push therefore
        // serves a whole test, while PaintOverlaysOf changes the machines between paints.
        easel->draw = [this](Graphics& g) {
            BeginFloorLabels();
            for (const Ref<GameMachine>& machine : overlaid_) machine->Draw_afterZSort(g);
        };
        FormManagerBase::GetInstance()->Push(easel);
    }

    // Needs PushOverlayEasel first. The order of the machines is the order of drawing, which lets
    // a caller tell the first machine's marks from the second's by their place in the result.
    std::vector<MediaDiagnostics::Mark> PaintOverlaysOf(std::vector<Ref<GameMachine>> machines) {
        overlaid_ = std::move(machines);
        return PaintEaselPictures();
    }

    // True when the boxes share some area. The comparisons are strict, so boxes that merely touch
    // do not meet: with a.right and b.left both 10, 10 > 10 is false.
    static bool Meet(const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) > std::max(a.left, b.left) &&
               std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
    }

    // Updates the machine until its play is finished; one that is finished already gets no update.
    // A play that never ends fails at step 5000 instead of hanging, but ASSERT_LT returns from
    // this helper alone, so the calling test carries on after the failure.
    static void PlayOut(GameMachine& machine) {
        for (int step = 0; machine.gameAnime_->GetCommonState() != GameAnime::COMMONSTATE_FINISH; ++step) {
            ASSERT_LT(step, 5000);
            machine.Update();
        }
    }

private:
    // Holds references, so the machines named last stay alive for later paints until another call
    // replaces them.
    std::vector<Ref<GameMachine>> overlaid_;
};

// A plain TEST, since the rate is a static function of its four arguments and needs no new game or
// floor.
TEST(GameMachineRules, TheClearRateLiesBetweenSkillAndDifficulty) {
    EXPECT_EQ(GameMachine::Get_gameClearRate(GameData::PLAYHOW_GAMEPLAY, 2, 500, 500), 53);
    EXPECT_EQ(GameMachine::Get_gameClearRate(GameData::PLAYHOW_UFO, 0, 1000, 0), 70);
}

// Checks the parameters twice over: first how the difficulty setting shifts the quality, then how
// an item's additions shrink once earlier bonuses have grown large.
TEST_F(GameMachineTest, SettingsAndItemsMoveTheParameters) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    const int quality = machine->GetParam(GameData::PARAM_QUALITY);
    machine->difficultSetting_ = 0;
    machine->UpdateParam();
    // Integer arithmetic, so the proportional part is cut down: a quality of 100 gives 100 + 15 +
    // 18 = 133, as 18500 / 1000 is 18.
    EXPECT_EQ(machine->GetParam(GameData::PARAM_QUALITY), quality + 15 + quality * 185 / 1000);

    const int price = machine->Get_gameData()->GetParam(GameData::PARAM_PRICE);
    // The first slot puts the quality bonus 50 above the quality read earlier, and the fourth
    // leaves the price bonus 5 short of the row's price. The other slots stay at 0, so the
    // difficulty has no earlier bonus to damp it.
    machine->paramUp_ = {quality + 50, 0, 0, price - 5, 0};
    int addPrice = 30, addQuality = 30, addDifficulty = 10;
    machine->Proc_updateItemAddValue(addPrice, addQuality, addDifficulty);
    // The three arguments are changed in place. The results fit a rule where the part up to the
    // row's value counts whole and the rest at three tenths: the price gets 5 + 25 * 3 / 10 = 12,
    // the quality 30 * 3 / 10 = 9, and the difficulty keeps its 10.
    EXPECT_EQ((Table{addPrice, addQuality, addDifficulty}), (Table{12, 9, 10}));
    // A bonus already beyond the row's value damps a cut as well.
    int cutPrice = 0, cutQuality = -10, cutDifficulty = 0;
    machine->Proc_updateItemAddValue(cutPrice, cutQuality, cutDifficulty);
    EXPECT_EQ(cutQuality, -3);
}

TEST_F(GameMachineTest, AScreenAndASeatEachReportOnlyTheirOwnDisplay) {
    const Ref<GameMachine> seat = Place("pony_ride", Inside(2, 2));
    const Ref<GameMachine> screen = Place("star_shooter", Inside(2, 5));
    EXPECT_EQ(seat->GetGameDisplayMode()->typeFlags, GAMEDISPLAYTYPE_UPDOWN);
    EXPECT_EQ(screen->GetGameDisplayMode()->typeFlags, GAMEDISPLAYTYPE_ANIME);
    // The seat is asked again after the screen, because a flag left behind by the screen's answer
    // would show up here.
    EXPECT_EQ(seat->GetGameDisplayMode()->typeFlags, GAMEDISPLAYTYPE_UPDOWN);

    struct Case {
        const char* tag;
        int frame;
        int value;
    };
    // The frames sit on either side of the changes. The ride's values go 0, 1, 2, 1 in steps of 8
    // frames and are back at 0 by frame 32; the shooter changes from 1 to 2 at frame 6 and is at 1
    // again by frame 12.
    for (const Case& c : {Case{"pony_ride", 7, 0}, Case{"pony_ride", 8, 1}, Case{"pony_ride", 16, 2},
                          Case{"pony_ride", 24, 1}, Case{"pony_ride", 32, 0}, Case{"star_shooter", 5, 1},
                          Case{"star_shooter", 6, 2}, Case{"star_shooter", 12, 1}}) {
        const GameDisplay display = GameMachine::GetGameDisplayModeUpdate(Row(c.tag), c.frame);
        EXPECT_EQ(display.mode, DANIME_UPDATE) << c.tag;
        EXPECT_EQ(display.value, c.value) << c.tag << " at " << c.frame;
    }
    // No row is a permitted input and gives a default display, not an error.
    EXPECT_EQ(GameMachine::GetGameDisplayModeUpdate(nullptr, 3), GameDisplay());
}

// The second popularity balloon is refused although its value differs, 6 against 5, so a waiting
// balloon blocks another of its type. The machine is never placed, as the queue needs no floor.
TEST_F(GameMachineTest, BalloonsWaitTheirTurnAndDoNotRepeat) {
    GameMachine machine;
    EXPECT_TRUE(machine.RegistFukidashi(GameMachine::TF_TYPE_UP_POPULAR, GameMachine::kLastInQueue, 5, 0));
    EXPECT_FALSE(machine.RegistFukidashi(GameMachine::TF_TYPE_UP_POPULAR, GameMachine::kLastInQueue, 6, 0));
    // Position 0 puts the opening sign ahead of the balloon that is already waiting.
    machine.RegistFukidashi(GameMachine::TF_TYPE_OPEN, 0, 0, 14);
    // The sign takes its 14 steps and 44 more, 58 in all, to leave the queue. The balloon that
    // remains must still count 0, which shows that it did not age while it waited.
    for (int step = 0; step < 14 + 44; ++step) machine.Update_fukidashi();
    ASSERT_EQ(machine.gameMachineFukidashi.Size(), 1);
    EXPECT_EQ(machine.gameMachineFukidashi[0].count, 0);
}

TEST_F(GameMachineTest, EveryTurnOfAVideoGameIsPaidFor) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    const Ref<Human> player = Seat(machine);
    // Read before the play, because the new game has money of its own and just the difference
    // belongs to this machine.
    const std::int64_t money = App().GetMoney();
    machine->Start_gameAnime();
    // Two repeats after the first turn make three payments. At a price of 100 the takings would be
    // 300 and the guest would be left with 99,700.
    machine->gameAnime_->game_[GameAnime::COMMON_GAME_ROOPNUM] = 2;
    PlayOut(*machine);
    const int takings = 3 * machine->GetParam(GameData::PARAM_PRICE);
    EXPECT_EQ(App().GetMoney() - money, takings);
    EXPECT_EQ(machine->GetRecordIncome(false), takings);
    EXPECT_EQ(player->Get_haveMoney(), 100'000 - takings);
    EXPECT_EQ(machine->GetGameDisplayMode()->mode, DANIME_OFF);
}

// Two duel machines on neighbouring tiles, each with its own guest, play one bout against each
// other; the loser's play ends while the winner's goes on.
TEST_F(GameMachineTest, AVersusWinnerPlaysOnForFree) {
    const Ref<GameMachine> first = Place("dojo_duel", Inside(2, 2));
    const Ref<GameMachine> second = Place("dojo_duel", Inside(2, 3), 2);
    for (const Ref<GameMachine>& machine : {first, second}) {
        Seat(machine);
        machine->Start_gameAnime();
    }
    // Both machines advance in step for a fixed count. PlayOut would not do here, since it runs
    // one machine alone and waits for a finish that the winner has not reached.
    for (int step = 0; step < 260; ++step) {
        first->Update();
        second->Update();
    }
    // Either side may win, so the roles are read from the loss count before anything is checked.
    const bool firstLost = first->gameLoseNum_ == 1;
    const GameMachine& winner = firstLost ? *second : *first;
    const GameMachine& loser = firstLost ? *first : *second;
    EXPECT_TRUE(loser.gameAnime_->Is_resultCooperateFight());
    EXPECT_EQ(loser.gameAnime_->GetCommonState(), GameAnime::COMMONSTATE_FINISH);
    EXPECT_NE(winner.gameAnime_->GetCommonState(), GameAnime::COMMONSTATE_FINISH);
    EXPECT_EQ(winner.paramI_[GameMachine::PARAMI_COOPERATE_CONTINUEWINNUM], 1);
    // The winner is already playing on, yet its income is still one price: the round that it won
    // gave it the next one without a payment.
    EXPECT_EQ(winner.GetRecordIncome(true), winner.GetParam(GameData::PARAM_PRICE));
}

TEST_F(GameMachineTest, ACraneHandsOverExactlyThePrizesThatAreWon) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    ItemData& prize = *App().itemData_[crane->ufoItem_];
    // More than the 120 plays can use up, so no play fails for want of stock.
    prize.haveNum_ = 200;
    const Ref<Human> player = Seat(crane);
    Table<int, 6> outcomes{};
    for (int play = 0; play < 120; ++play) {
        // Plays 0, 3, 6 and so on to 117 are made to win, 40 in all, and the other 80 are left to
        // the crane. The last play, 119, leaves this shared switch off.
        MyConfig::DEBUG_CREAN_MUST_GET = play % 3 == 0;
        // The guest's hands are emptied before each play, or a prize from an earlier win would be
        // taken for this one's.
        player->SetHaveObj(Human::HAVEOBJ_NONE);
        crane->Start_gameAnime();
        PlayOut(*crane);
        ++outcomes[crane->gameAnime_->ufo_[GameAnime::UFO_UFORESULT]];
        ASSERT_EQ(player->IsHaveObject(), crane->gameAnime_->Is_ufoPrizeWon());
        // Checked after each play and not just at the end, so a prize that leaves the stock
        // without being counted, or the reverse, is caught at the play where it happens.
        ASSERT_EQ(prize.haveNum_, 200 - crane->yearPrize_);
        if (!player->IsHaveObject()) {
            ASSERT_EQ(crane->gameAnime_->ufo_[GameAnime::UFO_PRIZE_PY], 0);
        }
    }
    // Each of the six results must have come up at least once, otherwise the checks in the loop
    // would not have covered it.
    for (int count : outcomes) EXPECT_GT(count, 0);
    // Each play counts as exactly one win or one loss.
    EXPECT_EQ(crane->yearPrize_ + crane->gameLoseNum_, 120);
}

TEST_F(GameMachineTest, TheRecordSurvivesALoadAndADamagedOneIsRefused) {
    const Ref<GameMachine> machine = Place("coin_pusher", Inside(2, 3), 3);
    const Ref<Human> player = Seat(machine);
    machine->reserveList_.Add({player->uid_, player->Get_guestData()->id_});
    machine->RegistFukidashi(GameMachine::TF_TYPE_OPEN, 0, 7, 14);
    // Started and moved on by one step, so that the record is taken in the middle of a play, with
    // a player, a reservation and a balloon in it.
    machine->Start_gameAnime();
    machine->Update();
    const Bytes record = test::Save(*machine);
    // Saving the loaded machine again must give the same bytes, which compares the whole record
    // without naming its fields.
    EXPECT_TRUE(test::Save(*test::Load<GameMachine>(record)).SameElements(record));
    // The record is unchanged but its player has left the floor. Loading still succeeds and leaves
    // the seat empty.
    App().humans_.RemoveElement(player);
    EXPECT_TRUE(test::Load<GameMachine>(record)->playList_.IsEmpty());

    // Damages the live machine and saves it anew; the bytes in record were taken earlier and are
    // not touched.
    machine->mapchips_[0] = MakeRef<Mapchip>(99, 0);
    EXPECT_THROW(test::Load<GameMachine>(test::Save(*machine)), IOException);
    // The low byte of paramI_'s count, which is followed by 7 ints, no partners and one reservation.
    record[record.Length() - 14 - 28 - 1] = 8;
    // Counting back from the end, 14 bytes hold the partners and the reservation, 28 hold the 7
    // ints, and 1 more reaches the last byte of the count. A count of 8 no longer fits a machine's
    // 7 values, so the load must refuse it.
    EXPECT_THROW(test::Load<GameMachine>(record), IOException);
}

// The marks and picture balloons over a machine that stands at the view's left or right edge slide in and show whole
// across the view; those of a machine whose middle lies just beyond the edge do not show.
TEST_F(GameMachineTest, TheMarksOverAMachineAtTheViewsEdgeStandWholeInTheView) {
    using MediaDiagnostics::Mark;
    // Screen pixels to a unit of the floor's picture, on the driver's screen.
    constexpr float kUnit = 3;
    const Ref<GameMachine> machine = Place("plush_crane", Inside(2, 3));
    const Ref<test::Easel> easel = MakeRef<test::Easel>();
    easel->draw = [&](Graphics& g) { machine->Draw_afterZSort(g); };
    FormManagerBase::GetInstance()->Push(easel);
    driver.Step(2);
    const auto lackPrize = [&] {
        App().itemData_[machine->GetUfoItem()]->isAutoStock_ = false;
        App().itemData_[machine->GetUfoItem()]->haveNum_ = 0;
    };
    // The inner lambda copies type and value, as they are gone once balloon returns and references
    // to them would dangle.
    const auto balloon = [&](int type, int value) { return [=] { machine->RegistFukidashi(type, 0, value, 0); }; };
    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"the prize balloon", lackPrize},
        {"the level-up mark", [&] { machine->Get_gameData()->Add_exp(machine->Get_gameData()->Get_needLvUpExp()); }},
        {"the popularity balloon", balloon(GameMachine::TF_TYPE_UP_POPULAR, 1200)},
        {"the generation balloon", balloon(GameMachine::TF_TYPE_GENEUP, 5)},
        {"the opening sign", balloon(GameMachine::TF_TYPE_OPEN, 0)},
    };
    for (const auto& c : cases) {
        // Empties the balloon queue alone; the stock and experience that earlier cases changed
        // stay as they are.
        machine->gameMachineFukidashi.Clear();
        c.show();
        // Two places just outside the view and two just inside it, one of each at either side.
        for (const int edge : {-3, 2, GameScreen::GAME_VIEW_W - 2, GameScreen::GAME_VIEW_W + 3}) {
            // Moves the camera by the distance between the machine's middle and the wanted edge.
            // With the middle at 100 and an edge of 2, the camera goes 98 to the right and the
            // middle lands on 2.
            Camera::pos.x_ += Camera::ConvertScreenToCamera(machine->GetCenterSpos()).X - edge;
            const std::vector<Mark> marks = PaintEaselPictures();
            if (!GameScreen::IsAcrossView(edge)) {
                EXPECT_TRUE(marks.empty()) << c.what << " at " << edge;
                continue;
            }
            ASSERT_FALSE(marks.empty()) << c.what;
            for (const Mark& mark : marks) {
                EXPECT_GE(mark.box.left, 0) << c.what << " at " << edge << ": " << mark.what.ToUtf8();
                // Marks are measured in screen pixels and the view in floor units, hence the
                // factor.
                EXPECT_LE(mark.box.right, GameScreen::GAME_VIEW_W * kUnit)
                    << c.what << " at " << edge << ": " << mark.what.ToUtf8();
            }
        }
    }
}

// The signs and badges over machines that stand side by side each keep their letters clear of the other's; the one
// shown first stands where the game sets it, as a sign alone does.
TEST_F(GameMachineTest, TheSignsOfNeighbouringMachinesStandClearOfOneAnother) {
    using MediaDiagnostics::Mark;
    const Ref<GameMachine> first = Place("star_shooter", Inside(2, 3));
    PushOverlayEasel();
    const Sign cases[] = {
        {"the opening sign", GameMachine::TF_TYPE_OPEN, 0},
        {"the corner sign", GameMachine::TF_TYPE_SPCORNER, 0},
        {"the popularity balloon", GameMachine::TF_TYPE_UP_POPULAR, 1200},
        {"the generation balloon", GameMachine::TF_TYPE_GENEUP, 5},
    };
    // One neighbour in the next column of the same row and one a row further on. The first stays
    // on the floor in the second round, but the easel draws just the machines it is given.
    for (const Point beside : {Inside(3, 3), Inside(3, 4)}) {
        const Ref<GameMachine> second = Place("star_shooter", beside);
        for (const auto& c : cases) {
            for (const Ref<GameMachine>& machine : {first, second}) {
                machine->gameMachineFukidashi.Clear();
                machine->RegistFukidashi(c.type, 0, c.value, 0);
            }
            // The first machine is painted alone to learn how many marks its sign has and where it
            // stands. With 3 marks alone and 6 together, marks 0 to 2 are the first sign and 3 to
            // 5 the second.
            const std::vector<Mark> alone = PaintOverlaysOf({first});
            ASSERT_FALSE(alone.empty()) << c.what;
            const std::vector<Mark> both = PaintOverlaysOf({first, second});
            // Also guards the second call of around, which reads the mark at its starting index
            // before it loops.
            ASSERT_GT(both.size(), alone.size()) << c.what << " at " << beside.X << "," << beside.Y;
            // The pieces of the first machine's balloon come first; each is counted by the pixels it inks.
            const auto around = [](const std::vector<Mark>& marks, std::size_t from, std::size_t to) {
                const auto inked = [&](std::size_t i) { return marks[i].ink.value_or(marks[i].box); };
                RectangleF box = inked(from);
                for (std::size_t i = from; i < to; ++i) {
                    const RectangleF piece = inked(i);
                    box = {std::min(box.left, piece.left), std::min(box.top, piece.top),
                           std::max(box.right, piece.right), std::max(box.bottom, piece.bottom)};
                }
                return box;
            };
            const RectangleF front = around(both, 0, alone.size());
            EXPECT_FALSE(Meet(front, around(both, alone.size(), both.size())))
                << c.what << " at " << beside.X << "," << beside.Y;
            EXPECT_EQ(front.top, around(alone, 0, alone.size()).top) << c.what << ": the first stays";
        }
    }
}

// A sign or badge that the game sets over a neighbour's clear mark moves off it while the mark shows, as off another
// sign; with no mark it stands where the game sets it.
TEST_F(GameMachineTest, ASignStandsClearOfANeighboursClearMark) {
    using MediaDiagnostics::Mark;
    const Ref<GameMachine> ended = Place("star_shooter", Inside(3, 3));
    PushOverlayEasel();
    // The play ends just before each paint; the mark goes as the game moves on.
    bool hasEnded = false;
    // Sets the play's state and its counter afresh before painting, so each picture starts from
    // the same moment of the mark, or from a finished play without one.
    const auto paint = [&](std::vector<Ref<GameMachine>> machines) {
        ended->gameAnime_->game_[GameAnime::COMMON_STATE] =
            hasEnded ? GameAnime::COMMONSTATE_FINISH : GameAnime::COMMONSTATE_CLEAR;
        ended->gameAnime_->game_[GameAnime::COMMON_STATECNT] = 0;
        return PaintOverlaysOf(std::move(machines));
    };
    // The ink of the marks of that name, or of all the others.
    const auto inkOf = [](const std::vector<Mark>& marks, const std::string& name, bool named) {
        // Stays empty when no mark matches, which the callers check before they read the box.
        std::optional<RectangleF> box;
        for (const Mark& mark : marks) {
            // Comparing the match with named serves both uses: true keeps the marks with that
            // name, false keeps the others.
            if ((mark.what.ToUtf8().find(name) != std::string::npos) != named) continue;
            const RectangleF piece = mark.ink.value_or(mark.box);
            box = box ? RectangleF(std::min(box->left, piece.left), std::min(box->top, piece.top),
                                   std::max(box->right, piece.right), std::max(box->bottom, piece.bottom))
                      : piece;
        }
        return box;
    };
    const Sign cases[] = {
        {"the opening sign", GameMachine::TF_TYPE_OPEN, 0},
        {"the popularity balloon", GameMachine::TF_TYPE_UP_POPULAR, 1200},
    };
    for (const auto& c : cases) {
        int across = 0;
        for (const Point cell : {Inside(3, 4), Inside(4, 4), Inside(4, 3), Inside(2, 3), Inside(3, 2)}) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << cell.X << "," << cell.Y);
            const Ref<GameMachine> neighbour = Place("star_shooter", cell);
            // The news that the game brings up meanwhile.
            DismissWindows();
            ended->gameMachineFukidashi.Clear();
            neighbour->gameMachineFukidashi.Clear();
            neighbour->RegistFukidashi(c.type, 0, c.value, 0);
            hasEnded = true;
            // Where the sign goes when no clear mark competes with it; the later paints are judged
            // against this place.
            const std::optional<RectangleF> set = inkOf(paint({ended, neighbour}), "gp_gameclear", false);
            ASSERT_TRUE(set) << "the sign is drawn";
            hasEnded = false;
            const std::optional<RectangleF> mark = inkOf(paint({ended}), "gp_gameclear", true);
            ASSERT_TRUE(mark) << "the mark is drawn";
            const std::vector<Mark> both = paint({ended, neighbour});
            const std::optional<RectangleF> sign = inkOf(both, "gp_gameclear", false);
            ASSERT_TRUE(sign);
            EXPECT_EQ(inkOf(both, "gp_gameclear", true), mark) << "the mark stays";
            // The expectation depends on the cell: a sign whose own place would cross the mark has
            // to move off it, and one that is clear already may not move at all.
            if (Meet(*set, *mark)) {
                ++across;
                EXPECT_FALSE(Meet(*sign, *mark)) << "off the mark";
            } else {
                EXPECT_EQ(sign, set) << "where the game sets it";
            }
            // Taken off and the map refreshed, so the neighbour of one cell neither blocks nor
            // influences the next.
            UserData::GetInstance().gameMachineList_.RemoveElement(neighbour);
            Map::Proc_updateGameMapInfo();
        }
        // If no cell made the sign and the mark cross, the rule about moving off would have passed
        // without being tried.
        EXPECT_GT(across, 0) << "the game sets " << c.what << " across the mark at no cell";
    }
}

// A crane later in the list than a neighbour whose level-up mark or clear mark stands over the crane's claw and
// prizes: the floor draws every crane's claw first, and the marks over them all, so that a play adds nothing drawn
// after the mark.
TEST_F(GameMachineTest, TheMarksOfAMachineStandOverANeighboursCrane) {
    struct Case {
        const char* mark;
        bool isLevelUp;
    };
    const Ref<test::Easel> easel = MakeRef<test::Easel>();
    // Draws through the whole machine list rather than one machine, because the order between
    // machines is what is under test.
    easel->draw = [&](Graphics& g) { UserData::GetInstance().Draw_afterZSort(g); };
    FormManagerBase::GetInstance()->Push(easel);
    for (const Case& shown : {Case{"tenant_lvup", true}, Case{"gp_gameclear", false}}) {
        SCOPED_TRACE(shown.mark);
        // The list starts empty in each round, and the crane is placed second so that it comes
        // after the marked machine.
        UserData::GetInstance().gameMachineList_.Clear();
        const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
        const Ref<GameMachine> crane = Place("plush_crane", Inside(3, 4));
        if (shown.isLevelUp) {
            machine->Get_gameData()->Add_exp(machine->Get_gameData()->Get_needLvUpExp());
        } else {
            machine->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_CLEAR;
        }
        driver.Step(2);
        // What the easel draws after the mark.
        const auto drawnAfterTheMark = [&] {
            MediaDiagnostics::KeepMarks(true);
            driver.Step(1);
            (void)MediaDiagnostics::TakeMarks();
            driver.Step(1);
            std::vector<MediaDiagnostics::Mark> marks = MediaDiagnostics::TakeMarks();
            MediaDiagnostics::KeepMarks(false);
            const int easelForm = std::ranges::max(marks, {}, &MediaDiagnostics::Mark::form).form;
            // Unlike PaintEaselPictures this keeps marks that are not pictures, since anything
            // drawn over the mark counts.
            std::erase_if(marks, [&](const MediaDiagnostics::Mark& mark) { return mark.form != easelForm; });
            const auto mark = std::ranges::find_if(
                marks, [&](const auto& drawn) { return drawn.what.ToUtf8().find(shown.mark) != std::string::npos; });
            EXPECT_NE(mark, marks.end()) << "the mark is drawn";
            // The count includes the mark itself, so a mark drawn last gives 1. If it is missing
            // the result is 0 and the expectation above has failed; ASSERT cannot be used in a
            // lambda that returns a value.
            return std::distance(mark, marks.end());
        };
        const auto idle = drawnAfterTheMark();
        // The crane's play at its first step that shows the claw over the prizes.
        constexpr int kClawShows = 2;
        crane->gameAnime_->game_[GameAnime::COMMON_GAME_STATE] = kClawShows;
        // A claw drawn after the mark would raise the count above the idle one.
        EXPECT_EQ(drawnAfterTheMark(), idle);
    }
}

// A crane's won play ends with its "GET!" burst over its screen: a guest's balloon keeps off it, a label starts clear
// of it, and the room they keep off is where the burst is drawn, in each of its frames.
TEST_F(GameMachineTest, ACranesGetBurstIsAMarkThatBalloonsKeepOff) {
    UserData::GetInstance().gameMachineList_.Clear();
    const Ref<GameMachine> crane = Place("plush_crane", Inside(3, 4));
    App().itemData_[crane->ufoItem_]->haveNum_ = 50;
    crane->Get_gameData()->Add_exp(crane->Get_gameData()->Get_needLvUpExp());
    const Ref<test::Easel> easel = MakeRef<test::Easel>();
    easel->draw = [&](Graphics& g) {
        BeginFloorLabels();
        UserData::GetInstance().Draw_afterZSort(g);
    };
    FormManagerBase::GetInstance()->Push(easel);
    Seat(crane);
    // Puts the switch back when the test ends, even where an ASSERT leaves it early.
    const ScopedValue mustGet(MyConfig::DEBUG_CREAN_MUST_GET, true);
    crane->Start_gameAnime();
    // Stops at the first step that has a burst, without updating past it, so the loop below starts
    // on the first frame.
    for (int step = 0; !crane->GetPrizeBurstRoom(); ++step) {
        ASSERT_LT(step, 5000) << "the burst shows";
        crane->Update();
    }
    const Rect first = *crane->GetPrizeBurstRoom();
    BeginFloorLabels();
    BeginFloorLabels();
    LabelLift lift;
    // The plate's top lies 5 pixels above the burst's foot. Moving down 5 would bring it level and
    // 1 more leaves the clear pixel; a negative lift means downwards, hence -6.
    EXPECT_EQ(PlaceFloorLabel(lift, Rect(first.X + 4, first.Y + first.Height - 5, 31, 16),
                              {.kind = LabelOwner::kPerson, .id = 1}),
              -6)
        << "a guest's plate across its foot starts a clear pixel below it";
    constexpr float kUnit = 3;
    int shown = 0;
    // Paints before it updates, so each frame's room is compared with the burst drawn in that same
    // frame. The loop ends when the machine reports no room.
    for (; const std::optional<Rect> room = crane->GetPrizeBurstRoom(); ++shown) {
        ASSERT_LT(shown, 40) << "the burst ends";
        EXPECT_TRUE(crane->GetShownMarkRects().Contains(*room)) << "a balloon keeps off it";
        bool drawn = false;
        for (const MediaDiagnostics::Mark& mark : PaintEaselPictures()) {
            if (mark.what.ToUtf8().find("ufo_efget") == std::string::npos) continue;
            drawn = true;
            EXPECT_GE(mark.box.left, room->X * kUnit) << shown;
            EXPECT_GE(mark.box.top, room->Y * kUnit) << shown;
            EXPECT_LE(mark.box.right, (room->X + room->Width) * kUnit) << shown;
            EXPECT_LE(mark.box.bottom, (room->Y + room->Height) * kUnit) << shown;
        }
        // Without this, a frame whose burst is not drawn would pass, as the box checks would have
        // nothing to look at.
        EXPECT_TRUE(drawn) << "the burst is drawn at " << shown;
        crane->Update();
    }
    EXPECT_GE(shown, 7) << "it shows through its frames";
}

// A play's event marks read the machine's own record of an event, which is empty: drawn through a whole play, they
// raise nothing.
TEST_F(GameMachineTest, APlaysEventMarksOverItsEmptyRecordRaiseNothing) {
    const Ref<GameMachine> machine = Place("coin_pusher", Inside(2, 3));
    Seat(machine);
    const Ref<test::Easel> easel = MakeRef<test::Easel>();
    const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
    easel->draw = [&](Graphics& g) { machine->Draw_commonGameAnime(g, centre.X, centre.Y); };
    FormManagerBase::GetInstance()->Push(easel);
    machine->Start_gameAnime();
    int states = 0;
    for (int step = 0, last = -1; step < 2000 && machine->gameAnime_->GetCommonState() != GameAnime::COMMONSTATE_FINISH;
         ++step) {
        machine->Update();
        // One paint for each update, so the marks are drawn at each step of the play and not just
        // at its end.
        driver.Step(1);
        if (std::exchange(last, machine->gameAnime_->GetCommonState()) != last) ++states;
    }
    EXPECT_GE(states, 3);
    // An error during a paint is looked for in the driver's count, not as an exception in the test
    // body.
    EXPECT_EQ(driver.ErrorCount(), 0);
}

}  // namespace
}  // namespace brix::game
