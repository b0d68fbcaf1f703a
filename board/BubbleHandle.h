#pragma once
#include <cstdint>

#include "board/BubbleEntity.h"

namespace KelvoGame::Bubble {

// A bubble record as the bubble it was when the handle was taken. Records are pooled and a destroyed
// one comes back as another bubble, so a sequence that waits holds this instead of the bare record:
// once the record has been spawned again, the handle reads as null rather than as the new bubble.
class BubbleHandle {
public:
    BubbleHandle() = default;
    BubbleHandle(BubbleEntity* bubble)  // NOLINT(google-explicit-constructor)
        : m_bubble(bubble), m_life(bubble ? bubble->m_life() : 0) {}

    BubbleEntity* get() const { return m_bubble && m_bubble->m_life() == m_life ? m_bubble : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    BubbleEntity* m_bubble = nullptr;
    std::uint32_t m_life = 0;
};

}  // namespace KelvoGame::Bubble
