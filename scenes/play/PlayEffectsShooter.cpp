/*
 * Builds the throwing cat in code and ties it to the turret. A skeleton of picture bones with four
 * keyed animations goes onto a new object, and the character component on that object is given the
 * skeleton component. The shooter manager found under the root then receives a callback, so a
 * shot's release travels from the manager through the character's throw. The manager must
 * therefore exist before the build runs; without one the cat and the fountain are still made, but
 * nothing is hooked up.
 */
#include "scenes/play/PlayEffectsShooter.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "presentation/BubbleFountain.h"
#include "presentation/CatCharacter.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble {

namespace {

using engine::SkeletonData;

// The cat sits on the right of the turret, on the ground line, a little smaller than its pictures
// (100 px a unit).
constexpr engine::Vector3 kCatPosition{1.55f, -4.95f, 0.0f};
constexpr float kCatScale = 0.6f;
constexpr int kCatSortingOrder = -5;  // over the turret, under the bubbles

constexpr const char* kParts = "Sprites/Characters/cat_";

// Seconds of each animation.
constexpr float kIdle = 2.0f;
// Must stay above 0.25, the time of the last fixed key in "shoot", or the closing keys would fall
// out of time order.
constexpr float kShoot = 0.4f;
// The keys follow this length: the paw is at 140 at 0 s, 170 at 0.4 s and 140 again at 0.8 s, so a
// repeat starts without a jump.
constexpr float kWin = 0.8f;
constexpr float kLose = 1.6f;

// Indices handed out by AddBone; the animation tracks name their bones by them.
struct CatBones {
    int hips, tail, body, head, shoulder, arm;
};

// Parents are added before their children, because a child needs its parent's index; the hips take
// -1 as they have none.
std::shared_ptr<const SkeletonData> CatSkeleton() {
    auto data = std::make_shared<SkeletonData>("Cat");
    const auto picture = [](const char* part) { return std::string(kParts) + part; };
    CatBones b{};
    b.hips = data->AddBone({"hips", -1, {{0.0f, 0.2f}}});
    b.tail = data->AddBone({"tail", b.hips, {{0.55f, 0.05f}}, picture("tail")});
    b.body = data->AddBone({"body", b.hips, {{0.0f, 0.45f}}, picture("body")});
    b.head = data->AddBone({"head", b.body, {{0.0f, 0.95f}}, picture("head")});
    // A pivot without a picture. The arm hangs 0.28 below it, so turning this bone by 150 degrees
    // swings the arm to about 0.24 above the shoulder instead of spinning it about its own middle.
    b.shoulder = data->AddBone({"shoulder", b.body, {{0.38f, 0.2f}}});
    b.arm = data->AddBone({"arm", b.shoulder, {{0.0f, -0.28f}}, picture("arm")});

    // Breathing, with a lazy tail and a tilt of the head.
    data->AddAnimation({"idle",
                        kIdle,
                        SkeletonData::Motion::Bob,
                        0.02f,
                        {{b.tail, {{0.0f, {}, 0.0f}, {kIdle / 2, {}, 18.0f}, {kIdle, {}, 0.0f}}},
                         {b.head, {{0.0f, {}, 0.0f}, {kIdle / 2, {}, 4.0f}, {kIdle, {}, 0.0f}}}}});
    // The paw swings back over the shoulder and throws forward; the bubble leaves at "throw".
    data->AddAnimation(
        {"shoot",
         kShoot,
         SkeletonData::Motion::Still,
         0.0f,
         {{b.shoulder, {{0.0f, {}, 0.0f}, {0.12f, {}, 150.0f}, {0.25f, {}, -40.0f}, {kShoot, {}, 0.0f}}},
          {b.head, {{0.0f, {}, 0.0f}, {0.12f, {}, 8.0f}, {kShoot, {}, 0.0f}}},
          {b.body, {{0.0f, {}, 0.0f, 1.0f}, {0.25f, {}, -6.0f, 1.04f}, {kShoot, {}, 0.0f, 1.0f}}}},
         {{0.1f, "throw"}}});
    // Jumps with the paw up.
    data->AddAnimation({"win",
                        kWin,
                        SkeletonData::Motion::Hop,
                        0.25f,
                        {{b.shoulder, {{0.0f, {}, 140.0f}, {kWin / 2, {}, 170.0f}, {kWin, {}, 140.0f}}},
                         {b.tail, {{0.0f, {}, 20.0f}, {kWin / 2, {}, -10.0f}, {kWin, {}, 20.0f}}}}});
    // Hangs its head and droops its tail.
    data->AddAnimation({"lose",
                        kLose,
                        SkeletonData::Motion::Sway,
                        2.0f,
                        {{b.head,
                          {{0.0f, {0.0f, -0.06f}, -12.0f},
                           {kLose / 2, {0.0f, -0.08f}, -16.0f},
                           {kLose, {0.0f, -0.06f}, -12.0f}}},
                         {b.tail, {{0.0f, {}, -30.0f}}},
                         {b.body, {{0.0f, {}, 0.0f, 0.95f}}}}});
    return data;
}

}  // namespace

void BuildPlayShooterCharacter(engine::Transform* root) {
    engine::GameObject* object = engine::GameObject::Create("ShooterCharacter", root);
    object->transform()->SetPosition(kCatPosition);
    object->transform()->SetLocalScale({kCatScale, kCatScale, 1.0f});
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(CatSkeleton());
    skeleton->sortingOrder = kCatSortingOrder;
    auto* cat = object->AddComponent<Play::CatCharacter>();
    cat->m_animation = skeleton;

    // Sits under the root and not under the cat, so the cat's scale does not reach it.
    engine::GameObject::Create("BubbleFountain", root)->AddComponent<Play::BubbleFountain>();

    if (auto* shooter = root->GetComponentInChildren<Play::BubbleShooterManager>(true)) {
        // Holds a Ref that is tested at every shot, as the callback may outlive the character.
        shooter->m_shooterThrow = [character =
                                       engine::Ref<Play::MainCharacter>(cat)](std::function<void()> release) {
            if (!character) {
                // With no character to throw, the shot is released at once; otherwise it would
                // never leave.
                release();
                return;
            }
            character->PlayShooterAnim(false, nullptr);
            // The release is moved into this second call alone; the call before it carries no
            // callback, so the shot is not released twice.
            character->PlayShooterAnim(true, std::move(release));
        };
    }
}

}  // namespace KelvoGame::Bubble
