/*
 * Builds one tutorial popup for each row of a table, all with the same layout: title, gently
 * pulsing picture, text and a tap cover. Only the popup type and the three strings differ, so
 * changing or adding a lesson is a matter of the table and not of the building code. A tap on the
 * cover goes to the UIToturialPopup on that popup's own root.
 */
#include "scenes/popups/TutorialPopups.h"

#include <memory>

#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/gameui/UIToturialPopup.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using Name = UI::UIPopupNameType;

constexpr engine::Vector2 kPanelSize{560.0f, 600.0f};
constexpr engine::Vector2 kPicture{200.0f, 200.0f};
constexpr engine::Vector2 kTextBox{460.0f, 150.0f};
constexpr int kTextSize = 30;
constexpr float kPulseSeconds = 1.0f;
// Scale at the peak: the 200 wide picture grows to 224.
constexpr float kPulseGrow = 1.12f;

// Holds bare pointers, which is fine for string literals since they live as long as the program;
// text built at run time would need an owner.
struct Lesson {
    Name name;
    const char* title;
    const char* picture;
    const char* text;
};

// Each row needs a popup type of its own, because that is what tells the otherwise identical
// popups apart.
constexpr Lesson kLessons[] = {
    {Name::Toturial1, "Aim and shoot", "Sprites/Play/turret_barrel",
     "Drag from the turret to aim and let go to shoot. Three of a colour pop."},
    {Name::Toturial2, "Swap", "Sprites/Play/turret_base", "Tap the turret to swap the two loaded bubbles."},
    {Name::Toturial3, "Aiming line", "Sprites/Items/AimingLine",
     "The long aiming line shows where your shot goes after it bounces."},
    {Name::Toturial4, "Shield", "Sprites/Items/Shield", "A shielded bubble stands up to whatever it meets."},
    {Name::Toturial5, "Rainbow bubble", "Sprites/Items/RainbowBuble",
     "The rainbow bubble matches any colour."},
    {Name::Toturial6, "Bomb bubble", "Sprites/Items/BombBubble", "The bomb blasts every bubble around it."},
    {Name::Toturial7, "Fire bubble", "Sprites/Items/FireBubble", "The fire bubble burns straight through."},
};

// The picture grows a little and back, over and over.
std::shared_ptr<engine::AnimatorController> Pulse() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->SetLength(kPulseSeconds);
    clip->wrapMode = engine::WrapMode::Loop;
    // Both axes get the same curve, so the picture keeps its proportions. The scale goes from 1 to
    // 1.12 at 0.5 s and back to 1 at 1 s, passing 1.06 at 0.25 s. First and last key must stay
    // equal, or the loop would jump.
    for (engine::AnimatedProperty axis :
         {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleY})
        clip->SetCurve("", axis,
                       engine::AnimationCurve::Linear(
                           {{0.0f, 1.0f}, {kPulseSeconds / 2.0f, kPulseGrow}, {kPulseSeconds, 1.0f}}));
    // The clip is the controller's single state. Each lesson calls Pulse for itself, so no two
    // popups share a controller.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Pulse", clip);
    return controller;
}

void BuildLesson(engine::Transform* canvas, const Lesson& lesson) {
    PopupFrame f = BuildPopupFrame(canvas, lesson.name, kPanelSize, lesson.title, false);
    auto* tutorial = f.root->AddComponent<GameUI::UIToturialPopup>();
    engine::Image* picture = AddPicture(f.panel, "Picture", lesson.picture, {0.0f, 90.0f}, kPicture);
    picture->SetPreserveAspect(true);
    // The animator sits on the picture's own object, so the pulse leaves text and frame at rest.
    picture->gameObject()->AddComponent<engine::Animator>()->SetController(Pulse());
    AddLabel(f.panel, "Text", lesson.text, kTextSize, {0.0f, -90.0f}, kTextBox);
    AddLabel(f.panel, "Tap", "Tap to play", 28, {0.0f, -215.0f}, {300.0f, 50.0f},
             engine::Color{0.6f, 0.4f, 0.2f, 1.0f});
    // Added to the root after the panel's content and subscribed straight away, since the cover's
    // button is not kept anywhere else here.
    AddTapCover(f.root->transform())
        ->onClick()
        .Subscribe(tutorial, &GameUI::UIToturialPopup::OnTouchPanelCLK);
}

}  // namespace

// Walks the table in order, so the popups are created from the first lesson to the last.
void BuildTutorialPopups(engine::Transform* canvas) {
    for (const Lesson& lesson : kLessons)
        BuildLesson(canvas, lesson);
}

}  // namespace KelvoGame::Bubble::Popups
