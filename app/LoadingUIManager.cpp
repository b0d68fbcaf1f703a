#include "app/LoadingUIManager.h"

#include "core/CachedComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble {

void LoadingUIManager::Awake() {
    m_isHidingUI = false;
    if (!m_mainLogoUI) m_mainLogoUI = CachedComponent<MainLogoUI>::Instance();
}

void LoadingUIManager::ShowLoading(float fadeInDuration, bool logo) {
    if (m_mainLogoUI && m_mainLogoUI->IsShow()) return;
    if (logo) {
        if (m_mainLogoUI) m_mainLogoUI->ShowLogo();
        return;
    }
    if (!m_loadingUI || m_loadingUI->gameObject()->activeSelf()) return;
    LoadingUI* overlay = m_loadingUI.get();
    overlay->gameObject()->SetActive(true);
    overlay->SetAlpha(0.0f);
    engine::Tweens::To<float>([overlay] { return overlay->Alpha(); },
                              [overlay](float a) { overlay->SetAlpha(a); }, 1.0f, fadeInDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(overlay);
}

void LoadingUIManager::HideLoadingUI(float fadeoutSpeed) {
    if (m_mainLogoUI) m_mainLogoUI->HideLogo();
    if (!m_loadingUI || !m_loadingUI->gameObject()->activeSelf() || m_isHidingUI) return;
    m_isHidingUI = true;
    LoadingUI* overlay = m_loadingUI.get();
    engine::Tweens::Kill(overlay);
    engine::Tweens::To<float>([overlay] { return overlay->Alpha(); },
                              [overlay](float a) { overlay->SetAlpha(a); }, 0.0f, fadeoutSpeed)
        .SetTarget(overlay)
        .OnComplete([this, overlay] {
            overlay->gameObject()->SetActive(false);
            m_isHidingUI = false;
        });
}

bool LoadingUIManager::IsShowLoadingUI() const {
    return m_loadingUI && m_loadingUI->gameObject()->activeSelf() && !m_isHidingUI;
}

}  // namespace KelvoGame::Bubble
