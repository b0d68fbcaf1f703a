#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// A level-select page of 200 buttons, each an image with a label, in a 10-column grid on a scaled
// overlay canvas.
class ButtonPage {
public:
    static constexpr int kButtons = 200;

    ButtonPage() {
        GameObject* root = GameObject::Create<RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720.0f, 1280.0f});
        root->AddComponent<engine::GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject* page = GameObject::Create<RectTransform>("Page", root->transform());
        pageRect = static_cast<RectTransform*>(page->transform());
        pageRect->SetAnchorMin({0.0f, 0.0f});
        pageRect->SetAnchorMax({1.0f, 1.0f});
        pageRect->SetSizeDelta({-40.0f, -40.0f});
        grid = page->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({64.0f, 56.0f});
        grid->SetSpacing({4.0f, 4.0f});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(10);
        for (int i = 0; i < kButtons; ++i) {
            GameObject* button = GameObject::Create<RectTransform>("Level", page->transform());
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
            GameObject* label = GameObject::Create<RectTransform>("Number", button->transform());
            auto* text = label->AddComponent<engine::Text>();
            text->SetText(std::to_string(i + 1));
            text->SetRaycastTarget(false);
        }
        host.StepFrames(1);
    }

    engine::testing::HeadlessWorld host;
    RectTransform* pageRect = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
};

// The page laid out again from scratch, as after a change of its cell size.
void BM_UiLayoutOf200Buttons(benchmark::State& state) {
    ButtonPage page;
    float cell = 64.0f;
    for (auto _ : state) {
        cell = cell == 64.0f ? 62.0f : 64.0f;
        page.grid->SetCellSize({cell, 56.0f});
        engine::Canvas::ForceUpdateCanvases();
    }
    state.SetItemsProcessed(state.iterations() * ButtonPage::kButtons);
}
BENCHMARK(BM_UiLayoutOf200Buttons);

// One pointer over the page through the event system's raycast, as every press and move does.
void BM_UiRaycastOver200Buttons(benchmark::State& state) {
    ButtonPage page;
    engine::EventSystem* events = engine::EventSystem::current();
    engine::PointerEventData pointer;
    pointer.position = {540.0f, 960.0f};
    std::vector<engine::RaycastResult> hits;
    for (auto _ : state) {
        events->RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * ButtonPage::kButtons);
}
BENCHMARK(BM_UiRaycastOver200Buttons);

// The page's geometry for the renderer: 200 images and 200 labels.
void BM_UiDrawListOf200Buttons(benchmark::State& state) {
    ButtonPage page;
    engine::UiDrawList list;
    for (auto _ : state) {
        engine::UiSystem::Current().BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * ButtonPage::kButtons);
}
BENCHMARK(BM_UiDrawListOf200Buttons);

}  // namespace
