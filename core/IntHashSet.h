#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace KelvoGame {

// A set of ints that keeps its room when emptied, for searches that run every turn: once grown to a
// board's size it never allocates again. Open addressing with linear probing; no single removal.
class IntHashSet {
public:
    explicit IntHashSet(std::size_t capacity = 64) { Rehash(RoundUp(capacity * 2)); }

    // False when the value was already there.
    bool Add(int value) {
        if ((m_used.size() + 1) * 2 > m_slots.size()) Rehash(m_slots.size() * 2);
        return Insert(value);
    }
    bool Contains(int value) const {
        for (std::size_t i = Home(value);; i = (i + 1) & Mask()) {
            if (!m_filled[i]) return false;
            if (m_slots[i] == value) return true;
        }
    }
    // Clears only the slots in use, so emptying a small set in a big table stays cheap.
    void Clear() {
        for (std::size_t slot : m_used)
            m_filled[slot] = false;
        m_used.clear();
    }
    std::size_t Count() const { return m_used.size(); }
    bool Empty() const { return m_used.empty(); }

private:
    static std::size_t RoundUp(std::size_t n) {
        std::size_t size = 16;
        while (size < n)
            size *= 2;
        return size;
    }
    std::size_t Mask() const { return m_slots.size() - 1; }
    std::size_t Home(int value) const {
        // Fibonacci hashing spreads the x + 100 y codes of neighbouring cells over the table.
        return static_cast<std::size_t>((static_cast<std::uint32_t>(value) * 2654435769u) >> 7) & Mask();
    }
    bool Insert(int value) {
        std::size_t i = Home(value);
        for (; m_filled[i]; i = (i + 1) & Mask())
            if (m_slots[i] == value) return false;
        m_filled[i] = true;
        m_slots[i] = value;
        m_used.push_back(i);
        return true;
    }
    void Rehash(std::size_t size) {
        std::vector<int> values;
        values.reserve(m_used.size());
        for (std::size_t slot : m_used)
            values.push_back(m_slots[slot]);
        m_slots.assign(size, 0);
        m_filled.assign(size, false);
        m_used.clear();
        m_used.reserve(size / 2);
        for (int value : values)
            Insert(value);
    }

    std::vector<int> m_slots;
    std::vector<bool> m_filled;
    std::vector<std::size_t> m_used;  // the filled slots, in insertion order
};

}  // namespace KelvoGame
