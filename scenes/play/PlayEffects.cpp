#include "scenes/play/PlayEffects.h"

#include <memory>

#include "board/BubbleLayer.h"
#include "board/GameFactory.h"
#include "board/GamePlayResource.h"
#include "board/PoolableTemplateDB.h"
#include "core/CachedComponent.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImageResources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "goals/AttachedAnimalEntity.h"
#include "goals/DragonActorEntity.h"
#include "presentation/ParticleEntity.h"
#include "presentation/SpineEntity.h"
#include "presentation/TailParticle.h"
#include "rules/anim/LavaBubbleAnimation.h"
#include "scenes/BoardTemplates.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

// One burst: so many particles of a picture, tinted, thrown out of a small circle.
struct Burst {
    const char* name;  // the template's name
    const char* picture;
    std::uint32_t tint;
    int count;
    float speed;     // units per second, the fastest
    float lifetime;  // seconds
    float size;      // units
    float gravity;   // times the world's
};

constexpr int kEffectSortingOrder = 10;  // over the bubbles
constexpr float kEmitRadius = 0.15f;

constexpr Burst kWoodBreak{"WoodBreak", "Sprites/Particles/wood_chip", 0xB07A42FF, 8, 2.5f, 0.6f, 0.18f,
                           1.0f};
constexpr Burst kWoodBurst{"WoodBurst", "Sprites/Particles/wood_chip", 0xD9A15EFF, 14, 3.5f, 0.7f, 0.22f,
                           1.0f};
constexpr Burst kLightningEnergy{
    "LightningEnergy", "Sprites/Particles/glow", 0xFFF2A0FF, 6, 0.6f, 0.5f, 0.6f, 0.0f};
constexpr Burst kLightningExplode{
    "LightningExplode", "Sprites/Particles/spark", 0xFFE45CFF, 16, 4.0f, 0.4f, 0.2f, 0.0f};
constexpr Burst kThunder{"Thunder", "Sprites/Particles/lightning", 0xFFFFFFFF, 3, 0.5f, 0.3f, 0.8f, 0.0f};
constexpr Burst kExplosion{"Explosion", "Sprites/Particles/puff", 0xFF8A3CFF, 18, 3.0f, 0.6f, 0.5f, 0.0f};
constexpr Burst kTint{"Tint", "Sprites/Particles/droplet", 0x8FD3FFFF, 8, 1.5f, 0.5f, 0.2f, 0.5f};
constexpr Burst kPointForce{"PointForce", "Sprites/Particles/ring", 0xFFFFFFB0, 1, 0.0f, 0.35f, 1.2f, 0.0f};
constexpr Burst kColorMatch{"ColorMatch", "Sprites/Particles/star", 0xFFFFFFFF, 6, 2.0f, 0.4f, 0.2f, 0.0f};
constexpr Burst kLavaSplash{"LavaSplash", "Sprites/Particles/droplet", 0xFF5A1EFF, 10, 2.5f, 0.6f, 0.22f,
                            1.5f};
constexpr Burst kAlphaPlane{"AlphaPlane", "Sprites/Particles/glow", 0xFFFFFF80, 1, 0.0f, 0.5f, 3.0f, 0.0f};
constexpr Burst kAwardFlash{"AwardFlash", "Sprites/Particles/star", 0xFFD54AFF, 12, 2.5f, 0.6f, 0.25f, 0.0f};
constexpr Burst kAwardSpark{"AwardSpark", "Sprites/Particles/spark", 0xFFE9A0FF, 6, 1.5f, 0.5f, 0.2f, 0.0f};

// The shot's fire trail: a steady stream while it flies.
constexpr const char* kFireTrail = "FireTrail";
constexpr const char* kFlamePicture = "Sprites/Particles/flame";
constexpr std::uint32_t kFlameTint = 0xFF9A2EFF;
constexpr float kFlameRate = 40.0f;  // particles a second
constexpr float kFlameLifetime = 0.3f;
constexpr float kFlameSize = 0.3f;

// Skeletons arrive with the play presentation; until then the animals are plain pooled entities.
constexpr const char* kAnimalSpine = "AnimalSpine";

// The animal a bubble carried, freed. It falls like a bubble and about as fast, but is caught by its
// small body alone; flying, it crosses the screen in about a second.
constexpr const char* kAttachedAnimal = "AttachedAnimal";
constexpr float kAnimalFlySpeed = 9.0f;    // units per second
constexpr float kAnimalBodyRadius = 0.2f;  // units
constexpr float kAnimalDrag = 0.1f;
constexpr float kAnimalAngularDrag = 0.1f;
constexpr int kAnimalSortingOrder = 2;  // over the bubbles and their attribute looks

