#include "app/sdk/AndroidNativeUserData.h"

#include "engine/host/HostSystem.h"

namespace KelvoGame::SdkSupportNS {

AndroidNativeUserData::AndroidNativeUserData() {
    engine::Host* host = engine::HostSystem::Current();
    if (!host) return;
    // As the Android layer expects it: an object of the class first, then the class's one instance.
    host->NewObject(ClassName);
    m_androidBridge = host->CallStatic<engine::HostObject>(ClassName, "getInstance");
}

int AndroidNativeUserData::GetLifeCount() {
    engine::Host* host = engine::HostSystem::Current();
    if (!host) return -1;
    return host->Call<int>(m_androidBridge, "getInt", {std::string("lifeCount")});
}

}  // namespace KelvoGame::SdkSupportNS
