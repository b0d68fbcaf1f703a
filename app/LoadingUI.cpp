/*
 * Shows the loading overlay's picture and exposes its alpha for fading. The picture may arrive
 * after the overlay is up, so each update looks for it until the renderer has a sprite.
 */
#include "app/LoadingUI.h"

#include "app/CoverFit.h"
#include "app/LoadingBackground.h"

namespace KelvoGame::Bubble {

float LoadingUI::Alpha() const {
    return m_backgroundImage ? m_backgroundImage->color().a : 0.0f;
}

void LoadingUI::SetAlpha(float alpha) {
    if (!m_backgroundImage) return;
    engine::Color color = m_backgroundImage->color();
    color.a = alpha;
    m_backgroundImage->SetColor(color);
}

void LoadingUI::Update() {
    if (!m_backgroundImage || m_backgroundImage->sprite()) return;
    LoadingBackground* background = LoadingBackground::Instance();
    if (!background || !background->m_backgroundSprite) return;
    // White would reset the alpha to 1, so an overlay at 0.4 in mid-fade gets its 0.4 back.
    const float alpha = Alpha();
    m_backgroundImage->SetSprite(background->m_backgroundSprite);
    m_backgroundImage->SetColor(engine::Color::white());
    SetAlpha(alpha);
    CoverMainCamera(*m_backgroundImage);
}

}  // namespace KelvoGame::Bubble
