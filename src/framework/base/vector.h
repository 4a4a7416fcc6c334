// The general-purpose list: a bounds-checked value with the operation names of Java's Vector.
//
// Code that keeps its lists untyped (a window holds the rows it shows in one `Vector<>` whatever their type) takes a
// typed list as a view: `Vector<> rows = guests;` shares the elements of `guests` both ways, and the two compare
// equal for as long as they share them. A copy of a vector, typed or not, has elements of its own.
#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/checks.h"

namespace brix {

// The element type of the untyped vector `Vector<>`.
struct Untyped;

template <class T = Untyped>
class Vector;
template <>
class Vector<Untyped>;

// An element of the untyped vector: a value of any type, or none, with the equality of its own type.
class Element {
public:
    Element() = default;
    Element(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null converts, as for a Ref
    template <class U>
    requires(!std::is_same_v<std::decay_t<U>, Element> && !std::is_same_v<std::decay_t<U>, std::nullptr_t>)
        Element(U value)  // NOLINT(google-explicit-constructor): any element converts
        : value_(std::move(value)), equals_(&EqualsOf<std::decay_t<U>>) {}

    bool IsNull() const { return !value_.has_value(); }
    // The value, or U's default for no element. Another type fails with InvalidCastException.
    template <class U>
    U Get() const {
        if (IsNull()) return U();
        const U* value = std::any_cast<U>(&value_);
        if (!value) ThrowInvalidCast();
        return *value;
    }
    template <class U>
    bool Is() const {
        return std::any_cast<U>(&value_) != nullptr;
    }

    friend bool operator==(const Element& a, const Element& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
        return a.value_.type() == b.value_.type() && a.equals_(a.value_, b.value_);
    }

private:
    template <class U>
    static bool EqualsOf(const std::any& a, const std::any& b) {
        if constexpr (std::equality_comparable<U>) {
            return *std::any_cast<U>(&a) == *std::any_cast<U>(&b);
        } else {
            return &a == &b;
        }
    }

    std::any value_;
    bool (*equals_)(const std::any&, const std::any&) = nullptr;
};

namespace vector_detail {

// A list as an untyped view sees it, whatever its element type. `version` counts its changes.
class ListFace {
public:
    virtual ~ListFace() = default;

    virtual int Size() const = 0;
    virtual Element Get(int index) const = 0;
    // These fail with InvalidCastException for an element that is not of the list's type.
    virtual void Set(int index, const Element& value) = 0;
    virtual void Insert(int index, const Element& value) = 0;
    virtual void Erase(int index) = 0;
    virtual void Resize(int size) = 0;
    virtual int Capacity() const = 0;
    virtual void Reserve(int capacity) = 0;
    virtual void Shrink() = 0;

    unsigned version = 0;
};

template <class T>
class ListOf final : public ListFace {
public:
    ListOf() = default;
    explicit ListOf(std::vector<T> elements) : items(std::move(elements)) {}

    int Size() const override { return static_cast<int>(items.size()); }
    Element Get(int index) const override {
        if constexpr (std::is_same_v<T, Element>) {
            return items[index];
        } else {
            return Element(items[index]);
        }
    }
    void Set(int index, const Element& value) override { items[index] = From(value); }
    void Insert(int index, const Element& value) override { items.insert(items.begin() + index, From(value)); }
    void Erase(int index) override {
        // The element dies only once the list is whole again: its destructor may look at the list.
        [[maybe_unused]] const T removed = std::move(items[index]);
        items.erase(items.begin() + index);
    }
    void Resize(int size) override { items.resize(size); }
    int Capacity() const override { return static_cast<int>(items.capacity()); }
    void Reserve(int capacity) override { items.reserve(capacity); }
    void Shrink() override { items.shrink_to_fit(); }

    std::vector<T> items;

private:
    static T From(const Element& value) {
        if constexpr (std::is_same_v<T, Element>) {
            return value;
        } else {
            return value.Get<T>();
        }
    }
};

// Walks by index, and throws instead of running on through a list that the loop's body has changed.
template <class Owner, class Reference>
class Enumerator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cvref_t<Reference>;
    using difference_type = std::ptrdiff_t;
    using reference = Reference;
    using pointer = void;

    Enumerator() = default;
    Enumerator(Owner* owner, int index) : owner_(owner), index_(index), version_(owner->Version()) {}

    reference operator*() const { return (*owner_)[index_]; }
    Enumerator& operator++() {
        if (version_ != owner_->Version()) [[unlikely]]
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

}  // namespace vector_detail

template <class T>
class Vector {
    using Storage = std::vector<T>;
    using List_ = vector_detail::ListOf<T>;

public:
    using value_type = T;
    using iterator = vector_detail::Enumerator<Vector, typename Storage::reference>;
    using const_iterator = vector_detail::Enumerator<const Vector, typename Storage::const_reference>;

