#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/List.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"

namespace KelvoGame::Bubble::Play {

// A shuffle bag: hands its items out in random order without repetition. Every cycle gives each item
// exactly once, and the draw that empties a cycle starts the next one. Items at positions 0 to _index
// are still undrawn in the current cycle, those above it are drawn.
template <typename T>
class BubbleShuffleBag {
public:
    // Walks Count() items (counted when the walk starts), each one a NextItem() draw.
    class Enumerator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Enumerator() = default;
        Enumerator(BubbleShuffleBag& bag, int count) : m_bag(&bag), m_remaining(count) {
            if (m_remaining > 0) m_current = bag.NextItem();
        }

        const T& operator*() const { return m_current; }
        Enumerator& operator++() {
            if (--m_remaining > 0) m_current = m_bag->NextItem();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_remaining <= 0; }

    private:
        BubbleShuffleBag* m_bag = nullptr;
        int m_remaining = 0;
        T m_current{};
    };

    // Appends `count` copies of the item; every item is undrawn again.
    void Add(const T& item, unsigned count) {
        m_items.insert(m_items.end(), count, item);
        Reset();
    }

    // The next item of the current cycle. An empty bag has nothing to give: the draw is refused with an
    // error and answers T{}, where indexing the empty list would read past it.
    T NextItem() {
        if (m_items.empty()) {
            engine::Log::Error("NextItem from an empty bag");
            return T{};
        }
        if (_index <= 0) {
            // The last undrawn item ends the cycle; the bag is full again for the next draw.
            _index = Count() - 1;
            return m_items[0];
        }
        const int j = engine::Random::Range(0, _index + 1);
        std::swap(m_items[j], m_items[_index]);
        return m_items[_index--];
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    // Every item in its current place, drawn or not; reading them draws nothing.
    const List<T>& Items() const { return m_items; }
    // Starts a new cycle.
    void Reset() { _index = Count() - 1; }
    void Clear() {
        m_items.clear();
        _index = 0;
    }
    bool HasItem(const T& item) const {
        return std::find(m_items.begin(), m_items.end(), item) != m_items.end();
    }
    // Removes every equal item. Positions shift with the removal, so the split between drawn and undrawn
    // items moves with it; the bag stays valid.
    void RemoveItem(const T& item) {
        std::erase(m_items, item);
        _index = std::min(Count() - 1, _index);
    }
    // The shooter calls it after every change of its bag; the bag needs no extra work.
    void Update() {}

    Enumerator begin() { return Enumerator(*this, Count()); }
    std::default_sentinel_t end() const { return {}; }

private:
    List<T> m_items;
    int _index = 0;
};

}  // namespace KelvoGame::Bubble::Play
