// Best-first search for a route over a grid of passing costs, which prefers straight ways.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/rect.h"
#include "framework/base/vector.h"

namespace brix {

// What a search knows of one cell.
struct PassNode {
    static constexpr int UNREACHED = std::numeric_limits<int>::max();
    static constexpr std::uint8_t FLAG_FIX = 1;
    static constexpr std::uint8_t FLAG_QUEUE = 2;
    static constexpr std::uint8_t FLAG_GOAL = 4;
    static constexpr std::uint8_t FLAG_GOAL_GROUP = 8;

    PassNode() = default;
    PassNode(int xi, int yi) : Xi(static_cast<std::int16_t>(xi)), Yi(static_cast<std::int16_t>(yi)) {}

    bool IsFix() const { return (Flag & FLAG_FIX) != 0; }
    bool IsQueue() const { return (Flag & FLAG_QUEUE) != 0; }
    bool IsGoal() const { return (Flag & FLAG_GOAL) != 0; }
    bool IsGoalGroup() const { return (Flag & FLAG_GOAL_GROUP) != 0; }
    PassNode Clone() const { return *this; }

    int Cost = UNREACHED;
    int Hcost = UNREACHED;  // Cost and the estimate to the nearest goal.
    std::int16_t Xi = 0;
    std::int16_t Yi = 0;
    std::int16_t Dist = 0;
    const PassNode* From = nullptr;
    std::uint8_t Flag = 0;
};

class PassFinder {
public:
    static constexpr int ONE_STEP_COST = 10;
    static constexpr int NO_DIRECTION = -1;

    // The grid is shared, and indexed [y][x]. A negative cell is blocked.
    void Init(const Array<Array<int>>& map) { graph_ = map; }

    // The cells from the start to the cheapest goal, both included; null, at a cost of -1, if no goal can be reached.
    // `priorityDir` is the Dir in which to set out if it makes no difference.
    Array<Location> Search(const Location& start, const Vector<Location>& goals, int priorityDir,
                           int* routeCost = nullptr);
    Array<Location> Search(const Location& start, const Rect& goal, int priorityDir, int* routeCost = nullptr);
    Array<Location> Search(const Location& start, const Location& goal, int priorityDir, int* routeCost = nullptr) {
        return Search(start, Rect(goal.Xi, goal.Yi, 1, 1), priorityDir, routeCost);
    }
    Array<Location> Search(int xi, int yi, const Rect& goal, int priorityDir, int* routeCost = nullptr) {
        return Search(Location(xi, yi), goal, priorityDir, routeCost);
    }
    Array<Location> Search(int xi1, int yi1, int xi2, int yi2, int priorityDir, int* routeCost = nullptr) {
        return Search(Location(xi1, yi1), Location(xi2, yi2), priorityDir, routeCost);
    }

private:
    // The nodes reach this far beyond the grid, so that a start or goal just outside it is no error.
    static constexpr int NODE_MARGIN = 10;

    void ResetNodes(const Location& start, const Vector<Location>& goals);
    PassNode& NodeAt(const Location& cell);
    bool IsPassable(const Location& cell) const;
    const PassNode* FindBestGoal(const Vector<Location>& goals, int priorityDir);
    void Expand(const PassNode& node, const Vector<Location>& goals, int priorityDir);
    void Enqueue(PassNode& node);

    Array<Array<int>> graph_;
    int width_ = 0;
    int height_ = 0;
    int nodeColumns_ = 0;
    int nodeRows_ = 0;
    std::vector<PassNode> route_;       // Row by row, nodeColumns_ wide; kept between searches.
    std::deque<PassNode*> routeQueue_;  // By rising Hcost.
};

}  // namespace brix
