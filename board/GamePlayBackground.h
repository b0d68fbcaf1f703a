#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/event/play/OnEnvColliderSetupEvent.h"
#include "core/event/play/OnGameLoadedEvent.h"
#include "core/event/play/OnSetupGamePlayBackgroundEvent.h"
#include "engine/math/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The play background: the day or night picture of the level, read from the asset folder and laid
// over the game camera's view, and the two side pieces drawn outside the side walls.
class GamePlayBackground : public engine::Behaviour {
public:
    static constexpr const char* kFolder = "GamePlay/BG";

    std::vector<std::string> m_episodeFileName;  // set by the play scene: the day picture, then the night one
    engine::Rect _bounds;
    engine::Ref<engine::SpriteRenderer> _spriteRender;
    bool _requestLayout = false;
    engine::Ref<engine::SpriteRenderer> _leftTransRender;  // set by the play scene
    engine::Ref<engine::SpriteRenderer> _rightTransRender;

    // The picture of level `levelName` (night levels take the second name), through the texture cache.
    void LoadBackground(int levelName);
    // The file of that level's picture; empty without names.
    std::string PictureFileName(int levelName) const;
    engine::Rect GetBounds() const { return _bounds; }
    bool IsBackgroundLoaded() const { return _spriteRender && _spriteRender->sprite(); }

private:
    void Start() override;
    void OnDestroy() override;
    void OnGameLoaded(const Play::Event::OnGameLoadedEvent& e);
    void OnSetupGamePlayBackground(const Play::Event::OnSetupGamePlayBackgroundEvent& e);
    void OnEnvColliderSetup(const Play::Event::OnEnvColliderSetupEvent& e);
    void OnTextureLoaded(std::shared_ptr<engine::Texture> texture);
    void Layout();

    std::string m_path;
    bool m_subscribed = false;
};

}  // namespace KelvoGame::Bubble
