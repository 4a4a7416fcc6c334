// People on the floor of a new game. Most tests stop the clock and the arrivals, and step their own cast.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/z_sort.h"
#include "game/app/game_screen.h"
#include "game/app/popup_ids.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/pictures/screen_effects_drawing.h"
#include "game/screens/game_form.h"
#include "game/sim/camera.h"
#include "game/sim/floor_labels.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/human_overlays.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "game/state/user_data.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "support/game_test.h"
#include "support/records.h"

namespace brix::game {
namespace {

// Tile on which Add puts each new person, so several people added in a row all stand on the same
// tile. The greeting and advertising tests rely on this.
constexpr Point kMiddle(17, 12);
// Tile on which Build puts its machine, two columns and one row away from kMiddle. It holds one
// machine at a time, so a test that builds again first calls DestructTenant here.
constexpr Point kFreeSpot(19, 13);

// Fixture for the tests below. Most call ClearFloor, add their own people with Add, place a
// machine with Build, and then drive both with Step or StepUntil. GameForm's own update is not
// called by Step, so the hour stays where Set_initTime left it.
class People : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    // An exception that was caught and ignored during a test would not fail it by itself; checking
    // the count afterwards makes it do so.
    void TearDown() override { EXPECT_EQ(IgnoredExceptionCount(), 0); }

    // An open store at noon with nobody in it.
    void ClearFloor() {
        // The loop only reads the list; the people are dropped from it afterwards, once each has
        // been told to go home.
        for (const Ref<Human>& human : app.humans_) human->GoHome();
        app.humans_.Clear();
        // Groups have to go together with the people: Add makes one group for each person, and
        // stale groups would outlive their members.
        app.groups_.Clear();
        // Noon keeps the closing hour far off. Tests that want people to turn for home set a late
        // hour such as 19 themselves, after this call.
        GameForm::GetInstance().Set_initTime(12);
        store.Change_storeOpenState(STORE_OPENSTATE_OPEN);
    }

    // Makes one person, puts them on kMiddle and adds them to the floor list. The row picks the
    // guest's data; for a clerk the argument is ignored and the first hero's id is used.
    Ref<Human> Add(int charaType = Human::CHARATYPE_GUEST, int row = 0) {
        if (charaType == Human::CHARATYPE_CLERK) row = GuestData::GetHeroData(0)->id_;
        Ref<Human> human = UserData::AppearHuman(charaType, Human::GetHumanUniqueId(), row);
        UserData::SetInitPosData(kMiddle, *human);
        // Marks the person as already inside, since they are put straight onto the floor and never
        // pass the door.
        human->OnFlag(Human::FLAG_STORE_IN);
        app.humans_.AddElement(human);
        // Everybody gets a group of their own, which keeps the number of groups equal to the
        // number of people.
        Group::Create({human});
        return human;
    }

    // Builds the kind of machine with this tag on kFreeSpot, sets it to its normal state and
    // returns it. An unknown tag throws, so a misspelt name stops the test at once instead of
    // handing back an empty reference.
    Ref<GameMachine> Build(const String& tag) {
        for (const Ref<GameData>& kind : app.gameData_) {
            if (kind->tag_ != tag) continue;
            Ref<GameMachine> machine = GameData::Build(kFreeSpot, kind, 0, false);
            machine->ChangeState(GameMachine::STATE_NORMAL);
            Update_isNotRoute();
            return machine;
        }
        throw std::runtime_error("No such machine");
    }

    // As if the person had just walked up to it.
    static void SendTo(Human& human, const Ref<GameMachine>& machine) {
        // Three steps stand in for the walk: the person is put on the machine's base tile, is
        // given the machine's first map chip as the place in use, and then receives the machine
        // itself. What follows is decided when the person's script next runs.
        UserData::SetInitPosData(machine->baseAddress_, human);
        human.SetCharaUseTenantData(*machine->mapchips_[0]);
        human.Proc_setPlayGameMachineInfo(machine);
    }

    // One step of the simulation without the clock or new arrivals: the people first, in list
    // order, then the machines.
    void Step() {
        // The loop runs over a copy, because people who are finished are removed from the real
        // list inside it.
        for (const Ref<Human>& human : app.humans_.ToArray()) {
            // A true result from either call means that the person has left. When Control returns
            // true, Update is not called for that person any more.
            if (human->Control() || human->Update()) app.humans_.RemoveElement(human);
        }
        for (const Ref<GameMachine>& machine : store.gameMachineList_) machine->Update();
    }

    // Steps until the condition holds, at most 3000 times. The condition is tested before the
    // first step, so one that already holds costs no step, and its value is returned at the end,
    // so running out of steps gives false.
    bool StepUntil(auto isDone) {
        for (int step = 0; step < 3000 && !isDone(); ++step) Step();
        return isDone();
    }

