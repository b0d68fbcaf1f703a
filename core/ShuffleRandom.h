#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"

namespace KelvoGame::Bubble {

// A picker of items that draws uniformly among its entries. Entries carry a probability, but the draw
// does not weigh by it. Items are compared with their type's equality.
template <typename T>
class ShuffleRandom {
public:
    struct RandomInfo {
        T userItem{};
        float probability = 0.0f;
        float proStart = 0.0f;
        float proEnd = 0.0f;
        float scale = 0.0f;
    };

    // Updates the entry of an equal item, else appends one; either way it ends with this item and
    // probability and a scale of 1. The entry stays valid until the next AddItem or RemoveItem.
    RandomInfo& AddItem(const T& userItem, float probability) {
        auto it = Find(userItem);
        RandomInfo& info = it != m_probabilites.end() ? *it : m_probabilites.emplace_back();
        info.userItem = userItem;
        info.probability = probability;
        info.scale = 1.0f;
        return info;
    }

    // Removes the first entry of an equal item; false when there is none.
    bool RemoveItem(const T& userItem) {
        auto it = Find(userItem);
        if (it == m_probabilites.end()) return false;
        m_probabilites.erase(it);
        return true;
    }

    bool HasUserItem(const T& userItem) const { return Find(userItem) != m_probabilites.end(); }

    // The weights play no part in the draw, so there is nothing to recompute.
    void UpdateProbability() {}

    // The item of an entry drawn uniformly with the engine's random source; none, refused, when the
    // picker is empty.
    std::optional<T> NextItem() const {
        if (m_probabilites.empty()) {
            engine::Log::Error("ShuffleRandom: NextItem from an empty picker");
            return std::nullopt;
        }
        const int index = engine::Random::Range(0, static_cast<int>(m_probabilites.size()));
        return m_probabilites[static_cast<std::size_t>(index)].userItem;
    }

private:
    auto Find(const T& userItem) {
        return std::find_if(m_probabilites.begin(), m_probabilites.end(),
                            [&userItem](const RandomInfo& info) { return info.userItem == userItem; });
    }
    auto Find(const T& userItem) const {
        return std::find_if(m_probabilites.begin(), m_probabilites.end(),
                            [&userItem](const RandomInfo& info) { return info.userItem == userItem; });
    }

    std::vector<RandomInfo> m_probabilites;
};

}  // namespace KelvoGame::Bubble
