/*
 * Turns the platform's virtual calls into named calls on two Java objects. Create is the way in,
 * since the constructor is private, and it hands out an instance just when both objects were
 * found; the methods therefore use them without a test of their own. Operations with an answer go
 * through HostCall::Query, the others through HostCall::Request. User, level and player-level
 * events go to the analytics object and everything else to the host, including the Adjust events.
 */
#include "app/sdk/AndroidAdImpl.h"

#include <cmath>
#include <limits>

#include "app/sdk/HostCall.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::SdkSupportNS {
namespace {

// A screen value that is not a number, or beyond an int, must not turn into undefined behaviour.
int TruncateTowardZero(float value) {
    // NaN and both infinities become 0, because the range tests below cannot place a NaN and an
    // infinity has no useful position.
    if (!std::isfinite(value)) return 0;
    // A double holds both int limits exactly, whereas a float would round 2147483647 up to
    // 2147483648, which no longer fits an int.
    constexpr double kLowest = std::numeric_limits<int>::lowest();
    constexpr double kHighest = std::numeric_limits<int>::max();
    const double truncated = std::trunc(static_cast<double>(value));
    // The limits are tested before the cast, which then sees values in range: 12.9 gives 12, -12.9
    // gives -12, and 3e9 gives 2147483647.
    return truncated <= kLowest    ? std::numeric_limits<int>::lowest()
           : truncated >= kHighest ? std::numeric_limits<int>::max()
                                   : static_cast<int>(truncated);
}

}  // namespace

std::unique_ptr<AndroidAdImpl> AndroidAdImpl::Create() {
    engine::HostObject host = HostCall::Instance(HostClassName);
    // Looked up after the host and skipped without it, so the warning below names the first object
    // that is missing.
    engine::HostObject analytics = host ? HostCall::Instance(AnalyticsClassName) : engine::HostObject{};
    if (!host || !analytics) {
        engine::Log::Warning("AndroidAdImpl: the Android layer has no ",
                             host ? AnalyticsClassName : HostClassName, " object");
        return nullptr;
    }
    // std::make_unique cannot reach the private constructor, so the object is made with new and
    // owned at once.
    return std::unique_ptr<AndroidAdImpl>(new AndroidAdImpl(std::move(host), std::move(analytics)));
}

AndroidAdImpl::AndroidAdImpl(engine::HostObject host, engine::HostObject analytics)
    : m_host(std::move(host)), m_analytics(std::move(analytics)) {}

void AndroidAdImpl::ShowInterstitial(int order, int pageType) {
    HostCall::Request(m_host, "showGameAd", {order, pageType});
}

void AndroidAdImpl::ShowMoreGame() {
    HostCall::Request(m_host, "showMoreGameScene");
}

void AndroidAdImpl::ShowBanner() {
    HostCall::Request(m_host, "showBanner");
}

void AndroidAdImpl::HideBanner() {
    HostCall::Request(m_host, "hideBanner");
}

void AndroidAdImpl::SetBannerSize(bool isSmall) {
    HostCall::Request(m_host, "setSmallBanner", {isSmall});
}

void AndroidAdImpl::PlayVideo() {
    HostCall::Request(m_host, "playVideoAds");
}

void AndroidAdImpl::SetResumeAdOffNextTime() {
    HostCall::Request(m_host, "setResumeAdOffNextTime");
}

bool AndroidAdImpl::CanShowMoreGame() {
    return HostCall::Query<bool>(m_host, "canShowMoreGame");
}

bool AndroidAdImpl::IsVideoAvailable() {
    return HostCall::Query<bool>(m_host, "getVideoAdAvailable");
}

void AndroidAdImpl::ShowExitDialog() {
    HostCall::Request(m_host, "showExitDialog");
}

void AndroidAdImpl::ShowRate() {
    HostCall::Request(m_host, "showRate");
}

bool AndroidAdImpl::IsNativeLoaded(int pageName) {
    return HostCall::Query<bool>(m_host, "getNativeLoaded", {pageName});
}

// Size goes before position here, while ShowIconPush takes the position first; swapping the pairs
// would still compile, as the values are all ints.
void AndroidAdImpl::ShowNative(int pageName, int w, int h, int x, int y) {
    HostCall::Request(m_host, "showNative", {pageName, w, h, x, y});
}

void AndroidAdImpl::HideNative() {
    HostCall::Request(m_host, "nativeAdHide");
}

bool AndroidAdImpl::CanShowNativeWithBanner() {
    return HostCall::Query<bool>(m_host, "getNativeWithBanner");
}

bool AndroidAdImpl::CanShowNativeWithInterstitial() {
    return HostCall::Query<bool>(m_host, "getNativeWithPlc");
}

bool AndroidAdImpl::CanShowIconPush() {
    // The Java method is found by this text, so it has to match the name on the Java side letter
    // for letter; the compiler cannot check it.
    return HostCall::Query<bool>(m_host, "getDevAdSwtich");
}

void AndroidAdImpl::ShowIconPush(float screenX, float screenY, float pixelW, float pixelH) {
    // The Java call gets ints, so a position of (10.7, 20.2) with a size of 99.9 by 50 is sent as
    // 10, 20, 99, 50.
    HostCall::Request(m_host, "showDevAds",
                      {TruncateTowardZero(screenX), TruncateTowardZero(screenY), TruncateTowardZero(pixelW),
                       TruncateTowardZero(pixelH)});
}

void AndroidAdImpl::HideIconPush() {
    HostCall::Request(m_host, "hideDevAds");
}

bool AndroidAdImpl::IsGiftboxAvailable() {
    return HostCall::Query<bool>(m_host, "isGiftboxAdsAvailabled");
}

void AndroidAdImpl::SendAdjustEvent(const std::string& eventName) {
    // Goes to the host object although it reports an event; the events below use the analytics
    // object.
    HostCall::Request(m_host, "sendAdjustEvent", {eventName});
}

bool AndroidAdImpl::HasOffer(int taskType) {
    return HostCall::Query<bool>(m_host, "hasOffer", {taskType});
}

void AndroidAdImpl::ShowOffer(int taskType) {
    HostCall::Request(m_host, "showOffer", {taskType});
}

void AndroidAdImpl::ExeActiveTaskReward() {
    HostCall::Request(m_host, "exeActiveTaskReward");
}

void AndroidAdImpl::SetNoAd() {
    HostCall::Request(m_host, "SetNoAd");
}

void AndroidAdImpl::OnUserEvent(const std::string& eventId) {
    HostCall::Request(m_analytics, "onUserEvent", {eventId});
}

void AndroidAdImpl::EnterLevel(const std::string& levelKeyName) {
    // The key is passed on unchanged, so entering, passing and failing a level need the same key
    // from the caller to be matched up.
    HostCall::Request(m_analytics, "entryLevel", {levelKeyName});
}

void AndroidAdImpl::PassLevel(const std::string& levelKeyName) {
    HostCall::Request(m_analytics, "passLevel", {levelKeyName});
}

void AndroidAdImpl::FailLevel(const std::string& levelKeyName) {
    HostCall::Request(m_analytics, "failLevel", {levelKeyName});
}

void AndroidAdImpl::SetPlayerLevel(int levelName) {
    HostCall::Request(m_analytics, "setPlayerLevel", {levelName});
}

}  // namespace KelvoGame::SdkSupportNS