    // Both references are bound when the fixture is constructed, before SetUp starts the new game.
    // They stay good only as long as starting a game keeps these same instances.
    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
};

// Unlike the other tests, this one leaves the clock and arrivals running and drives the whole
// form, from the first guests through closing to the next opening. The limit of 8000 frames keeps
// a day that never ends from hanging the run.
TEST_F(People, StoreFillsPlaysEmptiesAndOpensAgain) {
    std::set<int> commands;
    bool hasClosed = false;
    // Being open is not enough, because the store is open during the first day too; it has to be
    // open after a closing was seen.
    const auto isNextDay = [&] { return hasClosed && store.Is_storeOpenState(STORE_OPENSTATE_OPEN); };
    for (int frame = 0; frame < 8000 && !isNextDay(); ++frame) {
        GameForm::GetInstance()._update();
        DismissWindows();
        for (const Ref<Human>& human : app.humans_) {
            // The first value of a script entry is its command code, so the set collects every
            // kind of command seen at the head of somebody's script.
            if (!human->script_.IsEmpty()) commands.insert(human->GetFirstScript()[0]);
        }
        // Closing is looked for only once somebody has begun a game. A store that is still closed
        // at the very start is therefore not taken for the end of the day.
        if (hasClosed || !commands.contains(Human::SCR_NEW_GAMEPLAY)) continue;
        hasClosed = store.Is_storeOpenState(STORE_OPENSTATE_CLOSE);
        // Checked on the frame on which the store is first seen closed: by then nobody may be left
        // inside. On frames before that the condition is false whatever the floor holds.
        EXPECT_FALSE(hasClosed && GameForm::GetInstance().Is_existInStore());
    }
    EXPECT_TRUE(isNextDay());
    EXPECT_TRUE(commands.contains(Human::SCR_CLERKWORK_SHUTTER));
    // Everybody who left must have taken their group along; a group left behind would make the
    // first number larger.
    EXPECT_EQ(app.groups_.Size(), app.humans_.Size());
}

TEST_F(People, EveryKindOfPlaceIsUsedToItsEndAndOnlySomeCharge) {
    // The flag says whether using the place has to bring in money. The palm and the bench are used
    // to the end as well, but the store's money must not rise.
    const std::pair<const char*, bool> places[] = {{"star_shooter", true},
                                                   {"medal_counter", true},
                                                   {"takoyaki_stall", true},
                                                   {"potted_palm", false},
                                                   {"bench", false}};
    for (const auto& [tag, charges] : places) {
        SCOPED_TRACE(tag);
        ClearFloor();
        const Ref<GameMachine> machine = Build(tag);
        const Ref<Human> guest = Add();
        const std::int64_t money = app.GetMoney();
        SendTo(*guest, machine);
        // The guest first has to become the one at the machine, and only then does the machine
        // have to become free. Waiting for the second alone would succeed at once, as nobody is
        // there at the start.
        ASSERT_TRUE(StepUntil([&] { return machine->GetTopHuman() == guest; }));
        ASSERT_TRUE(StepUntil([&] { return !machine->GetTopHuman(); }));
        EXPECT_EQ(app.GetMoney() > money, charges);
        // The guest must already have a route onwards, so using a place does not leave them
        // standing there.
        EXPECT_FALSE(guest->routeData_.IsEmpty());
        // Frees the tile for the next place in the list, which Build puts on the same spot.
        GameData::DestructTenant(kFreeSpot, false);
    }
}

// A fire of 100 is spent by one game: it stands at 10 when the guest turns for home, and the guest
// must then really leave the floor.
TEST_F(People, GuestWithAnAuraBurnsOutAfterOneGame) {
    ClearFloor();
    const Ref<Human> guest = Add();
    guest->SetFireParam(100);
    SendTo(*guest, Build("star_shooter"));
    ASSERT_TRUE(StepUntil([&] { return guest->CheckFlag(Human::FLAG_GOHOME); }));
    EXPECT_EQ(guest->GetParam(GuestData::PARAM_FIRE), 10);
    EXPECT_TRUE(StepUntil([&] { return app.humans_.IsEmpty(); }));
}

TEST_F(People, LineHoldsTwentyBehindThePlayer) {
    ClearFloor();
    const Ref<GameMachine> machine = Build("star_shooter");
    // Arrival 1 plays, arrivals 2 to 21 take the twenty places in the line, and arrival 22 finds
    // it full and is sent home.
    for (int arrival = 1; arrival <= 22; ++arrival) {
        const Ref<Human> guest = Add();
        SendTo(*guest, machine);
        // Only the guest's own script runs, not a whole step, so the first guest's game does not
        // advance and nobody moves up while the line fills.
        guest->Script();
        EXPECT_EQ(guest->CheckFlag(Human::FLAG_GOHOME), arrival == 22) << arrival;
    }
    // A set drops repeated values, so a size of 20 shows both that twenty places are taken and
    // that no two guests share one.
    std::set<int> places;
    for (const Ref<Human>& waiting : machine->orderHumanList_) places.insert(waiting->lineNo_);
    EXPECT_EQ(places.size(), 20u);
}

TEST_F(People, LinePlacesStandInRowsOfFive) {
    ClearFloor();
    const Ref<GameMachine> machine = Build("star_shooter");
    // The first guest takes the machine itself. Without a player there, the second would play
    // instead of standing in line.
    const Ref<Human> player = Add();
    SendTo(*player, machine);
    player->Script();
    const Ref<Human> waiting = Add();
    SendTo(*waiting, machine);
    waiting->Script();
    ASSERT_TRUE(machine->orderHumanList_.Contains(waiting));
    // Asks for the position of any place in the line by giving the same waiting guest another line
    // number and letting Proc_order work out the goal again.
    const auto placeOf = [&](int lineNo) {
        waiting->lineNo_ = lineNo;
        waiting->Proc_order();
        return waiting->goalPos_;
    };
    const Vector3D front = placeOf(0);
    const auto distance = [&](const Vector3D& place) { return std::hypot(place.x_ - front.x_, place.z_ - front.z_); };
    // Distances are measured from place 0. Places 1 and 2 lie 20 units away, 3 and 4 lie 40, which
    // fits a row growing to both sides; place 5 is back at 20, as it begins the next row.
    for (const auto& [lineNo, expected] : {std::pair{1, 20.0f}, {2, 20.0f}, {3, 40.0f}, {4, 40.0f}, {5, 20.0f}}) {
        EXPECT_NEAR(distance(placeOf(lineNo)), expected, 0.01f) << lineNo;
    }
    // A second row that would stand on another machine moves up, to 50 units before the machine.
    const Point behind = Camera::ConvertGlobalToAddress(placeOf(5));
    // Uses GameData::Build directly, because the fixture's Build knows only kFreeSpot and this
    // machine has to stand where the second row would.
    for (const Ref<GameData>& kind : app.gameData_) {
        if (kind->tag_ == "brick_bounce")
            GameData::Build(behind, kind, 0, false)->ChangeState(GameMachine::STATE_NORMAL);
    }
    // Brings the map up to date with the new machine before the place in the second row is asked
    // for again.
    Map::Proc_updateGameMapInfo();
    const Vector3D centre = Map::GetGlobalPosFromAddressCenter(kFreeSpot);
    const auto fromMachine = [&](const Vector3D& place) {
        return std::hypot(place.x_ - centre.x_, place.z_ - centre.z_);
    };
    // The front place was measured before the second machine was built. It is 70 units from the
    // machine, so 50 for place 5 means that the row moved 20 units towards the machine instead of
    // standing behind the front row.
    EXPECT_NEAR(fromMachine(front), 70.0f, 0.01f);
    EXPECT_NEAR(fromMachine(placeOf(5)), 50.0f, 0.01f);
}

TEST_F(People, GuestWhoGivesUpAtTheDoorDoesNotBlockIt) {
    ClearFloor();
    // ClearFloor has opened the store, so it is closed again here to make the guest wait at the
    // door.
    store.Change_storeOpenState(STORE_OPENSTATE_CLOSE);
    // A reference, not a copy: the checks below read the live queue.
    const QueuePoint& door = store.doors_.autoDoorOrderList_[0];
    const Ref<Human> guest = Add();
    guest->paramI_[Human::PARAMI_ORDER_ADDRESS_X] = door.address.X;
    guest->paramI_[Human::PARAMI_ORDER_ADDRESS_Y] = door.address.Y;
    guest->AddCommand_orderEntrance();
    Step();
    ASSERT_EQ(door.humanList.Size(), 1);
    // The store is still closed when the late hour comes. In the single step that follows, the
    // guest has to give up and also be taken out of the queue, or those behind would wait for
    // somebody who has gone.
    GameForm::GetInstance().Set_initTime(19);
    Step();
    EXPECT_TRUE(guest->CheckFlag(Human::FLAG_GOHOME));
    EXPECT_TRUE(door.humanList.IsEmpty());
}

TEST_F(People, OnlyTheFirstAtTheDoorGoesInAndOnlyOnceTheStoreIsOpen) {
    ClearFloor();
    store.Change_storeOpenState(STORE_OPENSTATE_CLOSE);
    const QueuePoint& door = store.doors_.autoDoorOrderList_[0];
    const Ref<Human> guests[] = {Add(), Add()};
    for (const Ref<Human>& guest : guests) {
        guest->paramI_[Human::PARAMI_ORDER_ADDRESS_X] = door.address.X;
        guest->paramI_[Human::PARAMI_ORDER_ADDRESS_Y] = door.address.Y;
        guest->AddCommand_orderEntrance();
    }
    // However long the two wait, neither may slip in while the store is closed; both must still be
    // in the queue after 600 steps.
    for (int step = 0; step < 600; ++step) Step();
    ASSERT_EQ(door.humanList.Size(), 2);
    const int visitors = store.Get_guestNumAll();
    store.Change_storeOpenState(STORE_OPENSTATE_OPEN);
    // One step admits exactly one guest. The second moves to the head of the queue in that same
    // step but keeps its queueing command, so it does not go in together with the first.
    Step();
    EXPECT_EQ(store.Get_guestNumAll(), visitors + 1);
    ASSERT_EQ(door.humanList.Size(), 1);
    EXPECT_TRUE(door.humanList[0] == guests[1]);
    EXPECT_EQ(guests[1]->GetFirstScript()[0], Human::SCR_ORDER_ENTRANCE);
}

TEST_F(People, GuestWithNoWayOutSaysSoAndTriesAgainLater) {
    ClearFloor();
    const Ref<Human> guest = Add();
    guest->GoHome();
    // With no points to appear at or leave by, there is nowhere for a route home to lead.
    app.map_->appearPoint_ = Array<Point>(0);
    // False means that the guest stays on the floor; a guest who has left gives true, as in the
    // next test.
    EXPECT_FALSE(guest->Script());
    EXPECT_TRUE(guest->CheckFlag(Human::FLAG_GOHOME_NOTRETURN));
    EXPECT_TRUE(guest->IsExist_fukidashi());
    // The wait stands before the new attempt, so the search for a way out is repeated after a
    // pause and not on every step.
    ASSERT_EQ(guest->script_.Size(), 2);
    EXPECT_TRUE(guest->script_[0].SameElements(Human::Command{Human::SCR_WAIT, 119, 0}));
    EXPECT_TRUE(guest->script_[1].SameElements(Human::Command{Human::SCR_GOTENANT, Human::GOMODE_GOHOME}));
}

TEST_F(People, LeavingEndsTheQueueAtOnceWhateverFollows) {
    ClearFloor();
    const Ref<Human> guest = Add();
    guest->ClearScript();
    // Three commands are queued and one call runs the first two: the sad pose is set, then the
    // return to town ends the script with true. The glad pose must neither be shown nor be
    // removed, which leaves a size of 1.
    guest->AddCommandChangeSeb(Human::SEB_H_SAD);
    guest->AddCommandReturnTown();
    guest->AddCommandChangeSeb(Human::SEB_H_GLAD);
    EXPECT_TRUE(guest->Script());
    EXPECT_EQ(guest->seb_, Human::SEB_H_SAD);
    EXPECT_EQ(guest->script_.Size(), 1);
}

TEST_F(People, GuestGoesHomeWhenTheMachineWasReplacedOnTheWay) {
    ClearFloor();
    Build("star_shooter");
    const Ref<Human> guest = Add();
    // The guest picks a destination freely, so the choice is repeated until it falls on the
    // machine's tile. The limit turns a guest who never picks it into a failure instead of an
    // endless loop.
    for (int tries = 0; guest->GetDestination() != kFreeSpot; ++tries) {
        ASSERT_LT(tries, 1000) << "the guest never chose the free spot";
        guest->AddCommandGoTenant(Human::GOMODE_FREE);
        guest->Script();
    }
    // The swap is made after the guest has chosen and before any step is taken. The tile is the
    // same and a machine stands there again, so the guest has to notice that it is a different
    // one.
    GameData::DestructTenant(kFreeSpot, false);
    Build("brick_bounce");
    EXPECT_TRUE(StepUntil([&] { return guest->CheckFlag(Human::FLAG_GOHOME); }));
    // No place may be counted as used: the guest turned away from the new machine instead of
    // playing it.
    EXPECT_EQ(guest->cntUseTenant_, 0);
}

TEST_F(People, ReturnChanceFollowsTheFireRows) {
    ClearFloor();
    const Ref<Human> guest = Add();
    guest->cntUseTenant_ = 1;
    // Pairs of fire and the expected chance, in percent, that IsReturn says yes. The hotter the
    // guest, the less likely the way home, down to no chance at all from 70.
    for (const auto& [fire, percent] : {std::pair{0, 90}, {35, 30}, {45, 30}, {55, 20}, {65, 10}, {70, 0}, {100, 0}}) {
        guest->SetFireParam(fire);
        int home = 0;
        for (int draw = 0; draw < 4000; ++draw) home += guest->IsReturn();
        // Dividing 4000 draws by 40 gives percent: 1200 times yes is 30. The standard error of so
        // many draws is below one percent, so a tolerance of 4 leaves ample room for chance.
        EXPECT_NEAR(home / 40.0, percent, 4) << "fire " << fire;
    }
}

TEST_F(People, EnthusiastWithMoneyLeavesAfterItsFifthPlaceOrWhenBroke) {
    ClearFloor();
    const Ref<Human> guest = Add();
    // At this fire the previous test expects a random chance of 0, so the answers here depend on
    // places, money and the hour alone.
    guest->SetFireParam(100);
    // With money in hand the fourth place is not yet enough and the fifth is. Without money a
    // single place suffices.
    for (const auto& [places, money, isLeaving] : {std::tuple{4, 500, false}, {5, 500, true}, {1, 0, true}}) {
        guest->cntUseTenant_ = places;
        guest->Set_haveMoney(money);
        EXPECT_EQ(guest->IsReturn(), isLeaving) << places << " places, " << money << " money";
    }
    guest->cntUseTenant_ = 4;
    guest->Set_haveMoney(500);
    // Four places and 500 money gave false at noon in the table above, so only the hour, three
    // before closing, can turn the answer to true.
    GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 3);
    EXPECT_TRUE(guest->IsReturn());
}

