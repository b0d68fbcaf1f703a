#pragma once

namespace KelvoGame::SdkSupportNS {

// The Android layer's user data, as far as the game reads it.
class INativeUserData {
public:
    virtual ~INativeUserData() = default;

    // Whatever integer the Android layer keeps as the life count; the caller validates it.
    virtual int GetLifeCount() = 0;
};

}  // namespace KelvoGame::SdkSupportNS
