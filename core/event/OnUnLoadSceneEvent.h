#pragma once
#include "app/SceneInfo.h"

namespace KelvoGame::Bubble {

// A content scene of this kind is to be unloaded.
struct OnUnLoadSceneEvent {
    SceneInfo::Type name{};
};

}  // namespace KelvoGame::Bubble
