/*
 * Turns points, tests a polygon, divides spans and looks up the neighbours of a grid node. Both
 * node searches take their candidates in the order of DIRECT1, and that order settles ties in
 * cost.
 */
#include "game/app/geometry.h"

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/vector.h"

namespace brix::game {
namespace {

Vector<GridNode> Neighbors(const NodeGrid& grid, int x, int y) {
    Vector<GridNode> nodes;
    for (const Point& step : DIRECT1) {
        const Point at = Point(x, y) + step;
        // The width is read from row 0, so the rows must be equally long; the tests on Y come
        // first and keep an empty grid from being indexed.
        if (at.X >= 0 && at.Y >= 0 && at.Y < grid.Length() && at.X < grid[0].Length()) nodes.Add(grid[at.Y][at.X]);
    }
    return nodes;
}

}  // namespace

Point RotatePoint(int x, int y, int dir) {
    switch (dir) {
        case DIRECT_UP: return {x, y};
        case DIRECT_RIGHT: return {-y, x};
        case DIRECT_DOWN: return {-x, -y};
        default: return {y, -x};
    }
}

bool CheckPointInPolygon(int x, int y, std::span<const Point> points) {
    int winding = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % points.size()];
        // Counting a vertex at y as above on both of its edges keeps it from being counted twice,
        // and skipping level edges keeps the divisor below from being 0.
        if ((p.Y >= y) == (q.Y >= y)) continue;
        if (p.X + (q.X - p.X) * (y - p.Y) / (q.Y - p.Y) >= x) winding += p.Y >= y ? -1 : 1;
    }
    return winding != 0;
}

Interval GetEvenlyDivisionArea(int left, int right, int padding, int index, int count) {
    // 0 to 100 in 3 parts with a padding of 5 gives a width of 90 / 3 = 30, so index 1 is 35 to
    // 65.
    const int width = Div(right - left - (count - 1) * padding, count);
    const int start = left + index * (padding + width);
    return {start, start + width};
}

GridNode GetNearNeighborNode(const NodeGrid& grid, int x, int y, const GridNode& preferred) {
    GridNode best;
    for (const GridNode& node : Neighbors(grid, x, y)) {
        // The preferred node wins even when it has no cost.
        if (node == preferred) return node;
        if (node[NODE_COST] < (best ? best[NODE_COST] : NODE_NO_COST)) best = node;
    }
    return best;
}

Array<GridNode> GetNeighborNodeList(const NodeGrid& grid, int x, int y) {
    Vector<GridNode> nodes = Neighbors(grid, x, y);
    nodes.RemoveIf([](const GridNode& node) { return node[NODE_COST] == NODE_NO_COST; });
    std::ranges::stable_sort(nodes.List(), {}, [](const GridNode& node) { return node[NODE_COST]; });
    return nodes.ToArray();
}

}  // namespace brix::game
