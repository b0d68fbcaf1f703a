#pragma once
#include "ui/seqaction/BaseSequenceAction.h"

namespace KelvoGame::SeqAction {

// Waits `m_delay` seconds of game time.
class DelayAction : public BaseSequenceAction {
public:
    explicit DelayAction(float delay) : m_delay(delay) {}

    float m_delay;

    void OnUpdate(float dt) override {
        m_delay -= dt;
        if (m_delay <= 0.0f) m_isComplete = true;
    }
};

}  // namespace KelvoGame::SeqAction
