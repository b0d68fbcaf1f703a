#pragma once
#include <memory>
#include <string_view>

#include "app/sdk/INativeUserData.h"
#include "engine/host/HostObject.h"

namespace KelvoGame::SdkSupportNS {

// The life count of the Android layer's user-data object, or of the desktop host that stands in for
// the Android layer off Android.
class AndroidNativeUserData : public INativeUserData {
public:
    static constexpr std::string_view ClassName = "com.kelvo.main.lib.NativeUserData";

    // Null, logged, when the host cannot give the user-data object.
    static std::unique_ptr<AndroidNativeUserData> Create();

    // UnknownLifeCount when the call fails.
    int GetLifeCount() override;

private:
    explicit AndroidNativeUserData(engine::HostObject bridge) : m_androidBridge(std::move(bridge)) {}

    engine::HostObject m_androidBridge;
};

}  // namespace KelvoGame::SdkSupportNS
