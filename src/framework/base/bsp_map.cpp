#include "framework/base/bsp_map.h"

#include <algorithm>

#include "framework/base/arithmetic.h"

namespace brix {
namespace {

// A negative multiple of the size falls one cell lower than its floor; all that matters is that everybody agrees.
int CellOf(float position, int size) {
    const int whole = ToInt(position);
    return whole >= 0 ? Div(whole, size) : -Div(-whole, size) - 1;
}

template <class Visit>
void ForEachCell(const BspRange& range, Visit visit) {
    for (int y = range.Y1; y <= range.Y2; ++y) {
        for (int x = range.X1; x <= range.X2; ++x) visit(x, y);
    }
}

BspRange Union(const BspRange& a, const BspRange& b) {
    return {std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

BspRange Intersection(const BspRange& a, const BspRange& b) {
    return {std::max(a.X1, b.X1), std::max(a.Y1, b.Y1), std::min(a.X2, b.X2), std::min(a.Y2, b.Y2)};
}

}  // namespace

bool BspGrid::Add(const Ref<IBspObject>& contents) {
    const std::optional<RectF> rect = contents->GetBspRect();
    if (!rect) return false;
    const auto entry = MakeRef<BspContents>(BspContents{contents, GetBspPoints(*rect)});
    Expand(entry->range_);
    contents->SetBspKey({entry});
    ForEachCell(entry->range_, [&](int x, int y) { NodeAt(x, y).list_.Add(entry); });
    return true;
}

bool BspGrid::Remove(IBspObject& contents) {
    const Ref<BspContents> entry = contents.GetBspKey().contents_;
    if (!entry) return false;
    ForEachCell(Intersection(entry->range_, bounds_), [&](int x, int y) { NodeAt(x, y).list_.Remove(entry); });
    contents.SetBspKey({});
    return true;
}

void BspGrid::Move(const IBspObject& contents) {
    const Ref<BspContents> entry = contents.GetBspKey().contents_;
    const std::optional<RectF> rect = contents.GetBspRect();
    if (!rect) return;
    const BspRange before = entry->range_;
    const BspRange after = GetBspPoints(*rect);
    if (after == before) return;

    Expand(Union(before, after));
    ForEachCell(before, [&](int x, int y) {
        if (!after.Contains(x, y)) NodeAt(x, y).list_.Remove(entry);
    });
    ForEachCell(after, [&](int x, int y) {
        if (!before.Contains(x, y)) NodeAt(x, y).list_.Add(entry);
    });
    entry->range_ = after;
}

std::span<BspContents* const> BspGrid::Query(const RectF& rect) {
    bspList_.clear();
    ForEachCell(Intersection(GetBspPoints(rect), bounds_), [&](int x, int y) {
        for (const Ref<BspContents>& entry : NodeAt(x, y).list_) {
            if (!std::exchange(entry->check_, true)) bspList_.push_back(entry.Get());
        }
    });
    for (BspContents* entry : bspList_) entry->check_ = false;
    return bspList_;
}

BspRange BspGrid::GetBspPoints(const RectF& rect) const {
    return {CellOf(rect.X, bspWidth_), CellOf(rect.Y, bspHeight_), CellOf(rect.Right() - 1, bspWidth_),
            CellOf(rect.Bottom() - 1, bspHeight_)};
}

void BspGrid::Expand(const BspRange& range) {
    const BspRange before = bounds_;
    bounds_ = Union(before, range);
    if (bounds_ == before) return;

    const int rows = bounds_.Y2 - bounds_.Y1 + 1;
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(Columns());
    std::vector<BspNode> old = std::exchange(nodes_, std::vector<BspNode>(cells));
    auto next = old.begin();
    ForEachCell(before, [&](int x, int y) { NodeAt(x, y) = std::move(*next++); });
}

}  // namespace brix
