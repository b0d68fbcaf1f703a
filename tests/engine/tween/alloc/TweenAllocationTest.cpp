// A test folder of its own: the allocation counter replaces operator new for the whole executable.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/WorldTest.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {
namespace {

using TweenAllocation = WorldTest;

// A label that fades out each time a score comes in: once the first fade has finished, every later one
// lives in the memory an earlier one gave back.
TEST_F(TweenAllocation, TweensStartedAfterOthersEndedAllocateNothing) {
    auto* label = GameObject::Create("Label")->AddComponent<SpriteRenderer>();
    int faded = 0;
    auto fade = [&] {
        label->SetColor(Color::white());
        DOFade(label, 0.0f, 0.05f).OnComplete([&faded] { ++faded; });
        StepFrames(5);
    };
    fade();
    const long before = AllocationCount();
    for (int i = 0; i < 20; ++i)
        fade();
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(faded, 21);
}

}  // namespace
}  // namespace engine::testing
