#pragma once
#include "app/sdk/INativeUserData.h"

namespace KelvoGame::SdkSupportNS {

// The user data of a build without any host: it knows no life count.
class DumyNativeUserData : public INativeUserData {
public:
    int GetLifeCount() override { return UnknownLifeCount; }
};

}  // namespace KelvoGame::SdkSupportNS
