#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// A click that first makes its button vanish in a burst of particles, then raises the click and
// brings the button back.
class UIButtonClickedEffect : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::ParticleSystem> m_particle;  // copied at each click when set
    bool m_needAfterShowBtn = true;
    engine::Event<> m_OnClick;

    // Without an engine button, a click on the object is the button's click.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnButtonClicked();

private:
    void Start() override;
    void OnDestroy() override;

    // Runs on the long-lived task host: the button's own object is inactive meanwhile.
    static engine::Routine AfterBurst(engine::Ref<UIButtonClickedEffect> effect,
                                      engine::Ref<engine::GameObject> burst);

    engine::Ref<engine::Button> m_button;
};

}  // namespace KelvoGame::Bubble::GameUI
