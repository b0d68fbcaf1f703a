#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace KelvoGame::Bubble {

// A slider test of the ring arithmetic of the row store: shows a value and where it wraps to.
class TestHex : public engine::Behaviour {
public:
    static constexpr int kRing = 50;

    engine::Ref<engine::Text> m_valueText;

    // v mod 50, never negative.
    static int wrap(int v);
    void OnSliderValueChanged(float f);
};

}  // namespace KelvoGame::Bubble
