/*
 * Finds the extreme values of an int array, their positions, and the bounds of a grid's occupied
 * cells. The index functions first get the extreme value and then look for it, so they walk the
 * array twice.
 */
#include "framework/base/array_util.h"

#include <limits>

#include "framework/base/vector.h"

namespace brix::ArrayUtil {
namespace {

Array<int> IndicesOf(const Array<int>& array, int value) {
    Vector<int> indices;
    for (int i = 0; i < array.Length(); ++i) {
        if (array[i] == value) indices.Add(i);
    }
    return indices.ToArray();
}

}  // namespace

int GetHigh(const Array<int>& array) {
    return array.Length() == 0 ? std::numeric_limits<int>::min() : std::ranges::max(array);
}

int GetLow(const Array<int>& array) {
    return array.Length() == 0 ? std::numeric_limits<int>::max() : std::ranges::min(array);
}

int GetHighIndex(const Array<int>& array) {
    // The first of equal values wins: {3, 7, 7} gives 1, while GetHighIndices gives {1, 2}.
    return Search(array, GetHigh(array));
}

int GetLowIndex(const Array<int>& array) {
    return Search(array, GetLow(array));
}

Array<int> GetHighIndices(const Array<int>& array) {
    return IndicesOf(array, GetHigh(array));
}

Array<int> GetLowIndices(const Array<int>& array) {
    return IndicesOf(array, GetLow(array));
}

Rect GetTrimArea(int width, int height, const CheckTrimMethod& isEmpty) {
    int left = -1, top = -1, right = -1, bottom = -1;
    for (int yi = 0; yi < height; ++yi) {
        for (int xi = 0; xi < width; ++xi) {
            if (isEmpty(xi, yi)) continue;
            left = left < 0 ? xi : std::min(left, xi);
            right = std::max(right, xi);
            if (top < 0) top = yi;
            // Rows come in rising order, so the latest occupied one is the bottom. Cells (2, 1)
            // and (4, 3) give {2, 1, 3, 3}.
            bottom = yi;
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace brix::ArrayUtil
