// Directions, the isometric projection and small searches on a plane or a grid.
#pragma once

#include <climits>
#include <span>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/table.h"

namespace brix::game {

inline constexpr int DIRECT_UP = 0;
inline constexpr int DIRECT_RIGHT = 1;
inline constexpr int DIRECT_DOWN = 2;
inline constexpr int DIRECT_LEFT = 3;

// Four steps in three orders; DIRECT1 is indexed by the directions above.
inline constexpr Table<Point, 4> DIRECT1 = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
inline constexpr Table<Point, 4> DIRECT2 = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
inline constexpr Table<Point, 4> DIRECT3 = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// A tile's picture, and the step on the screen from one tile to the next.
inline constexpr int SIZE_W = 60;
inline constexpr int SIZE_H = 29;
inline constexpr int STEP_X = 30;
inline constexpr int STEP_Y = 15;

constexpr int GetIsometricX(int xi, int yi) {
    return (xi - yi) * STEP_X;
}
constexpr int GetIsometricY(int xi, int yi) {
    return (xi + yi) * STEP_Y;
}

// Turns by `dir` quarters.
Point RotatePoint(int x, int y, int dir);
// By non-zero winding.
bool CheckPointInPolygon(int x, int y, std::span<const Point> points);

struct Interval {
    int left;
    int right;
};

// One of `count` equal parts of a span, with `padding` between them.
Interval GetEvenlyDivisionArea(int left, int right, int padding, int index, int count);

// A grid of nodes is indexed by y, then x.
using GridNode = Array<int>;
using NodeGrid = Array<Array<GridNode>>;
inline constexpr int NODE_COST = 0;
inline constexpr int NODE_NO_COST = INT_MAX;

// `preferred` if it is a neighbour, else the cheapest neighbour, else null.
GridNode GetNearNeighborNode(const NodeGrid& grid, int x, int y, const GridNode& preferred = nullptr);
// The neighbours that have a cost, cheapest first.
Array<GridNode> GetNeighborNodeList(const NodeGrid& grid, int x, int y);

}  // namespace brix::game
