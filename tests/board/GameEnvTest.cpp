/*
 * Checks how GameEnv controls the wheel's physics body: setup makes it kinematic and takes it out
 * of the simulation, and enabling collision puts it back in. The second test makes the same calls
 * with no wheel assigned.
 */
#include <gtest/gtest.h>

#include "board/GameEnv.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {
namespace {

using engine::GameObject;
using engine::Rigidbody2D;

using GameEnvTest = engine::testing::WorldTest;

TEST_F(GameEnvTest, TheWheelWaitsOutOfTheSimulationUntilTheStartLetsItCollide) {
    GameObject* wheel = GameObject::Create("Rotation");
    auto* body = wheel->AddComponent<Rigidbody2D>();
    auto* env = GameObject::Create("GameEnv")->AddComponent<GameEnv>();
    // Both wheel references are assigned before the first frame, so the component has them when it
    // starts running.
    env->_rotationlRigidBody = body;
    env->_rotationObjectTr = wheel->transform();
    StepFrames(1);

    env->SetupLevelPhysicsBody();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(body->simulated());
    EXPECT_FALSE(env->EnableCollision());

    env->SetEnableCollision(true);
    EXPECT_TRUE(body->simulated());
    EXPECT_TRUE(env->EnableCollision());
    const engine::Vector3 start = wheel->transform()->position();
    // Ten frames give gravity time to move a dynamic body, so an unchanged position shows that the
    // body stayed kinematic.
    StepFrames(10);
    EXPECT_EQ(wheel->transform()->position(), start) << "the kinematic wheel does not fall once it collides";
    EXPECT_EQ(env->m_rotationObjectTr(), wheel->transform());
}

TEST_F(GameEnvTest, WithoutAWheelTheBodyCallsDoNothing) {
    auto* env = GameObject::Create("GameEnv")->AddComponent<GameEnv>();
    env->SetupLevelPhysicsBody();
    env->SetEnableCollision(true);
    // With no body to simulate, enabling collision has no lasting effect, and the query still
    // answers false.
    EXPECT_FALSE(env->EnableCollision());
    EXPECT_EQ(env->m_rotationRigidBody(), nullptr);
    EXPECT_EQ(logs().ErrorCount(), 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
