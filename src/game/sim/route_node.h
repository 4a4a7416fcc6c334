// The nodes of the graph that people walk on: nine pass points on every tile.
#pragma once

#include <climits>
#include <cstdint>

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"

namespace brix::game {

class Mapchip;

// Names a node without pointing into the grid, so that links and routes survive a reload of the map.
struct PassPoint {
    Point address_;
    int passIndex_ = 0;

    bool operator==(const PassPoint&) const = default;
};

// What a route search knows of a node or a tile. The fields count only while they carry the current generation, so
// that forgetting a search does not touch the map.
template <class Node>
struct SearchFields {
    static constexpr int kUnreached = INT_MAX;
    static inline std::int64_t currentGeneration = 0;

    bool IsCurrent() const { return generation_ == currentGeneration; }
    int GetCost() const { return IsCurrent() ? cost_ : kUnreached; }
    const Node* GetFrom() const { return IsCurrent() ? from_ : nullptr; }
    bool IsDone() const { return IsCurrent() && done_; }

    std::int64_t generation_ = -1;
    bool done_ = false;
    int cost_ = kUnreached;
    const Node* from_ = nullptr;
    int haveCost_ = 0;  // Of entering this node.
};

class RouteNode : public PassPoint, public SearchFields<RouteNode> {
public:
    // Throws for a point that the map does not have.
    static RouteNode& At(const PassPoint& point);

    Ref<Mapchip> Get_mapchip() const;
    // Whether the last search reached the node.
    bool Is_existOutMapchipPass() const { return GetCost() != kUnreached; }

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);
    // Throws when a link leads off the map.
    void DeserializeFinal() const;

    // The nodes one step away. To link, append the other node itself.
    Vector<PassPoint> passList_;
};

}  // namespace brix::game
