#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace KelvoGame::Bubble::Menu {

class MenuButton;

// Binds the menu button's sub-items: the sound and music switches (on = heard, kept in the
// preferences) and the back button, which takes the player to the main menu while the menu is open.
class MenuButtonController : public engine::Behaviour {
public:
    static constexpr float MenuFadeIn = 0.25f;

    engine::Ref<engine::Toggle> m_soundToggle;
    engine::Ref<engine::Toggle> m_musicToggle;
    engine::Ref<engine::Button> m_backButton;

    void OnBackClick();

private:
    void Start() override;
    void OnDestroy() override;
    void OnSoundToggle(bool on);
    void OnMusicToggle(bool on);

    engine::Ref<MenuButton> m_menuButton;  // on the same object
};

}  // namespace KelvoGame::Bubble::Menu
