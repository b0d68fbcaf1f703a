/*
 * Builds a user interface scene inside its own headless world, for benchmarks that need a
 * populated page. The constructor makes the canvas, the event system, the grid and the buttons in
 * turn, then steps one frame, so a caller gets a finished layout and can go on through the public
 * host, page rectangle and grid.
 */
#pragma once
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {

// A level-select page of buttons, each an image with a label, in a 10-column grid on a scaled
// overlay canvas, laid out by its first frame.
class ButtonPage {
public:
    static constexpr int kButtons = 200;

    explicit ButtonPage(int buttons = kButtons) {
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720.0f, 1280.0f});
        root->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* page =
            engine::GameObject::Create<engine::RectTransform>("Page", root->transform());
        pageRect = static_cast<engine::RectTransform*>(page->transform());
        pageRect->SetAnchorMin({0.0f, 0.0f});
        pageRect->SetAnchorMax({1.0f, 1.0f});
        // Anchored to all four corners, the page is its parent's size less 40 each way: 680 x 1240
        // at the reference resolution. Ten columns take 10 * 64 + 9 * 4 = 676 and the 20 rows of
        // 200 buttons 20 * 56 + 19 * 4 = 1196, so both fit.
        pageRect->SetSizeDelta({-40.0f, -40.0f});
        grid = page->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({64.0f, 56.0f});
        grid->SetSpacing({4.0f, 4.0f});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(10);
        for (int i = 0; i < buttons; ++i) {
            engine::GameObject* button =
                engine::GameObject::Create<engine::RectTransform>("Level", page->transform());
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
            engine::GameObject* label =
                engine::GameObject::Create<engine::RectTransform>("Number", button->transform());
            auto* text = label->AddComponent<engine::Text>();
            text->SetText(std::to_string(i + 1));
            // Keeps the label out of raycasts, leaving the image as the button's one target for
            // the pointer.
            text->SetRaycastTarget(false);
        }
        host.StepFrames(1);
    }

    // A member, so it is constructed before the constructor body creates objects.
    engine::testing::HeadlessWorld host;
    engine::RectTransform* pageRect = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
};

}  // namespace bench
