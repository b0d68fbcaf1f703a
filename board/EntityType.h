/*
 * Names the kinds of walls and pooled entities and turns a kind into its name and back. Type gives
 * every kind a fixed number, and the two static functions go between number and text, falling back
 * to None one way and to the bare number the other.
 */
#pragma once
#include <string>
#include <string_view>

namespace KelvoGame::Bubble {

// What a collider or a pooled entity of the play scene is.
class EntityType {
public:
    // The side a wall stands on; None is the zero value.
    enum class WallType : int {
        None = 0,
        Left = 1,
        Right = 2,
        Roof = 3,
    };

    // The values have gaps: nothing lies in 6 to 51, 74 to 79 or 86 to 99, so a loop over the
    // numbers must expect values without a member.
    enum class Type : int {
        None = 0,
        BubbleRender = 1,
        ShooterDot = 2,
        Wall = 3,
        EmptyGrid = 4,
        CollectionDiamond = 5,
        BucketScore = 52,
        BubbleScore = 53,
        DragonFly = 54,
        GadagetScore = 55,
        PipiActor = 56,
        AwardEffect = 57,
        LavaEffect = 58,
        DragonActor = 59,
        BubbleSlot = 60,
        BubbleLogic = 61,
        RegularBubbleShootable = 62,
        FireBubbleShootable = 63,
        AlphaPlane = 64,
        SfxSound = 65,
        GetStar = 66,
        PointForce = 67,
        Balloon = 68,
        PipiHelper = 69,
        AssimilateSkillEffect = 70,
        BurnSkillEffect = 71,
        IceSkillEffect = 72,
        IceDissolve = 73,
        VisualEffect_Award = 80,
        VisualEffect_Award10 = 81,
        VisualEffect_Get_Star = 82,
        VisualEffect_Lightning = 83,
        VisualEffect_Balloon = 84,
        VisualEffect_Assimilate = 85,
        Particle_Thunder = 100,
        Particle_Lightening_Energy = 101,
        Particle_Lightening_Explode = 102,
        Particle_Bubble_Burst = 103,
        Particle_Bubble_Ring = 104,
        Particle_Cherry_Explode = 105,
        Particle_Cloud_Explode = 106,
        Particle_Ice_Break = 107,
        Particle_Wood_Break = 108,
        Particle_Wood_Explode = 109,
        Particle_Bucket_Collection = 110,
        // One past the last kind, so a bound and not a count of the kinds.
        End = 111,
    };

    // Only a scope for the enums and the static functions; it can't be instantiated.
    EntityType() = delete;

    // None for a name that is no member.
    static Type NameToType(std::string_view name);
    // A value without a member prints as its number.
    static std::string TypeToName(Type type);
};

}  // namespace KelvoGame::Bubble
