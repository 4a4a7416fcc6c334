// A spatial index over a grid that grows in every direction. It is a broad phase: a query answers whatever lies in the
// cells that it touches.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"

namespace brix {

class IBspObject;

// Cell indexes, both ends included.
struct BspRange {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

    bool operator==(const BspRange&) const = default;
    bool Contains(int x, int y) const { return X1 <= x && x <= X2 && Y1 <= y && y <= Y2; }
};

// One registration of an object.
struct BspContents {
    WeakRef<IBspObject> contents_;  // The map's list keeps it alive.
    BspRange range_;
    bool check_ = false;  // Met already by the running query.
};

struct BspKey {
    Ref<BspContents> contents_;  // Null while the object is in no map.
};

struct BspNode {
    Vector<Ref<BspContents>> list_;
};

class IBspObject {
public:
    virtual ~IBspObject() = default;

    virtual std::optional<RectF> GetBspRect() const = 0;
    virtual BspKey GetBspKey() const = 0;
    virtual void SetBspKey(const BspKey& key) = 0;
};

// The cells of a BspMap, whatever it holds.
class BspGrid {
public:
    BspGrid(int width, int height) : bspWidth_(width), bspHeight_(height) {}

    // False for an object that has no rectangle now.
    bool Add(const Ref<IBspObject>& contents);
    // False for an object that is not registered.
    bool Remove(IBspObject& contents);
    void Move(const IBspObject& contents);
    // Each registration once, in the order met. Valid until the next query.
    std::span<BspContents* const> Query(const RectF& rect);

private:
    BspRange GetBspPoints(const RectF& rect) const;
    void Expand(const BspRange& range);
    BspNode& NodeAt(int x, int y) { return nodes_[(y - bounds_.Y1) * Columns() + x - bounds_.X1]; }
    int Columns() const { return bounds_.X2 - bounds_.X1 + 1; }

    int bspWidth_;
    int bspHeight_;
    BspRange bounds_;
    std::vector<BspNode> nodes_{1};  // Row by row.
    std::vector<BspContents*> bspList_;
};

template <std::derived_from<IBspObject> T>
class BspMap {
public:
    // The size of one cell.
    BspMap(int width, int height) : grid_(width, height) {}

    void Add(const Ref<T>& contents) {
        if (grid_.Add(contents)) list_.Add(contents);
    }
    void Remove(const Ref<T>& contents) {
        if (grid_.Remove(*contents)) list_.Remove(contents);
    }
    // Follows the object's rectangle, or adds an object that is not registered.
    void Update(const Ref<T>& contents) {
        if (contents->GetBspKey().contents_) {
            grid_.Move(*contents);
        } else {
            Add(contents);
        }
    }

    // A view of the map's own buffer, which the next query overwrites.
    std::span<const Ref<T>> GetRange(float x, float y, float width, float height) {
        bspResult_.clear();
        for (const BspContents* found : grid_.Query({x, y, width, height})) {
            bspResult_.push_back(found->contents_.Lock().template Cast<T>());
        }
        return bspResult_;
    }

    int Count() const { return list_.Size(); }
    const Ref<T>& operator[](int index) const { return list_[index]; }

private:
    BspGrid grid_;
    Vector<Ref<T>> list_;
    std::vector<Ref<T>> bspResult_;
};

}  // namespace brix
