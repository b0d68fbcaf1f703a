#include "app/sdk/AndroidNativeUserData.h"

#include <string>

#include "app/sdk/HostCall.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::SdkSupportNS {

std::unique_ptr<AndroidNativeUserData> AndroidNativeUserData::Create() {
    // The Android layer makes its one object on the first construction; getInstance then hands it out.
    if (!HostCall::NewObject(ClassName)) return nullptr;
    engine::HostObject bridge = HostCall::Instance(ClassName);
    if (!bridge) {
        engine::Log::Warning("AndroidNativeUserData: the host has no ", ClassName, " object");
        return nullptr;
    }
    return std::unique_ptr<AndroidNativeUserData>(new AndroidNativeUserData(std::move(bridge)));
}

int AndroidNativeUserData::GetLifeCount() {
    return HostCall::Query<int>(m_androidBridge, "getInt", {std::string("lifeCount")}, UnknownLifeCount);
}

}  // namespace KelvoGame::SdkSupportNS
