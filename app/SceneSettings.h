#pragma once

namespace KelvoGame::Bubble {

// What the caller of a scene switch hands to the scene it asks for. The scene manager keeps it until
// the new scene's loader has it; from then on the new scene owns it.
class SceneSettings {
public:
    virtual ~SceneSettings() = default;
};

}  // namespace KelvoGame::Bubble