TEST_F(People, PasserWithNoFarExitHasNowhereToGo) {
    ClearFloor();
    Build("star_shooter");
    const Ref<Human> passer = Add();
    // The only exit is four tiles from the passer, which is too near to count as somewhere to go;
    // at five tiles it is accepted.
    app.map_->appearPoint_ = {passer->address_ + Point(4, 0)};
    int goMode = Human::GOMODE_PASSER;
    EXPECT_FALSE(passer->DecideNextPoint(goMode));
    EXPECT_FALSE(passer->SetGoTenant2(goMode));
    app.map_->appearPoint_ = {passer->address_ + Point(5, 0)};
    EXPECT_TRUE(passer->DecideNextPoint(goMode));
}

TEST_F(People, FigureFilesItsCupAndTalkMarkAroundTheBody) {
    ClearFloor();
    const Ref<Human> guest = Add();
    guest->SetHaveObj(Human::HAVEOBJ_MEDAL);
    Graphics g;
    // What one drawing of the guest filed. A talk mark that was not drawn keeps its frame of -1.
    struct Filed {
        int cupDepth = 0;    // from the body's
        int talkFrame = -1;  // -1 when hidden
    };
    // Draws the guest once with this facing and talk count, and returns where the cup and the talk
    // mark ended up in the sorting list.
    const auto draw = [&](int facing, int talkCount) {
        guest->direct_ = facing;
        guest->paramI_[Human::PARAMI_EFF_TALKCNT] = talkCount;
        // Empties the list first, so that objects from the previous case are not found again.
        ClearZSortObjects(ZLIST_TMP);
        guest->Draw(g, 0);
        Filed filed;
        int body = 0;
        for (const DrawObject& object : GetDrawObjects(ZLIST_TMP)) {
            if (object.type == GOBJTYPE_PLAYER) body = object.depth;
            if (object.type == GOBJTYPE_COM_SEB && object.img == RESCOM_IMG_HAVE_MEDALCUP)
                filed.cupDepth = object.depth;
            if (object.type == GOBJTYPE_PLAZMORA) filed.talkFrame = object.frame;
        }
        EXPECT_NE(body, 0);
        // Subtracted only after the loop, because the cup may come before the body in the list.
        // The check above makes sure that a body was found, since its depth is the base for the
        // result.
        filed.cupDepth -= body;
        return filed;
    };
    // Each row holds the facing, the talk count, the cup's expected depth from the body's and the
    // expected talk frame. The frame depends on the facing too: a count of 20 gives frame 0
    // towards plus Z and frame 2 towards minus Z. Counts of 4 and below show no mark.
    const std::tuple<int, int, int, int> cases[] = {
        {Human::FACING_PLUS_Z, 20, -1, 0},  {Human::FACING_PLUS_X, 15, 1, 1},  {Human::FACING_MINUS_Z, 20, 1, 2},
        {Human::FACING_MINUS_X, 4, -1, -1}, {Human::FACING_PLUS_Z, 1, -1, -1}, {Human::FACING_PLUS_Z, 0, -1, -1}};
    for (const auto& [facing, talkCount, cupDepth, talkFrame] : cases) {
        const Filed filed = draw(facing, talkCount);
        EXPECT_EQ(filed.cupDepth, cupDepth) << "facing " << facing;
        EXPECT_EQ(filed.talkFrame, talkFrame) << "facing " << facing << ", talk count " << talkCount;
    }
}

