#pragma once
#include "app/SceneInfo.h"

namespace KelvoGame::Bubble {

// A content scene of this kind is to be loaded.
struct OnLoadSceneEvent {
    SceneInfo::Type name{};
};

}  // namespace KelvoGame::Bubble
