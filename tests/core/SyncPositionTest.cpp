/*
 * Checks that SyncPosition copies the position of its target onto its own object, with or without
 * z, and stays where it is once the target has been destroyed. The fixture makes both objects, and
 * each test connects them and steps frames.
 */
#include "core/SyncPosition.h"

#include <gtest/gtest.h>

#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using engine::GameObject;
using engine::Vector3;

class Follow : public engine::testing::WorldTest {
protected:
    GameObject* target = GameObject::Create("Target");
    SyncPosition* follower = GameObject::Create("Follower")->AddComponent<SyncPosition>();
};

TEST_F(Follow, TakesTheTargetsPositionEveryFrame) {
    // The follower starts each case at z = -1 and the target is at z = 5, so the final z tells the
    // two settings apart.
    const struct {
        bool ignoreZ;
        Vector3 expected;
    } cases[] = {
        {false, {3.0f, -2.0f, 5.0f}},
        {true, {3.0f, -2.0f, -1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ignoreZ ? "ignoring z" : "with z");
        follower->m_ignoreZ = c.ignoreZ;
        follower->m_targetTransform = target->transform();
        follower->transform()->SetPosition({0.0f, 0.0f, -1.0f});
        // The target is moved twice with a frame after each move. A follower that copied the
        // position once would stop at the first place and fail.
        target->transform()->SetPosition({1.0f, 1.0f, 5.0f});
        StepFrames(1);
        target->transform()->SetPosition({3.0f, -2.0f, 5.0f});
        StepFrames(1);
        EXPECT_EQ(follower->transform()->position(), c.expected);
    }
}

TEST_F(Follow, StaysPutOnceTheTargetIsGone) {
    follower->m_targetTransform = target->transform();
    target->transform()->SetPosition({2.0f, 2.0f, 0.0f});
    StepFrames(1);
    engine::Object::Destroy(target);
    // The follower still holds a reference to the destroyed target here. It must keep its last
    // position and log no error.
    StepFrames(2);
    EXPECT_EQ(follower->transform()->position(), Vector3(2.0f, 2.0f, 0.0f));
    EXPECT_EQ(logs().ErrorCount(), 0);
}

}  // namespace
}  // namespace KelvoGame
