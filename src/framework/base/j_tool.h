// Arrays of arrays of a rectangular shape.
#pragma once

#include <initializer_list>
#include <span>

#include "framework/base/array.h"

namespace brix::JTool {

// MakeArray<Array<Array<int>>>({3, 4}) is three rows of four zeros. Levels without a length stay null.
template <class Nested>
Nested MakeArray(std::span<const int> counts) {
    if (counts.empty()) return nullptr;
    Nested array(counts.front());
    using Element = typename Nested::value_type;
    if constexpr (requires { requires std::is_same_v<Element, Array<typename Element::value_type>>; }) {
        for (Element& row : array) row = MakeArray<Element>(counts.subspan(1));
    }
    return array;
}

template <class Nested>
Nested MakeArray(std::initializer_list<int> counts) {
    return MakeArray<Nested>(std::span(counts));
}

}  // namespace brix::JTool
