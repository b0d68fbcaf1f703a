#include <benchmark/benchmark.h>

#include "engine/scene/Behaviour.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

engine::Routine WaitEveryFrame(int* resumes) {
    for (;;) {
        ++*resumes;
        co_yield engine::Wait::NextFrame;
    }
}

class RoutineHost : public engine::Behaviour {};

// One frame of a world whose behaviours run N routines that each wait a frame, as pulsing effects and
// waiting sequences do. Reports the heap allocations of the frames measured.
void BM_FrameWithRoutinesWaitingAFrame(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    int resumes = 0;
    auto* owner = engine::GameObject::Create("Routines")->AddComponent<RoutineHost>();
    for (int i = 0; i < state.range(0); ++i)
        owner->StartRoutine(WaitEveryFrame(&resumes));
    host.StepFrames(1);
    const long before = engine::testing::AllocationCount();
    for (auto _ : state)
        host.StepFrames(1);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(engine::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutinesWaitingAFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
