#include <benchmark/benchmark.h>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

// A behaviour with the usual per-frame work of a small game script.
class Spinner : public engine::Behaviour {
private:
    void FixedUpdate() override { ++m_steps; }
    void Update() override { transform()->Rotate({0.0f, 0.0f, 90.0f * engine::Time::deltaTime()}); }
    int m_steps = 0;
};

// One frame of a world with N active behaviours, each on its own object under a few parents.
void BM_FrameWithActiveBehaviours(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    engine::Transform* parents[4];
    for (auto& p : parents)
        p = engine::GameObject::Create("Group")->transform();
    for (int i = 0; i < state.range(0); ++i)
        engine::GameObject::Create("Spinner", parents[i % 4])->AddComponent<Spinner>();
    host.StepFrames(1);  // past Start
    for (auto _ : state)
        host.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithActiveBehaviours)->Arg(1000);

// Tearing down a world whose N behaviours were made but never started, as when a scene is unloaded in
// the frame that built it: each leaves the start queue on its way out.
void BM_TeardownBeforeStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<engine::testing::HeadlessWorld>();
        for (int i = 0; i < state.range(0); ++i)
            engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
        state.ResumeTiming();
        host.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TeardownBeforeStart)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
