#include "game/app/draw/z_sort.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/table.h"
#include "game/app/app_data.h"

namespace brix::game {
namespace {

// Cleared lists keep their capacity, so a frame allocates nothing.
Table<std::vector<DrawObject>, ZLIST_END> drawObjects_;

// The larger of the first two depths that differ.
std::optional<int> Pivot(std::span<const DrawObject> objects) {
    for (const DrawObject& object : objects) {
        if (object.depth != objects.front().depth) return std::max(object.depth, objects.front().depth);
    }
    return std::nullopt;
}

// Answers how many lie below the pivot. A pivot that Pivot chose has something on either side, which ends both scans.
std::size_t Partition(std::span<DrawObject> objects, int pivot) {
    DrawObject* left = &objects.front();
    DrawObject* right = &objects.back();
    while (true) {
        while (left->depth < pivot) ++left;
        while (right->depth >= pivot) --right;
        if (left > right) return static_cast<std::size_t>(left - objects.data());
        std::swap(*left++, *right--);
    }
}

void QuickSort(std::span<DrawObject> objects) {
    while (const std::optional<int> pivot = Pivot(objects)) {
        const std::size_t below = Partition(objects, *pivot);
        QuickSort(objects.first(below));
        objects = objects.subspan(below);
    }
}

}  // namespace

void ClearZSortObjects() {
    for (auto& objects : drawObjects_) objects.clear();
}

void ClearZSortObjects(int list) {
    drawObjects_[list].clear();
}

void InsertDrawObject(int list, const DrawObject& object) {
    drawObjects_[list].push_back(object);
}

void InsertDrawObject(int type, int id, int depth, int img, int seb, int frame, int x, int y, bool dark, int layer) {
    InsertDrawObject(ZLIST_TMP, {type, id, depth, img, seb, frame, x, y, 0, layer, dark});
}

const std::vector<DrawObject>& GetDrawObjects(int list) {
    return drawObjects_[list];
}

void Zsort(int list) {
    QuickSort(drawObjects_[list]);
}

bool Is_drawQualityHigh() {
    return AppData::GetInstance().save_->ints[SAVEI_QUALITY] == 1;
}

}  // namespace brix::game
