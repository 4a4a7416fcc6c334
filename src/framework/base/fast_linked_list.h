// A doubly linked list over a pool of nodes, so that a list which churns every frame soon stops allocating.
#pragma once

#include <deque>
#include <utility>
#include <vector>

namespace brix {

template <class T>
struct FastLinkedListNode {
    T Value{};
    FastLinkedListNode* Next = nullptr;
    FastLinkedListNode* Previous = nullptr;
};

// A node is the caller's to hold until it is removed or the list is cleared; then it is handed out again.
template <class T>
class FastLinkedList {
public:
    using Node = FastLinkedListNode<T>;
    static constexpr int EXPAND = 50;

    FastLinkedList() : buf_(INITIAL_NODES) { invalidList_.reserve(INITIAL_NODES); }
    FastLinkedList(const FastLinkedList&) = delete;
    FastLinkedList& operator=(const FastLinkedList&) = delete;

    int Count() const { return count_; }

    Node* AddFirst(T value) { return Link(std::move(value), nullptr, First); }
    Node* AddLast(T value) { return Link(std::move(value), Last, nullptr); }
    // Without a node these add at the end and at the front.
    Node* AddAfter(Node* node, T value) {
        return node == nullptr || count_ == 0 ? AddLast(std::move(value)) : Link(std::move(value), node, node->Next);
    }
    Node* AddBefore(Node* node, T value) {
        if (node == nullptr || count_ == 0) return AddFirst(std::move(value));
        return Link(std::move(value), node->Previous, node);
    }

    // The node keeps its value and its links, so that a walk can go on from it.
    void Remove(Node* node) {
        if (node == nullptr) return;
        LinkAfter(node->Previous) = node->Next;
        LinkBefore(node->Next) = node->Previous;
        if (invalidList_.size() == invalidList_.capacity()) invalidList_.reserve(invalidList_.size() + EXPAND);
        invalidList_.push_back(node);
        --count_;
    }
    void RemoveFirst() { Remove(First); }
    void RemoveLast() { Remove(Last); }

    Node* Find(const T& value) const { return Walk(First, &Node::Next, value); }
    Node* FindLast(const T& value) const { return Walk(Last, &Node::Previous, value); }

    void Clear() {
        bufIndex_ = 0;
        invalidList_.clear();
        count_ = 0;
        First = Last = nullptr;
    }

    Node* First = nullptr;
    Node* Last = nullptr;

private:
    static constexpr int INITIAL_NODES = 10;

    static Node* Walk(Node* node, Node* Node::*link, const T& value) {
        while (node != nullptr && !(node->Value == value)) node = node->*link;
        return node;
    }

    Node*& LinkAfter(Node* node) { return node != nullptr ? node->Next : First; }
    Node*& LinkBefore(Node* node) { return node != nullptr ? node->Previous : Last; }

    Node* Link(T value, Node* previous, Node* next) {
        Node* node = Take();
        *node = {std::move(value), next, previous};
        LinkAfter(previous) = node;
        LinkBefore(next) = node;
        ++count_;
        return node;
    }

    Node* Take() {
        if (!invalidList_.empty()) {
            Node* node = invalidList_.back();
            invalidList_.pop_back();
            return node;
        }
        if (bufIndex_ == buf_.size()) buf_.resize(buf_.size() + EXPAND);
        return &buf_[bufIndex_++];
    }

    std::deque<Node> buf_;  // Growing it leaves the nodes where they are.
    std::size_t bufIndex_ = 0;
    std::vector<Node*> invalidList_;
    int count_ = 0;
};

}  // namespace brix
