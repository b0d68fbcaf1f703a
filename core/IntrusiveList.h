#pragma once
#include <cassert>

namespace KelvoGame {

// A doubly linked list whose nodes live inside the linked objects, so linking and unlinking never
// allocate. A node belongs to at most one list at a time and tells which.
template <typename T>
class IntrusiveList {
public:
    class Node {
    public:
        explicit Node(T* value) : m_value(value) {}
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        T* Value() const { return m_value; }
        Node* Next() const { return m_next; }
        Node* Previous() const { return m_previous; }
        // The list the node is linked into, or null.
        const IntrusiveList* Owner() const { return m_owner; }

    private:
        friend class IntrusiveList;
        T* m_value;
        Node* m_previous = nullptr;
        Node* m_next = nullptr;
        const IntrusiveList* m_owner = nullptr;
    };

    IntrusiveList() = default;
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;

    Node* First() const { return m_first; }
    Node* Last() const { return m_last; }
    int Count() const { return m_count; }

    void AddFirst(Node& node) { Link(node, nullptr, m_first); }
    void AddLast(Node& node) { Link(node, m_last, nullptr); }
    void Remove(Node& node) {
        assert(node.m_owner == this);
        (node.m_previous ? node.m_previous->m_next : m_first) = node.m_next;
        (node.m_next ? node.m_next->m_previous : m_last) = node.m_previous;
        node.m_previous = node.m_next = nullptr;
        node.m_owner = nullptr;
        --m_count;
    }

private:
    void Link(Node& node, Node* previous, Node* next) {
        assert(node.m_owner == nullptr);
        node.m_previous = previous;
        node.m_next = next;
        node.m_owner = this;
        (previous ? previous->m_next : m_first) = &node;
        (next ? next->m_previous : m_last) = &node;
        ++m_count;
    }

    Node* m_first = nullptr;
    Node* m_last = nullptr;
    int m_count = 0;
};

}  // namespace KelvoGame
