#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/sdk/SdkPlatform.h"
#include "core/Singleton.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"

namespace KelvoGame::SdkSupportNS {

// The one front through which the game reaches the Android layer: it owns the platform, adds a little
// policy (the banner around native adverts, attribution events sent once, once a day or at special
// levels) and takes the Android layer's callback messages, which are addressed to the object named
// "SdkSupportManager".
class SdkSupportManager : public Singleton<SdkSupportManager> {
public:
    // Where in the game an advert is asked for.
    enum class PlcType : int {
        GIFT = 1,
        HOME = 2,
        MAIN = 3,
        PAUSE = 4,
        EXIT = 5,
        SWITCH = 6,
        APPOUT = 7,
        SUCCESS = 8,
        FAIL = 9,
        LOADING = 10,
    };
    enum class OfferAdTaskType : int { ALL = 0, INSTALL = 1, FOCUS = 2 };
    using RewardCallback = engine::Delegate<void(int)>;

    static constexpr std::string_view ObjectName = "SdkSupportManager";
    // More coins than any offer pays: a larger reward is a broken message.
    static constexpr int MaxOfferReward = 10000;

    // Raised with true when a rewarded video was watched to the end.
    engine::Event<bool> m_onVideoWatchCompletedEvent;

    SdkPlatform& GetAdInstance();

    void ShowGameAd(int order, PlcType pageType);
    void ShowBanner();
    void HideBanner();
    bool GetNativeLoaded(PlcType pageType);
    void ShowNative(PlcType pageType, int width, int height, int x, int y);
    void NativeAdHide();
    bool GetNativeWithBanner();
    bool GetNativeWithPlc();
    bool IsGiftboxAvailabled();
    bool IsVideoAdAvailable();
    bool HaveIconAd();
    void HideDevIconAd();
    void SetResumeAdOffNextTime();
    void ShowExitDialog();
    bool HasMoreGame();
    void ShowMoreGame();
    bool HasOffer(OfferAdTaskType taskType);
    void ExeActiveTaskReward();
    void SetNoAd();

    // Whether the caller shows its native-advert panel; shows or hides the banner to go with it.
    bool NeedShowNativeAd(PlcType type, bool requestPlc, bool canShowBanner);
    // The icon advert centred at (screenX, screenY), in pixels.
    void ShowDevIconAd(float screenX, float screenY, float pixelW, float pixelH);
    // Sends the video's attribution events (one only on the first video of the day), then asks for it.
    void PlayVideo();
    void SendAdjustEvent(const std::string& eventId);
    // Sends the event once per install.
    void SendOnceEvent(const std::string& eventName);
    // The once-per-install events of passing levels 1, 10, 30 and 75.
    void SendSpecialLevelEvent(int level);
    // `rewardCallback` is paid once, with the coins of the first valid reward message that follows.
    void ShowOffer(OfferAdTaskType taskType, RewardCallback rewardCallback);
    // Drops a waiting reward callback bound to `target`, which is going away.
    void ForgetOfferReward(const void* target);

    // The Android layer's callback messages.
    void OnSdkCallbackVideoWatchCompleted(const std::string& msg);
    void OnSdkOfferRewardCompleted(const std::string& msg);

    const engine::MessageTable* messageTable() const override;

private:
    void Awake() override;
    void MakeAdInstance();

    std::unique_ptr<SdkPlatform> m_adInstance;
    // Cleared once paid, so a repeated message pays nothing.
    RewardCallback m_onOfferAdRewardCompeted;
};

}  // namespace KelvoGame::SdkSupportNS
