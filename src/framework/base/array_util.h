// Algorithms over arrays and lists. The order in which the sorts leave equal elements is part of the game's behaviour,
// which is why they are spelled out here instead of taken from the standard library.
//
// A "list" is an Array, a Vector or anything else with size() and []. A comparison answers a number or an ordering
// that is below, at or above zero. A length of -1 runs to the end, and a null Array counts as empty.
#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "framework/base/rect.h"

namespace brix::ArrayUtil {

// Exchanges two elements on a sort's behalf, so that parallel lists can follow. It must exchange the list's own too.
using ChangeMethod = std::function<void(int x, int y)>;
// Whether a cell is empty and may be trimmed away.
using CheckTrimMethod = std::function<bool(int xi, int yi)>;

// The elements' own order. Elements that have none can only be sorted with a comparison of the caller's.
struct NaturalOrder {
    template <class X, class Y>
    auto operator()(const X& x, const Y& y) const {
        if constexpr (std::three_way_comparable_with<X, Y>) {
            return x <=> y;
        } else {
            throw Exception("比較メソッドを指定してください。");
            return 0;
        }
    }
};

template <class List>
int Count(const List& list) {
    if constexpr (requires { list.IsNull(); }) {
        if (list.IsNull()) return 0;
    }
    return static_cast<int>(list.size());
}

// The index past the end of a range, which must lie inside the list unless it is empty.
template <class List>
int RangeEnd(const List& list, int index, int length) {
    if (length == -1) length = Count(list) - index;
    if (length <= 0) return index;
    CheckRange(index, length, Count(list));
    return index + length;
}

// A sort without a comparison of its own needs elements with an order, whatever the range holds.
template <class Compare, class List>
void CheckOrder(const List& list) {
    using Element = std::remove_cvref_t<decltype(list[0])>;
    if constexpr (std::is_same_v<Compare, NaturalOrder> && !std::three_way_comparable<Element>) {
        if (Count(list) > 0) throw Exception("比較メソッドを指定してください。");
    }
}

template <class List>
void Change(List&& list, int index1, int index2) {
    using std::swap;
    swap(list[index1], list[index2]);
}

// A comparer may answer an ordering, whose comparisons with 0 the check takes for null pointers.
// NOLINTBEGIN(modernize-use-nullptr)

// A stable exchange sort, for short lists.
template <class List, class Compare = NaturalOrder>
void Sort(List&& list, int index, int length, Compare compare = {}, const ChangeMethod& change = nullptr) {
    const int last = RangeEnd(list, index, length) - 1;
    if (last >= index) CheckOrder<Compare>(list);
    for (int i = index; i < last; ++i) {
        for (int j = last; j > i; --j) {
            if (compare(list[j - 1], list[j]) > 0) change ? change(j - 1, j) : Change(list, j - 1, j);
        }
    }
}

template <class List, class Compare = NaturalOrder>
requires(!std::is_integral_v<Compare>) void Sort(List&& list, Compare compare = {},
                                                 const ChangeMethod& change = nullptr) {
    Sort(list, 0, -1, compare, change);
}

// Not stable. The pivot is the greater of a range's first two unequal elements, so both of its parts are non-empty.
template <class List, class Compare = NaturalOrder>
void QuickSort(List&& list, int index, int length, Compare compare = {}, const ChangeMethod& change = nullptr) {
    std::vector<std::pair<int, int>> ranges = {{index, RangeEnd(list, index, length) - 1}};
    if (ranges.front().second >= index) CheckOrder<Compare>(list);
    while (!ranges.empty()) {
        const auto [low, high] = ranges.back();
        ranges.pop_back();
        int unequal = low + 1;
        while (unequal <= high && compare(list[low], list[unequal]) == 0) ++unequal;
        if (unequal > high) continue;

        const auto pivot = compare(list[low], list[unequal]) < 0 ? list[unequal] : list[low];
        int left = low;
        for (int right = high; left <= right; ++left, --right) {
            while (left <= high && compare(list[left], pivot) < 0) ++left;
            while (right >= low && compare(list[right], pivot) >= 0) --right;
            if (right < left) break;
            change ? change(left, right) : Change(list, left, right);
        }
        ranges.emplace_back(left, high);
        ranges.emplace_back(low, left - 1);
    }
}

// NOLINTEND(modernize-use-nullptr)

template <class List, class Compare = NaturalOrder>
requires(!std::is_integral_v<Compare>) void QuickSort(List&& list, Compare compare = {},
                                                      const ChangeMethod& change = nullptr) {
    QuickSort(list, 0, -1, compare, change);
}

// The first index at which `test(element, key)` answers true, or an ordering of zero; -1 if there is none.
template <class List, class Key, class Test = std::equal_to<>>
int Search(const List& list, const Key& key, int index, int length, Test test = {}) {
    for (const int end = RangeEnd(list, index, length); index < end; ++index) {
        const auto answer = test(list[index], key);
        if constexpr (std::is_same_v<decltype(answer), const bool>) {
            if (answer) return index;
        } else {
            if (answer == 0) return index;
        }
    }
    return -1;
}

template <class List, class Key, class Test = std::equal_to<>>
int Search(const List& list, const Key& key, Test test = {}) {
    return Search(list, key, 0, -1, test);
}

// Exchanges each position with one drawn from the whole list.
template <class List>
void Shuffle(List&& list) {
    JRandom::Subtractive random;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) Change(list, i, random.Next() % count);
}

template <class List, class T>
void Init(List&& list, const T& value) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) list[i] = value;
}

template <class T>
bool Equals(const Array<T>& a, const Array<T>& b) {
    return a == b || a.SameElements(b);
}

// These answer new arrays, and (but for Expand) null for null.
template <class T>
Array<T> Copy(const Array<T>& array) {
    return array.Clone();
}

template <class T>
Array<T> Expand(const Array<T>& array, int newLength) {
    Array<T> expanded(newLength);
    std::copy_n(array.begin(), std::min(array.Length(), newLength), expanded.begin());
    return expanded;
}

template <class T>
Array<T> Remove(const Array<T>& array, int index) {
    if (!array) return nullptr;
    CheckIndex(index, array.Length());
    Array<T> shorter = Expand(array, array.Length() - 1);
    std::copy(array.begin() + index + 1, array.end(), shorter.begin() + index);
    return shorter;
}

template <class T>
Array<T> Insert(const Array<T>& array, int index, const std::type_identity_t<T>& item) {
    if (!array) return nullptr;
    Array<T> longer = Expand(array, array.Length() + 1);
    longer[index] = item;
    std::copy(array.begin() + index, array.end(), longer.begin() + index + 1);
    return longer;
}

template <class T>
Array<T> Add(const Array<T>& array, const std::type_identity_t<T>& item) {
    return Insert(array, Count(array), item);
}

// For no elements: the lowest int, the highest int, -1 and no indices.
int GetHigh(const Array<int>& array);
int GetLow(const Array<int>& array);
int GetHighIndex(const Array<int>& array);
int GetLowIndex(const Array<int>& array);
Array<int> GetHighIndices(const Array<int>& array);
Array<int> GetLowIndices(const Array<int>& array);

// The bounds of a grid's occupied cells; (-1, -1, 1, 1) if there are none.
Rect GetTrimArea(int width, int height, const CheckTrimMethod& isEmpty);

}  // namespace brix::ArrayUtil
