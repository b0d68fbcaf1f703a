#pragma once
#include "app/sdk/SdkPlatform.h"

namespace KelvoGame::SdkSupportNS {

// The platform of a build that cannot reach the Android layer: every request does nothing.
class DummyAdImpl : public SdkPlatform {};

}  // namespace KelvoGame::SdkSupportNS
