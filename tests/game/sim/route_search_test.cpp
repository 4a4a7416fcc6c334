/*
 * Checks guest routing on a small shop floor, from single pass points up to whole walks. The
 * pass-point search is compared node by node with a slow reference search that fixes how ties
 * fall. The remaining tests place machines or change a person's type, then read the result through
 * routes, usable pass points or the unreachable mark. The search object, the store parameters and
 * the map's nodes are shared state, so the order of steps within a test matters.
 */
#include "game/sim/route_search.h"

#include <algorithm>
#include <map>

#include "floor_test.h"
#include "framework/base/scope_exit.h"
#include "game/app/my_config.h"
#include "game/data/store_params.h"
#include "game/sim/human.h"

namespace brix::game {
namespace {

using RouteSearchTest = FloorTest;

// The plain form of the search: a list that is scanned for its first cheapest entry.
std::map<const RouteNode*, const RouteNode*> PredecessorsByScanning(const RouteNode& start) {
    std::map<const RouteNode*, const RouteNode*> from;
    std::map<const RouteNode*, int> cost = {{&start, 0}};
    std::vector<const RouteNode*> open = {&start};
    while (!open.empty()) {
        // min_element returns the first of equal entries, so among equal costs the node pushed
        // earliest is taken.
        const auto cheapest = std::ranges::min_element(open, {}, [&](const RouteNode* node) { return cost[node]; });
        const RouteNode* node = *cheapest;
        open.erase(cheapest);
        for (const PassPoint& link : node->passList_) {
            const RouteNode* next = &RouteNode::At(link);
            const int offer = cost[node] + next->Get_mapchip()->GetMapchipData()->routeCost_;
            // An equal offer is refused, so the first predecessor found stays. A node offered 5
            // and later 3 sits in the list twice, but both entries read the current cost 3, and
            // the second visit changes nothing because its offers only equal what is stored.
            if (cost.contains(next) && cost[next] <= offer) continue;
            cost[next] = offer;
            from[next] = node;
            open.push_back(next);
        }
    }
    return from;
}

RouteNode& CentreOf(Point address) {
    return RouteNode::At({address, Mapchip::kCentrePassPoint});
}

TEST_F(RouteSearchTest, TheHeapBreaksTiesAsAScanWould) {
    Place("star_shooter", Inside(2, 3), 1);
    RouteSearch& search = RouteSearch::GetInstance();
    for (Point start : {App().map_->appearPoint_[0], Inside(1, 4)}) {
        // Predecessors are read back from the shared nodes, so the second start must not meet
        // those of the first.
        search.ClearNodeData();
        search.Search_main1_pass(CentreOf(start));
        const auto expected = PredecessorsByScanning(CentreOf(start));
        // Guards against a search that reaches almost nothing, where the loop below would pass
        // without comparing much.
        ASSERT_GT(expected.size(), 1000u);
        for (const auto& [node, from] : expected) ASSERT_EQ(node->GetFrom(), from);
    }
}

TEST_F(RouteSearchTest, AMachineIsEnteredFromItsFrontUnlessItIsOpenAllRound) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3), 1);
    const Mapchip& tile = *Map::Get_mapchip(machine->baseAddress_);
    // Reads the tile afresh at each call, so one lambda shows the effect of every change below.
    const auto usable = [&] {
        std::vector<int> points;
        for (int p = 0; p < Mapchip::kPassPoints; ++p) {
            if (tile.Is_passIndexAble(p)) points.push_back(p);
        }
        return points;
    };
    EXPECT_EQ(usable(), (std::vector{2, 5, 8}));
    Store().paramI_[PARAMI_ROUTESEARCH_GAMEMACHINE_OK] = 1;
    EXPECT_EQ(usable(), (std::vector{0, 1, 2, 3, 5, 6, 7, 8}));
    // Back to 0 first, so that the next result rests on the machine's own data alone.
    Store().paramI_[PARAMI_ROUTESEARCH_GAMEMACHINE_OK] = 0;
    machine->Get_gameData()->useDirectInfo_ = GameData::USEDIRECTINFO_ALL;
    EXPECT_EQ(usable(), (std::vector{0, 1, 2, 3, 5, 6, 7, 8}));

    // A tile without links still gives its nearest point; one with links gives the nearest linked one.
    Mapchip& lone = *Map::Get_mapchip(Inside(0, 0));
    for (RouteNode& node : lone.routeNodeAry_) node.passList_.Clear();
    const Vector3D nearCorner = Map::GetGlobalPosFromAddress(lone.address_) + Vector3D(10, 0, 10);
    EXPECT_EQ(lone.Get_nearRouteNode(nearCorner).passIndex_, 6);
    // Point 4 is now the only linked one, so it wins although 6 is nearer.
    lone.routeNodeAry_[4].passList_.Add({Inside(0, 1), 4});
    EXPECT_EQ(lone.Get_nearRouteNode(nearCorner).passIndex_, 4);
}

