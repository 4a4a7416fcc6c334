// The list of the per-frame pools. Its array and count are open to its users, it grows by a fixed step, and it can be
// emptied without giving up its array. Indexes are checked against the array, not against the count.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/string.h"

namespace brix {

// `FastVector<>` is the untyped form, whose elements are objects of any class.
template <class T = Ref<Object>>
class FastVector {
public:
    using value_type = T;
    using const_iterator = const T*;

    static constexpr int kDefaultIncrement = 2;

    // Slots added whenever the array is full. It must be positive by then, or the insertion is
    // rejected.
    int capacityIncrement = kDefaultIncrement;
    int elementCount = 0;
    Array<T> elementData;
    // Must match the slots of elementData, because growth is decided by this number. Code that
    // replaces the array has to update both.
    int bufSize_ = 0;

    FastVector() = default;
    explicit FastVector(int initialCapacity, int increment = kDefaultIncrement) : capacityIncrement(increment) {
        // A capacity of zero or less allocates nothing; the first insertion then does.
        if (initialCapacity > 0) Reallocate(initialCapacity, 0);
    }
    // The array is cloned because two lists sharing one would see each other's writes while
    // keeping separate counts.
    FastVector(const FastVector& other)
        : capacityIncrement(other.capacityIncrement),
          elementCount(other.elementCount),
          elementData(other.elementData.Clone()),
          bufSize_(other.bufSize_) {}
    // The new list starts out empty, so the swap leaves `other` empty and usable, with the default
    // increment.
    FastVector(FastVector&& other) noexcept { Swap(other); }
    // The parameter is already a copy or a moved list, so self-assignment works and the old
    // contents go away with it.
    FastVector& operator=(FastVector other) noexcept {
        Swap(other);
        return *this;
    }

    int Size() const { return elementCount; }
    bool IsEmpty() const { return elementCount == 0; }
    int Capacity() const { return bufSize_; }

    T ElementAt(int index) const { return elementData[index]; }
    T& operator[](int index) { return elementData[index]; }
    const T& operator[](int index) const { return elementData[index]; }
    T FirstElement() const { return ElementAt(0); }
    // Checked against the count, so an emptied list that kept its array is refused here, while
    // FirstElement would still read slot 0.
    T LastElement() const { return ElementAt(CheckIndex(elementCount - 1, elementCount)); }
    void SetElementAt(T value, int index) { elementData[index] = std::move(value); }

    void AddElement(T value) { InsertElementAt(std::move(value), elementCount); }
    void Add(T value) { AddElement(std::move(value)); }
    void InsertElementAt(T value, int index) {
        // An index equal to the count is allowed and appends.
        CheckIndex(index, elementCount + 1);
        if (bufSize_ == elementCount) {
            // Refuses an increment that makes no room, before anything has changed. With 4 of 4
            // slots used and an increment of 2, index 4 fits into 6.
            CheckIndex(elementCount, bufSize_ + capacityIncrement);
            Reallocate(bufSize_ + capacityIncrement, bufSize_);
        }
        // Runs from the end down, so that each element is moved on before its slot is overwritten.
        for (int i = elementCount; i > index; --i) elementData[i] = std::move(elementData[i - 1]);
        elementData[index] = std::move(value);
        ++elementCount;
    }

    void RemoveElementAt(int index) {
        // Matters when the last element goes, since no shift then overwrites its slot.
        elementData[CheckIndex(index, elementCount)] = T();
        // Elements are copied down: removing index 0 from [a, b, c] leaves [b, c], with c also in
        // the spare slot 2 until that is overwritten.
        for (int i = index + 1; i < elementCount; ++i) elementData[i - 1] = elementData[i];
        --elementCount;
    }
    void Remove(int index) { RemoveElementAt(index); }
    bool RemoveElement(const T& value) { return RemoveFound(IndexOf(value)); }
    // Left out for numbers, where it would clash with the removal by index; such lists remove a
    // value through RemoveElement.
    bool Remove(const T& value) requires(!std::is_arithmetic_v<T>) { return RemoveElement(value); }
    bool RemoveElementFast(const T& value) { return RemoveFound(IndexOfFast(value)); }

