#pragma once
#include "app/sdk/INativeUserData.h"

namespace KelvoGame::SdkSupportNS {

// The user data of a build without the Android layer: it knows no life count.
class DumyNativeUserData : public INativeUserData {
public:
    int GetLifeCount() override { return -1; }
};

}  // namespace KelvoGame::SdkSupportNS
