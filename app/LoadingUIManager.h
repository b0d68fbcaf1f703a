#pragma once
#include "app/LoadingUI.h"
#include "app/MainLogoUI.h"
#include "core/Singleton.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The two covers over scene switches: the start logo and the loading overlay.
class LoadingUIManager : public Singleton<LoadingUIManager> {
public:
    bool m_isHidingUI = false;           // an overlay fade-out is running
    engine::Ref<LoadingUI> m_loadingUI;  // set in the kernel scene
    engine::Ref<MainLogoUI> m_mainLogoUI;

    // The logo (logo true) or the overlay faded in; nothing while the logo shows or the overlay is up.
    void ShowLoading(float fadeInDuration, bool logo);
    // Hides the logo and fades the overlay out.
    void HideLoadingUI(float fadeoutSpeed);
    bool IsShowLoadingUI() const;

private:
    void Awake() override;
};

}  // namespace KelvoGame::Bubble