    // Empties every slot first, so that whoever still holds the array keeps nothing alive.
    void RemoveAllElements() {
        if (elementData) std::fill(elementData.begin(), elementData.end(), T());
        elementCount = 0;
        // Has to drop to 0 along with the array, so that the next insertion allocates a new one.
        bufSize_ = 0;
        elementData = nullptr;
    }
    void RemoveAll() { RemoveAllElements(); }
    void Clear() { RemoveAllElements(); }
    // The array, and whatever it refers to, stays.
    void RemoveAllElementsKeep() { elementCount = 0; }

    // These also match a held object that the value's own Equals accepts.
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value, int from = 0) const { return Scan(value, from, Equal); }
    int LastIndexOf(const T& value) const { return LastIndexOf(value, elementCount - 1); }
    int LastIndexOf(const T& value, int from) const { return ScanBack(value, from, Equal); }

    // These match the very same object only.
    bool ContainsFast(const T& value) const { return IndexOfFast(value) >= 0; }
    int IndexOfFast(const T& value, int from = 0) const { return Scan(value, from, Same); }
    int LastIndexOfFast(const T& value) const { return LastIndexOfFast(value, elementCount - 1); }
    int LastIndexOfFast(const T& value, int from) const { return ScanBack(value, from, Same); }

    // Room is reserved by the constructor only.
    void EnsureCapacity(int /*minCapacity*/) {}
    // With 5 elements in 8 slots, a size of 10 moves them to a larger array, and 3 cuts the array
    // to exactly 3 slots. A size of 7 only changes the count, so slots 5 and 6 appear with
    // whatever they hold.
    void SetSize(int newSize) {
        if (newSize > bufSize_) Reallocate(newSize, elementCount);
        if (newSize < elementCount) Reallocate(newSize, newSize);
        elementCount = newSize;
    }
    void TrimToSize() {
        if (elementCount == bufSize_) return;
        // An empty list gives up its array instead of allocating one without slots.
        IsEmpty() ? RemoveAllElements() : Reallocate(elementCount, elementCount);
    }

    void CopyInto(const Array<T>& target) const {
        // Tested before the loop, so that an empty list refuses a null target too. The target
        // needs at least elementCount slots.
        if (!target) ThrowNullReference();
        for (int i = 0; i < elementCount; ++i) target[i] = elementData[i];
    }
    Array<T> ToArray() const { return Array<T>::From(*this); }
    String ToString() const { return Concat("FastVector:size=", bufSize_); }

    // The list must not be changed while it is walked.
    std::size_t size() const { return static_cast<std::size_t>(elementCount); }
    // A const list still hands out writable elements; the walk ends at the count and skips spare
    // slots.
    T* begin() const { return elementData.data(); }
    T* end() const { return elementData.data() + elementCount; }

private:
    using Matcher = bool (*)(const T& value, const T& element);

    static bool Same(const T& value, const T& element) { return value == element; }
    static bool Equal(const T& value, const T& element) {
        // Only element types that offer Equals through a pointer take this branch; numbers go
        // straight to ==.
        if constexpr (requires { value->Equals(*element); }) {
            // Both sides must be non-null before the call. Two nulls still match through Same
            // below.
            if (value && element && value->Equals(*element)) return true;
        }
        return Same(value, element);
    }

    int Scan(const T& value, int from, Matcher matches) const {
        for (int i = from; i < elementCount; ++i) {
            if (matches(value, elementData[i])) return i;
        }
        return -1;
    }
    // An empty list passes -1 as `from`, so the loop never runs and the answer is -1.
    int ScanBack(const T& value, int from, Matcher matches) const {
        for (int i = from; i >= 0; --i) {
            if (matches(value, elementData[i])) return i;
        }
        return -1;
    }

    bool RemoveFound(int index) {
        if (index >= 0) RemoveElementAt(index);
        return index >= 0;
    }

    // `kept` may exceed neither the new slots nor the old ones. Elements are moved out, so anyone
    // still holding the old array is left with moved-from slots.
    void Reallocate(int slots, int kept) {
        Array<T> data(slots);
        for (int i = 0; i < kept; ++i) data[i] = std::move(elementData[i]);
        elementData = std::move(data);
        bufSize_ = slots;
    }

    // Moving and assigning both rest on this, so a new field must be swapped here and copied in
    // the copy constructor.
    void Swap(FastVector& other) noexcept {
        std::swap(capacityIncrement, other.capacityIncrement);
        std::swap(elementCount, other.elementCount);
        std::swap(elementData, other.elementData);
        std::swap(bufSize_, other.bufSize_);
    }
};

}  // namespace brix
