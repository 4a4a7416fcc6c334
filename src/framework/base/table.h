// A fixed-size table held by value whose indexing is checked, for constants and state that data indexes.
//
//   constexpr Table kPrices = {100, 200, 500};
//   constexpr Table<Table<int, 2>, 2> kSteps = {{{0, -1}, {1, 0}}};
#pragma once

#include <cstddef>

#include "framework/base/checks.h"

namespace brix {

// The check sees the loop counter that the compiler writes for the defaulted == over the array.
template <class T, int N>
struct Table {  // NOLINT(bugprone-reserved-identifier)
    using value_type = T;

    T elements[N];

    static constexpr int Length() { return N; }
    constexpr T& operator[](int index) { return elements[CheckIndex(index, N)]; }
    constexpr const T& operator[](int index) const { return elements[CheckIndex(index, N)]; }

    constexpr void Fill(const T& value) {
        for (T& element : elements) element = value;
    }
    bool operator==(const Table&) const = default;

    static constexpr std::size_t size() { return N; }
    constexpr T* data() { return elements; }
    constexpr const T* data() const { return elements; }
    constexpr T* begin() { return elements; }
    constexpr T* end() { return elements + N; }
    constexpr const T* begin() const { return elements; }
    constexpr const T* end() const { return elements + N; }
};

template <class T, class... Rest>
Table(T, Rest...) -> Table<T, 1 + sizeof...(Rest)>;

}  // namespace brix