TEST_F(People, WatchdogSendsOnSomebodyStillForTwoHundredSteps) {
    ClearFloor();
    const Ref<Human> clerk = Add(Human::CHARATYPE_CLERK);
    clerk->ClearScript();
    // Calls Update alone, without Control, so the clerk does nothing by itself. The result is true
    // while the script is still empty, that is, while the watchdog has not stepped in.
    const auto standStill = [&](int steps) {
        for (int step = 0; step < steps; ++step) clerk->Update();
        return clerk->script_.IsEmpty();
    };
    EXPECT_TRUE(standStill(150));
    // Changing the pose starts the count afresh. The clerk has stood for 151 steps when the
    // walking pose is set, yet 199 more pass quietly and only the 200th after that change brings a
    // new command.
    clerk->ChangeSeb(Human::SEB_H_TATI);
    EXPECT_TRUE(standStill(1));
    clerk->ChangeSeb(Human::SEB_H_WALK);
    EXPECT_TRUE(standStill(199));
    EXPECT_FALSE(standStill(1));
    EXPECT_EQ(clerk->GetFirstScript()[0], Human::SCR_GOTENANT);
}

TEST_F(People, WatchdogBringsBackSomebodyWhoIsOffTheMap) {
    ClearFloor();
    const Ref<Human> guest = Add();
    // Column 60 lies outside the map. The guest has to be back on it within the limit of
    // StepUntil, wherever that may be.
    UserData::SetInitPosData({60, 8}, *guest);
    EXPECT_TRUE(StepUntil([&] { return Map::InMap(guest->address_); }));
}

TEST_F(People, TwoWhoTalkEarnHeartsAndGrowCloser) {
    ClearFloor();
    const Ref<Human> host = Add(Human::CHARATYPE_GUEST, 0);
    const Ref<Human> visitor = Add(Human::CHARATYPE_GUEST, 1);
    // Makes a person look for a talk. The mode that was given to Proc_setTalkAction is then used
    // for the command that sends them on their way.
    const auto seekTalk = [](Human& human) {
        int goMode = Human::GOMODE_FREE;
        human.Proc_setTalkAction(goMode, false);
        human.AddCommandGoTenant(goMode);
    };
    // Holds the visitor still for as long as StepUntil can run, so the host is the first to arrive
    // and wait. The command is cleared again below, once the host is waiting.
    visitor->AddCommandWait(3000);
    seekTalk(*host);
    ASSERT_TRUE(StepUntil([&] { return host->stateStep_ == Human::STATESTEP_TALK_WAIT; }));
    // Read after the host has begun to wait and before the visitor sets out, so the two hearts
    // gained can only come from the talk itself and what leads to it.
    const int hearts = store.Get_researchPoint(RESEARCHPOINT_HEART);
    visitor->ClearScript();
    seekTalk(*visitor);
    ASSERT_TRUE(StepUntil([&] { return host->state_ != Human::STATE_TALK && visitor->state_ != Human::STATE_TALK; }));
    EXPECT_EQ(store.Get_researchPoint(RESEARCHPOINT_HEART), hearts + 2);
    // The index is the visitor's row, the one given to Add above.
    EXPECT_GT(host->Get_guestData()->goodFriend_[1], 0);
}