// The hit mode's dragon: it crosses the screen in about a second and a half, and sits on a shield a
// little larger than the bubble, drawn over it.
constexpr const char* kDragonActor = "DragonActor";
constexpr const char* kDragonPicture = "Sprites/Characters/dragon";
constexpr float kDragonFlySpeed = 5.0f;                                         // units per second
constexpr float kDragonArtScale = BoardTemplates::kGraphicSize * 1.4f / 2.56f;  // the 256-pixel picture
constexpr int kDragonSortingOrder = 3;                                          // over the shield
constexpr float kDragonIdleSeconds = 1.6f;
constexpr float kDragonIdleBob = 0.05f;  // units
constexpr float kDragonFlySeconds = 0.4f;
constexpr float kDragonFlySway = 8.0f;  // degrees

engine::ParticleSystem* AddParticles(GameObject& root, const char* picture, std::uint32_t tint) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->main.startColor = engine::Color::FromHex(tint);
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    particles->shape.radius = kEmitRadius;
    particles->sortingOrder = kEffectSortingOrder;
    auto material = std::make_shared<engine::Material>(engine::Shader::Get(engine::ShaderEffect::Default));
    material->SetMainTexture(engine::ImageResources::LoadTexture(picture));
    particles->SetSharedMaterial(std::move(material));
    return particles;
}

