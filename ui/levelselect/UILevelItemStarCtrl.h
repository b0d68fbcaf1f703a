#pragma once
#include <array>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace KelvoGame::Bubble::LevelSelect {

// The three stars under a level button of the grid, lit or not.
class UILevelItemStarCtrl : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Image>, 3> m_images;
    std::shared_ptr<engine::Sprite> m_starOffSprite;
    std::shared_ptr<engine::Sprite> m_starOnSprite;

    void SetOn(int index, bool onStatus);
};

}  // namespace KelvoGame::Bubble::LevelSelect