TEST_F(RouteSearchTest, GuestsWalkInAndPassersByCannot) {
    RouteSearch& search = RouteSearch::GetInstance();
    const Ref<Human> person = MakeRef<Human>();
    RouteNode& start = CentreOf(App().map_->appearPoint_[0]);
    const auto walkTo = [&](Point goal) {
        return search.SetRouteData_pass(*person, start,
                                        search.RouteSearchMain2_pass(*person, *Map::Get_mapchip(goal), start));
    };
    ASSERT_TRUE(walkTo(Inside(1, 4)));
    EXPECT_EQ(person->routeData_.LastElement().address_, Inside(1, 4));
    // A walk to the tile one stands on succeeds with an empty route, so success has to be read
    // from the return value, not from the route's length.
    EXPECT_TRUE(walkTo(start.address_));
    EXPECT_TRUE(person->routeData_.IsEmpty());

    // Person, start and goal stay as they were, so the refusal comes from the type alone.
    person->charaType_ = Human::CHARATYPE_PASSER;
    EXPECT_FALSE(walkTo(Inside(1, 4)));
    for (Point exit : App().map_->appearPoint_) EXPECT_TRUE(walkTo(exit));
    for (const QueuePoint& line : Store().doors_.autoDoorOrderList_) EXPECT_TRUE(walkTo(line.address));
}

TEST_F(RouteSearchTest, AWalledInMachineIsMarkedUntilAWayOpens) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    Place("star_shooter", Inside(2, 2));
    Place("star_shooter", Inside(1, 3), 2);
    // Two neighbours still leave a way in; the third placement closes it.
    EXPECT_FALSE(machine->IsUnreachable());
    Place("star_shooter", Inside(3, 3), 2);
    EXPECT_TRUE(machine->IsUnreachable());
    GameData::DestructTenant(Inside(2, 2), false);
    // The mark is recomputed here after the removal, before it is read again.
    Update_isNotRoute();
    EXPECT_FALSE(machine->IsUnreachable());
}

TEST_F(RouteSearchTest, TheTileFormNeverStepsFromMachineToMachine) {
    const ScopedValue tileForm(MyConfig::DEBUG_ROUTESEARCH, false);
    Place("star_shooter", Inside(2, 3));
    Place("star_shooter", Inside(3, 3));
    const Ref<Human> person = MakeRef<Human>();
    Mapchip& start = *Map::Get_mapchip(Inside(2, 3));
    const Mapchip& goal = *Map::Get_mapchip(Inside(3, 3));
    RouteSearch::GetInstance().RouteSearchMain2(*person, start, goal);
    ASSERT_TRUE(RouteSearch::GetInstance().SetRouteData(*person, start, goal));
    // The tiles are adjacent, so a direct step would need one entry; going round takes three: out,
    // across and in.
    EXPECT_EQ(person->routeData_.Size(), 3);
}

}  // namespace
}  // namespace brix::game