TEST_F(People, GuestWhoTurnsForHomeOnTheWayToATalkReallyLeaves) {
    ClearFloor();
    const Ref<Human> guest = Add();
    int goMode = Human::GOMODE_FREE;
    guest->Proc_setTalkAction(goMode, false);
    guest->AddCommandGoTenant(goMode);
    // The hour changes after the talk was arranged but before the guest has taken a step towards
    // it.
    GameForm::GetInstance().Set_initTime(19);
    Step();
    // The talk has to be dropped along with the change of plan. A guest still in that state would
    // go on waiting for a partner and not leave.
    EXPECT_NE(guest->state_, Human::STATE_TALK);
    EXPECT_TRUE(StepUntil([&] { return app.humans_.IsEmpty(); }));
}

TEST_F(People, ClerkRepairsAWornMachineAndGreetsEverybodyOnATile) {
    ClearFloor();
    const Ref<GameMachine> machine = Build("star_shooter");
    const Ref<Human> clerk = Add(Human::CHARATYPE_CLERK);
    // Worn down by hand; any value above 10 afterwards shows that the clerk has worked on the
    // machine.
    machine->paramI_[GameMachine::PARAMI_ENDURANCE] = 10;
    SendTo(*clerk, machine);
    EXPECT_TRUE(StepUntil([&] { return machine->paramI_[GameMachine::PARAMI_ENDURANCE] > 10; }));

    // Back to the tile on which Add puts the guests, as the greeting reaches those who share the
    // clerk's tile.
    UserData::SetInitPosData(kMiddle, *clerk);
    // Wipes what the repair left in the clerk's work values, so the greeting begins from its first
    // step.
    clerk->clerkParam_.Fill(0);
    const Ref<Human> guests[] = {Add(), Add(), Add()};
    // Starts at 1 to count the call that ends the loop: 60 calls return false and the 61st returns
    // true.
    int steps = 1;
    while (!clerk->Proc_clerkWorkGreeting(Human::SCR_CLERKWORK_GREETING)) ++steps;
    EXPECT_EQ(steps, 61);
    for (const Ref<Human>& guest : guests) EXPECT_TRUE(guest->IsExist_effHeart());
    // The clerk stands on the same tile, and is welcomed with the others.
    EXPECT_TRUE(clerk->IsExist_effHeart());
}

TEST_F(People, AHostAdvertisesOnlyWhileTheEventIsBeingPreparedAndTheCallEndsWithIt) {
    ClearFloor();
    const Ref<Human> clerk = Add(Human::CHARATYPE_CLERK);
    // From here the event is in preparation, the only time in which advertising signs guests up.
    store.timeBar_.Proc_pripareGameEvent_timeBar();
    const Ref<Human> early = Add();
    clerk->clerkParam_.Fill(0);
    // False means that the call is still going on, yet the guest on the same tile has already been
    // signed up by this first step.
    EXPECT_FALSE(clerk->Proc_clerkWorkGreeting(Human::SCR_CLERKWORK_ADVERTISE));
    EXPECT_TRUE(early->CheckFlag(Human::FLAG_GAMEEVENT_JOIN));
    EXPECT_EQ(store.timeBar_.gameEventJoinDataList_.Size(), 1);
    // The host's call stands still with the floor under the show's windows: it comes down as the event is held, and
    // the guest's own sign-up stays.
    ASSERT_TRUE(clerk->IsExist_fukidashi());
    ASSERT_TRUE(early->IsExist_fukidashi());
    // The bars are emptied before the event is held by hand, so what was set up by the preparation
    // is no longer in the list.
    store.timeBar_.timeBarList_.Clear();
    TimeBar::Proc_gameEventHold(0);
    EXPECT_FALSE(clerk->IsExist_fukidashi());
    EXPECT_TRUE(early->IsExist_fukidashi());

    // The event is held while the host is still on its way to advertise it.
    app.humans_.RemoveElement(early);
    const Ref<Human> late = Add();
    clerk->clerkParam_.Fill(0);
    // With the event already held, the work ends on its first call, in contrast to the false
    // above. The guest is not signed up, and the list keeps only the entry from before.
    EXPECT_TRUE(clerk->Proc_clerkWorkGreeting(Human::SCR_CLERKWORK_ADVERTISE));
    EXPECT_FALSE(late->CheckFlag(Human::FLAG_GAMEEVENT_JOIN));
    EXPECT_EQ(store.timeBar_.gameEventJoinDataList_.Size(), 1);
    EXPECT_NE(clerk->clerkParam_[Human::CLERKPARAM_WORKID], Human::CLERKWORK_ADVERTISE);
}

TEST_F(People, RecordKeepsAWalkInProgressAndRefusesWhatDoesNotFit) {
    ClearFloor();
    const Ref<Human> guest = Add();
    guest->GoHome();
    // Thirty steps bring the guest partway along the route home. The check on routeIndex_ below
    // makes sure that a walk in progress is really what gets saved.
    for (int step = 0; step < 30; ++step) Step();
    guest->AddCommandLineUp();
    ASSERT_GT(guest->routeIndex_, 0);
    const Bytes record = test::Save(*guest);
    // A fixed part of 380 bytes and 6 bytes for each point of the route: a route of 10 points
    // gives 440.
    EXPECT_EQ(record.Length(), 380 + 6 * guest->routeData_.Size());
    const Ref<Human> loaded = test::Load<Human>(record);
    EXPECT_EQ(loaded->group_, guest->group_);
    // Saving the loaded guest again has to give the same bytes, which covers every field that the
    // record holds without naming them one by one.
    EXPECT_TRUE(test::Save(*loaded).SameElements(record));

    const Bytes tooManyValues = record.Clone();
    // The record ends with the PARAMI_MAX values of 4 bytes each, and the byte just before them is
    // the last of their count. Raising it by one announces a value more than there is room for.
    ++tooManyValues[record.Length() - 4 * Human::PARAMI_MAX - 1];
    EXPECT_THROW(test::Load<Human>(tooManyValues), IndexOutOfRangeException);
    // One past the last valid pass point. It is set on the guest and not on the loaded copy, so
    // the next check starts from a copy that is still good.
    guest->routeData_[0].passIndex_ = Mapchip::kPassPoints;
    EXPECT_THROW(test::Load<Human>(test::Save(*guest)), IndexOutOfRangeException);
    // One past the last row of guest data, the smallest index that must be refused.
    loaded->charaDataId_ = app.guestData_.Length();
    EXPECT_THROW(test::Load<Human>(test::Save(*loaded)), IndexOutOfRangeException);
}

