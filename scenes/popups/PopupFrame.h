#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/UIPopupNameType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace KelvoGame::UI {
class UIPopup;
namespace InOut {
class UIButton;
class UIInOutAnimation;
}  // namespace InOut
}  // namespace KelvoGame::UI

// The pieces every popup of the game is made of, in the look of the generated art: a canvas for
// popups, the popup frame (dimmed backdrop, wooden panel, title ribbon), labels in the game's font,
// pictures and buttons with the click punch. Positions and sizes are canvas units of the 720 x 1280
// design screen, from the parent's centre.
namespace KelvoGame::Bubble::Popups {

// Over the HUD and the screens of the content scenes.
inline constexpr int kPopupSortingOrder = 100;
// A content scene's own screen (the menu's buttons, the level select's coin bar): over the scene's
// pictures, under the popups.
inline constexpr int kScreenSortingOrder = 10;
inline constexpr engine::Vector2 kDesignScreen{720.0f, 1280.0f};

struct PopupFrame {
    engine::GameObject* root = nullptr;  // the popup's object, full screen; the content component goes here
    UI::UIPopup* popup = nullptr;
    engine::RectTransform* panel = nullptr;                   // the dialog's body; content goes under it
    UI::InOut::UIInOutAnimation* panelAnimation = nullptr;    // the main animation
    UI::InOut::UIInOutAnimation* overlayAnimation = nullptr;  // the backdrop's
    engine::Text* title = nullptr;                            // on the ribbon; null without a title
};

// An object stretched over its parent.
engine::GameObject* AddFullScreen(engine::Transform* parent, const std::string& name);
// A copy of the picture that 9-slices, keeping `corner` pixels whole on every side.
std::shared_ptr<engine::Sprite> SlicedSprite(const std::string& path, float corner);

// A screen overlay canvas scaled from the design screen, matching width and height halfway, with a
// raycaster, under `parent`.
engine::GameObject* BuildPopupCanvas(const std::string& name, engine::Transform* parent,
                                     int sortingOrder = kPopupSortingOrder);

// A popup for slot `name`: the backdrop fades in and out and, with `backdropCloses`, hides the popup
// when tapped (otherwise it only takes the taps); the panel of `panelSize` rises from below the screen
// with a slight overshoot and drops back out. An empty `title` leaves the ribbon out.
PopupFrame BuildPopupFrame(engine::Transform* canvas, UI::UIPopupNameType name, engine::Vector2 panelSize,
                           const std::string& title, bool backdropCloses = true);

engine::Text* AddLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                       int fontSize, engine::Vector2 centre, engine::Vector2 size,
                       engine::Color color = engine::Color{0.36f, 0.2f, 0.1f, 1.0f});
engine::Image* AddPicture(engine::Transform* parent, const std::string& name, const std::string& spritePath,
                          engine::Vector2 centre, engine::Vector2 size);
// A face picture with an engine button and a label, without the game's button behaviour: for buttons
// whose popup plays the click sound itself.
engine::Button* AddPlainButton(engine::Transform* parent, const std::string& name,
                               const std::string& spritePath, const std::string& label,
                               engine::Vector2 centre, engine::Vector2 size);
// A button face of the generated colour ("green", "blue", "orange", "red", "purple", "grey") with a
// label and the click punch; `closes` makes it close its popup instead of raising its click.
UI::InOut::UIButton* AddButton(engine::Transform* parent, const std::string& name, const std::string& color,
                               const std::string& label, engine::Vector2 centre, engine::Vector2 size,
                               bool closes = false);
// The round red close button at the panel's top-right corner.
UI::InOut::UIButton* AddCloseButton(engine::RectTransform* panel);
// The same close button without the click punch, for a popup that closes itself its own way.
engine::Button* AddPlainCloseButton(engine::RectTransform* panel);
// An empty box of `size` at `centre` to hold other pieces.
engine::GameObject* AddGroup(engine::Transform* parent, const std::string& name, engine::Vector2 centre,
                             engine::Vector2 size);

}  // namespace KelvoGame::Bubble::Popups
