/*
 * Searches outward from a start, cheapest first, over pass nodes or over whole tiles, and leaves
 * cost and predecessor in the nodes themselves. CopyRoute then walks those predecessors back from
 * the goal to fill a person's route, while Set_notRouteFlag floods the floor and reads which tiles
 * were reached. A node that carries the current generation counts as reached, so the generation
 * has to be advanced before each search. The buckets of the open list are shared by the searches
 * over one kind of node, so two of these must not run at once.
 */
#include "game/sim/route_search.h"

#include <algorithm>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/events.h"

namespace brix::game {
namespace {

// The cheapest node comes out first, and of equally cheap ones the oldest. What a step costs depends only on the node
// that it enters, so the first offer that a node gets is its best and no entry ever changes its cost. Costs are small
// whole numbers that never fall below the node last taken, so the list is a row of first-in first-out buckets, one
// for each cost, which the search walks up once.
template <class Node>
class OpenList {
public:
    // The start enters at cost 0 and without a predecessor, which is where a walk back along the
    // route ends.
    explicit OpenList(Node& start) : buckets_(Buckets()) { Enter(start, nullptr, 0); }
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    ~OpenList() {
        // A search that stops at its goal or throws leaves nodes behind, and the next one relies
        // on empty buckets. Those below cheapest_ were emptied on the way up. Clearing keeps their
        // memory for reuse.
        for (int cost = cheapest_; cost <= dearest_; ++cost) buckets_[cost].clear();
    }

    // Null when the list is empty.
    Node* TakeCheapest() {
        // The size is read afresh each time because a step of cost 0 appends to the very bucket
        // being taken from. With a start at 0 and neighbours that cost 5, the loop takes the
        // start, passes the empty buckets 1 to 4 and goes on in bucket 5.
        while (taken_ == buckets_[cheapest_].size()) {
            buckets_[cheapest_].clear();
            taken_ = 0;
            if (cheapest_ == dearest_) return nullptr;
            ++cheapest_;
        }
        Node* node = buckets_[cheapest_][taken_++];
        node->done_ = true;
        return node;
    }

    void Offer(Node& node, const Node& from, int stepCost) {
        if (!node.IsCurrent()) Enter(node, &from, stepCost);
    }

private:
    // Far beyond the dearest way across the largest store.
    static constexpr int kMostCost = 1 << 20;

    // Kept from one search to the next, empty between them.
    static std::vector<std::vector<Node*>>& Buckets() {
        static std::vector<std::vector<Node*>> buckets;
        return buckets;
    }

    void Enter(Node& node, const Node* from, int stepCost) {
        const int cost = from != nullptr ? from->cost_ + stepCost : 0;
        // Checked before the node is written to, so a refused node stays unreached. A cost below
        // cheapest_ would land in a bucket that the search has already left and would never be
        // taken.
        if (stepCost < 0 || cost < cheapest_ || cost > kMostCost)
            throw ArgumentOutOfRangeException("a route cost out of range");
        node.generation_ = Node::currentGeneration;
        node.done_ = false;
        node.from_ = from;
        node.haveCost_ = stepCost;
        node.cost_ = cost;
        // Growing may move the buckets in memory, so the list refers to its place by cheapest_ and
        // taken_ and not by pointer or iterator.
        if (cost >= std::ssize(buckets_)) buckets_.resize(cost + 1);
        buckets_[cost].push_back(&node);
        dearest_ = std::max(dearest_, cost);
    }

    std::vector<std::vector<Node*>>& buckets_;
    int cheapest_ = 0;
    int dearest_ = 0;
    // How many of the cheapest bucket's nodes have been taken.
    std::size_t taken_ = 0;
};

// The grid and the chip table, fetched once for a whole search.
struct Floor {
    const AppData& app = AppData::GetInstance();

