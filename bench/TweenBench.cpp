#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Vector3;

Transform* MakeTransform(int i) {
    Transform* t = engine::GameObject::Create("Tweened")->transform();
    t->SetLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
    return t;
}

// Steps frames of a world whose tweens never end, counting the heap allocations the frames make.
void RunFrames(benchmark::State& state, engine::testing::HeadlessWorld& host) {
    host.StepFrames(1);  // past the tweens' first update
    const long before = engine::testing::AllocationCount();
    for (auto _ : state)
        host.StepFrames(1);
    const auto allocations = static_cast<double>(engine::testing::AllocationCount() - before);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One frame with N local moves on endless yoyo loops, the most common tween of the board and the UI.
void BM_FrameWithRunningMoves(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    for (int i = 0; i < state.range(0); ++i)
        DOLocalMove(MakeTransform(i), {1, 1, 0}, 0.5f + 0.001f * static_cast<float>(i))
            .SetRelative()
            .SetLoops(-1, LoopType::Yoyo);
    RunFrames(state, host);
}
BENCHMARK(BM_FrameWithRunningMoves)->Arg(2000);

// One frame with N tweens of every kind in equal shares: moves, rotations, Catmull-Rom paths and
// sequences of a move joined with a scale.
void BM_FrameWithRunningMixedTweens(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    for (int i = 0; i < state.range(0); ++i) {
        Transform* t = MakeTransform(i);
        switch (i % 4) {
            case 0:
                DOLocalMove(t, {1, 1, 0}, 0.7f).SetRelative().SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                DOLocalRotate(t, {0, 0, 90}, 0.6f).SetRelative().SetLoops(-1, LoopType::Incremental);
                break;
            case 2:
                DOLocalPath(t, {{1, 2, 0}, {2, 0, 0}, {3, 2, 0}}, 0.8f, engine::PathType::CatmullRom)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                engine::Tweens::NewSequence()
                    .Append(DOLocalMoveY(t, 2.0f, 0.5f))
                    .Join(DOScale(t, 0.5f, 0.5f))
                    .SetLoops(-1, LoopType::Yoyo);
        }
    }
    RunFrames(state, host);
}
BENCHMARK(BM_FrameWithRunningMixedTweens)->Arg(2000);

}  // namespace
