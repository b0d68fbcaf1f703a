#pragma once
#include "app/sdk/SdkPlatform.h"

namespace KelvoGame::SdkSupportNS {

// The platform when the Android layer cannot be reached: every request does nothing and every query
// answers false.
class DummyAdImpl : public SdkPlatform {};

}  // namespace KelvoGame::SdkSupportNS
