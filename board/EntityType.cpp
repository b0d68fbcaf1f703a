/*
 * Translates entity kinds to and from their names through one table. A name goes in through
 * NameToType, a value through TypeToName, and both lookups use the same constant rows, so a kind
 * needs a single entry to work in both directions. No state is kept and no call order matters.
 * Input that the table lacks still gets an answer: None for a name, the digits for a value.
 */
#include "board/EntityType.h"

#include "core/EnumNameTable.h"

namespace KelvoGame::Bubble {

namespace {

using T = EntityType::Type;

// A name is matched as spelt here, underscores included: "Particle_Thunder" is found,
// "ParticleThunder" is not.
constexpr EnumName<T> kMembers[] = {
    {T::None, "None"},
    {T::BubbleRender, "BubbleRender"},
    {T::ShooterDot, "ShooterDot"},
    {T::Wall, "Wall"},
    {T::EmptyGrid, "EmptyGrid"},
    {T::CollectionDiamond, "CollectionDiamond"},
    {T::BucketScore, "BucketScore"},
    {T::BubbleScore, "BubbleScore"},
    {T::DragonFly, "DragonFly"},
    {T::GadagetScore, "GadagetScore"},
    {T::PipiActor, "PipiActor"},
    {T::AwardEffect, "AwardEffect"},
    {T::LavaEffect, "LavaEffect"},
    {T::DragonActor, "DragonActor"},
    {T::BubbleSlot, "BubbleSlot"},
    {T::BubbleLogic, "BubbleLogic"},
    {T::RegularBubbleShootable, "RegularBubbleShootable"},
    {T::FireBubbleShootable, "FireBubbleShootable"},
    {T::AlphaPlane, "AlphaPlane"},
    {T::SfxSound, "SfxSound"},
    {T::GetStar, "GetStar"},
    {T::PointForce, "PointForce"},
    {T::Balloon, "Balloon"},
    {T::PipiHelper, "PipiHelper"},
    {T::AssimilateSkillEffect, "AssimilateSkillEffect"},
    {T::BurnSkillEffect, "BurnSkillEffect"},
    {T::IceSkillEffect, "IceSkillEffect"},
    {T::IceDissolve, "IceDissolve"},
    {T::VisualEffect_Award, "VisualEffect_Award"},
    {T::VisualEffect_Award10, "VisualEffect_Award10"},
    {T::VisualEffect_Get_Star, "VisualEffect_Get_Star"},
    {T::VisualEffect_Lightning, "VisualEffect_Lightning"},
    {T::VisualEffect_Balloon, "VisualEffect_Balloon"},
    {T::VisualEffect_Assimilate, "VisualEffect_Assimilate"},
    {T::Particle_Thunder, "Particle_Thunder"},
    {T::Particle_Lightening_Energy, "Particle_Lightening_Energy"},
    {T::Particle_Lightening_Explode, "Particle_Lightening_Explode"},
    {T::Particle_Bubble_Burst, "Particle_Bubble_Burst"},
    {T::Particle_Bubble_Ring, "Particle_Bubble_Ring"},
    {T::Particle_Cherry_Explode, "Particle_Cherry_Explode"},
    {T::Particle_Cloud_Explode, "Particle_Cloud_Explode"},
    {T::Particle_Ice_Break, "Particle_Ice_Break"},
    {T::Particle_Wood_Break, "Particle_Wood_Break"},
    {T::Particle_Wood_Explode, "Particle_Wood_Explode"},
    {T::Particle_Bucket_Collection, "Particle_Bucket_Collection"},
    {T::End, "End"},
};

constexpr EnumNameTable<T> kNames{kMembers};

}  // namespace

EntityType::Type EntityType::NameToType(std::string_view name) {
    // None can therefore mean an unknown name as well as the name "None"; a caller that cares must
    // compare the text itself.
    return kNames.ValueOf(name).value_or(Type::None);
}

std::string EntityType::TypeToName(Type type) {
    // A number in the result shows that the value has no row above.
    return kNames.NameOrNumber(type);
}

}  // namespace KelvoGame::Bubble
