#pragma once

namespace KelvoGame::SdkSupportNS {

// The Android layer's user data, as far as the game reads it.
class INativeUserData {
public:
    // A count nobody knows: no host, or a call the host failed.
    static constexpr int UnknownLifeCount = -1;

    virtual ~INativeUserData() = default;

    // Whatever integer the Android layer keeps as the life count; the profile checks it.
    virtual int GetLifeCount() = 0;
};

}  // namespace KelvoGame::SdkSupportNS
