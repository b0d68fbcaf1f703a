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
    const int count =
        HostCall::Query<int>(m_androidBridge, "getInt", {std::string("lifeCount")}, UnknownLifeCount);
    if (count == UnknownLifeCount || (count >= 0 && count <= MaxLifeCount)) return count;
    engine::Log::Warning("life count ", count, " from the host is outside 0 to ", MaxLifeCount,
                         "; taken as unknown");
    return UnknownLifeCount;
}

}  // namespace KelvoGame::SdkSupportNS
