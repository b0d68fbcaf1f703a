#pragma once
#include "app/sdk/INativeUserData.h"
#include "engine/host/HostObject.h"

namespace KelvoGame::SdkSupportNS {

// The Android layer's user-data object, reached through the host bridge.
class AndroidNativeUserData : public INativeUserData {
public:
    static constexpr const char* ClassName = "com.kelvo.main.lib.NativeUserData";

    // Takes the Android layer's one user-data object.
    AndroidNativeUserData();

    // -1 when the world has no host to ask.
    int GetLifeCount() override;

private:
    engine::HostObject m_androidBridge;
};

}  // namespace KelvoGame::SdkSupportNS