    Mapchip& Tile(Point address) const { return *app.mapchip_[address.Y][address.X]; }
    const MapchipData& Chip(const Mapchip& tile) const { return *app.mapchipData_[tile.mapchipDataId_]; }
};

RouteNode* SearchNodes(RouteNode& start, const Mapchip* goal, bool isPasser) {
    const Floor floor;
    OpenList<RouteNode> open(start);
    while (RouteNode* node = open.TakeCheapest()) {
        // Any of the goal tile's nodes will do, and the first one taken is the cheapest to reach.
        // A start on the goal tile is returned at once.
        if (goal != nullptr && node->address_ == goal->address_) return node;
        for (const PassPoint& link : std::as_const(node->passList_).List()) {
            Mapchip& tile = floor.Tile(link.address_);
            RouteNode& next = tile.routeNodeAry_[link.passIndex_];
            // Most links lead to nodes already reached, which cannot get cheaper: their chip need not be read.
            if (next.IsCurrent()) continue;
            const MapchipData& chip = floor.Chip(tile);
            // Only the tile being entered is tested, so a passer-by whose start lies in the store
            // can still step out of it.
            if (isPasser && chip.Check(MapchipData::FLAG_INSTORE)) continue;
            open.Offer(next, *node, chip.routeCost_);
            // The node's links are read when it is taken; fetching them now spares the search most of that wait.
            __builtin_prefetch(std::as_const(next.passList_).List().data());
        }
    }
    return nullptr;
}

// A step between two tiles that both hold a machine is refused, even if it is the same machine, so
// a machine's tile is entered from open floor or left towards it. A barrier counts whichever of
// the two tiles records it.
bool CanStep(const Mapchip& from, const Mapchip& to, int direct) {
    if (from.gameMachine_ && to.gameMachine_) return false;
    return !from.isNotRoute_[direct] && !to.isNotRoute_[MapchipData::GetDirectChange(direct)];
}

// Returns nothing: callers read the outcome from the tiles, through GetCost and GetFrom.
void SearchTiles(Mapchip& start, const Mapchip* goal, bool isPasser) {
    const Floor floor;
    OpenList<Mapchip> open(start);
    while (const Mapchip* tile = open.TakeCheapest()) {
        if (goal != nullptr && tile->address_ == goal->address_) return;
        for (int direct = 0; direct < GameUtil::DIRECT.Length(); ++direct) {
            const Ref<Mapchip> next = Map::Get_mapchip(tile->address_ + GameUtil::DIRECT[direct]);
            if (!next || !CanStep(*tile, *next, direct)) continue;
            const MapchipData& chip = floor.Chip(*next);
            if (isPasser && chip.Check(MapchipData::FLAG_INSTORE)) continue;
            open.Offer(*next, *tile, chip.routeCost_);
        }
    }
}

int PassIndexOf(const RouteNode& node) {
    return node.passIndex_;
}

int PassIndexOf(const Mapchip& /*tile*/) {
    return Mapchip::kCentrePassPoint;
}

template <class Node>
bool CopyRoute(Human& person, const Node& start, const Node* goal) {
    // The person's route is not touched until the walk back has arrived at the start. A null goal,
    // or one that the search did not reach, gives false; a goal that is the start gives true and
    // adds no points.
    enum Stage { kFollowing, kCopying, kCopied };
    RouteSearch::error_line = kFollowing;
    RouteSearch::loop_cnt = 0;
    std::vector<const Node*> backwards;
    for (const Node* node = goal; node != &start; node = node->GetFrom(), ++RouteSearch::loop_cnt) {
        if (node == nullptr) return false;
        backwards.push_back(node);
    }
    RouteSearch::error_line = kCopying;
    // The nodes come goal first and each goes in at the front, which turns them round: for a way
    // from S over A to G the list holds G, A and the route becomes A, G.
    for (const Node* node : backwards) person.routeData_.InsertElementAt({node->address_, PassIndexOf(*node)}, 0);
    RouteSearch::error_line = kCopied;
    return true;
}

// The old route is dropped before the search, so a search that fails leaves the person without
// one. An exception is reported and goes no further; the times are set either way.
void RunGoalSearch(Human& person, auto search) {
    person.ResetRouteData();
    RouteSearch::GetInstance().ClearNodeData();
    RouteSearch::proc_time1 = JSystem::CurrentTimeMillis();
    try {
        search(person.Is_charaType_passer());
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
    RouteSearch::proc_time2 = JSystem::CurrentTimeMillis();
    RouteSearch::cal_procTime = RouteSearch::proc_time2 - RouteSearch::proc_time1;
}

// Has to read the same kind of node that Set_notRouteFlag has just flooded. Of a tile's pass
// nodes, one that was reached is enough.
bool WasReached(const Ref<Mapchip>& tile) {
    if (!MyConfig::DEBUG_ROUTESEARCH) return tile->GetCost() != Mapchip::kUnreached;
    return std::ranges::any_of(tile->routeNodeAry_, &RouteNode::Is_existOutMapchipPass);
}

}  // namespace

RouteSearch& RouteSearch::GetInstance() {
    static RouteSearch instance;
    return instance;
}

void RouteSearch::ClearNodeData() {
    // Forgets only the kind of node that the setting selects; results on the other kind stay
    // current.
    if (MyConfig::DEBUG_ROUTESEARCH) {
        ClearNodeData_pass();
    } else {
        ++Mapchip::currentGeneration;
    }
}

void RouteSearch::ClearNodeData_pass() {
    ++RouteNode::currentGeneration;
}

RouteNode* RouteSearch::RouteSearchMain2_pass(Human& person, const Mapchip& goal, RouteNode& startNode) {
    RouteNode* goalNode = nullptr;
    RunGoalSearch(person, [&](bool isPasser) { goalNode = Search_main2_pass(goal, startNode, isPasser); });
    return goalNode;
}

void RouteSearch::RouteSearchMain2(Human& person, Mapchip& start, const Mapchip& goal) {
    RunGoalSearch(person, [&](bool isPasser) { Search_main2(goal, start, isPasser); });
}

bool RouteSearch::SetRouteData_pass(Human& person, const RouteNode& startNode, const RouteNode* goalNode) {
    return CopyRoute(person, startNode, goalNode);
}

bool RouteSearch::SetRouteData(Human& person, const Mapchip& start, const Mapchip& goal) {
    return CopyRoute(person, start, &goal);
}

RouteNode* RouteSearch::Search_main2_pass(const Mapchip& goal, RouteNode& startNode, bool isPasser) {
    return SearchNodes(startNode, &goal, isPasser);
}

void RouteSearch::Search_main2(const Mapchip& goal, Mapchip& start, bool isPasser) {
    SearchTiles(start, &goal, isPasser);
}

void RouteSearch::Search_main1_pass(RouteNode& startNode) {
    SearchNodes(startNode, nullptr, false);
}

void RouteSearch::Search_main1(Mapchip& start) {
    SearchTiles(start, nullptr, false);
}

// The flood starts a new generation, so a route found earlier must be copied to its person before
// this runs.
void RouteSearch::Set_notRouteFlag() {
    AppData& app = AppData::GetInstance();
    const Ref<Mapchip> start = Map::Get_mapchip(app.map_->appearPoint_[0]);
    ClearNodeData();
    try {
        if (MyConfig::DEBUG_ROUTESEARCH) {
            Search_main1_pass(start->Get_nearRouteNode(Map::GetGlobalPosFromAddress(start->address_)));
        } else {
            Search_main1(*start);
        }
    } catch (const std::exception& error) {
        // After a failed flood the machines are still judged, by whatever it had reached until
        // then.
        ReportIgnored(error);
    }

    bool anyUnreachable = false;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        // Cleared first, so that a machine which can be reached again loses its mark. One reached
        // tile is enough to keep it clear.
        machine->flag_ &= ~GameMachine::FLAG_NOT_ROUTE;
        if (std::ranges::any_of(machine->mapchips_, WasReached)) continue;
        machine->flag_ |= GameMachine::FLAG_NOT_ROUTE;
        anyUnreachable = true;
        Log::Info("■RouteSearch Set_notRouteFlag() 通れない, name = " + machine->Get_gameData()->name_);
    }
    // Raised after the loop, when every machine's flag is up to date, and not once for each
    // machine.
    if (anyUnreachable) app.ExecEventOnce(EVENT_INIT_NOTUSE_GAMEMACHINE);
}

// Looks at tiles only, so it says nothing of a search over pass nodes. Unreached tiles fail the
// comparison with the starting kUnreached, and of equally cheap tiles the first one visited wins.
Ref<Mapchip> RouteSearch::GetMinNode() const {
    Ref<Mapchip> cheapest;
    int leastCost = Mapchip::kUnreached;
    Map::ForEachTile([&](const Ref<Mapchip>& tile) {
        if (tile->IsDone() || tile->GetCost() >= leastCost) return;
        cheapest = tile;
        leastCost = tile->GetCost();
    });
    return cheapest;
}

}  // namespace brix::game