void BuildBurst(GameObject& root, const Burst& burst) {
    root.AddComponent<Play::ParticleEntity>();
    engine::ParticleSystem* particles = AddParticles(root, burst.picture, burst.tint);
    particles->main.loop = false;
    particles->main.duration = burst.lifetime;
    particles->main.startLifetime = burst.lifetime;
    particles->main.startSpeed = engine::MinMaxCurve(0.5f * burst.speed, burst.speed);
    particles->main.startSize = burst.size;
    particles->main.gravityModifier = burst.gravity;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {engine::ParticleSystem::Burst{0.0f, burst.count, 1, 0.01f, 1.0f}};
    particles->colorOverLifetime.enabled = true;
    particles->colorOverLifetime.color = engine::Gradient(
        {{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
}

void BuildFireTrail(GameObject& root) {
    auto* trail = root.AddComponent<Play::TailParticle>();
    engine::ParticleSystem* particles = AddParticles(root, kFlamePicture, kFlameTint);
    particles->main.playOnAwake = false;  // the trail starts when its shot is fired
    particles->main.startLifetime = kFlameLifetime;
    particles->main.startSpeed = 0.0f;
    particles->main.startSize = kFlameSize;
    particles->emission.rateOverTime = kFlameRate;
    particles->sizeOverLifetime.enabled = true;
    particles->sizeOverLifetime.size =
        engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    trail->m_particleSystem = particles;
}

// The body starts out of the physics: the rescuer drops it or flies it once it stands at its bubble.
void BuildAttachedAnimal(GameObject& root) {
    root.SetLayer(BubbleLayer::HangLayerIndex);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSimulated(false);
    body->SetDrag(kAnimalDrag);
    body->SetAngularDrag(kAnimalAngularDrag);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(kAnimalBodyRadius);
    engine::Transform* scaled = GameObject::Create("Root", root.transform())->transform();
    engine::Transform* art = GameObject::Create("Art", scaled)->transform();
    art->SetLocalScale({BoardTemplates::kSpriteScale, BoardTemplates::kSpriteScale, 1.0f});
    auto* sprite = GameObject::Create("Sprite", art)->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = kAnimalSortingOrder;
    if (const GamePlayResource* resource = CachedComponent<GamePlayResource>::Instance())
        sprite->SetSprite(resource->m_attachedAnimalSprite);
    auto* animal = root.AddComponent<Play::AttachedAnimalEntity>();
    animal->m_flySpeed = kAnimalFlySpeed;
    animal->m_rootTr = scaled;
    animal->m_spriteRenderer = sprite;
}

std::shared_ptr<const engine::SkeletonData> DragonSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>(kDragonActor, kDragonPicture);
    data->AddAnimation({"idle", kDragonIdleSeconds, engine::SkeletonData::Motion::Bob, kDragonIdleBob});
    data->AddAnimation({"fly", kDragonFlySeconds, engine::SkeletonData::Motion::Sway, kDragonFlySway});
    return data;
}

void BuildDragonActor(GameObject& root) {
    engine::Transform* art = GameObject::Create("Art", root.transform())->transform();
    art->SetLocalScale({kDragonArtScale, kDragonArtScale, 1.0f});
    auto* skeleton = art->gameObject()->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(DragonSkeleton());
    skeleton->sortingOrder = kDragonSortingOrder;
    auto* dragon = root.AddComponent<Play::DragonActorEntity>();
    dragon->idleAnimationName = "idle";
    dragon->flyAnimationName = "fly";
    dragon->_flySpeed = kDragonFlySpeed;
    dragon->m_skeleton = skeleton;
}

void Register(engine::TemplateRegistry& registry, const Burst& burst) {
    registry.Register(burst.name, [&burst](GameObject& root) { BuildBurst(root, burst); });
}

void FillFactory(GameFactory& factory, engine::Transform* templates) {
    factory.m_particleWoodBreakTemplate = SceneTemplate<Play::ParticleEntity>(kWoodBreak.name, templates);
    factory.m_particleWoodBrustTemplate = SceneTemplate<Play::ParticleEntity>(kWoodBurst.name, templates);
    factory.m_particleLighteningEnergyTemplate =
        SceneTemplate<Play::ParticleEntity>(kLightningEnergy.name, templates);
    factory.m_particleLighteningExplodeTemplate =
        SceneTemplate<Play::ParticleEntity>(kLightningExplode.name, templates);
    factory.m_particleThunderTemplate = SceneTemplate<Play::ParticleEntity>(kThunder.name, templates);
    factory.m_particleExplosionTemplate = SceneTemplate<Play::ParticleEntity>(kExplosion.name, templates);
    factory.m_particleTintTemplate = SceneTemplate<Play::ParticleEntity>(kTint.name, templates);
    factory.m_pointForceTemplate = SceneTemplate<Play::ParticleEntity>(kPointForce.name, templates);
    factory.m_colorMatchEffect = SceneTemplate<Play::ParticleEntity>(kColorMatch.name, templates);
    factory.m_particleFireTemplate = SceneTemplate<Play::TailParticle>(kFireTrail, templates);
    factory.m_attachedAnimalEntityTemplate =
        SceneTemplate<Play::AttachedAnimalEntity>(kAttachedAnimal, templates);
}

void FillRegistry(PoolableTemplateDB& db, engine::Transform* templates) {
    const auto put = [&db](TemplateName name, EntityBase* entity) {
        db._poolableList[static_cast<int>(name)] = entity;
    };
    put(TemplateName::AlphaPlane, SceneTemplate<Play::ParticleEntity>(kAlphaPlane.name, templates));
    put(TemplateName::VisualEffect_Award, SceneTemplate<Play::ParticleEntity>(kAwardFlash.name, templates));
    put(TemplateName::AwardEffect, SceneTemplate<Play::ParticleEntity>(kAwardSpark.name, templates));
    put(TemplateName::DragonActor, SceneTemplate<Play::DragonActorEntity>(kDragonActor, templates));
    for (TemplateName name : {TemplateName::SpineMouse, TemplateName::SpineRabbit, TemplateName::SpineOwl})
        put(name, SceneTemplate<Play::SpineEntity>(kAnimalSpine, templates));
}

}  // namespace

void BuildPlayEffects(engine::Transform* root) {
    engine::TemplateRegistry& registry = engine::World::Current().templates();
    for (const Burst* burst :
         {&kWoodBreak, &kWoodBurst, &kLightningEnergy, &kLightningExplode, &kThunder, &kExplosion, &kTint,
          &kPointForce, &kColorMatch, &kLavaSplash, &kAlphaPlane, &kAwardFlash, &kAwardSpark})
        Register(registry, *burst);
    registry.Register(kFireTrail, BuildFireTrail);
    registry.Register(kAnimalSpine, [](GameObject& o) { o.AddComponent<Play::SpineEntity>(); });
    registry.Register(kAttachedAnimal, BuildAttachedAnimal);
    registry.Register(kDragonActor, BuildDragonActor);

    engine::Transform* templates = GameObject::Create("EffectTemplates", root)->transform();
    if (auto* factory = root->GetComponentInChildren<GameFactory>(true)) FillFactory(*factory, templates);
    if (auto* db = root->GetComponentInChildren<PoolableTemplateDB>(true)) FillRegistry(*db, templates);
    if (auto* lava = root->GetComponentInChildren<Play::Anim::LavaBubbleAnimation>(true))
        lava->m_lavaEffectTemplate = SceneTemplate<Play::ParticleEntity>(kLavaSplash.name, templates);
}

}  // namespace KelvoGame::Bubble
