/*
 * Tests the dart, the lava blob, the dim plane and sprite groups on a world stepped frame by
 * frame. The first three have fixtures that wire up the components and fields the effect reads,
 * while the sprite group test builds its own pieces. Durations are checked as frames at 60 a
 * second, so 0.8 s is 48 frames. Dart arrivals and dim notices come through events that the
 * fixtures record; the rest is read straight from transforms, materials, bodies and colours.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/BubbleGraphic.h"
#include "core/GameEvent.h"
#include "core/PoolExtensions.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "presentation/AlphaPlane.h"
#include "presentation/DartEntity.h"
#include "presentation/LavaEffectEntity.h"
#include "presentation/SpriteGroup.h"

namespace KelvoGame::Bubble::Play {
namespace {

using engine::GameObject;
using engine::Vector3;

// --- Darts ------------------------------------------------------------------------------------------

// A dart at the origin aimed at a bubble graphic; it notes every arrival with the frame it came in.
class Dart : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        target = GameObject::Create("Target")->AddComponent<BubbleGraphic>();
        // This target does not come from a pool, so its spawn hook is called by hand. The matching
        // OnDespawn is what later makes a dart lose it.
        target->OnSpawn();
        dart = GameObject::Create("Dart")->AddComponent<DartEntity>();
        dart->Init();
        dart->m_onTargetReachEvent.Subscribe(engine::Delegate<void(DartEntity*)>::FromCallable(
            [this](DartEntity*) { arrivals.push_back(frames); }));
    }
    // The order matters: the target is placed and set before the dart aims, and the dart aims
    // before it is fired.
    void Throw(Vector3 at) {
        target->transform()->SetPosition(at);
        dart->SetTarget(target);
        dart->AimToTarget();
        dart->Fire();
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so an arrival during the first step is noted as frame 1.
            ++frames;
            StepFrames(1);
        }
    }

    BubbleGraphic* target = nullptr;
    DartEntity* dart = nullptr;
    std::vector<int> arrivals;
    int frames = 0;
};

struct FlightCase {
    const char* name;
    Vector3 target;
    int arrivalFrame;
};

class DartFlight : public Dart, public ::testing::WithParamInterface<FlightCase> {};

// A fixed 0.05 a frame, and in once within 0.1: the last step lands exactly on the target.
TEST_P(DartFlight, ArrivesExactlyOnItsTargetOnce) {
    Throw(GetParam().target);
    // The ten extra frames would expose a second arrival notice.
    Step(GetParam().arrivalFrame + 10);
    EXPECT_EQ(arrivals, std::vector<int>{GetParam().arrivalFrame}) << GetParam().name;
    const Vector3 at = dart->transform()->position();
    EXPECT_EQ(at.x, GetParam().target.x);
    EXPECT_EQ(at.y, GetParam().target.y);
    EXPECT_FALSE(dart->m_isAnimating());
    EXPECT_FALSE(dart->m_targeObjectRef().IsValid());
}

// From 0.14 one step leaves 0.09, which is close enough. From 1.0, 17 steps leave 0.15 and the
// 18th leaves 0.1, so the dart is put on the target in that frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, DartFlight,
    ::testing::Values(FlightCase{"0.14 away: in on the first frame", {0.14f, 0.0f, 0.0f}, 1},
                      FlightCase{"one unit up: 18 steps to within 0.1", {0.0f, 1.0f, 0.0f}, 18}),
    [](const auto& param) { return std::to_string(param.index); });

// The dart turns to its target: nose up is 0, a target to the right turns it clockwise.
TEST_F(Dart, AimsItsNoseAtTheTarget) {
    target->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    dart->SetTarget(target);
    dart->AimToTarget();
    // Up and to the right is 45 degrees clockwise, hence 360 - 45 = 315; straight left, below, is
    // 90 degrees the other way.
    EXPECT_NEAR(dart->transform()->eulerAngles().z, 315.0f, 1e-3f);
    target->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    dart->AimToTarget();
    EXPECT_NEAR(dart->transform()->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Dart, WhoseTargetWentLandsWhereItIsOnTheNextFrame) {
    // Coming within 0.1 of a target 3 units away would take 58 steps, so an arrival at frame 11
    // can only come from losing it.
    Throw({0.0f, 3.0f, 0.0f});
    Step(10);
    const Vector3 at = dart->transform()->position();
    target->OnDespawn();
    Step(1);
    EXPECT_EQ(arrivals, std::vector<int>{11});
    EXPECT_EQ(dart->transform()->position(), at);
}

// --- Lava -------------------------------------------------------------------------------------------

// A blob with pictures of one colour each, so that the material's textures tell the frames apart.
class Lava : public engine::testing::WorldTest {
protected:
    LavaEffectEntity* Blob(int pictures) {
        GameObject* object = GameObject::Create("Lava");
        // Inactive until the components and fields are in place, so that activation and the Init
        // after it find a complete object.
        object->SetActive(false);
        body = object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);  // it turns about its own mass
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        auto* lava = object->AddComponent<LavaEffectEntity>();
        // The tests compare textures by pointer, so each picture needs an object of its own.
        for (int i = 0; i < pictures; ++i)
            lava->lavaTexList.push_back(std::make_shared<engine::Texture>(100, 50));
        lava->_material =
            std::make_shared<engine::Material>(engine::Shader::Get(engine::ShaderEffect::TwoTextureBlend));
        lava->_duration = 2.0f;
        lava->_force = 1.0f;
        lava->_torque = 2.0f;
        lava->_phsicsBody = body;
        lava->_meshRender = renderer;
        object->SetActive(true);
        lava->Init();
        return lava;
    }
    engine::Rigidbody2D* body = nullptr;
};

// Three pictures over two seconds: 0 into 1 for the first second, 1 into 2 for the next, then the drop
// to one side, turning the same way.
TEST_F(Lava, CrossFadesPairByPairThenDropsSpinningToOneSide) {
    LavaEffectEntity* lava = Blob(3);
    const engine::Material& material = *lava->_material;
    EXPECT_EQ(material.mainTexture(), lava->lavaTexList[0]);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    lava->PlayAnim();
    // 30 frames are 0.5 s, halfway through the first pair, so the blend is near 0.5. At 90 frames,
    // 1.5 s, the second pair is on. At 130 frames the 2 s are over: the clock stays near 2.0 and
    // the body has turned dynamic.
    StepFrames(30);
    EXPECT_EQ(material.mainTexture(), lava->lavaTexList[0]);
    EXPECT_EQ(material.GetTexture("_Tex2"), lava->lavaTexList[1]);
    EXPECT_NEAR(material.GetFloat("_T"), 0.5f, 0.05f);
    StepFrames(60);
    EXPECT_EQ(material.mainTexture(), lava->lavaTexList[1]);
    EXPECT_EQ(material.GetTexture("_Tex2"), lava->lavaTexList[2]);
    StepFrames(40);
    EXPECT_NEAR(lava->m_curAnimTime(), 2.0f, 0.05f);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    StepFrames(1);
    const float side = body->velocity().x;
    EXPECT_NE(side, 0.0f);
    // The product is positive when both signs agree, so the check holds for a push to either side.
    EXPECT_GT(side * body->angularVelocity(), 0.0f) << "the spin goes the way of the push";
}

// One picture has no partner to fade into, so the clock stays at 0 and the body is not dropped,
// even at 200 frames, well past the 2 s duration.
TEST_F(Lava, WithOnePictureStaysStill) {
    LavaEffectEntity* lava = Blob(1);
    lava->PlayAnim();
    StepFrames(200);
    EXPECT_EQ(lava->m_curAnimTime(), 0.0f);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
}

// --- The dim plane and sprite groups ---------------------------------------------------------------

struct DimLog {
    std::vector<bool> notices;
    void On(bool isStart) { notices.push_back(isStart); }
};

class Dim : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        GameEvent::m_gameBackgroundDimEvent.Subscribe(&log, &DimLog::On);
        world().templates().Register("Plane", [](engine::GameObject& root) {
            auto* dim = root.AddComponent<AlphaPlane>();
            dim->m_spriteRender = root.AddComponent<engine::SpriteRenderer>();
        });
        engine::GameObject* object = engine::Object::Instantiate("Plane");
        object->SetActive(false);
        PoolExtensions::CreatePool(object->GetComponent<AlphaPlane>(), 1, 1);
        plane = PoolExtensions::SpawnEntity(object->GetComponent<AlphaPlane>());
        plane->Init(nullptr);
        renderer = plane->m_spriteRender.get();
    }
    // The event is static but the log is a member, so the log has to be unsubscribed before the
    // fixture is destroyed.
    void TearDown() override {
        GameEvent::m_gameBackgroundDimEvent.Unsubscribe(&log, &DimLog::On);
        WorldTest::TearDown();
    }
    // Goes through the cached renderer, which is still read after the plane has returned to its
    // pool.
    float Alpha() const { return renderer->color().a; }

    DimLog log;
    AlphaPlane* plane = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
};

// At 0.8 it fades in to half dark over 0.8 s, stays 0.8 s, fades out over 0.8 s, then says the dim is
// over and goes back to its pool.
TEST_F(Dim, PlaysItsWholeFadeAtItsScaleAndGoesBack) {
    EXPECT_FALSE(renderer->enabled());
    plane->PlayAnim(0.8f);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(Alpha(), 0.0f);
    StepFrames(48);
    EXPECT_NEAR(Alpha(), 128.0f / 255.0f, 1e-3f);
    StepFrames(48);
    EXPECT_NEAR(Alpha(), 128.0f / 255.0f, 1e-3f) << "it stays";
    EXPECT_TRUE(plane->IsSpawned());
    // One frame more than the 48 of the fade, so that its end has been handled and the plane is
    // gone.
    StepFrames(49);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-3f);
    EXPECT_FALSE(plane->IsSpawned());
    // The list holds no true, so the plane does not announce the start of its fade.
    EXPECT_EQ(log.notices, std::vector<bool>{false});
}

TEST_F(Dim, ShownStaysUntilHidden) {
    plane->PlayShowAnim(1.0f);
    // At this scale PlayAnim would be over after 3 s, so still being up after 4 s shows that
    // PlayShowAnim does not fade out by itself.
    StepFrames(240);
    EXPECT_TRUE(plane->IsSpawned());
    EXPECT_NEAR(Alpha(), 128.0f / 255.0f, 1e-3f);
    plane->PlayHideAnim(1.0f);
    StepFrames(61);
    EXPECT_FALSE(plane->IsSpawned());
    EXPECT_EQ(log.notices, std::vector<bool>{false});
}

class Groups : public engine::testing::WorldTest {};

// Two groups hold one sprite each, and only the first has updateAlpha set. SetAllAlpha(0.5)
// therefore changes the first sprite's alpha and passes over the second.
TEST_F(Groups, FadeOnlyWhenTheyFollowAndIndicesOutsideTheListDoNothing) {
    auto* group = GameObject::Create("Hint")->AddComponent<SpriteGroup>();
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 2; ++i) {
        sprites.push_back(GameObject::Create("Piece")->AddComponent<engine::SpriteRenderer>());
        SpriteGroupInfo info;
        info.updateAlpha = i == 0;
        info.spriteRendererList = {sprites.back()};
        group->spriteGroups.push_back(info);
    }
    sprites[0]->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    group->SetAllAlpha(0.5f);
    EXPECT_EQ(sprites[0]->color(), (engine::Color{1.0f, 0.5f, 0.25f, 0.5f})) << "its colour kept";
    EXPECT_EQ(sprites[1]->color().a, 1.0f) << "it does not follow";
    group->SetAlpha(1, 0.2f);
    EXPECT_EQ(sprites[1]->color().a, 0.2f) << "by index, whatever its mark";
    // The valid indices are 0 and 1, so 2 is just past the end and -1 lies before the start.
    group->SetAlpha(2, 0.0f);
    group->SetSortingOrder(-1, 9);
    EXPECT_EQ(sprites[1]->color().a, 0.2f);
}

}  // namespace
}  // namespace KelvoGame::Bubble::Play
