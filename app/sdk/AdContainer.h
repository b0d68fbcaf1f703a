#pragma once
#include "engine/ui/UIBehaviour.h"

namespace KelvoGame::SdkSupportNS {

// Marks the UI element whose rectangle a native advert fills.
class AdContainer : public engine::UIBehaviour {};

}  // namespace KelvoGame::SdkSupportNS
