/*
 * Gives each run one wrapper whose user data is never null, falling back to an object that knows
 * no life count.
 */
#include "app/sdk/NativeUserDataWrapper.h"

#include "app/sdk/AndroidNativeUserData.h"
#include "app/sdk/DumyNativeUserData.h"
#include "core/Singleton.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::SdkSupportNS {

NativeUserDataWrapper& NativeUserDataWrapper::Instance() {
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (!_instance || _instanceRun != run) {
        // Replacing the wrapper destroys the previous run's one, so references to it or its user
        // data must not outlive the run.
        _instance.reset(new NativeUserDataWrapper());
        _instanceRun = run;
    }
    return *_instance;
}

NativeUserDataWrapper::NativeUserDataWrapper() : _userData(AndroidNativeUserData::Create()) {
    if (_userData) return;
    engine::Log::Warning("NativeUserDataWrapper: no user data from the host; the life count is unknown");
    _userData = std::make_unique<DumyNativeUserData>();
}

}  // namespace KelvoGame::SdkSupportNS
