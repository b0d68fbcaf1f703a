#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

using engine::GameObject;

// A portrait camera over the board, 7.2 units across.
void AddCamera(engine::World& world) {
    engine::RenderView view;
    view.position = {0.0f, 0.0f, -10.0f};
    view.orthographicSize = 6.4f;
    view.aspect = 9.0f / 16.0f;
    world.GetSystem<engine::RenderSystem>()->SetViewSource([view](auto& views) { views.push_back(view); });
}

int QuadsDrawn(engine::World& world) {
    return static_cast<engine::NullRenderer&>(world.GetSystem<engine::RenderSystem>()->renderer())
        .lastFrame()
        .quads;
}

// A board of `count` bubble sprites: rows under a few parents the benchmark moves, two sorting
// orders, some off screen.
struct Board {
    engine::Transform* rows[8];
    float scroll = 0.0f;

    void Build(int count) {
        // Translucent edges, like the bubble pictures, so blending costs what it does in the game.
        auto texture = std::make_shared<engine::Texture>(64, 64, engine::Color32{200, 80, 80, 255});
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(x, 0, {200, 80, 80, 0});
        auto sprite = engine::Sprite::Create(std::move(texture));
        for (auto& row : rows)
            row = GameObject::Create("Rows")->transform();
        for (int i = 0; i < count; ++i) {
            GameObject* bubble = GameObject::Create("Bubble", rows[i % 8]);
            bubble->transform()->SetLocalPosition({-3.4f + 0.64f * static_cast<float>(i % 11),
                                                   -8.0f + 0.55f * static_cast<float>(i / 11 % 30), 0.0f});
            auto* renderer = bubble->AddComponent<engine::SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderer->sortingOrder = i % 2;
        }
    }
    void Scroll() {
        scroll += 0.001f;
        for (auto* row : rows)
            row->SetLocalPosition({0.0f, scroll, 0.0f});
    }
};

// One frame of the board culled, sorted and drawn through the null renderer.
void BM_FrameWithSprites(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    AddCamera(host.world());
    Board board;
    board.Build(static_cast<int>(state.range(0)));
    host.StepFrames(1);
    for (auto _ : state) {
        board.Scroll();
        host.StepFrames(1);
    }
    state.counters["quads"] = QuadsDrawn(host.world());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same frame drawn for real by SDL's software renderer into a 720 x 1280 offscreen picture, as the
// headless screenshots are: what a frame costs on a machine without a GPU.
void BM_FrameWithSpritesOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlBackend::Settings settings;
    settings.sound = false;
    const std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::OpenOffscreen(settings);
    if (!backend) {
        state.SkipWithError("SDL cannot draw offscreen");
        return;
    }
    engine::testing::HeadlessWorld host;
    backend->Attach(host.world());
    AddCamera(host.world());
    Board board;
    board.Build(static_cast<int>(state.range(0)));
    host.StepFrames(1);
    for (auto _ : state) {
        board.Scroll();
        host.StepFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSpritesOffscreen)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One frame of 50 looping particle systems of about 40 live particles each: simulation and drawing.
void BM_FrameWithParticles(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    AddCamera(host.world());
    for (int i = 0; i < 50; ++i) {
        GameObject* effect = GameObject::Create("Sparkle");
        effect->transform()->SetPosition({-3.0f + 0.12f * static_cast<float>(i), 0.0f, 0.0f});
        auto* system = effect->AddComponent<engine::ParticleSystem>();
        system->main.startLifetime = 1.0f;
        system->main.startSpeed = 1.0f;
        system->main.gravityModifier = 0.2f;
        system->emission.rateOverTime = 40.0f;
        system->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    }
    host.StepFrames(120);
    for (auto _ : state)
        host.StepFrames(1);
    state.counters["quads"] = QuadsDrawn(host.world());
}
BENCHMARK(BM_FrameWithParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
