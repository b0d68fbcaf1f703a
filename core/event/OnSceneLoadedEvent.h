#pragma once

namespace KelvoGame::Bubble {

class BaseScene;

// A content scene's root announces itself once the kernel is loaded.
struct OnSceneLoadedEvent {
    BaseScene* scene = nullptr;  // not to be kept past the delivery
};

}  // namespace KelvoGame::Bubble
