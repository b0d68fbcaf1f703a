#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// No slot: the end of a list linked through slots.
inline constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};

// Entries found by a 64-bit key, for a table that is filled and emptied every step: the entries
// stay in slots that are used again, and an open-addressing index (linear probing, the entries
// after a removed one shifted back) finds them, so a steady load allocates nothing. Key 0 marks a
// free slot and is never a key. `T` has a member `key`; a slot given back is reset to `T{}`.
// An entry stays where it is while others come and go, but a new slot may move them all: a
// reference lasts until the next FindOrMake. A visit goes through the entries in play only, so a
// table that was once crowded costs no more to walk than its present load.
template <typename T>
class KeyedSlots {
public:
    T* Find(std::uint64_t key) {
        const std::size_t at = Locate(key);
        return m_index.empty() || m_index[at].key == 0 ? nullptr : &m_slots[m_index[at].slot];
    }

    // The entry of `key`, made with that key when there was none; `made` tells which.
    T& FindOrMake(std::uint64_t key, bool& made) {
        if ((m_count + 1) * 2 > m_index.size()) Grow();
        const std::size_t at = Locate(key);
        made = m_index[at].key == 0;
        if (!made) return m_slots[m_index[at].slot];
        std::uint32_t slot = 0;
        if (m_free.empty()) {
            slot = static_cast<std::uint32_t>(m_slots.size());
            m_slots.emplace_back();
            m_livePlace.emplace_back();
        } else {
            slot = m_free.back();
            m_free.pop_back();
        }
        m_livePlace[slot] = static_cast<std::uint32_t>(m_live.size());
        m_live.push_back(slot);
        m_index[at] = {key, slot};
        ++m_count;
        m_slots[slot].key = key;
        return m_slots[slot];
    }

    void Erase(std::uint64_t key) {
        if (m_index.empty()) return;
        std::size_t hole = Locate(key);
        if (m_index[hole].key == 0) return;
        const std::uint32_t slot = m_index[hole].slot;
        m_slots[slot] = T{};
        m_free.push_back(slot);
        const std::uint32_t last = m_live.back();
        m_live[m_livePlace[slot]] = last;
        m_livePlace[last] = m_livePlace[slot];
        m_live.pop_back();
        --m_count;
        // Entries further on that would no longer be reached past the hole move back into it.
        const std::size_t mask = m_index.size() - 1;
        for (std::size_t next = (hole + 1) & mask; m_index[next].key != 0; next = (next + 1) & mask) {
            const std::size_t home = Home(m_index[next].key);
            const bool reachable = hole <= next ? hole < home && home <= next : hole < home || home <= next;
            if (reachable) continue;
            m_index[hole] = m_index[next];
            hole = next;
        }
        m_index[hole] = {};
    }

    // An entry's slot, where it stays until it is erased, and the entry in a slot.
    std::uint32_t SlotOf(const T& entry) const { return static_cast<std::uint32_t>(&entry - m_slots.data()); }
    T& AtSlot(std::uint32_t slot) { return m_slots[slot]; }

    // Every entry, in no set order; `visit` may erase the entry it is given, but make none.
    template <typename Visit>
    void ForEach(Visit&& visit) {
        // Backwards: erasing the entry at `i` moves the last one, already visited, into its place.
        for (std::size_t i = m_live.size(); i-- > 0;)
            visit(m_slots[m_live[i]]);
    }

private:
    struct Place {
        std::uint64_t key = 0;
        std::uint32_t slot = 0;
    };

    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    // Where `key` is, or the empty place where it would go.
    std::size_t Locate(std::uint64_t key) const {
        if (m_index.empty()) return 0;
        const std::size_t mask = m_index.size() - 1;
        std::size_t at = Home(key);
        while (m_index[at].key != 0 && m_index[at].key != key)
            at = (at + 1) & mask;
        return at;
    }
    void Grow() {
        std::vector<Place> old;
        old.swap(m_index);
        const std::size_t size = old.empty() ? 64 : old.size() * 2;
        m_index.assign(size, Place{});
        m_shift = 64;
        for (std::size_t s = size; s > 1; s >>= 1)
            --m_shift;
        const std::size_t mask = size - 1;
        for (const Place& place : old) {
            if (place.key == 0) continue;
            std::size_t at = Home(place.key);
            while (m_index[at].key != 0)
                at = (at + 1) & mask;
            m_index[at] = place;
        }
    }

    std::vector<T> m_slots;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_live;       // the slots in play
    std::vector<std::uint32_t> m_livePlace;  // for each slot in play, where it is in m_live
    std::vector<Place> m_index;              // a power of two long, at most half full
    std::size_t m_count = 0;
    int m_shift = 64;
};

}  // namespace engine