// A guest's plate at the view's top slides in whole with the "LV UP" mark that rises above it.
TEST_F(People, ALevelUpMarkOverAPlateAtTheViewsTopSlidesInWithIt) {
    ClearFloor();
    const Ref<Human> guest = Add();
    guest->exp_.state = ExpDisplay::kCounting;
    guest->exp_.stock = 7;
    guest->exp_.levelUpShown = 1;
    // The mark's box relative to the point at which it is drawn; its Y is negative for the part
    // that rises above that point.
    const Rect mark = App().resCom_->GetSeb(RESCOM_SEB_LVUP_MARK)->GetPixelRect();
    // The plate's top at the view's top, the mark above it.
    const int ox = GameScreen::GAME_VIEW_W / 2;
    // The plate's top is drawn 43 above this, so at 0, the first row of the view.
    const int oy = 43;
    // The mark is drawn from oy - 39, here 4. Only if it reaches above 0 from there does the test
    // have something that must slide in.
    ASSERT_LT(oy - 39 + mark.Y, 0);
    Graphics g;
    BeginFloorLabels();
    BeginFloorLabels();
    Draw_exp(g, ox, oy, *guest);
    const std::vector<Rect> rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U);
    EXPECT_EQ(rooms[0].Y, 1) << "a clear pixel below the view's top";
    const int plateTop = oy - 43;
    const int plateHeight = 16;
    // With the plate's foot at 16 and the mark's top at 4 + mark.Y, the height is 12 - mark.Y; a
    // mark.Y of -10 would give 22. A room for the plate alone would be just 16 high.
    EXPECT_EQ(rooms[0].Height, plateTop + plateHeight - (oy - 39 + mark.Y)) << "the mark's top to the plate's foot";
}

// A label held down by the bar over the floor may stand a few pixels aside, off another's end: the plate, the medals
// box, a heart and a value icon are each drawn where the room that they keep stands, not where the game set it.
TEST_F(People, ALabelThatStandsAsideIsDrawnWhereItsRoomStands) {
    ClearFloor();
    const Ref<Human> guest = Add();
    // Each case sets up one label on the guest and returns a reference to that label's lift, so
    // the loop can push any of them aside in the same way.
    const struct {
        const char* what;
        LabelLift& (*show)(Human&);
    } cases[] = {
        {"the plate",
         [](Human& human) -> LabelLift& {
             human.exp_ = {.state = ExpDisplay::kCounting, .stock = 7};
             return human.exp_.lift;
         }},
        {"the medals box",
         [](Human& human) -> LabelLift& {
             human.medal_ = {.held = 120, .phase = MedalDisplay::kOpening};
             return human.medal_.lift;
         }},
        {"a heart",
         [](Human& human) -> LabelLift& {
             human.AddEffectHeart(EFID_HEART, 0, 0, 0, 0);
             return human.effect_[0].lift;
         }},
        {"a value icon",
         [](Human& human) -> LabelLift& {
             human.AddEffectVStop(EFID_GETVALUE_ICON_HUMAN, 0, 0, 0, ICON_STATUS, 0, 12, RESCOM_SEB_NUMBER05);
             return human.effect_[0].lift;
         }},
    };
    constexpr int kAside = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> drawnLefts;
        std::vector<int> roomLefts;
        // Each label is drawn twice, first at rest and then 7 pixels aside. Only the difference is
        // compared, so the test need not know where a label normally stands.
        for (const int aside : {0, kAside}) {
            // Clears every kind of label, because all three drawing calls below run for each case
            // and exactly one room is expected.
            guest->exp_ = {};
            guest->medal_ = {};
            guest->effect_.Clear();
            // The lift is assigned after show has run, since show replaces the whole display or
            // adds a new effect and would wipe an earlier value.
            c.show(*guest) = {.chosen = 0, .aside = aside};
            MediaDiagnostics::KeepMarks(true);
            Graphics g;
            BeginFloorLabels();
            BeginFloorLabels();
            Draw_exp(g, GameScreen::GAME_VIEW_W / 2, 200, *guest);
            Draw_medal(g, GameScreen::GAME_VIEW_W / 2, 200, *guest);
            DrawEffect(g, GameScreen::GAME_VIEW_W / 2, 200, *guest);
            // The leftmost edge of everything painted stands for the label's position, whatever
            // number of pictures it is made of.
            float left = 1e9F;
            for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks())
                left = std::min(left, mark.box.left);
            MediaDiagnostics::KeepMarks(false);
            const std::vector<Rect> rooms = GetPaintedFloorLabels();
            ASSERT_EQ(rooms.size(), 1U);
            drawnLefts.push_back(left);
            roomLefts.push_back(rooms[0].X);
        }
        // First the room has to have moved by 7, or the comparison of the drawing that follows
        // would prove nothing.
        ASSERT_EQ(roomLefts[1] - roomLefts[0], kAside) << "the room it keeps stands aside";
        EXPECT_EQ(drawnLefts[1] - drawnLefts[0], static_cast<float>(kAside)) << "and it is drawn there";
    }
}

