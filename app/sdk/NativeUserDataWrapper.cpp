#include "app/sdk/NativeUserDataWrapper.h"

#include "app/sdk/DumyNativeUserData.h"

namespace KelvoGame::SdkSupportNS {

NativeUserDataWrapper::NativeUserDataWrapper() : _userData(std::make_unique<DumyNativeUserData>()) {}

NativeUserDataWrapper& NativeUserDataWrapper::Instance() {
    static NativeUserDataWrapper instance;
    return instance;
}

void NativeUserDataWrapper::SetUserData(std::unique_ptr<INativeUserData> userData) {
    _userData = userData ? std::move(userData) : std::make_unique<DumyNativeUserData>();
}

}  // namespace KelvoGame::SdkSupportNS
