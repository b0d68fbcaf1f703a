#pragma once
#include <exception>
#include <string_view>

#include "engine/host/Host.h"
#include "engine/host/HostSystem.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::SdkSupportNS {

// Calls into the Android layer that must run on the activity's UI thread. Off Android (no host) they do
// nothing. The host runs the call on the current activity's thread; the desktop host has one thread,
// so there the call runs at once.
class AndroidUtility {
public:
    using Args = engine::Host::Args;

    AndroidUtility() = delete;

    static void CallStatic(std::string_view className, std::string_view methodName, const Args& args = {});
    static void Call(const engine::HostObject& bridge, std::string_view methodName, const Args& args = {});
    // The static method's answer at once; off Android or on an error, T's default with a warning.
    template <typename T>
    static T CallRetStatic(std::string_view className, std::string_view methodName, const Args& args = {}) {
        engine::Host* host = engine::HostSystem::Current();
        if (!host) {
            WarnRet("there is no host");
            return T{};
        }
        try {
            return host->CallStatic<T>(className, methodName, args);
        } catch (const std::exception& error) {
            WarnRet(error.what());
            return T{};
        }
    }

private:
    static void WarnRet(std::string_view message) {
        engine::Log::Warning("CallRetStatic:============>", message);
    }
};

}  // namespace KelvoGame::SdkSupportNS
