// A fixed-length, bounds-checked array. It is a shared handle: copies see the same elements, and it may be null.
//
//   Array<int> zeros(5);            five elements
//   Array<int> values = {1, 2, 3};  these elements
//   Array<int> none;                null
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "framework/base/checks.h"

namespace brix {

template <class T>
class Array {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr Array() = default;
    constexpr Array(std::nullptr_t) {}
    explicit Array(int length) : elements_(new T[CheckSize(length)]()), length_(length) {}
    Array(int length, const T& value) : Array(length) { Fill(value); }
    Array(std::initializer_list<T> values) : Array(From(values)) {}

    Array(const Array&) = default;
    Array& operator=(const Array&) = default;
    Array(Array&& other) noexcept : elements_(std::move(other.elements_)), length_(std::exchange(other.length_, 0)) {}
    Array& operator=(Array&& other) noexcept {
        const int length = std::exchange(other.length_, 0);
        elements_ = std::move(other.elements_);
        length_ = length;
        return *this;
    }

    // A new array of the elements of any sized range.
    template <class Range>
    static Array From(const Range& range) {
        Array array(static_cast<int>(std::size(range)));
        T* out = array.data();
        for (const auto& value : range) *out++ = static_cast<T>(value);
        return array;
    }

    bool IsNull() const { return elements_.get() == nullptr; }
    bool IsNullOrEmpty() const { return length_ == 0; }
    explicit operator bool() const { return !IsNull(); }

    int Length() const {
        if (IsNull()) [[unlikely]]
            ThrowNullReference();
        return length_;
    }

    T& operator[](int index) const {
        if (index < 0 || index >= length_) [[unlikely]]
            ThrowIndexOutOfRange(index, Length());
        return elements_.get()[index];
    }

    void Fill(const T& value) const {
        for (T& element : *this) element = value;
    }
    // A new array of the same elements; null gives null.
    Array Clone() const { return IsNull() ? Array() : From(*this); }
    // A new array of `count` elements from `offset`.
    Array Slice(int offset, int count) const { return From(Span(offset, count)); }

    std::span<T> Span() const { return {data(), size()}; }
    std::span<T> Span(int offset, int count) const {
        CheckRange(offset, count, Length());
        return {data() + offset, static_cast<std::size_t>(count)};
    }

    // Identity, as for Ref. SameElements compares the contents.
    bool operator==(const Array& other) const { return data() == other.data(); }
    bool operator==(std::nullptr_t) const { return IsNull(); }
    bool SameElements(const Array& other) const {
        if (IsNull() != other.IsNull() || length_ != other.length_) return false;
        for (int i = 0; i < length_; ++i) {
            if (!(data()[i] == other.data()[i])) return false;
        }
        return true;
    }

    // The standard range interface. Like every other use, walking a null array throws.
    T* data() const { return elements_.get(); }
    std::size_t size() const { return static_cast<std::size_t>(Length()); }
    T* begin() const { return data(); }
    T* end() const { return data() + Length(); }

private:
    std::shared_ptr<T[]> elements_;
    int length_ = 0;
};

using Bytes = Array<std::uint8_t>;

// The same bytes as characters, for the engine and the standard library.
inline std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace brix
