/*
 * Tests of the attribute flags a bubble can carry, such as ice, cloud, shield or an attached
 * animal, and of the overlay renderer that shows them over the bubble's own picture. One group
 * sets flags directly and checks which single look is picked when several apply. The others go
 * through the calls that add and remove flags, and check that the flag, the overlay and the
 * tracker's lists change together. The last two cover the ways a covering is lost, by a shot or by
 * the removal of a neighbour.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTest.h"
#include "presentation/ParticleEntity.h"

namespace KelvoGame::Bubble {
namespace {

using Attr = BubbleAttrFlagType;
using SpriteOf = std::shared_ptr<engine::Sprite> GamePlayResource::*;

// The sprite is named by a pointer to member, so a case can be listed before a resource object
// exists. The test applies it to the rig's resource when it runs.
struct LookCase {
    const char* name;
    Attr attr;
    SpriteOf sprite;  // none: the overlay stays hidden
    bool hidesBubble;
};

class AttributeOverlay : public BoardTest, public testing::WithParamInterface<LookCase> {};

// Both renderers are put into a known state first, and then a single update has to choose the
// overlay and decide whether the bubble below stays visible.
TEST_P(AttributeOverlay, ShowsTheFirstLookThatApplies) {
    const LookCase& c = GetParam();
    BubbleEntity* bubble = SpawnShown({2, 2}, BubbleType::RegularBubble, BubbleColor::Red, c.attr);
    BubbleGraphic& graphic = *bubble->m_bubbleGraphic;
    graphic.m_spriteRenderer_1->SetEnabled(true);  // as its paint behaviour leaves it
    // Set away from 1 so that the reset is noticeable. The scale is checked just for the looks
    // that leave the bubble visible.
    graphic.m_spriteRenderer_2->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});

    BubbleEntityExtension::UpdateBubbleUIByAttr(*bubble);

    const engine::SpriteRenderer& overlay = *graphic.m_spriteRenderer_2;
    if (!c.sprite) {
        EXPECT_FALSE(overlay.enabled()) << c.name;
        EXPECT_EQ(overlay.sprite(), nullptr) << c.name;
        return;
    }
    // Guards the comparison that follows: with a sprite that failed to load, two null pointers
    // would compare equal and the case would pass.
    ASSERT_NE(rig->resource->*c.sprite, nullptr) << c.name;
    EXPECT_EQ(overlay.sprite(), rig->resource->*c.sprite) << c.name;
    EXPECT_TRUE(overlay.enabled()) << c.name;
    EXPECT_EQ(graphic.m_spriteRenderer_1->enabled(), !c.hidesBubble) << c.name;
    if (!c.hidesBubble) {
        EXPECT_EQ(overlay.transform()->localScale(), engine::Vector3::one()) << c.name;
    }
}

// The combined cases pin the order of precedence: ice wins over a shield, a cloud over a tint, and
// a shield over a carried animal. A covering look also hides the bubble when a weaker flag is set
// beside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeOverlay,
    testing::Values(
        LookCase{"nothing", Attr::None, nullptr, false},
        LookCase{"ice hides the bubble", Attr::Ice, &GamePlayResource::m_iceBubbleSprite, true},
        LookCase{"a cloud hides the bubble", Attr::Cloud, &GamePlayResource::m_coverBubbleSprite, true},
        LookCase{"punishment", Attr::Punishment, &GamePlayResource::m_punishmentSprite, false},
        LookCase{"shield", Attr::Shield, &GamePlayResource::m_shieldSprite, false},
        LookCase{"tint", Attr::Tint, &GamePlayResource::m_tintSprite, false},
        LookCase{"carried animal", Attr::AttachedAnimal, &GamePlayResource::m_attachedAnimalSprite, false},
        LookCase{"ice before a shield", Attr::Shield | Attr::Ice, &GamePlayResource::m_iceBubbleSprite, true},
        LookCase{"cloud before a tint", Attr::Tint | Attr::Cloud, &GamePlayResource::m_coverBubbleSprite,
                 true},
        LookCase{"shield before a carried animal", Attr::AttachedAnimal | Attr::Shield,
                 &GamePlayResource::m_shieldSprite, false}));

using AttributeTest = BoardTest;

// The wood bubble gets the same calls as the regular one and must come out unchanged. The ice list
// therefore counts 1 after two freezes and 0 after the one thaw.
TEST_F(AttributeTest, IceAndShieldComeAndGoOnlyOnRegularBubblesAndKeepTheIceListInStep) {
    BubbleEntity* regular = SpawnShown({1, 1});
    BubbleEntity* wood = SpawnShown({2, 1}, BubbleType::WoodBubble, BubbleColor::None);
    BubbleGraphic& graphic = *regular->m_bubbleGraphic;
    graphic.m_spriteRenderer_1->SetEnabled(true);

    BubbleEntityExtension::Freeze(*regular, true);
    BubbleEntityExtension::Freeze(*wood, true);
    EXPECT_TRUE(regular->HasAttr(Attr::Ice));
    EXPECT_FALSE(wood->HasAttr(Attr::Ice));
    EXPECT_EQ(rig->tracker->m_iceBubbleList().Count(), 1);
    EXPECT_EQ(graphic.m_spriteRenderer_2->sprite(), rig->resource->m_iceBubbleSprite);
    // Ice replaces the bubble's own picture instead of lying over it, so the thaw has to switch
    // the first renderer back on and the overlay off.
    EXPECT_FALSE(graphic.m_spriteRenderer_1->enabled());

    regular->m_bubbleCtrl->UnFreeze(*regular);
    EXPECT_FALSE(regular->HasAttr(Attr::Ice));
    EXPECT_EQ(rig->tracker->m_iceBubbleList().Count(), 0);
    EXPECT_TRUE(graphic.m_spriteRenderer_1->enabled()) << "thawed, the bubble shows again";
    EXPECT_FALSE(graphic.m_spriteRenderer_2->enabled());

    BubbleEntityExtension::AddShield(*regular, false);
    BubbleEntityExtension::AddShield(*wood, false);
    EXPECT_EQ(graphic.m_spriteRenderer_2->sprite(), rig->resource->m_shieldSprite);
    EXPECT_FALSE(wood->HasAttr(Attr::Shield));
    BubbleEntityExtension::RemoveShield(*regular, true);
    EXPECT_FALSE(regular->HasAttr(Attr::Shield));
    EXPECT_FALSE(graphic.m_spriteRenderer_2->enabled());
    EXPECT_EQ(graphic.m_spriteRenderer_2->sprite(), nullptr);
}

// The tracker counts a carrier when it is attached to the board with the flag set. Adding the flag
// to a loose bubble must not raise the count, while removing the animal from the attached one
// lowers it to 0.
TEST_F(AttributeTest, ACarriedAnimalIsListedOnlyWhileOnTheBoard) {
    BubbleEntity* carrier = Spawn({1, 1}, BubbleType::RegularBubble, BubbleColor::Red, Attr::AttachedAnimal);
    EXPECT_EQ(rig->tracker->m_animalBubbleList().Count(), 1);
    BubbleEntity* loose =
        rig->factory->CreateBubbleEntity(BubbleType::RegularBubble, BubbleColor::Red, Attr::None);
    BubbleEntityExtension::AddAttr(*loose, Attr::AttachedAnimal);
    EXPECT_EQ(rig->tracker->m_animalBubbleList().Count(), 1) << "a bubble off the board is not counted";

    carrier->m_bubbleCtrl->RemoveAttachedAnimal(*carrier);
    EXPECT_FALSE(carrier->HasAttr(Attr::AttachedAnimal));
    EXPECT_EQ(rig->tracker->m_animalBubbleList().Count(), 0);
}

struct UncoverCase {
    const char* name;
    BubbleType::Type shot;
    bool uncovers;
};

// The clouded bubble and the shot have the same colour in both cases, so the kind of the shot is
// what decides. The cloud's removal also leaves one particle object under the particle root.
TEST_F(AttributeTest, OnlyARegularShotBlowsACloudAway) {
    const UncoverCase cases[] = {{"regular shot", BubbleType::RegularBubble, true},
                                 {"another kind of shot", BubbleType::WoodBubble, false}};
    int x = 0;
    for (const UncoverCase& c : cases) {
        BubbleEntity* clouded =
            SpawnShown({x++, 3}, BubbleType::RegularBubble, BubbleColor::Red, Attr::Cloud);
        // Taken before the hit, this count doubles as the index of the new particle: with 2
        // children before, the added one is child 2.
        const int particles = rig->env->m_particleRootTr()->childCount();
        BubbleEntity& shot = Shot(c.shot, BubbleColor::Red);

        BubbleEntityExtension::OnHitByPlayerBubble(*clouded, shot);

        EXPECT_EQ(clouded->HasAttr(Attr::Cloud), !c.uncovers) << c.name;
        ASSERT_EQ(rig->env->m_particleRootTr()->childCount(), particles + (c.uncovers ? 1 : 0)) << c.name;
        if (!c.uncovers) continue;
        const engine::Transform* puff = rig->env->m_particleRootTr()->GetChild(particles);
        EXPECT_NE(puff->GetComponent<Play::ParticleEntity>(), nullptr);
        const engine::Vector3 cell = clouded->m_gridSpaceUI()->transform()->localPosition();
        // One unit less in z than the cell places the effect nearer to the viewer than the bubble
        // it uncovers.
        const engine::Vector3 inFront = cell + engine::Vector3{0.0f, 0.0f, -1.0f};
        EXPECT_EQ(puff->localPosition(), inFront) << "in front of the bubble";
    }
}

// One removed neighbour takes away both coverings at once, so the whole flag word is compared with
// 0 and the ice list has to be empty as well.
TEST_F(AttributeTest, ANeighbourGoingThawsAndUncovers) {
    BubbleEntity* bubble =
        SpawnShown({1, 1}, BubbleType::RegularBubble, BubbleColor::Red, Attr::Ice | Attr::Cloud);
    BubbleEntity* neighbour = SpawnShown({2, 1});
    std::vector<BubbleEntity*> told;
    rig->Controller(BubbleType::RegularBubble)
        ->m_onNeighborBubbleRemovedEvent.Subscribe(
            engine::Event<BubbleEntity*, BubbleEntity*>::Handler::FromCallable(
                [&](BubbleEntity*, BubbleEntity* removed) { told.push_back(removed); }));

    BubbleEntityExtension::OnRemoveNeighborBubble(*bubble, *neighbour);

    EXPECT_EQ(bubble->m_attr, 0u);
    EXPECT_EQ(rig->tracker->m_iceBubbleList().Count(), 0);
    // The second event argument is the neighbour that went away, and comparing the whole list
    // shows that the event was raised exactly once.
    EXPECT_EQ(told, std::vector<BubbleEntity*>{neighbour});
}

}  // namespace
}  // namespace KelvoGame::Bubble
