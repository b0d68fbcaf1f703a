#pragma once
#include <memory>

#include "core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"

namespace KelvoGame::Bubble {

// The loading overlay's picture, read once from the streaming assets.
class LoadingBackground : public Singleton<LoadingBackground> {
public:
    // Null until read, and for good when the picture is missing.
    std::shared_ptr<engine::Sprite> m_backgroundSprite;

private:
    void Start() override;
    engine::Routine Load();
};

}  // namespace KelvoGame::Bubble
