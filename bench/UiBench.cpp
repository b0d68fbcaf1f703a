#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ButtonPage.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

using bench::ButtonPage;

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
