/*
 * Supplies the image fade for the shared item animation: the base class switches the object on,
 * sets or tweens the alpha to one end, and switches the object off after a hide.
 */
#include "ui/menu/MenuButtonOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace KelvoGame::Bubble::Menu {

void MenuButtonOverlay::Awake() {
    m_image = GetComponent<engine::Image>();
}

void MenuButtonOverlay::SetShown(bool shown) {
    // The whole object goes off, not just the image, so a closed dimmer catches no taps.
    gameObject()->SetActive(shown);
}

void MenuButtonOverlay::SetAlpha(float alpha) {
    if (engine::Image* image = m_image.get()) {
        // The colour is read back first so that the image keeps its tint and only alpha changes.
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

void MenuButtonOverlay::PoseOpen() {
    SetAlpha(OpenAlpha);
}

void MenuButtonOverlay::PoseClosed() {
    SetAlpha(0.0f);
}

void MenuButtonOverlay::AddShowTweens(engine::Sequence& sequence, float duration) {
    if (engine::Image* image = m_image.get()) sequence.Append(engine::DOFade(image, OpenAlpha, duration));
}

void MenuButtonOverlay::AddHideTweens(engine::Sequence& sequence, float duration) {
    if (engine::Image* image = m_image.get()) sequence.Append(engine::DOFade(image, 0.0f, duration));
}

}  // namespace KelvoGame::Bubble::Menu
