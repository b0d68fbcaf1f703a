/*
 * Shows the menu picture on its canvas and fades it out again. The canvas object's active state
 * stays on until the fade has ended, so IsShow is true during the fade too. The picture is read
 * when needed and released after hiding, so a later show reads it anew.
 */
#include "app/MainLogoUI.h"

#include "app/CoverFit.h"
#include "core/GameUtil.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble {

void MainLogoUI::Awake() {
    if (m_canvas) m_canvas->SetActive(false);
    if (m_backgroundRenderer) {
        m_backgroundRenderer->SetSprite(nullptr);
        m_backgroundRenderer->SetColor(engine::Color::white());
    }
}

void MainLogoUI::ShowLogo() {
    if (!m_canvas || m_canvas->activeSelf()) return;
    m_canvas->SetActive(true);
    StartRoutine(ShowCoroutine());
}

engine::Routine MainLogoUI::ShowCoroutine() {
    if (m_backgroundRenderer && !m_backgroundRenderer->sprite()) {
        auto request =
            engine::TextureRequest::Get(GameUtil::GetStreamAssetFullPath("MainMenu", "menu_scene.jpg"));
        co_yield engine::AsyncOperationPtr(request);
        // The renderer may have gone during the read, hence the second check. A failed read leaves
        // the logo without a picture.
        if (m_backgroundRenderer && request->texture())
            m_backgroundRenderer->SetSprite(engine::Sprite::Create(request->texture()));
    }
    co_yield engine::Wait::EndOfFrame;
    if (m_backgroundRenderer) {
        CoverMainCamera(*m_backgroundRenderer);
        // Brings the alpha back to 1 after an earlier HideLogo left it at 0.
        m_backgroundRenderer->SetColor(engine::Color::white());
    }
}

void MainLogoUI::HideLogo() {
    if (!IsShow()) return;
    // A repeated call still finds the logo showing; the running fade is dropped so that only one
    // drives the alpha.
    engine::Tweens::Kill(this);
    engine::Tweens::To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, 0.3f)
        .SetTarget(this)
        .OnComplete([this] {
            if (m_backgroundRenderer) m_backgroundRenderer->SetSprite(nullptr);
            if (m_canvas) m_canvas->SetActive(false);
        });
}

void MainLogoUI::SetAlpha(float alpha) {
    if (!m_backgroundRenderer) return;
    engine::Color color = m_backgroundRenderer->color();
    color.a = alpha;
    m_backgroundRenderer->SetColor(color);
}

float MainLogoUI::Alpha() const {
    return m_backgroundRenderer ? m_backgroundRenderer->color().a : 0.0f;
}

}  // namespace KelvoGame::Bubble
