/*
 * Builds the play scene's effect templates and hands them to the objects that spawn from them.
 * BuildPlayEffects first registers a builder function under a name for each template, then asks
 * SceneTemplate for the finished component by that same name, parented under one "EffectTemplates"
 * object. The results go into GameFactory, PoolableTemplateDB, the lava and dart animations and a
 * newly made ColorMatchEffect, so those first four must already sit under the root when it runs.
 * Particle effects share AddParticles for their common setup, and the simple ones are described by
 * a constant Burst row instead of a builder of their own.
 */
#include "scenes/play/PlayEffects.h"

#include <memory>

#include "app/audio/SfxSoundEntity.h"
#include "board/BubbleLayer.h"
#include "board/GameFactory.h"
#include "board/GamePlayResource.h"
#include "board/PlaySceneSettings.h"
#include "board/PoolableTemplateDB.h"
#include "core/CachedComponent.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ImageResources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "goals/AttachedAnimalEntity.h"
#include "goals/DespawnOnCollect.h"
#include "goals/DragonActorEntity.h"
#include "presentation/AlphaPlane.h"
#include "presentation/Award10BubbleVisualEffect.h"
#include "presentation/AwardBubbleVisualEffect.h"
#include "presentation/AwardEffectEntity.h"
#include "presentation/ColorMatchEffect.h"
#include "presentation/ColorMatchParticle.h"
#include "presentation/DartEntity.h"
#include "presentation/LavaEffectEntity.h"
#include "presentation/LightningVisualEffect.h"
#include "presentation/ParticleEntity.h"
#include "presentation/PointForceEntity.h"
#include "presentation/SpineEntity.h"
#include "presentation/TailParticle.h"
#include "rules/anim/DartAnimation.h"
#include "rules/anim/LavaBubbleAnimation.h"
#include "scenes/BoardTemplates.h"
#include "scenes/play/PlayEffectsShooter.h"
#include "scenes/play/PlayTemplates.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;

// One burst: so many particles of a picture, tinted, thrown out of a small circle.
struct Burst {
    const char* name;  // the template's name
    // Path handed to ImageResources::LoadTexture, written without a file extension.
    const char* picture;
    // Read by Color::FromHex and used as the start colour. White, as in Thunder, leaves the
    // picture's own colours as drawn.
    std::uint32_t tint;
    int count;
    float speed;     // units per second, the fastest
    float lifetime;  // seconds
    float size;      // units
    float gravity;   // times the world's
};

constexpr int kEffectSortingOrder = 10;  // over the bubbles
// Start points are spread over this circle so the particles do not all leave from one spot. For
// the fire trail, whose flames have no speed, it is the only spread there is, and it makes the
// trail about 0.3 units wide.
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
// A cloud cover blown off its bubble: soft white puffs drifting apart.
constexpr Burst kCloudOff{"CloudOff", "Sprites/Particles/puff", 0xF4F8FFFF, 8, 1.2f, 0.5f, 0.35f, 0.0f};

// The shot's fire trail: a steady stream while it flies.
constexpr const char* kFireTrail = "FireTrail";
constexpr const char* kFlamePicture = "Sprites/Particles/flame";
constexpr std::uint32_t kFlameTint = 0xFF9A2EFF;
// Rate times lifetime gives the flames alive at once: 40 * 0.3 = 12. Raising either one thickens
// the trail and costs more particles.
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
// At 100 pixels a unit the picture is 2.56 units wide unscaled. Dividing by that and multiplying
// by 1.4 graphic sizes makes the dragon 1.4 times as wide as a bubble's graphic, whatever
// kGraphicSize is. A picture of another size needs another divisor.
constexpr float kDragonArtScale = BoardTemplates::kGraphicSize * 1.4f / 2.56f;  // the 256-pixel picture
constexpr int kDragonSortingOrder = 3;                                          // over the shield
constexpr float kDragonIdleSeconds = 1.6f;
constexpr float kDragonIdleBob = 0.05f;  // units
constexpr float kDragonFlySeconds = 0.4f;
constexpr float kDragonFlySway = 8.0f;  // degrees