    Vector() = default;
    explicit Vector(int initialCapacity, int /*capacityIncrement*/ = 0) { Own().reserve(CheckSize(initialCapacity)); }
    Vector(std::initializer_list<T> values) : list_(std::make_shared<List_>(Storage(values))) {}
    Vector(const Vector& other) : list_(other.IsEmpty() ? nullptr : std::make_shared<List_>(other.Items())) {}
    Vector(Vector&& other) noexcept = default;
    Vector& operator=(const Vector& other) {
        if (this != &other) list_ = other.IsEmpty() ? nullptr : std::make_shared<List_>(other.Items());
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept = default;
    ~Vector() = default;

    // A list of the elements of any range, such as an Array or a list of a derived type.
    template <class Range>
    static Vector From(const Range& range) {
        Vector result;
        result.AddAll(range);
        return result;
    }

    int Size() const { return list_ ? static_cast<int>(list_->items.size()) : 0; }
    bool IsEmpty() const { return Size() == 0; }

    // By value, so that the element outlives its removal from the list; operator[] gives the slot itself.
    T ElementAt(int index) const { return (*this)[index]; }
    T Get(int index) const { return ElementAt(index); }
    typename Storage::reference operator[](int index) {
        CheckIndex(index, Size());
        return list_->items[index];
    }
    typename Storage::const_reference operator[](int index) const {
        CheckIndex(index, Size());
        return list_->items[index];
    }
    // An empty list gives null or zero.
    T FirstElement() const { return IsEmpty() ? T() : list_->items.front(); }
    T LastElement() const { return IsEmpty() ? T() : list_->items.back(); }

    void AddElement(T value) { Change().push_back(std::move(value)); }
    void Add(T value) { AddElement(std::move(value)); }
    void Add(int index, T value) { InsertElementAt(std::move(value), index); }
    template <class Range>
    void AddAll(const Range& range) {
        for (const auto& value : range) AddElement(value);
    }
    void InsertElementAt(T value, int index) {
        CheckIndex(index, Size() + 1);
        Storage& items = Change();
        items.insert(items.begin() + index, std::move(value));
    }
    void SetElementAt(T value, int index) {
        CheckIndex(index, Size());
        Change()[index] = std::move(value);
    }
    void Set(T value, int index) { SetElementAt(std::move(value), index); }

    void RemoveElementAt(int index) {
        CheckIndex(index, Size());
        ++list_->version;
        list_->Erase(index);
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
    void RemoveAllElements() {
        if (list_) Change().clear();
    }
    void Clear() { RemoveAllElements(); }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value, int from = 0) const {
        for (int i = CheckIndex(from, Size() + 1); i < Size(); ++i) {
            if (list_->items[i] == value) return i;
        }
        return -1;
    }
    int LastIndexOf(const T& value) const { return IsEmpty() ? -1 : LastIndexOf(value, Size() - 1); }
    int LastIndexOf(const T& value, int from) const {
        for (int i = CheckIndex(from, Size()); i >= 0; --i) {
            if (list_->items[i] == value) return i;
        }
        return -1;
    }

    int Capacity() const { return list_ ? static_cast<int>(list_->items.capacity()) : 0; }
    void EnsureCapacity(int minCapacity) {
        if (minCapacity > Capacity()) Own().reserve(minCapacity);
    }
    void TrimToSize() {
        if (list_) list_->items.shrink_to_fit();
    }
    // Pads with null or zero, or cuts. A negative size empties the list and throws.
    void SetSize(int newSize) {
        Change().resize(newSize < 0 ? 0 : newSize);
        if (newSize < 0) ThrowIndexOutOfRange(newSize, 0);
    }

    // Copies as many elements as fit; a null target is left alone.
    void CopyInto(const Array<T>& target) const {
        for (int i = 0; target && i < target.Length() && i < Size(); ++i) target[i] = list_->items[i];
    }
    Array<T> ToArray() const { return Array<T>::From(Items()); }

    // The backing list, for the standard algorithms.
    Storage& List() { return Change(); }
    const Storage& List() const { return Items(); }

    // The untyped view of the same elements.
    operator Vector<>();  // NOLINT(google-explicit-constructor): as the untyped code takes it
    // Whether `other` is a view of these very elements.
    bool SharesListWith(const Vector<>& other) const;

    std::size_t size() const { return static_cast<std::size_t>(Size()); }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Size()}; }

    unsigned Version() const { return list_ ? list_->version : 0; }

private:
    friend class Vector<>;

    static const Storage& NoItems() {
        static const Storage empty;
        return empty;
    }
    const Storage& Items() const { return list_ ? list_->items : NoItems(); }
    Storage& Own() {
        if (!list_) list_ = std::make_shared<List_>();
        return list_->items;
    }
    Storage& Change() {
        Storage& items = Own();
        ++list_->version;
        return items;
    }

    // Null until the first element arrives, so that an empty list costs nothing.
    std::shared_ptr<List_> list_;
};

// The untyped vector. Made from a typed one, it shares that one's elements, and what it stores there must be of
// that type, or the call fails with InvalidCastException.
template <>
class Vector<Untyped> {
public:
    using value_type = Element;

