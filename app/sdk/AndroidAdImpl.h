#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/sdk/SdkPlatform.h"
#include "engine/host/HostObject.h"

namespace KelvoGame::SdkSupportNS {

// The platform over the Android layer: each operation calls its Java method by name on the layer's
// host object (adverts, attribution, rating, more-games) or its analytics object, at once. A call that
// fails is logged and the game goes on with the query's false.
class AndroidAdImpl : public SdkPlatform {
public:
    static constexpr std::string_view HostClassName = "com.kelvo.main.lib.AndroidWithHost";
    static constexpr std::string_view AnalyticsClassName = "com.kelvo.main.lib.GameDataAnalytics";

    // Takes the two objects of the Android layer; null, logged, when either cannot be had.
    static std::unique_ptr<AndroidAdImpl> Create();

    void ShowInterstitial(int order, int pageType) override;
    void ShowMoreGame() override;
    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerSize(bool isSmall) override;
    void PlayVideo() override;
    void SetResumeAdOffNextTime() override;
    bool CanShowMoreGame() override;
    bool IsVideoAvailable() override;
    void ShowExitDialog() override;
    void ShowRate() override;
    bool IsNativeLoaded(int pageName) override;
    void ShowNative(int pageName, int w, int h, int x, int y) override;
    void HideNative() override;
    bool CanShowNativeWithBanner() override;
    bool CanShowNativeWithInterstitial() override;
    bool CanShowIconPush() override;
    // Sent as four ints, each truncated toward zero.
    void ShowIconPush(float screenX, float screenY, float pixelW, float pixelH) override;
    void HideIconPush() override;
    bool IsGiftboxAvailable() override;
    void SendAdjustEvent(const std::string& eventName) override;
    bool HasOffer(int taskType) override;
    void ShowOffer(int taskType) override;
    void ExeActiveTaskReward() override;
    void SetNoAd() override;

    void OnUserEvent(const std::string& eventId) override;
    void EnterLevel(const std::string& levelKeyName) override;
    void PassLevel(const std::string& levelKeyName) override;
    void FailLevel(const std::string& levelKeyName) override;
    void SetPlayerLevel(int levelName) override;

private:
    AndroidAdImpl(engine::HostObject host, engine::HostObject analytics);

    engine::HostObject m_host;
    engine::HostObject m_analytics;
};

}  // namespace KelvoGame::SdkSupportNS
