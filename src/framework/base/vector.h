// The general-purpose list: a bounds-checked value with the operation names of Java's Vector.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/checks.h"

namespace brix {

template <class T>
class Vector {
    using Storage = std::vector<T>;

    // Walks by index, and throws instead of running on through a list that the loop's body has changed.
    template <class Owner>
    class Enumerator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = decltype(std::declval<Owner&>()[0]);
        using pointer = void;

        Enumerator() = default;
        Enumerator(Owner* owner, int index) : owner_(owner), index_(index), version_(owner->version_) {}

        reference operator*() const { return (*owner_)[index_]; }
        Enumerator& operator++() {
            if (version_ != owner_->version_) [[unlikely]]
                ThrowChangedWhileEnumerating();
            ++index_;
            return *this;
        }
        Enumerator operator++(int) {
            Enumerator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Enumerator& other) const { return index_ == other.index_; }

    private:
        Owner* owner_ = nullptr;
        int index_ = 0;
        unsigned version_ = 0;
    };

public:
    using value_type = T;
    using iterator = Enumerator<Vector>;
    using const_iterator = Enumerator<const Vector>;

    Vector() = default;
    explicit Vector(int initialCapacity, int /*capacityIncrement*/ = 0) { list_.reserve(CheckSize(initialCapacity)); }
    Vector(std::initializer_list<T> values) : list_(values) {}

    // A list of the elements of any range, such as an Array or a list of a derived type.
    template <class Range>
    static Vector From(const Range& range) {
        Vector result;
        result.AddAll(range);
        return result;
    }

    int Size() const { return static_cast<int>(list_.size()); }
    bool IsEmpty() const { return list_.empty(); }

    // By value, so that the element outlives its removal from the list; operator[] gives the slot itself.
    T ElementAt(int index) const { return (*this)[index]; }
    T Get(int index) const { return ElementAt(index); }
    typename Storage::reference operator[](int index) { return list_[CheckIndex(index, Size())]; }
    typename Storage::const_reference operator[](int index) const { return list_[CheckIndex(index, Size())]; }
    // An empty list gives null or zero.
    T FirstElement() const { return IsEmpty() ? T() : list_.front(); }
    T LastElement() const { return IsEmpty() ? T() : list_.back(); }

    void AddElement(T value) { Change().push_back(std::move(value)); }
    void Add(T value) { AddElement(std::move(value)); }
    void Add(int index, T value) { InsertElementAt(std::move(value), index); }
    template <class Range>
    void AddAll(const Range& range) {
        for (const auto& value : range) AddElement(value);
    }
    void InsertElementAt(T value, int index) {
        CheckIndex(index, Size() + 1);
        Change().insert(list_.begin() + index, std::move(value));
    }
    void SetElementAt(T value, int index) {
        CheckIndex(index, Size());
        Change()[index] = std::move(value);
    }
    void Set(T value, int index) { SetElementAt(std::move(value), index); }

    void RemoveElementAt(int index) {
        CheckIndex(index, Size());
        // The element dies only once the list is whole again: its destructor may look at the list.
        [[maybe_unused]] const T removed = std::move(list_[index]);
        Change().erase(list_.begin() + index);
    }
    bool RemoveElement(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveElementAt(index);
        return index >= 0;
    }
    void Remove(int index) { RemoveElementAt(index); }
    bool Remove(const T& value) requires(!std::is_arithmetic_v<T>) { return RemoveElement(value); }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(Change(), predicate);
    }
    // Keeps the capacity.
    void RemoveAllElements() { Change().clear(); }
    void Clear() { RemoveAllElements(); }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value, int from = 0) const {
        for (int i = CheckIndex(from, Size() + 1); i < Size(); ++i) {
            if (list_[i] == value) return i;
        }
        return -1;
    }
    int LastIndexOf(const T& value) const { return IsEmpty() ? -1 : LastIndexOf(value, Size() - 1); }
    int LastIndexOf(const T& value, int from) const {
        for (int i = CheckIndex(from, Size()); i >= 0; --i) {
            if (list_[i] == value) return i;
        }
        return -1;
    }

    int Capacity() const { return static_cast<int>(list_.capacity()); }
    void EnsureCapacity(int minCapacity) {
        if (minCapacity > Capacity()) list_.reserve(minCapacity);
    }
    void TrimToSize() { list_.shrink_to_fit(); }
    // Pads with null or zero, or cuts. A negative size empties the list and throws.
    void SetSize(int newSize) {
        Change().resize(newSize < 0 ? 0 : newSize);
        if (newSize < 0) ThrowIndexOutOfRange(newSize, 0);
    }

    // Copies as many elements as fit; a null target is left alone.
    void CopyInto(const Array<T>& target) const {
        for (int i = 0; target && i < target.Length() && i < Size(); ++i) target[i] = list_[i];
    }
    Array<T> ToArray() const { return Array<T>::From(list_); }

    // The backing list, for the standard algorithms.
    Storage& List() { return Change(); }
    const Storage& List() const { return list_; }

    std::size_t size() const { return list_.size(); }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Size()}; }

private:
    Storage& Change() {
        ++version_;
        return list_;
    }

    Storage list_;
    unsigned version_ = 0;
};

// A Vector whose first and last elements must exist.
template <class T>
class VList : public Vector<T> {
public:
    using Vector<T>::Vector;
    explicit VList(const Array<T>& values) { this->AddAll(values); }

    T FirstElement() const { return this->ElementAt(0); }
    T LastElement() const { return this->ElementAt(this->Size() - 1); }
};

}  // namespace brix
