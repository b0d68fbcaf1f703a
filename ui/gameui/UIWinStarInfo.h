#pragma once
#include "app/audio/SfxSoundType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// One star of the win popup: the empty slot, the gold star that flies into it, its own sound and the
// sparkle shown as it lands.
class UIWinStarInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_starImage;
    engine::Ref<engine::Image> m_goldStarImage;
    Audio::SfxSoundType m_sfxSound = Audio::SfxSoundType::Sfx_Get_Star;
    engine::Ref<engine::GameObject> m_particle;
};

}  // namespace KelvoGame::Bubble::GameUI