// A plate that stood aside, and whose guest then walks to the view's side, keeps inside the view as it slides in from
// the side: its step aside gives way to the edge rather than carry it across.
TEST_F(People, APlateThatStoodAsideKeepsInsideTheViewAtItsSide) {
    ClearFloor();
    const Ref<Human> guest = Add();
    // The menu's column away, long since, so that a guest at the left edge is in sight.
    UserData::GetInstance().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_HIDE;
    UserData::GetInstance().miniMenu_[MINIMENU_STATECNT] = 10;
    const int width = GameScreen::GAME_VIEW_W;
    constexpr int kAside = 7;
    // Both directions are tried at both edges, so in two of the four cases the step aside points
    // out of the view and has to give way.
    for (const int aside : {kAside, -kAside}) {
        SCOPED_TRACE(aside);
        for (const int ox : {2, width - 2}) {
            guest->exp_ = {.state = ExpDisplay::kCounting, .stock = 7};
            guest->exp_.lift = {.chosen = 0, .aside = aside};
            MediaDiagnostics::KeepMarks(true);
            Graphics g;
            BeginFloorLabels();
            BeginFloorLabels();
            Draw_exp(g, ox, 200, *guest);
            float left = 1e9F;
            float right = -1e9F;
            for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
                left = std::min(left, mark.box.left);
                right = std::max(right, mark.box.right);
            }
            MediaDiagnostics::KeepMarks(false);
            const std::vector<Rect> rooms = GetPaintedFloorLabels();
            ASSERT_EQ(rooms.size(), 1U) << ox;
            // The room must lie within the view's sides, and the two checks below hold the drawing
            // within the room; together they keep every painted pixel column in view.
            EXPECT_TRUE(GameScreen::IsInsideTheSides(rooms[0])) << "at " << ox << ", its room";
            EXPECT_GE(left, static_cast<float>(rooms[0].X)) << "at " << ox << ", drawn in its room";
            EXPECT_LE(right, static_cast<float>(rooms[0].X + rooms[0].Width)) << "at " << ox << ", drawn in its room";
        }
    }
}

// A level reached on the counted points tells of itself; at the top level the points are taken and the level stays, and
// no mark or notice tells of a level and a budget that did not rise.
TEST_F(People, ACountThatReachesTheNextLevelTellsOfItOnlyBelowTheTop) {
    ClearFloor();
    const Ref<Human> guest = Add();
    // A reference into the guest's own data, so levels and points set here are what the count
    // works on and what the checks read back.
    GuestData& row = *guest->Get_guestData();
    for (const int level : {GuestData::GAMELV_MAX - 1, GuestData::GAMELV_MAX}) {
        // Otherwise the notice from the first level would still be found when the top level is
        // checked.
        ClearPopupMessages();
        row.gameLv_ = level;
        const int need = GuestData::GetNextLvUpExp(level);
        // One point short of the need, with one point in stock: for a need of 100 that is 99 + 1,
        // which reaches it exactly and leaves 0 once the need is taken.
        row.exp_[GuestData::EXP_VALUE_NOW] = need - 1;
        guest->SetExpData();
        // Set after SetExpData, so that these are the values the count starts from.
        guest->exp_ = {.state = ExpDisplay::kCounting, .points = need - 1, .stock = 1, .stockTotal = 1};
        // A single update need not take the point from the stock, so up to ten are allowed.
        for (int step = 0; step < 10 && guest->exp_.stock > 0; ++step) guest->Update_exp();
        ASSERT_EQ(guest->exp_.stock, 0) << level;
        const bool rose = level < GuestData::GAMELV_MAX;
        EXPECT_EQ(row.gameLv_, rose ? level + 1 : level) << level;
        EXPECT_EQ(row.exp_[GuestData::EXP_VALUE_NOW], 0) << "the need is taken at " << level;
        EXPECT_EQ(guest->exp_.levelUpShown, rose ? 1 : 0) << level;
        EXPECT_EQ(ChExistPopup(PUPID_GUEST_LVUP), rose) << level;
    }
}

// A guest's heart rises over his head where the game sets it; where another guest's plate stands there, as when he
// walks just behind her, it rises above the plate rather than over its "EXP".
TEST_F(People, AHeartRisesClearOfAnothersPlate) {
    ClearFloor();
    const Ref<Human> player = Add();
    const Ref<Human> behind = Add();
    player->exp_.state = ExpDisplay::kCounting;
    player->exp_.stock = 9;
    const int ox = GameScreen::GAME_VIEW_W / 2;
    const int oy = 200;
    // Box of the heart's frame 0 relative to its drawing point. It is subtracted below to place
    // the heart by its visible edges.
    const Rect heart = App().resCom_->GetSeb(RESCOM_SEB_HEART01)->GetPixelRect(0);
    const int plateLeft = ox - 18;
    const int plateTop = oy - 43;
    // The heart's box and the plate's, painted together or the heart alone.
    const auto paint = [&](int heartX, int heartY, bool withThePlate) {
        behind->effect_.Clear();
        behind->AddEffectHeart(EFID_HEART, 0, 0, 0, 0);
        // Takes back any shift that an earlier paint gave the plate, so each paint starts from the
        // same place.
        player->exp_.lift = {};
        MediaDiagnostics::KeepMarks(true);
        Graphics g;
        BeginFloorLabels();
        BeginFloorLabels();
        if (withThePlate) Draw_exp(g, ox, oy, *player);
        DrawEffect(g, heartX, heartY, *behind);
        std::optional<RectangleF> plate;
        std::optional<RectangleF> drawn;
        for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
            const std::string what = mark.what.ToUtf8();
            // The plate may be painted in several pieces of this picture; the first one is kept.
            if (what.find("wnd_exp") != std::string::npos && !plate) plate = mark.box;
            if (what.find("heart01") != std::string::npos) drawn = mark.box;
        }
        MediaDiagnostics::KeepMarks(false);
        return std::pair(plate, drawn);
    };
    // At rest the heart's top stands 4 pixels into the plate, over its "E"; or well to its left.
    const int heartY = plateTop + 4 + 24 + 10 - heart.Y;
    for (const bool onThePlate : {true, false}) {
        // Either the heart's left edge stands 4 pixels inside the plate, or it stands 40 pixels to
        // the left of the plate.
        const int heartX = onThePlate ? plateLeft + 4 - heart.X : plateLeft - 40 - heart.X;
        const auto [plate, drawn] = paint(heartX, heartY, true);
        // The same heart without the plate shows where the game itself sets it, which is the
        // measure for both cases.
        const auto [none, alone] = paint(heartX, heartY, false);
        ASSERT_TRUE(plate && drawn && alone) << onThePlate;
        if (onThePlate) {
            // Confirms that the two would really overlap, as otherwise a heart that was never
            // moved would pass too.
            ASSERT_GT(alone->bottom, plate->top) << "alone it would stand on the plate";
            EXPECT_LE(drawn->bottom, plate->top) << "the heart starts above the plate";
        } else {
            EXPECT_EQ(drawn->top, alone->top) << "clear of the plate it stands where the game sets it";
        }
    }
}

