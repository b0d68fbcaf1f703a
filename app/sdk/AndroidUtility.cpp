/*
 * Sends static and object calls that expect no answer into the Android layer through one shared
 * wrapper, which checks for a host and a current activity and turns exceptions into warnings, so
 * callers never learn whether a call went through.
 */
#include "app/sdk/AndroidUtility.h"

#include <functional>

namespace KelvoGame::SdkSupportNS {
namespace {

// Logs the proxy line, then posts `call` to the current activity; a failure to post is a warning.
void OnUiThread(std::string_view className, std::string_view methodName,
                const std::function<void(engine::Host&)>& call) {
    engine::Host* host = engine::HostSystem::Current();
    if (!host) return;
    engine::Log::Info("AN: Using proxy for class: ", className, " method:", methodName);
    try {
        if (!host->CurrentActivity()) {
            engine::Log::Warning("AN: no current activity to run ", methodName, " on");
            return;
        }
        call(*host);
    } catch (const std::exception& error) {
        engine::Log::Warning(error.what());
    }
}

}  // namespace

void AndroidUtility::CallStatic(std::string_view className, std::string_view methodName, const Args& args) {
    // The lambda borrows the arguments by reference, which holds because OnUiThread invokes it
    // before returning and keeps no copy.
    OnUiThread(className, methodName,
               [&](engine::Host& host) { host.CallStatic(className, methodName, args); });
}

void AndroidUtility::Call(const engine::HostObject& bridge, std::string_view methodName, const Args& args) {
    OnUiThread(bridge.className(), methodName,
               [&](engine::Host& host) { host.Call(bridge, methodName, args); });
}

}  // namespace KelvoGame::SdkSupportNS
