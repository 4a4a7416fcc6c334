/*
 * Searches a grid for a low-cost route from a start cell to one of several goals, in the manner of
 * A*. Search resets the nodes, marks the goals and queues the start; FindBestGoal takes the node
 * with the lowest estimate, Expand offers its neighbours a way through it, and the From links lead
 * back from the chosen goal. The queue and the links point into the node table, which is reused
 * between searches and must not be rebuilt during one.
 */
#include "framework/base/pass_finder.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/dir.h"
#include "framework/base/exceptions.h"

namespace brix {
namespace {

Location CellOf(const PassNode& node) {
    return {node.Xi, node.Yi};
}

// A turn is charged like one extra unit of cell cost. At the start, which has no way in,
// directions of equal parity count as opposite: with priorityDir 0, dir 2 is charged 2 and dir 1
// is charged 1.
int TurnCharge(const PassNode& node, int dir, int priorityDir) {
    if (node.From != nullptr) return Dir::GetDirect(CellOf(*node.From), CellOf(node), true) == dir ? 0 : 1;
    if (priorityDir == PassFinder::NO_DIRECTION || dir == priorityDir) return 0;
    const bool opposite = dir % 2 == priorityDir % 2;
    return opposite ? 2 : 1;
}

// Counts steps along both axes: from (1, 1) to (4, 3) it is 3 + 2 = 5. This cannot exceed the true
// remaining cost as long as each cell costs at least 1.
int DistanceToNearest(const Location& cell, const Vector<Location>& goals) {
    int nearest = PassNode::UNREACHED;
    for (const Location& goal : goals) {
        nearest = std::min(nearest, std::abs(goal.Xi - cell.Xi) + std::abs(goal.Yi - cell.Yi));
    }
    return nearest;
}

}  // namespace

Array<Location> PassFinder::Search(const Location& start, const Rect& goal, int priorityDir, int* routeCost) {
    Vector<Location> goals;
    for (int y = goal.Top(); y < goal.Bottom(); ++y) {
        for (int x = goal.Left(); x < goal.Right(); ++x) goals.Add({x, y});
    }
    return Search(start, goals, priorityDir, routeCost);
}

Array<Location> PassFinder::Search(const Location& start, const Vector<Location>& goals, int priorityDir,
                                   int* routeCost) {
    // Set before anything can fail, so a caller that gets null or an exception finds -1.
    if (routeCost != nullptr) *routeCost = -1;
    if (graph_.IsNull()) throw Exception("グラフが設定されていません");
    ResetNodes(start, goals);
    // Marked only after the reset, which would wipe the flags.
    for (const Location& goal : goals) NodeAt(goal).Flag |= PassNode::FLAG_GOAL;
    PassNode& first = NodeAt(start);
    first.Cost = first.Hcost = 0;
    routeQueue_ = {&first};

    const PassNode* best = goals.IsEmpty() ? nullptr : FindBestGoal(goals, priorityDir);
    if (best == nullptr) return nullptr;

    std::vector<Location> cells;
    int cost = 0;
    // The walk runs from goal to start, hence the reversal. Both ends are in the route, so a start
    // that is itself a goal gives one cell.
    for (const PassNode* node = best; node != nullptr; node = node->From) {
        cells.push_back(CellOf(*node));
        cost += node->Cost / ONE_STEP_COST;
    }
    std::ranges::reverse(cells);
    if (routeCost != nullptr) *routeCost = cost;
    return Array<Location>::From(cells);
}

void PassFinder::ResetNodes(const Location& start, const Vector<Location>& goals) {
    height_ = graph_.Length();
    width_ = graph_[0].Length();
    // A grid that fits reuses the table, whose stride is nodeColumns_, not width_. The margin
    // leaves nodes for a start or goal just outside the grid.
    if (route_.empty() || nodeRows_ < height_ || nodeColumns_ < width_) {
        nodeRows_ = height_ + NODE_MARGIN;
        nodeColumns_ = width_ + NODE_MARGIN;
        route_.clear();
        for (int y = 0; y < nodeRows_; ++y) {
            for (int x = 0; x < nodeColumns_; ++x) route_.emplace_back(x, y);
        }
        return;
    }
    const auto reset = [](PassNode& node) { node = PassNode(node.Xi, node.Yi); };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) reset(route_[y * nodeColumns_ + x]);
    }
    // A start or goal beyond the grid may still carry the marks of an earlier search.
    reset(NodeAt(start));
    for (const Location& goal : goals) reset(NodeAt(goal));
}

PassNode& PassFinder::NodeAt(const Location& cell) {
    return route_[CheckIndex(cell.Yi, nodeRows_) * nodeColumns_ + CheckIndex(cell.Xi, nodeColumns_)];
}

bool PassFinder::IsPassable(const Location& cell) const {
    // The bounds test comes first and guards the index; a negative cell value blocks the way.
    return Rect(0, 0, width_, height_).Contains(cell.Xi, cell.Yi) && graph_[cell.Yi][cell.Xi] >= 0;
}

const PassNode* PassFinder::FindBestGoal(const Vector<Location>& goals, int priorityDir) {
    const PassNode* best = nullptr;
    while (!routeQueue_.empty()) {
        PassNode& node = *routeQueue_.front();
        routeQueue_.pop_front();
        node.Flag = (node.Flag | PassNode::FLAG_FIX) & ~PassNode::FLAG_QUEUE;
        if (node.Cost == PassNode::UNREACHED) continue;
        if (node.IsGoal() && (best == nullptr || node.Cost < best->Cost)) {
            best = &node;
        } else if (best == nullptr || node.Hcost < best->Hcost) {
            Expand(node, goals, priorityDir);
        }
    }
    return best;
}

void PassFinder::Expand(const PassNode& node, const Vector<Location>& goals, int priorityDir) {
    for (int dir = 0; dir < Dir::END; ++dir) {
        const Location cell = CellOf(node) + Dir::GetCellOffset(dir);
        if (!IsPassable(cell)) continue;
        const int cost = node.Cost + ONE_STEP_COST * (graph_[cell.Yi][cell.Xi] + TurnCharge(node, dir, priorityDir));
        const int estimate = cost + ONE_STEP_COST * DistanceToNearest(cell, goals);
        PassNode& next = NodeAt(cell);
        if (next.Hcost < estimate) continue;
        next.From = &node;
        next.Cost = cost;
        next.Hcost = estimate;
        next.Dist = static_cast<std::int16_t>(node.Dist + 1);
        Enqueue(next);
    }
}

// A newcomer waits behind its equals; a node that has found a better way goes before them.
void PassFinder::Enqueue(PassNode& node) {
    const auto hcost = [](const PassNode* queued) { return queued->Hcost; };
    if (node.IsQueue()) {
        // Expand has already changed this node's Hcost, so the queue may be out of order until the
        // node is taken out, and the binary search needs it sorted. With 10, 20, 30 left, an
        // improved 20 goes in second, a newcomer of 20 third.
        std::erase(routeQueue_, &node);
        routeQueue_.insert(std::ranges::lower_bound(routeQueue_, node.Hcost, {}, hcost), &node);
    } else {
        node.Flag |= PassNode::FLAG_QUEUE;
        routeQueue_.insert(std::ranges::upper_bound(routeQueue_, node.Hcost, {}, hcost), &node);
    }
}

}  // namespace brix