// The count still to go into the bar stays on the plate, however many digits it has; "+0" too, which the plate shows
// once the count has run down.
TEST_F(People, AnExperienceCountStaysOnItsPlate) {
    ClearFloor();
    const Ref<Human> guest = Add();
    // From 0 through one, two, three and five digits, so both the plain "+0" and a very wide count
    // are covered.
    for (const int stock : {0, 7, 12, 345, 67890}) {
        guest->exp_.state = ExpDisplay::kCounting;
        guest->exp_.stock = stock;
        guest->exp_.lift = {};
        MediaDiagnostics::KeepMarks(true);
        Graphics g;
        BeginFloorLabels();
        Draw_exp(g, GameScreen::GAME_VIEW_W / 2, 200, *guest);
        float plateLeft = 1e9F;
        float plateRight = -1e9F;
        float countRight = -1e9F;
        for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
            const std::string what = mark.what.ToUtf8();
            // Pieces of this picture that are 3 pixels high or less are left out, so only the tall
            // ones measure the plate's width.
            if (what.find("wnd_exp") != std::string::npos && mark.box.bottom - mark.box.top > 3) {
                plateLeft = std::min(plateLeft, mark.box.left);
                plateRight = std::max(plateRight, mark.box.right);
            } else if (what.find("number") != std::string::npos) {
                countRight = std::max(countRight, mark.box.right);
            }
        }
        MediaDiagnostics::KeepMarks(false);
        // The right edge starts far below zero, so this fails if no digit was painted, and the
        // check below cannot pass for want of a count.
        ASSERT_GT(countRight, plateLeft) << "+" << stock;
        // The plate's last column is clear and the one before it its outline.
        EXPECT_LE(countRight, plateRight - 2) << "+" << stock;
    }
}

// The gauge that shows a guest's fire going up, at the view's left or right edge, slides in whole as the plates do;
// for a guest hidden under the menu's column at the left it is not drawn at all, for it would float over the wall
// beside the column, belonging to nothing in view.
TEST_F(People, AFireGaugeAtTheViewsEdgeSlidesInWhole) {
    ClearFloor();
    const Ref<Human> guest = Add();
    const int width = GameScreen::GAME_VIEW_W;
    for (const int state : {MINIMENUSTATE_HIDE, MINIMENUSTATE_DISP}) {
        // Set long since, with no slide under way.
        UserData::GetInstance().miniMenu_[MINIMENU_STATE] = state;
        UserData::GetInstance().miniMenu_[MINIMENU_STATECNT] = 10;
        const bool menuShown = GameForm::GetInstance().GetMiniMenuRight() > 0;
        // Makes sure that the state just set has the effect the cases rely on: the menu covers
        // part of the view only when it is displayed.
        ASSERT_EQ(menuShown, state == MINIMENUSTATE_DISP);
        for (const int ox : {2, width - 2}) {
            SCOPED_TRACE(testing::Message() << "at " << ox << (menuShown ? ", the menu shown" : ", the menu away"));
            guest->AddEffectAnime(EFID_DISP_FIREBAR, 0, 0, 0, 20, 60);
            MediaDiagnostics::KeepMarks(true);
            Graphics g;
            DrawEffect(g, ox, 200, *guest);
            int gauges = 0;
            for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
                if (mark.what.ToUtf8().find("fire_gauge") == std::string::npos) continue;
                ++gauges;
                EXPECT_GE(mark.box.left, 0);
                EXPECT_LE(mark.box.right, width);
            }
            MediaDiagnostics::KeepMarks(false);
            // Of the four cases only one hides the gauge, the guest at the left edge while the
            // menu is shown. At the right edge the menu makes no difference.
            EXPECT_EQ(gauges > 0, !(menuShown && ox == 2));
        }
    }
}

// A guest's fire gauge rises over his head as he plays, where the machine's takings rise too: the takings start
// clear of the gauge, as of his plates, rather than stand over it ("230" across the bar), and a gauge that comes up
// under takings that stand there already starts clear of them.
TEST_F(People, TakingsAndAGuestsFireGaugeStandClearOfEachOther) {
    // With 0 the gauge is there from the first paint and the takings have to avoid it; with 8 the
    // takings come first and the gauge has to avoid them.
    for (const int gaugeWaits : {0, 8}) {
        SCOPED_TRACE(testing::Message() << "the gauge " << gaugeWaits << " paints after the takings");
        ClearFloor();
        // The floor's effects must be empty before the takings are added, because the loop below
        // runs until that list is empty again.
        RemoveeEffect();
        const Ref<Human> guest = Add();
        const Point feet(GameScreen::GAME_VIEW_W / 2, GameScreen::GAME_VIEW_H / 2);
        guest->AddEffectAnime(EFID_DISP_FIREBAR, 0, 0, gaugeWaits, 20, 60);
        // The takings rise from the guest's feet, where the gauge's room and theirs meet.
        const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
        // The place is given by its distance from the converted origin, with y counted in the
        // opposite direction to x.
        AddEffectVStop(EFID_GETMONEY, feet.X - origin.X, origin.Y - feet.Y, 0, 230);
        MediaDiagnostics::KeepMarks(true);
        Graphics g;
        BeginFloorLabels();
        BeginFloorLabels();
        int together = 0;
        for (int paint = 0; !GetEffects().IsEmpty(); ++paint) {
            BeginFloorLabels();
            DrawEffect(g, feet.X, feet.Y, *guest);
            DrawEffect(g);
            // Both lists move on once for each paint, the floor's with the takings and the guest's
            // with the gauge, so the two stay in step.
            UpdateEffect();
            guest->UpdateEffect();
            std::vector<RectangleF> gauges, digits;
            for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
                const std::string what = mark.what.ToUtf8();
                if (what.find("fire_gauge") != std::string::npos) gauges.push_back(mark.box);
                if (what.find("number") != std::string::npos) digits.push_back(mark.box);
            }
            // Counts the paints that show both at once. Without a good number of them, checked at
            // the end, the absence of any overlap would mean nothing.
            together += !gauges.empty() && !digits.empty();
            for (const RectangleF& gauge : gauges) {
                for (const RectangleF& digit : digits) {
                    // Two boxes overlap if the smaller right edge lies beyond the larger left
                    // edge, and likewise from top to bottom. Boxes that only touch pass: 10 to 20
                    // beside 20 to 30 compares 20 with 20.
                    EXPECT_FALSE(std::min(gauge.right, digit.right) > std::max(gauge.left, digit.left) &&
                                 std::min(gauge.bottom, digit.bottom) > std::max(gauge.top, digit.top))
                        << "paint " << paint << ": a digit at " << digit.left << "," << digit.top
                        << " over the gauge at " << gauge.left << "," << gauge.top;
                }
            }
        }
        MediaDiagnostics::KeepMarks(false);
        EXPECT_GT(together, 10);
    }
}

}  // namespace
}  // namespace brix::game
