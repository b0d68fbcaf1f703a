#pragma once
#include "app/LoadingUI.h"
#include "app/MainLogoUI.h"
#include "core/Singleton.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The two covers over scene switches: the start logo and the loading overlay. While the overlay is
// up the Android layer may show a native advert in the overlay's advert container; the banner comes
// back when the overlay is gone.
class LoadingUIManager : public Singleton<LoadingUIManager> {
public:
    bool m_isHidingUI = false;           // an overlay fade-out is running
    engine::Ref<LoadingUI> m_loadingUI;  // set in the kernel scene
    engine::Ref<MainLogoUI> m_mainLogoUI;
    bool _haveNativeAd = false;  // a native advert was shown for the overlay now up

    // The native advert's box on the overlay: as wide as 1.47 times its height, no banner under it.
    static constexpr float NativeAdAspect = 1.47f;
    static constexpr float NativeAdPadding = 5.0f;

    // The logo (logo true) or the overlay faded in; nothing while the logo shows or the overlay is up.
    // During the overlay's fade-out the fade turns back in from where it is.
    void ShowLoading(float fadeInDuration, bool logo);
    // Hides the logo and fades the overlay out.
    void HideLoadingUI(float fadeoutSpeed);
    bool IsShowLoadingUI() const;

private:
    void Awake() override;
    void ShowNativeAd();
};

}  // namespace KelvoGame::Bubble
