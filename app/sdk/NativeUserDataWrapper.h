#pragma once
#include <memory>

#include "app/sdk/INativeUserData.h"

namespace KelvoGame::SdkSupportNS {

// The one way to the Android layer's user data.
class NativeUserDataWrapper {
public:
    // Made on the first use, with the Android layer's user data.
    static NativeUserDataWrapper& Instance();

    INativeUserData& m_userData() const { return *_userData; }

private:
    NativeUserDataWrapper();

    std::unique_ptr<INativeUserData> _userData;
};

}  // namespace KelvoGame::SdkSupportNS
