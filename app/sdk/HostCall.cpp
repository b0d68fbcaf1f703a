/*
 * Wraps creating, fetching and calling host objects so that a missing host or an exception becomes
 * a logged error and a fallback value. Each call is handed to Guarded as a lambda that runs only
 * once a host is found.
 */
#include "app/sdk/HostCall.h"

#include "engine/runtime/Log.h"

namespace KelvoGame::SdkSupportNS {

engine::HostObject HostCall::Instance(std::string_view className) {
    return Guarded(className, "getInstance", engine::HostObject{}, [&](engine::Host& host) {
        return host.CallStatic<engine::HostObject>(className, "getInstance");
    });
}

engine::HostObject HostCall::NewObject(std::string_view className) {
    return Guarded(className, "<init>", engine::HostObject{},
                   [&](engine::Host& host) { return host.NewObject(className); });
}

void HostCall::Request(const engine::HostObject& object, std::string_view method, const Args& args) {
    // Guarded must return a value, so true is a filler that Request discards.
    Guarded(object.className(), method, true, [&](engine::Host& host) {
        host.Call(object, method, args);
        return true;
    });
}

void HostCall::LogFailure(std::string_view className, std::string_view method, std::string_view why) {
    engine::Log::Error("host call ", className, ".", method, " failed: ", why);
}

}  // namespace KelvoGame::SdkSupportNS
