#pragma once
#include <string>

namespace KelvoGame::SdkSupportNS {

// The game's requests to the Android layer: adverts, attribution and analytics events, rating and the
// more-games page. Page kinds and task kinds travel as their integer values. The base bodies do
// nothing and the queries answer false, which is what a build without the Android layer does.
class SdkPlatform {
public:
    virtual ~SdkPlatform() = default;

    virtual void ShowInterstitial(int /*order*/, int /*pageType*/) {}
    virtual void ShowMoreGame() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void SetBannerSize(bool /*isSmall*/) {}
    // The answer comes later, as the message "OnSdkCallbackVideoWatchCompleted", or never.
    virtual void PlayVideo() {}
    // No app-resume advert on the next return to the app.
    virtual void SetResumeAdOffNextTime() {}
    virtual bool CanShowMoreGame() { return false; }
    virtual bool IsVideoAvailable() { return false; }
    virtual void ShowExitDialog() {}
    virtual void ShowRate() {}
    virtual bool IsNativeLoaded(int /*pageName*/) { return false; }
    // A screen rectangle in pixels: width, height, left and bottom edges.
    virtual void ShowNative(int /*pageName*/, int /*w*/, int /*h*/, int /*x*/, int /*y*/) {}
    virtual void HideNative() {}
    virtual bool CanShowNativeWithBanner() { return false; }
    virtual bool CanShowNativeWithInterstitial() { return false; }
    virtual bool CanShowIconPush() { return false; }
    // The icon's top-left corner and size, in pixels.
    virtual void ShowIconPush(float /*screenX*/, float /*screenY*/, float /*pixelW*/, float /*pixelH*/) {}
    virtual void HideIconPush() {}
    virtual bool IsGiftboxAvailable() { return false; }
    // An attribution event by its token.
    virtual void SendAdjustEvent(const std::string& /*eventName*/) {}
    virtual bool HasOffer(int /*taskType*/) { return false; }
    // The reward comes later, as the message "OnSdkOfferRewardCompleted", or never.
    virtual void ShowOffer(int /*taskType*/) {}
    // Pays out offer rewards still pending.
    virtual void ExeActiveTaskReward() {}
    virtual void SetNoAd() {}

    virtual void OnUserEvent(const std::string& /*eventId*/) {}
    virtual void EnterLevel(const std::string& /*levelKeyName*/) {}
    virtual void PassLevel(const std::string& /*levelKeyName*/) {}
    virtual void FailLevel(const std::string& /*levelKeyName*/) {}
    virtual void SetPlayerLevel(int /*levelName*/) {}
};

}  // namespace KelvoGame::SdkSupportNS
