#pragma once

namespace KelvoGame::SdkSupportNS {

// The Android layer's user data, as far as the game reads it.
class INativeUserData {
public:
    // A count nobody knows.
    static constexpr int UnknownLifeCount = -1;
    // The most lives a player holds.
    static constexpr int MaxLifeCount = 5;

    virtual ~INativeUserData() = default;

    // 0 to MaxLifeCount, or UnknownLifeCount.
    virtual int GetLifeCount() = 0;
};

}  // namespace KelvoGame::SdkSupportNS