// Adds a particle system with the settings the bursts, the trail and the colour burst have in
// common; callers then set timing, speed, size and emission. The object owns the component, and
// the returned pointer is only for that further setup.
engine::ParticleSystem* AddParticles(GameObject& root, const char* picture, std::uint32_t tint) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->main.startColor = engine::Color::FromHex(tint);
    // In world space a particle stays where it was emitted when its object moves on. The fire
    // trail depends on this: in local space its motionless flames would ride along with the shot
    // and leave no trail.
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    particles->shape.radius = kEmitRadius;
    particles->sortingOrder = kEffectSortingOrder;
    // A new material for each system, because the picture is set on the material itself. One
    // material shared between systems would show the last picture loaded in all of them.
    auto material = std::make_shared<engine::Material>(engine::Shader::Get(engine::ShaderEffect::Default));
    material->SetMainTexture(engine::ImageResources::LoadTexture(picture));
    particles->SetSharedMaterial(std::move(material));
    return particles;
}

// Turns one Burst row into a one-shot effect. ParticleEntity is the type FillFactory later asks
// for under the burst's name, so the two must stay in step.
void BuildBurst(GameObject& root, const Burst& burst) {
    root.AddComponent<Play::ParticleEntity>();
    engine::ParticleSystem* particles = AddParticles(root, burst.picture, burst.tint);
    particles->main.loop = false;
    // Duration and lifetime are equal and the particles leave at the start, so the effect is empty
    // just when its duration ends. WoodBreak throws 8 chips at 0 seconds and the last is gone at
    // 0.6.
    particles->main.duration = burst.lifetime;
    particles->main.startLifetime = burst.lifetime;
    // Each particle gets a speed between half and full, which fills the burst instead of drawing a
    // ring. WoodBreak's chips leave at 1.25 to 2.5 units per second.
    particles->main.startSpeed = engine::MinMaxCurve(0.5f * burst.speed, burst.speed);
    particles->main.startSize = burst.size;
    particles->main.gravityModifier = burst.gravity;
    // No steady stream: the particles come from the burst on the next line alone.
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {engine::ParticleSystem::Burst{0.0f, burst.count, 1, 0.01f, 1.0f}};
    particles->colorOverLifetime.enabled = true;
    // The colour keys stay white, so the tint is kept, while alpha falls evenly from 1 to 0.
    // Halfway through its life a particle is half transparent, and it has faded out before it is
    // removed.
    particles->colorOverLifetime.color = engine::Gradient(
        {{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
}

// The flames do not move by themselves; the trail is what the moving shot leaves behind it.
void BuildFireTrail(GameObject& root) {
    auto* trail = root.AddComponent<Play::TailParticle>();
    engine::ParticleSystem* particles = AddParticles(root, kFlamePicture, kFlameTint);
    particles->main.playOnAwake = false;  // the trail starts when its shot is fired
    particles->main.startLifetime = kFlameLifetime;
    particles->main.startSpeed = 0.0f;
    particles->main.startSize = kFlameSize;
    particles->emission.rateOverTime = kFlameRate;
    particles->sizeOverLifetime.enabled = true;
    // Scales the start size down to nothing over the flame's life: 0.3 units at birth, 0.15 after
    // 0.15 seconds, zero at 0.3. The trail tapers towards its tail and flames do not pop out of
    // sight.
    particles->sizeOverLifetime.size =
        engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    trail->m_particleSystem = particles;
}

// The body starts out of the physics: the rescuer drops it or flies it once it stands at its bubble.
void BuildAttachedAnimal(GameObject& root) {
    root.SetLayer(BubbleLayer::HangLayerIndex);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Switches off the collider along with the body, so an animal still waiting at its bubble
    // neither hits anything nor gets caught.
    body->SetSimulated(false);
    body->SetDrag(kAnimalDrag);
    body->SetAngularDrag(kAnimalAngularDrag);
    // A body this small and fast can pass a thin collider between two physics steps. Continuous
    // detection sweeps its path, so it is still caught.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(kAnimalBodyRadius);
    // Three levels keep the scales apart. The entity is given "Root" to work with, "Art" holds the
    // fixed sprite scale, and the collider sits on the outer object. Scaling "Root" therefore
    // multiplies the sprite scale instead of overwriting it, and leaves the collider's radius as
    // it is.
    engine::Transform* scaled = GameObject::Create("Root", root.transform())->transform();
    engine::Transform* art = GameObject::Create("Art", scaled)->transform();
    art->SetLocalScale({BoardTemplates::kSpriteScale, BoardTemplates::kSpriteScale, 1.0f});
    auto* sprite = GameObject::Create("Sprite", art)->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = kAnimalSortingOrder;
    // Without a GamePlayResource the animal is still built and works the same, but its sprite
    // stays unset.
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
    // The scale sits on the child, so the actor's own transform stays free of it and the entity
    // can be moved or scaled without undoing the picture's size.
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

// The pieces of the play effects that are more than a burst.
constexpr const char* kPointForce = "PointForce";
constexpr const char* kColorBurst = "ColorBurst";
constexpr const char* kLavaBlob = "LavaBlob";
constexpr const char* kDart = "Dart";
constexpr const char* kAlphaPlane = "AlphaPlane";
constexpr const char* kAwardFlight = "AwardFlight";
constexpr const char* kAward10Flight = "Award10Flight";
constexpr const char* kAwardOrb = "AwardOrb";
constexpr const char* kLightning = "Lightning";
constexpr const char* kSfxSound = "SfxSound";

// The colour burst: a ring fading through the colour, a glow in it, and shards of its own tile.
constexpr float kBurstLifetime = 0.45f;
// Columns in the shard sheet. ColorBursts picks a tile by colour number less one, so that result
// has to stay within 0 to 7.
constexpr int kShardTiles = 8;
constexpr const char* kShardSheet = "Sprites/Particles/pop_shards";

// A lava blob cools through four frames over a second and a half, rests, then slides off the board.
constexpr const char* kLavaFrames[] = {"Sprites/Effects/lava_0", "Sprites/Effects/lava_1",
                                       "Sprites/Effects/lava_2", "Sprites/Effects/lava_3"};
constexpr float kLavaDuration = 1.5f;
constexpr float kLavaDropDelay = 0.3f;
constexpr float kLavaForce = 1.2f;
constexpr float kLavaTorque = 0.5f;
constexpr float kLavaBodyRadius = 0.2f;
constexpr int kLavaSortingOrder = 4;

constexpr int kDartSortingOrder = 6;
// The dim plane covers the whole camera, under the effects and over the board.
constexpr float kDimScale = 12.0f;  // times the 16-pixel square's 0.16 units: well past the screen
// Sits between the other orders set here. Freed animals (2), the dragon (3) and lava blobs (4) are
// dimmed with the board, while darts (6), particles (10) and award pictures (12) stay bright above
// it.
constexpr int kDimSortingOrder = 5;
constexpr float kOrbSpin = 0.8f;  // seconds a turn
constexpr int kOrbSortingOrder = 12;

// Three systems played as one burst: a single ring on the object itself, and a glow and shards on
// children, since each needs its own picture and settings. They start white here; the paint for
// each colour is in the list ColorBursts makes.
void BuildColorBurst(GameObject& root) {
    auto* burst = root.AddComponent<Play::ColorMatchParticle>();
    // Common one-shot timing for the three parts, so they end together after 0.45 seconds. As in
    // BuildBurst, speeds run from half to full: the shards leave at 1.25 to 2.5, and the ring, at
    // speed 0, stays put.
    auto shape = [](engine::ParticleSystem* p, int count, float speed, float size) {
        p->main.loop = false;
        p->main.duration = kBurstLifetime;
        p->main.startLifetime = kBurstLifetime;
        p->main.startSpeed = engine::MinMaxCurve(0.5f * speed, speed);
        p->main.startSize = size;
        p->emission.rateOverTime = 0.0f;
        p->emission.bursts = {engine::ParticleSystem::Burst{0.0f, count, 1, 0.01f, 1.0f}};
    };
    burst->m_particle1 = AddParticles(root, "Sprites/Particles/ring", 0xFFFFFFFF);
    shape(burst->m_particle1.get(), 1, 0.0f, 0.9f);
    // Only switches the fade on. The gradients themselves differ by colour and are kept in the
    // ColorBursts entries.
    burst->m_particle1->colorOverLifetime.enabled = true;
    burst->m_particle2 =
        AddParticles(*GameObject::Create("Glow", root.transform()), "Sprites/Particles/glow", 0xFFFFFFFF);
    shape(burst->m_particle2.get(), 3, 0.5f, 0.6f);
    burst->m_particle3 =
        AddParticles(*GameObject::Create("Shards", root.transform()), kShardSheet, 0xFFFFFFFF);
    shape(burst->m_particle3.get(), 7, 2.5f, 0.2f);
    burst->m_particle3->main.gravityModifier = 1.0f;
    burst->m_particle3->textureSheetAnimation.enabled = true;
    burst->m_particle3->textureSheetAnimation.numTilesX = kShardTiles;
    burst->m_particle3->textureSheetAnimation.frameOverTime = 1.0f;
}

// One entry per colour, in the colours' own paint: the ring fades from it to clear, the shards take
// its tile of the sheet.
std::vector<Play::ColorMatchEffect::EffectData> ColorBursts(const PlaySceneSettings* settings) {
    std::vector<Play::ColorMatchEffect::EffectData> list;
    // Runs over the enum's numbers with both ends included, so it relies on the colours from Red
    // to Pink having no gaps. A colour added outside that range gets no entry.
    for (int c = BubbleColor::Red; c <= BubbleColor::Pink; ++c) {
        const auto color = static_cast<BubbleColor::Color>(c);
        // Without scene settings each colour falls back to white, so a burst still has an entry
        // for its colour but loses its paint.
        const engine::Color paint =
            settings ? settings->getBubbleColorRealColor(color) : engine::Color::white();
        // The gradient goes from the paint to white while alpha falls from 1 to 0, so the ring
        // pales as it vanishes. The last value is the zero-based shard tile: the colour numbered 3
        // takes tile 2.
        list.push_back(
            {color, paint,
             engine::Gradient({{paint, 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}),
             c - 1});
    }
    return list;
}

void BuildLavaBlob(GameObject& root) {
    root.SetLayer(BubbleLayer::HangLayerIndex);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so gravity does not pull the blob down while it cools and rests. The entity gets
    // the body below, along with the force and torque for the slide.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(kLavaBodyRadius);
    root.AddComponent<Play::DespawnOnCollect>();
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->sortingOrder = kLavaSortingOrder;
    auto* lava = root.AddComponent<Play::LavaEffectEntity>();
    // A frame that fails to load is skipped, not stored as null. The list can therefore be shorter
    // than four, with later frames moved up, so go by its size and not by kLavaFrames.
    for (const char* frame : kLavaFrames)
        if (auto texture = engine::ImageResources::LoadTexture(frame))
            lava->lavaTexList.push_back(std::move(texture));
    // Goes to the entity and not to the renderer; this builder sets no material on the renderer
    // itself. The shader blends two textures, which lets one frame melt into the next.
    lava->_material =
        std::make_shared<engine::Material>(engine::Shader::Get(engine::ShaderEffect::TwoTextureBlend));
    lava->_duration = kLavaDuration;
    lava->_dropDelay = kLavaDropDelay;
    lava->_force = kLavaForce;
    lava->_torque = kLavaTorque;
    lava->_phsicsBody = body;
    lava->_meshRender = renderer;
}

void BuildDart(GameObject& root) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = kDartSortingOrder;
    auto* dart = root.AddComponent<Play::DartEntity>();
    dart->m_spriteDart1 = engine::ImageResources::LoadSprite("Sprites/Effects/dart_1");
    dart->m_spriteDart2 = engine::ImageResources::LoadSprite("Sprites/Effects/dart_2");
    // The renderer gets no sprite here. Both dart pictures are left with the entity, next to the
    // renderer that shows them.
    dart->m_spriteRenderer = renderer;
}

void BuildAlphaPlane(GameObject& root) {
    // The picture is 0.16 units square, so the plane measures 120 * 0.16 = 19.2 by 192 * 0.16 =
    // 30.72 units, a tall shape for an upright screen.
    root.transform()->SetLocalScale({kDimScale * 10.0f, kDimScale * 16.0f, 1.0f});
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::ImageResources::LoadSprite("Sprites/Effects/dim"));
    renderer->sortingOrder = kDimSortingOrder;
    root.AddComponent<Play::AlphaPlane>()->m_spriteRender = renderer;
}

void BuildAwardOrb(GameObject& root) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::ImageResources::LoadSprite("Sprites/Effects/award_orb"));
    renderer->sortingOrder = kOrbSortingOrder;
    root.transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto clip = std::make_shared<engine::AnimationClip>("Main");
    // A full turn at constant speed, 450 degrees a second. The curve ends at 360, which looks the
    // same as its start at 0, so the loop has no visible jump; any other end angle would make the
    // orb jerk on each repeat.
    clip->SetCurve("", engine::AnimatedProperty::LocalEulerZ,
                   engine::AnimationCurve::Linear(0.0f, 0.0f, kOrbSpin, 360.0f));
    clip->wrapMode = engine::WrapMode::Loop;
    auto* animation = root.AddComponent<engine::Animation>();
    animation->AddClip(clip);
    auto* orb = root.AddComponent<Play::AwardEffectEntity>();
    orb->m_animation = animation;
}

void BuildAward10Flight(GameObject& root) {
    auto* flight = root.AddComponent<Play::Award10BubbleVisualEffect>();
    auto* sign = GameObject::Create("Ten", root.transform())->AddComponent<engine::SpriteRenderer>();
    sign->SetSprite(engine::ImageResources::LoadSprite("Sprites/Effects/award_10"));
    sign->sortingOrder = kOrbSortingOrder;
    flight->_spriteRender_10 = sign;
}

// The stored function keeps a reference to the burst, not a copy, and may run long after this
// call. The bursts passed in are namespace constants that outlive it; a Burst local to some
// function would leave the reference dangling.
void Register(engine::TemplateRegistry& registry, const Burst& burst) {
    registry.Register(burst.name, [&burst](GameObject& root) { BuildBurst(root, burst); });
}

// Each line pairs a name with the component type its builder adds, ParticleEntity for the bursts.
// Changing a builder's component means changing the type here as well, and the name must already
// be registered.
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
    factory.m_particleCloudOffTemplate = SceneTemplate<Play::ParticleEntity>(kCloudOff.name, templates);
    factory.m_pointForceTemplate = SceneTemplate<Play::PointForceEntity>(kPointForce, templates);
    factory.m_particleFireTemplate = SceneTemplate<Play::TailParticle>(kFireTrail, templates);
    factory.m_attachedAnimalEntityTemplate =
        SceneTemplate<Play::AttachedAnimalEntity>(kAttachedAnimal, templates);
}

