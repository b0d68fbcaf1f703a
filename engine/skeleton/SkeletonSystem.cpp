/*
 * Ticks the registered skeletons once per animation phase, while letting a tick add or remove
 * skeletons, itself included.
 */
#include "engine/skeleton/SkeletonSystem.h"

#include <algorithm>

#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

void SkeletonSystem::Add(SkeletonAnimation* skeleton) {
    if (std::find(m_skeletons.begin(), m_skeletons.end(), skeleton) == m_skeletons.end())
        m_skeletons.push_back(skeleton);
}

void SkeletonSystem::Remove(SkeletonAnimation* skeleton) {
    auto it = std::find(m_skeletons.begin(), m_skeletons.end(), skeleton);
    if (it == m_skeletons.end()) return;
    // Erasing here would shift the later skeletons under the index of the running loop and skip
    // one; the null is swept out after it.
    if (m_ticking) {
        *it = nullptr;
    } else {
        m_skeletons.erase(it);
    }
}

std::size_t SkeletonSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(m_skeletons.begin(), m_skeletons.end(),
                                                  [](const SkeletonAnimation* s) { return s != nullptr; }));
}

void SkeletonSystem::OnAnimate() {
    m_ticking = true;
    // Skeletons added during the loop land past this count. Indexing also survives a reallocation
    // by push_back, which iterators would not.
    const std::size_t count = m_skeletons.size();
    for (std::size_t i = 0; i < count; ++i)
        if (SkeletonAnimation* skeleton = m_skeletons[i]) skeleton->Tick();
    m_ticking = false;
    std::erase(m_skeletons, nullptr);
}

}  // namespace engine