    Vector() = default;
    explicit Vector(int initialCapacity, int /*capacityIncrement*/ = 0) { Own().Reserve(CheckSize(initialCapacity)); }
    Vector(const Vector& other) : list_(other.IsEmpty() ? nullptr : Copy(other)) {}
    Vector(Vector&& other) noexcept = default;
    Vector& operator=(const Vector& other) {
        if (this != &other) list_ = other.IsEmpty() ? nullptr : Copy(other);
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept = default;
    ~Vector() = default;

    int Size() const { return list_ ? list_->Size() : 0; }
    bool IsEmpty() const { return Size() == 0; }

    Element ElementAt(int index) const { return list_->Get(CheckIndex(index, Size())); }
    Element Get(int index) const { return ElementAt(index); }
    Element operator[](int index) const { return ElementAt(index); }
    Element FirstElement() const { return IsEmpty() ? Element() : ElementAt(0); }
    Element LastElement() const { return IsEmpty() ? Element() : ElementAt(Size() - 1); }

    void AddElement(const Element& value) { InsertElementAt(value, Size()); }
    void Add(const Element& value) { AddElement(value); }
    void Add(int index, const Element& value) { InsertElementAt(value, index); }
    void InsertElementAt(const Element& value, int index) {
        CheckIndex(index, Size() + 1);
        Change().Insert(index, value);
    }
    void SetElementAt(const Element& value, int index) {
        CheckIndex(index, Size());
        Change().Set(index, value);
    }
    void Set(const Element& value, int index) { SetElementAt(value, index); }

    void RemoveElementAt(int index) {
        CheckIndex(index, Size());
        Change().Erase(index);
    }
    bool RemoveElement(const Element& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveElementAt(index);
        return index >= 0;
    }
    void Remove(int index) { RemoveElementAt(index); }
    bool Remove(const Element& value) { return RemoveElement(value); }
    // Keeps the capacity.
    void RemoveAllElements() {
        if (list_) Change().Resize(0);
    }
    void Clear() { RemoveAllElements(); }

    bool Contains(const Element& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const Element& value, int from = 0) const {
        for (int i = CheckIndex(from, Size() + 1); i < Size(); ++i) {
            if (list_->Get(i) == value) return i;
        }
        return -1;
    }
    int LastIndexOf(const Element& value) const { return IsEmpty() ? -1 : LastIndexOf(value, Size() - 1); }
    int LastIndexOf(const Element& value, int from) const {
        for (int i = CheckIndex(from, Size()); i >= 0; --i) {
            if (list_->Get(i) == value) return i;
        }
        return -1;
    }

    int Capacity() const { return list_ ? list_->Capacity() : 0; }
    void EnsureCapacity(int minCapacity) {
        if (minCapacity > Capacity()) Own().Reserve(minCapacity);
    }
    void TrimToSize() {
        if (list_) list_->Shrink();
    }
    void SetSize(int newSize) {
        Change().Resize(newSize < 0 ? 0 : newSize);
        if (newSize < 0) ThrowIndexOutOfRange(newSize, 0);
    }
    Array<Element> ToArray() const {
        Array<Element> elements(Size());
        for (int i = 0; i < Size(); ++i) elements[i] = list_->Get(i);
        return elements;
    }

    // Two vectors are equal while they share their elements.
    friend bool operator==(const Vector& a, const Vector& b) { return a.list_ && a.list_ == b.list_; }
    template <class T>
    friend bool operator==(const Vector<T>& a, const Vector& b) {
        return a.SharesListWith(b);
    }

    using const_iterator = vector_detail::Enumerator<const Vector, Element>;
    using iterator = const_iterator;
    std::size_t size() const { return static_cast<std::size_t>(Size()); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Size()}; }

    unsigned Version() const { return list_ ? list_->version : 0; }

private:
    template <class T>
    friend class Vector;

    explicit Vector(std::shared_ptr<vector_detail::ListFace> list) : list_(std::move(list)) {}

    static std::shared_ptr<vector_detail::ListFace> Copy(const Vector& other) {
        auto copy = std::make_shared<vector_detail::ListOf<Element>>();
        for (int i = 0; i < other.Size(); ++i) copy->items.push_back(other.list_->Get(i));
        return copy;
    }
    vector_detail::ListFace& Own() {
        if (!list_) list_ = std::make_shared<vector_detail::ListOf<Element>>();
        return *list_;
    }
    vector_detail::ListFace& Change() {
        vector_detail::ListFace& list = Own();
        ++list.version;
        return list;
    }

    std::shared_ptr<vector_detail::ListFace> list_;
};

template <class T>
Vector<T>::operator Vector<>() {
    Own();
    return Vector<>(list_);
}

template <class T>
bool Vector<T>::SharesListWith(const Vector<>& other) const {
    return list_ && list_ == other.list_;
}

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