// Fills the pool's table, which is looked up by TemplateName instead of by a field for each
// template as in GameFactory.
void FillRegistry(PoolableTemplateDB& db, engine::Transform* templates) {
    const auto put = [&db](TemplateName name, EntityBase* entity) {
        // The enum's own number is the key, so the table follows the enum if its order changes.
        // Putting the same name twice keeps the later entity.
        db._poolableList[static_cast<int>(name)] = entity;
    };
    put(TemplateName::AlphaPlane, SceneTemplate<Play::AlphaPlane>(kAlphaPlane, templates));
    put(TemplateName::VisualEffect_Award,
        SceneTemplate<Play::AwardBubbleVisualEffect>(kAwardFlight, templates));
    put(TemplateName::VisualEffect_Award10,
        SceneTemplate<Play::Award10BubbleVisualEffect>(kAward10Flight, templates));
    put(TemplateName::AwardEffect, SceneTemplate<Play::AwardEffectEntity>(kAwardOrb, templates));
    put(TemplateName::VisualEffect_Lightning,
        SceneTemplate<Play::LightningVisualEffect>(kLightning, templates));
    put(TemplateName::SfxSound, SceneTemplate<Audio::SfxSoundEntity>(kSfxSound, templates));
    put(TemplateName::LavaEffect, SceneTemplate<Play::LavaEffectEntity>(kLavaBlob, templates));
    put(TemplateName::DragonActor, SceneTemplate<Play::DragonActorEntity>(kDragonActor, templates));
    // The mouse, the rabbit and the owl have separate entries but are all built from the one
    // AnimalSpine template, which carries just a SpineEntity.
    for (TemplateName name : {TemplateName::SpineMouse, TemplateName::SpineRabbit, TemplateName::SpineOwl})
        put(name, SceneTemplate<Play::SpineEntity>(kAnimalSpine, templates));
}

}  // namespace

