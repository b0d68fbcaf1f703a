#pragma once

namespace KelvoGame::SdkSupportNS {

// The game's requests to the Android layer. The base bodies do nothing, which is what a build without
// the Android layer does.
class SdkPlatform {
public:
    virtual ~SdkPlatform() = default;

    // Lets the player rate the app in the store.
    virtual void ShowRate() {}
};

}  // namespace KelvoGame::SdkSupportNS
