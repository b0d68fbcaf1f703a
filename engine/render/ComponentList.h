#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// The components a system walks each frame (enabled renderers, playing animations), in the order
// they joined. A component keeps its Slot and joins in OnEnable, leaves in OnDisable. Leaving leaves
// a hole that the next walk closes, so leaving is cheap and safe during a walk; one that joins during
// a walk waits for the next.
template <typename T>
class ComponentList {
public:
    class Slot {
    public:
        bool listed() const { return m_index != kNone; }

    private:
        friend class ComponentList;
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t m_index = kNone;
    };

    void Add(T& item, Slot& slot) {
        if (slot.listed()) return;
        if (m_walking == 0 && m_holes > m_entries.size() / 2) Compact();  // many left between walks
        slot.m_index = m_entries.size();
        m_entries.push_back({&item, &slot});
    }

    void Remove(Slot& slot) {
        if (!slot.listed()) return;
        m_entries[slot.m_index] = {};
        slot.m_index = Slot::kNone;
        ++m_holes;
    }

    template <typename Visit>
    void Each(Visit&& visit) {
        if (m_walking == 0) Compact();
        ++m_walking;
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = m_entries[i].item) visit(*item);
        --m_walking;
    }

    std::size_t size() const { return m_entries.size() - m_holes; }

private:
    struct Entry {
        T* item = nullptr;
        Slot* slot = nullptr;
    };

    void Compact() {
        if (m_holes == 0) return;
        std::size_t kept = 0;
        for (Entry& entry : m_entries) {
            if (!entry.item) continue;
            entry.slot->m_index = kept;
            m_entries[kept++] = entry;
        }
        m_entries.resize(kept);
        m_holes = 0;
    }

    std::vector<Entry> m_entries;
    std::size_t m_holes = 0;
    int m_walking = 0;
};

}  // namespace engine
