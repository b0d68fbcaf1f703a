#pragma once

namespace KelvoGame::Bubble {

// The pooled entity templates of the play scene's template registry; a value is the template's index
// in the registry's list. Start and End bound the range; Invalid marks an entity that has no template.
enum class TemplateName : int {
    Start = 0,
    Invalid = 1,
    CollectionDiamond = 7,
    BubbleScore = 9,
    DragonFly = 10,
    GadagetScore = 11,
    PipiActor = 12,
    AwardEffect = 13,
    LavaEffect = 14,
    DragonActor = 15,
    AlphaPlane = 20,
    SfxSound = 21,
    Balloon = 24,
    PipiHelper = 25,
    AssimilateSkillEffect = 26,
    BurnSkillEffect = 27,
    IceSkillEffect = 28,
    IceDissolve = 29,
    VisualEffect_Award = 30,
    VisualEffect_Award10 = 31,
    VisualEffect_Lightning = 33,
    VisualEffect_Balloon = 34,
    VisualEffect_Assimilate = 35,
    Particle_Bubble_Ring = 40,
    Particle_Cherry_Explode = 41,
    Particle_Cloud_Explode = 42,
    Particle_Ice_Break = 43,
    Particle_Wood_Break = 44,
    Particle_Wood_Explode = 45,
    Particle_Bucket_Collection = 46,
    SpineDog = 47,
    SpineRabbit = 52,
    SpineMouse = 53,
    SpineOwl = 54,
    BubbleCombo = 55,
    BubbleParse = 56,
    KittenSpine = 57,
    End = 58,
};

}  // namespace KelvoGame::Bubble
