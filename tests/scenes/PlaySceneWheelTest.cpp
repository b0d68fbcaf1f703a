#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "board/BubbleEntity.h"
#include "board/BubbleLayer.h"
#include "board/GameEnv.h"
#include "board/GridSpaceContainer.h"
#include "board/WallEntity.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "rules/WheelGameMode.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

constexpr int kWheelLevel = 11;  // a small ghost wheel about the cell (5, 4)

// Level 11 in the play scene, its wheel spun by hand.
class PlaySceneWheel : public PlayTurnFixture {
protected:
    void SetUp() override {
        PlayTurnFixture::SetUp();
        ASSERT_TRUE(OpenLevel(Definition(kWheelLevel)));
        wheel = CachedComponent<Play::WheelGameMode>::Instance();
        ASSERT_NE(wheel, nullptr);
        env = CachedComponent<GameEnv>::Instance();
    }

    // Gives the wheel a hard spin and runs frames until it has turned by `degrees`.
    bool Turn(float degrees) {
        wheel->angularVelocity = 4.0f * degrees;  // damped by 2 a second, it turns about half of it
        const engine::Rigidbody2D* body = env->m_rotationRigidBody();
        return StepUntil([body, degrees] { return std::fabs(body->rotation()) >= degrees; }, 240);
    }

    // Where a sweep straight up from `from` meets the roof wall; none when it meets no roof.
    static std::optional<float> RoofAbove(engine::Vector2 from) {
        std::array<engine::RaycastHit2D, 6> hits{};
        const int count = engine::Physics2D::CircleCast(from, 0.1f, engine::Vector2::up(), hits, 100.0f,
                                                        1 << BubbleLayer::WallLayerIndex);
        for (int i = 0; i < count; ++i) {
            const WallEntity* wall = hits[static_cast<std::size_t>(i)].collider->GetComponent<WallEntity>();
            if (wall && wall->m_wallType() == EntityType::WallType::Roof)
                return hits[static_cast<std::size_t>(i)].point.y;
        }
        return std::nullopt;
    }

    Play::WheelGameMode* wheel = nullptr;
    GameEnv* env = nullptr;
};

TEST_F(PlaySceneWheel, ATurnedWheelKeepsEveryBubbleShownAndTheRoofOverTheBoard) {
    const std::optional<float> roof = RoofAbove({0.0f, 0.0f});
    ASSERT_TRUE(roof);
    ASSERT_TRUE(Turn(120.0f));

    // The wheel shows every row wherever it turns them: a hidden bubble has no collider to stop a shot.
    int hidden = 0;
    for (auto* node = Level()->m_bubbleLists().First(); node; node = node->Next()) {
        const BubbleEntity* bubble = node->Value();
        if (!bubble->m_isPendingDestroy && !bubble->m_gridSpaceUI()->m_isVisible()) ++hidden;
    }
    EXPECT_EQ(hidden, 0);
    // The roof does not turn with the wheel: a shot that misses the board still comes back down.
    const std::optional<float> turnedRoof = RoofAbove({0.0f, 0.0f});
    ASSERT_TRUE(turnedRoof);
    EXPECT_NEAR(*turnedRoof, *roof, 1e-3f);
}

TEST_F(PlaySceneWheel, ABubbleDroppedOverTheRoofFallsPastIt) {
    const std::optional<float> roof = RoofAbove({0.0f, 0.0f});
    ASSERT_TRUE(roof);
    // A place beside the wheel, with nothing of the board under it to land on.
    const float radius = Level()->m_cellRadius();
    const engine::Vector2 at{2.6f, *roof + 2.0f * radius};
    ASSERT_FALSE(engine::Physics2D::CircleCast(at, radius, engine::Vector2::down(), 20.0f,
                                               BubbleLayer::GetAttachedLayerMask())
                     .collider);

    engine::GameObject* falling = engine::GameObject::Create("Falling", env->m_hangRootTr());
    falling->SetLayer(BubbleLayer::HangLayerIndex);
    falling->transform()->SetPosition({at.x, at.y, 0.0f});
    falling->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    falling->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    StepFrames(60);  // a second: some five units of free fall

    EXPECT_LT(falling->transform()->position().y, *roof - 1.0f);
}

}  // namespace
}  // namespace KelvoGame::Bubble
