#pragma once
#include "engine/scene/Ref.h"
#include "ui/seqaction/BaseSequenceAction.h"

namespace engine {
class CanvasGroup;
}

namespace KelvoGame::SeqAction {

// Fades a canvas group in from nothing over `m_duration` seconds of game time; cut short, it shows it
// fully at once.
class CanvasGroupFadeInAction : public BaseSequenceAction {
public:
    CanvasGroupFadeInAction(engine::CanvasGroup* canvasGroup, float duration)
        : m_canvasGroup(canvasGroup), m_duration(duration) {}
    // Its fade calls back into it.
    ~CanvasGroupFadeInAction() override;

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    float m_duration;

    void OnStart() override;
    void OnUpdate(float) override {}
    void OnComplete() override;
};

}  // namespace KelvoGame::SeqAction