void BuildPlayEffects(engine::Transform* root) {
    engine::TemplateRegistry& registry = engine::World::Current().templates();
    // A new burst needs a place in this list as well as its constant. Left out, it has no builder
    // under the name FillFactory asks for.
    for (const Burst* burst : {
             &kWoodBreak,
             &kWoodBurst,
             &kLightningEnergy,
             &kLightningExplode,
             &kThunder,
             &kExplosion,
             &kTint,
             &kCloudOff,
         })
        Register(registry, *burst);
    registry.Register(kFireTrail, BuildFireTrail);
    registry.Register(kAnimalSpine, [](GameObject& o) { o.AddComponent<Play::SpineEntity>(); });
    registry.Register(kAttachedAnimal, BuildAttachedAnimal);
    registry.Register(kDragonActor, BuildDragonActor);
    registry.Register(kPointForce, [](GameObject& o) { o.AddComponent<Play::PointForceEntity>(); });
    registry.Register(kColorBurst, BuildColorBurst);
    registry.Register(kLavaBlob, BuildLavaBlob);
    registry.Register(kDart, BuildDart);
    registry.Register(kAlphaPlane, BuildAlphaPlane);
    registry.Register(kAwardFlight, [](GameObject& o) { o.AddComponent<Play::AwardBubbleVisualEffect>(); });
    registry.Register(kAward10Flight, BuildAward10Flight);
    registry.Register(kAwardOrb, BuildAwardOrb);
    registry.Register(kLightning, [](GameObject& o) { o.AddComponent<Play::LightningVisualEffect>(); });
    registry.Register(kSfxSound, [](GameObject& o) { o.AddComponent<Audio::SfxSoundEntity>(); });

    // Created only after the registrations above, since the calls below ask for templates by name.
    // As a child of the root, it goes away with the scene and takes the templates along.
    engine::Transform* templates = GameObject::Create("EffectTemplates", root)->transform();
    // Each receiver is optional: if it is not found under the root, its templates are simply not
    // handed out and the rest of the setup goes on.
    if (auto* factory = root->GetComponentInChildren<GameFactory>(true)) FillFactory(*factory, templates);
    if (auto* db = root->GetComponentInChildren<PoolableTemplateDB>(true)) FillRegistry(*db, templates);
    // The lava blob has two receivers, this animation and the pool table's LavaEffect entry. Both
    // ask under the same name, so a change in BuildLavaBlob reaches both.
    if (auto* lava = root->GetComponentInChildren<Play::Anim::LavaBubbleAnimation>(true))
        lava->m_lavaEffectTemplate = SceneTemplate<Play::LavaEffectEntity>(kLavaBlob, templates);
    if (auto* darts = root->GetComponentInChildren<Play::Anim::DartAnimation>(true))
        darts->m_darkTemplate = SceneTemplate<Play::DartEntity>(kDart, templates);
    auto* colors = GameObject::Create("ColorMatchEffect", root)->AddComponent<Play::ColorMatchEffect>();
    colors->m_particleBubbleMatchTemplate = SceneTemplate<Play::ColorMatchParticle>(kColorBurst, templates);
    colors->m_colorList = ColorBursts(root->GetComponentInChildren<PlaySceneSettings>(true));
    // The factory is looked up again because FillFactory ran before this effect existed. The link
    // is made once the effect has its template and colour list.
    if (auto* factory = root->GetComponentInChildren<GameFactory>(true)) factory->m_colorMatchEffect = colors;
    BuildPlayShooterCharacter(root);
}

}  // namespace KelvoGame::Bubble
