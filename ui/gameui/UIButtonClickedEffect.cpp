/*
 * Puts a particle burst between a tap and the click it stands for. A tap reaches
 * `OnButtonClicked`, which hides the button, places a copy of the particles where it was and hands
 * the rest to a routine on the task host. The routine waits, removes the copy, raises `m_OnClick`
 * and shows the button again if asked to.
 */
#include "ui/gameui/UIButtonClickedEffect.h"

#include "core/TaskManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

// How long the burst plays before the click is raised, in game time.
constexpr float kBurstTime = 0.8f;
constexpr engine::Vector3 kBurstScale{100.0f, 100.0f, 100.0f};

}  // namespace

void UIButtonClickedEffect::Start() {
    m_button = GetComponent<engine::Button>();
    if (!m_button) {
        engine::Log::Error("Can't found Button component!");
        return;
    }
    m_button->onClick().Subscribe(this, &UIButtonClickedEffect::OnButtonClicked);
}

void UIButtonClickedEffect::OnDestroy() {
    if (engine::Button* button = m_button.get())
        button->onClick().Unsubscribe(this, &UIButtonClickedEffect::OnButtonClicked);
}

void UIButtonClickedEffect::OnPointerClick(const engine::PointerEventData&) {
    // The engine button hears the same click and runs the effect through its own click: once a click.
    if (!GetComponent<engine::Button>()) OnButtonClicked();
}

void UIButtonClickedEffect::OnButtonClicked() {
    gameObject()->SetActive(false);
    engine::GameObject* burst = nullptr;
    if (engine::ParticleSystem* particle = m_particle.get()) {
        // The copy shares the button's parent, so the button's local position can be used for it
        // unchanged.
        burst = engine::Object::Instantiate(particle->gameObject(), transform()->parent());
    }
    if (burst) {
        burst->transform()->SetLocalScale(kBurstScale);
        burst->transform()->SetLocalPosition(transform()->localPosition());
        burst->SetActive(true);
    }
    if (TaskManager* host = TaskManager::Instance()) host->StartRoutine(AfterBurst(this, burst));
}

// Static, with both objects held as references in the routine, because either may be destroyed
// during the wait. Without a burst there is no wait and the click is raised straight away.
engine::Routine UIButtonClickedEffect::AfterBurst(engine::Ref<UIButtonClickedEffect> effect,
                                                  engine::Ref<engine::GameObject> burst) {
    if (burst) {
        co_yield engine::Wait::Seconds(kBurstTime);
        // Tested again after the wait, as the copy may have gone together with its parent.
        if (burst) {
            if (auto* particle = burst->GetComponent<engine::ParticleSystem>()) particle->Stop();
            engine::Object::Destroy(burst.get());
        }
    }
    // A button destroyed during the burst raises no click.
    if (!effect) co_return;
    effect->m_OnClick.Raise();
    // A listener of the click may have destroyed the button, for instance by closing its panel, so
    // the reference is tested once more.
    if (effect && effect->m_needAfterShowBtn) effect->gameObject()->SetActive(true);
}

}  // namespace KelvoGame::Bubble::GameUI
