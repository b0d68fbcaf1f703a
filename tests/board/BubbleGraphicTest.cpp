/*
 * Tests of the graphic that draws a bubble on the board, from its spawn through destruction to its
 * reuse by a later bubble, and of the variant that carries a dragon behind a coloured shield. The
 * tests spawn a shown bubble, take the graphic bound to it, drive either the graphic or its
 * bubble, and then read renderers, parents and the captured log. Log checks compare the whole list
 * of lines, so an unexpected extra message fails them too. A graphic has to alternate between
 * initialised and destroyed, and repeating either step is logged as an error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTest.h"
#include "board/BubbleEntityUIExtension.h"
#include "board/BubbleGraphic_DragonShield.h"
#include "engine/render/ImageResources.h"
#include "goals/DragonActorEntity.h"

namespace KelvoGame::Bubble {
namespace {

using BubbleGraphicTest = BoardTest;

// The second destroy has to be harmless: it logs one error and does not notify again. The first
// one has already emptied the listener list, so a subscription lasts for a single use of the
// graphic and has to be made again after reuse.
TEST_F(BubbleGraphicTest, ADestroyedGraphicIsResetAndTellsItsListenersOnce) {
    BubbleEntity* bubble = SpawnShown({2, 2});
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    // Gives the graphic a visible look first, as otherwise the null sprite and disabled renderer
    // expected below could hold without any reset.
    graphic->m_spriteRenderer_1->SetSprite(rig->resource->m_tintSprite);
    graphic->m_spriteRenderer_1->SetEnabled(true);
    int told = 0;
    graphic->m_onDestroyEvent.Subscribe(engine::Event<BubbleGraphic*>::Handler::FromCallable(
        [&](BubbleGraphic* g) { told += g == graphic; }));

    graphic->DestroyBubble();
    graphic->DestroyBubble();

    EXPECT_EQ(told, 1);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: Bubble has been destroyed"});
    EXPECT_TRUE(graphic->m_onDestroyEvent.Empty());
    EXPECT_EQ(graphic->m_spriteRenderer_1->sprite(), nullptr) << "a recycled graphic shows no old look";
    EXPECT_FALSE(graphic->m_spriteRenderer_1->enabled());
    EXPECT_FALSE(graphic->m_colliderObject->activeSelf());

    logs().Clear();
    // Init is accepted from the destroyed state without an error. Calling it again with no destroy
    // in between is what gets logged.
    graphic->Init();
    EXPECT_EQ(logs().ErrorCount(), 0);
    graphic->Init();
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: Bubble not in destroy state"});
}

// Follows one graphic through two bubbles. Destroying the first bubble clears the graphic's link
// to it, and the bubble spawned at another cell must receive the same object, no longer marked as
// destroyed.
TEST_F(BubbleGraphicTest, AGraphicIsMadeOnceAtTheBoardsBubbleSizeAndReused) {
    BubbleEntity* bubble = SpawnShown({2, 2});
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    EXPECT_EQ(graphic->m_bubbleEntity, bubble);
    EXPECT_EQ(graphic->m_bubbleType(), BubbleType::RegularBubble);
    const float scale = rig->level->m_curBubbleScale();
    EXPECT_EQ(graphic->m_rootObjectTr->localScale(), (engine::Vector3{scale, scale, scale}));
    BubbleEntityExtension::DestroyBubble(*bubble);
    EXPECT_EQ(graphic->m_bubbleEntity, nullptr);
    StepFrames(1);

    BubbleEntity* next = SpawnShown({4, 2});
    EXPECT_EQ(next->m_bubbleGraphic.get(), graphic) << "from the pool";
    EXPECT_FALSE(graphic->m_isDestroyed);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// The graphic answers with its bubble's colour as it is now, and with none once it is unbound.
TEST_F(BubbleGraphicTest, AGraphicTellsTheColourOfTheBubbleItShows) {
    BubbleEntity* bubble = SpawnShown({2, 2}, BubbleType::RegularBubble, BubbleColor::Green);
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    EXPECT_EQ(BubbleEntityUIExtension::GetColor(*graphic), BubbleColor::Green);
    BubbleEntityExtension::ChangeColor(*bubble, BubbleColor::Pink, false);
    EXPECT_EQ(BubbleEntityUIExtension::GetColor(*graphic), BubbleColor::Pink);
    BubbleEntityExtension::DestroyBubble(*bubble);
    EXPECT_EQ(BubbleEntityUIExtension::GetColor(*graphic), BubbleColor::None);
}

// Starts with a red shield bubble at {3, 3} and a dragon that is not yet on it, so a test decides
// for itself when the two are joined.
class DragonShieldTest : public BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        bubble = SpawnShown({3, 3}, BubbleType::DragonShieldBubble, BubbleColor::Red);
        // The cast gives null if the bubble was bound to another kind of graphic. The fatal check
        // then ends SetUp, and the test body does not run with a null shield.
        shield = dynamic_cast<BubbleGraphic_DragonShield*>(bubble->m_bubbleGraphic.get());
        ASSERT_NE(shield, nullptr);
        dragon = engine::GameObject::Create("Dragon")->AddComponent<Play::DragonActorEntity>();
    }

    BubbleEntity* bubble = nullptr;
    BubbleGraphic_DragonShield* shield = nullptr;
    Play::DragonActorEntity* dragon = nullptr;
};

// Adding the dragon reparents it while keeping its world x and y, but its local z becomes 0.
// Starting at z 5 makes that flattening visible: (1, 2) stays and the depth is replaced.
TEST_F(DragonShieldTest, TheDragonSitsOnItsShieldWhereItLanded) {
    dragon->transform()->SetPosition({1.0f, 2.0f, 5.0f});

    shield->AddDragon(dragon);

    EXPECT_EQ(shield->m_dragon(), dragon);
    EXPECT_EQ(dragon->transform()->parent(), shield->m_dragonContainerTr.get());
    EXPECT_EQ(dragon->transform()->localPosition().z, 0.0f);
    const engine::Vector3 world = dragon->transform()->position();
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_TRUE(shield->m_shieldColorRenderer->enabled());
    EXPECT_EQ(shield->m_shieldColorRenderer->sprite(), shield->m_shieldSprite_red);

    auto* rival = engine::GameObject::Create("Rival")->AddComponent<Play::DragonActorEntity>();
    // An occupied shield refuses a second dragon, logs an error and keeps the first one.
    shield->AddDragon(rival);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: Dragon is exist"});
    EXPECT_EQ(shield->m_dragon(), dragon);

    EXPECT_EQ(shield->RemoveDragonAndKeepUI(), dragon);
    EXPECT_EQ(shield->m_dragon(), nullptr);
    EXPECT_TRUE(shield->m_shieldColorRenderer->enabled()) << "the shield stays as shown";
}

TEST_F(DragonShieldTest, EveryBubbleColourHasItsShield) {
    const struct {
        BubbleColor::Color color;
        const char* picture;
    } cases[] = {
        {BubbleColor::Red, "red"},     {BubbleColor::Blue, "blue"},     {BubbleColor::Yellow, "yellow"},
        {BubbleColor::Green, "green"}, {BubbleColor::Purple, "purple"}, {BubbleColor::Orange, "orange"},
        {BubbleColor::Pink, "pink"},
    };
    // The dragon goes on first because a shield without one keeps its renderer disabled, which
    // would fail the enabled check for the colours below.
    shield->AddDragon(dragon);
    for (const auto& c : cases) {
        BubbleEntityExtension::ChangeColor(*bubble, c.color, true);
        const std::shared_ptr<engine::Sprite> expected =
            engine::ImageResources::LoadSprite(std::string("Sprites/Bubbles/dragon_shield_") + c.picture);
        ASSERT_NE(expected, nullptr) << c.picture;
        EXPECT_EQ(shield->m_shieldColorRenderer->sprite(), expected) << c.picture;
        EXPECT_TRUE(shield->m_shieldColorRenderer->enabled()) << c.picture;
    }
    // Checked before the None case, which is expected to add exactly one error of its own and
    // leave the shield without a sprite.
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());

    BubbleEntityExtension::ChangeColor(*bubble, BubbleColor::None, false);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: Unknow shield color"});
    EXPECT_EQ(shield->m_shieldColorRenderer->sprite(), nullptr);
}

// Recolouring still selects the green sprite while the renderer stays off, so the picture is
// already right when the shield is shown later.
TEST_F(DragonShieldTest, WithoutADragonARecolouredShieldStaysHidden) {
    BubbleEntityExtension::ChangeColor(*bubble, BubbleColor::Green, true);
    EXPECT_FALSE(shield->m_shieldColorRenderer->enabled());
    EXPECT_EQ(shield->m_shieldColorRenderer->sprite(), shield->m_shieldSprite_green);
}

}  // namespace
}  // namespace KelvoGame::Bubble
