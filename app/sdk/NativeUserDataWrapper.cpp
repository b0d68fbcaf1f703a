#include "app/sdk/NativeUserDataWrapper.h"

#include "app/sdk/AndroidNativeUserData.h"

namespace KelvoGame::SdkSupportNS {

NativeUserDataWrapper::NativeUserDataWrapper() : _userData(std::make_unique<AndroidNativeUserData>()) {}

NativeUserDataWrapper& NativeUserDataWrapper::Instance() {
    static NativeUserDataWrapper instance;
    return instance;
}

}  // namespace KelvoGame::SdkSupportNS
