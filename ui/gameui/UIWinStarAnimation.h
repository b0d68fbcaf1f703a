#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::GameUI {

class UIWinStarInfo;

// The win popup's stars, in order 1, 2, 3: the gold ones fly in one after another.
class UIWinStarAnimation : public engine::Behaviour {
public:
    static constexpr float kStarSeconds = 0.4f;

    std::vector<engine::Ref<UIWinStarInfo>> m_starInfo;

    // The first `starCount` stars, one after another (or all at once when `instant`), then the callback.
    void PlayAnim(int starCount, bool instant, std::function<void()> starAnimCompleted);
    // Every star back to empty.
    void ResetToDefault();
};

}  // namespace KelvoGame::Bubble::GameUI
