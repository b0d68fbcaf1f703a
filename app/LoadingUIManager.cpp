/*
 * Covers scene switches with either the start logo or the fading overlay, and swaps banner and
 * native advert along with the overlay. Two things carry the state: whether the overlay's object
 * is active, and m_isHidingUI, which marks a running fade-out. Both fades tween the same alpha
 * under the overlay as target, so one must be killed before the other starts.
 */
#include "app/LoadingUIManager.h"

#include "app/Player.h"
#include "app/sdk/AdContainer.h"
#include "app/sdk/AdLayoutHelper.h"
#include "app/sdk/SdkSupportManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble {
namespace {

bool AdvertsShown() {
    const Player* player = Player::Instance();
    return player && !player->IsNoAdMode();
}

}  // namespace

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
    if (!m_loadingUI) return;
    LoadingUI* overlay = m_loadingUI.get();
    // A show during the fade-out takes the overlay back from where the fade has brought it; dropped,
    // the overlay would vanish in the middle of the switch that asked for it.
    const bool fadingOut = m_isHidingUI && overlay->gameObject()->activeSelf();
    if (overlay->gameObject()->activeSelf() && !fadingOut) return;
    if (fadingOut) {
        // Two tweens would otherwise pull the alpha towards 0 and 1 together. The flag has to go
        // as well: left set, it would make IsShowLoadingUI answer false and HideLoadingUI return
        // early.
        engine::Tweens::Kill(overlay);
        m_isHidingUI = false;
    } else {
        overlay->gameObject()->SetActive(true);
        overlay->SetAlpha(0.0f);
    }
    // The duration is not shortened for a turned-back fade: from 0.4 the remaining 0.6 takes the
    // full fadeInDuration.
    engine::Tweens::To<float>([overlay] { return overlay->Alpha(); },
                              [overlay](float a) { overlay->SetAlpha(a); }, 1.0f, fadeInDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(overlay);
    if (AdvertsShown()) ShowNativeAd();
}

void LoadingUIManager::ShowNativeAd() {
    using SdkSupportNS::SdkSupportManager;
    using Page = SdkSupportManager::PlcType;
    engine::Log::Warning("show loading ui current page name is LOADING");
    SdkSupportManager* front = SdkSupportManager::Instance();
    if (!front) return;
    const bool loaded = front->GetNativeLoaded(Page::LOADING);
    const bool withBanner = front->GetNativeWithBanner();
    // Cleared ahead of the early returns below, so HideLoadingUI takes down a native advert only
    // when ShowNative was called for this overlay.
    _haveNativeAd = false;
    if (!loaded) {
        front->ShowBanner();
        return;
    }
    if (withBanner) {
        front->ShowBanner();
    } else {
        front->HideBanner();
    }
    auto* container = m_loadingUI->GetComponentInChildren<SdkSupportNS::AdContainer>(true);
    engine::Rect box;
    if (!container ||
        !SdkSupportNS::AdLayoutHelper::Layout(*container, NativeAdAspect, 0.0f, NativeAdPadding, box)) {
        engine::Log::Warning("LoadingUIManager: the overlay has no advert container; no native advert");
        return;
    }
    // The casts drop fractions: a box 441.7 wide is passed as 441.
    front->ShowNative(Page::LOADING, static_cast<int>(box.width), static_cast<int>(box.height),
                      static_cast<int>(box.xMin()), static_cast<int>(box.yMin()));
    _haveNativeAd = true;
}

void LoadingUIManager::HideLoadingUI(float fadeoutSpeed) {
    if (m_mainLogoUI) m_mainLogoUI->HideLogo();
    // A second call during the fade-out is ignored, so it neither restarts the fade nor changes
    // its speed.
    if (!m_loadingUI || !m_loadingUI->gameObject()->activeSelf() || m_isHidingUI) return;
    if (_haveNativeAd) {
        if (auto* front = SdkSupportNS::SdkSupportManager::Instance()) front->NativeAdHide();
        _haveNativeAd = false;
    }
    // Set before the tween starts, so that a ShowLoading from here on turns the fade back instead
    // of taking the overlay as fully shown.
    m_isHidingUI = true;
    LoadingUI* overlay = m_loadingUI.get();
    engine::Tweens::Kill(overlay);
    engine::Tweens::To<float>([overlay] { return overlay->Alpha(); },
                              [overlay](float a) { overlay->SetAlpha(a); }, 0.0f, fadeoutSpeed)
        .SetTarget(overlay)
        .OnComplete([this, overlay] {
            // Asked again at the end of the fade, so a no-ad mode that began meanwhile keeps the
            // banner away.
            if (AdvertsShown())
                if (auto* front = SdkSupportNS::SdkSupportManager::Instance()) front->ShowBanner();
            overlay->gameObject()->SetActive(false);
            m_isHidingUI = false;
        });
}

// Turns false as soon as the fade-out begins, while the overlay can still be seen.
bool LoadingUIManager::IsShowLoadingUI() const {
    return m_loadingUI && m_loadingUI->gameObject()->activeSelf() && !m_isHidingUI;
}

}  // namespace KelvoGame::Bubble
