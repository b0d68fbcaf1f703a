#pragma once
#include <memory>

#include "app/sdk/INativeUserData.h"

namespace KelvoGame::SdkSupportNS {

// The one way to the Android layer's user data. Until the host bridge reaches the Android layer the
// user data is the stand-alone one, which knows no life count.
class NativeUserDataWrapper {
public:
    static NativeUserDataWrapper& Instance();

    INativeUserData& m_userData() const { return *_userData; }
    // The desktop host and tests choose where the life count comes from.
    void SetUserData(std::unique_ptr<INativeUserData> userData);

private:
    NativeUserDataWrapper();

    std::unique_ptr<INativeUserData> _userData;
};

}  // namespace KelvoGame::SdkSupportNS
