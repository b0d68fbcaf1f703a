/*
 * Tests the life of a bubble through the calls of BubbleEntityExtension: falling off the board,
 * being shot and merged, being destroyed and changing colour. A test sets up bubbles with the rig,
 * makes the call and then checks the entity's flags, the level store, the pools and the log.
 * Refused calls are recognised by their exact log line, so the log is cleared right before them.
 * Destruction comes in two stages, flags at once and pool returns a frame later, which is why some
 * checks come before a frame step and some after it.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardTest.h"
#include "app/audio/AudioManager.h"
#include "app/audio/MainAudioListener.h"
#include "board/BubbleAnchor.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/BubbleLayer.h"
#include "board/GridSpaceDef.h"
#include "board/LevelData.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/GameUtil.h"
#include "core/event/play/OnBubbleTypeRunOutEvent.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/TailParticle.h"

namespace KelvoGame::Bubble {
namespace {

using Attr = BubbleAttrFlagType;
using engine::Vector3;
using RemovedHandler = engine::Event<BubbleEntity*, BubbleType::Type, float, bool&>::Handler;

// --- Falling ---------------------------------------------------------------------------------------

using HangTest = BoardTest;

// Checks the full state of a falling bubble: off the grid, marked as dropping, its graphic moved
// to the hang root with a dynamic body and an active collider on the hang layer. The ASSERT lines
// leave only this helper, so they guard the dereferences below them but do not stop the calling
// test.
void ExpectFalling(BubbleEntity& bubble, const GameEnv& env, const std::string& name) {
    EXPECT_FALSE(bubble.m_isAttachedToGrid) << name;
    EXPECT_TRUE(bubble.m_isDropping) << name;
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    ASSERT_NE(graphic, nullptr) << name;
    EXPECT_EQ(graphic->transform()->parent(), env.m_hangRootTr()) << name;
    ASSERT_TRUE(graphic->m_rigidbody2D) << name;
    EXPECT_EQ(graphic->m_rigidbody2D->bodyType(), engine::RigidbodyType2D::Dynamic) << name;
    EXPECT_EQ(graphic->m_colliderObject->layer(), BubbleLayer::HangLayerIndex) << name;
    EXPECT_TRUE(graphic->m_colliderObject->activeInHierarchy()) << name;
}

TEST_F(HangTest, AShownBubbleJumpsThenFallsUnderPhysicsWhereItHung) {
    BubbleEntity* bubble = SpawnShown({3, 2});
    // Taken before the hang, because the graphic is moved to another parent and must keep its
    // world position through that.
    const Vector3 start = bubble->m_bubbleGraphic->transform()->position();

    BubbleEntityExtension::OnBubbleHang(*bubble);

    ExpectFalling(*bubble, *rig->env, "shown");
    EXPECT_EQ(LevelData::Instance().GetItem({3, 2}), nullptr);
    EXPECT_EQ(rig->tracker->m_stockBubbleCount(), 0);
    engine::Rigidbody2D* body = bubble->m_bubbleGraphic->m_rigidbody2D.get();
    EXPECT_EQ(body->velocity().y >= 1.0f && body->velocity().y <= 2.0f, true) << "up first";
    // The sideways push may go either way, so only its size is checked, between 1 and 2.
    EXPECT_GE(std::abs(body->velocity().x), 1.0f);
    EXPECT_LE(std::abs(body->velocity().x), 2.0f);
    EXPECT_LT(Vector3::Distance(bubble->m_bubbleGraphic->transform()->position(), start), 1e-4f)
        << "it falls from where it was";

    // Five frames are a twelfth of a second, still inside the jump; the sixty after them give
    // gravity a full second.
    StepFrames(5);
    EXPECT_GT(bubble->m_bubbleGraphic->transform()->position().y, start.y) << "still rising";
    StepFrames(60);
    EXPECT_LT(bubble->m_bubbleGraphic->transform()->position().y, start.y - 1.0f) << "gravity took it";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(HangTest, ABubbleOfAHiddenRowFallsWithAFreshGraphic) {
    // Its row is out of view, so it starts with no graphic and the hang has to take one from the
    // pool for the fall.
    BubbleEntity* bubble = Spawn({1, 3});
    ASSERT_FALSE(bubble->m_bubbleGraphic);
    BubbleEntityExtension::OnBubbleHang(*bubble);
    ExpectFalling(*bubble, *rig->env, "hidden");
    EXPECT_EQ(GraphicsOut(), 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// A way to bring a bubble into a state in which it cannot fall, with the log text expected, given
// without its "error: " prefix.
struct HangRefusal {
    const char* name;
    std::function<BubbleEntity*(HangTest&)> make;
    const char* error;
};

TEST_F(HangTest, ARefusedHangLeavesTheBubbleAsItWas) {
    // The bubbles stay on the board from case to case, so those placed on it use cells of their
    // own: {0,0}, {1,0} and {2,0}.
    const HangRefusal cases[] = {
        {"already dropping",
         [](HangTest& t) {
             BubbleEntity* b = t.rig->manager->SpawnVisibleBubbleAtGrid({0, 0}, BubbleType::RegularBubble,
                                                                        BubbleColor::Red, Attr::None);
             // Set by hand while the bubble is still attached, so the flag alone has to cause the
             // refusal.
             b->m_isDropping = true;
             return b;
         },
         "bubble is dropping"},
        {"off the board with no graphic",
         [](HangTest& t) {
             // Straight from the factory, so it has neither a cell nor a graphic.
             return t.rig->factory->CreateBubbleEntity(BubbleType::RegularBubble, BubbleColor::Red,
                                                       Attr::None);
         },
         "Cannot hang bubble with no ui"},
        {"flying", [](HangTest& t) { return &t.Shot(); }, "Is bubble in shooting state?"},
        {"its graphic has a body already",
         [](HangTest& t) {
             BubbleEntity* b = t.rig->manager->SpawnVisibleBubbleAtGrid({1, 0}, BubbleType::RegularBubble,
                                                                        BubbleColor::Red, Attr::None);
             BubbleGraphic* graphic = b->m_bubbleGraphic.get();
             // A graphic on the board carries no body until it falls; the one added here stands in
             // the way of the body the hang would add.
             graphic->m_rigidbody2D = graphic->gameObject()->AddComponent<engine::Rigidbody2D>();
             graphic->m_rigidbody2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
             return b;
         },
         "HangBubble, rigidbody is not null"},
        {"hidden, of a kind that has no graphic",
         [](HangTest& t) {
             // Without a template the hidden bubble cannot get a graphic for its fall. The wood
             // kind is used because no other case here needs its graphic.
             t.rig->Controller(BubbleType::WoodBubble)->m_bubbleGraphTemplate = nullptr;
             return t.rig->manager->SpawnBubbleAtGrid({2, 0}, BubbleType::WoodBubble, BubbleColor::None,
                                                      Attr::None);
         },
         "HangBubble, no bubbleUI"},
    };
    for (const HangRefusal& c : cases) {
        BubbleEntity* bubble = c.make(*this);
        // The cases start from different states, the flying one unattached and the first one
        // already dropping, so the checks compare with a snapshot instead of fixed values.
        const bool attached = bubble->m_isAttachedToGrid;
        const bool dropping = bubble->m_isDropping;
        const GridSpaceDef* cell = bubble->m_gridSpace;
        BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
        // Drops whatever the preparation logged, as the log is compared as a whole below.
        logs().Clear();

        BubbleEntityExtension::OnBubbleHang(*bubble);

        EXPECT_EQ(logs().Lines(), std::vector<std::string>{std::string("error: ") + c.error}) << c.name;
        EXPECT_EQ(bubble->m_isAttachedToGrid, attached) << c.name;
        EXPECT_EQ(bubble->m_gridSpace, cell) << c.name;
        EXPECT_EQ(bubble->m_isDropping, dropping) << c.name;
        // A refusal must not use up the one hang a bubble gets, unlike the processed hang in the
        // next test.
        EXPECT_FALSE(bubble->m_hangIsProcessed) << c.name << ": a later hang may still take it";
        EXPECT_EQ(bubble->m_bubbleGraphic.get(), graphic) << c.name;
        // The bubble straight from the factory has no graphic whose parent could be checked.
        if (graphic) {
            EXPECT_NE(graphic->transform()->parent(), rig->env->m_hangRootTr()) << c.name;
        }
    }
}

TEST_F(HangTest, ASecondHangIsRefusedAndChangesNothing) {
    BubbleEntity* bubble = SpawnShown({3, 2});
    BubbleEntityExtension::OnBubbleHang(*bubble);
    engine::Rigidbody2D* body = bubble->m_bubbleGraphic->m_rigidbody2D.get();
    // The jump speed is set by the hang, so an equal velocity afterwards shows that the bubble did
    // not jump a second time.
    const engine::Vector2 velocity = body->velocity();
    logs().Clear();

    BubbleEntityExtension::OnBubbleHang(*bubble);

    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: hang is processed"});
    EXPECT_EQ(bubble->m_bubbleGraphic->m_rigidbody2D.get(), body);
    EXPECT_EQ(body->velocity(), velocity);
}

// Pairs the answer given by the subscribed behaviour with the outcome. An animal kind stays on the
// grid whatever the answer, while a regular bubble carrying an animal falls when the answer is
// false.
struct HolderCase {
    const char* name;
    BubbleType::Type type;
    Attr attr;
    bool rescued;  // the behaviour's answer
    bool falls;
};

TEST_F(HangTest, AnimalsAreRescuedGhostsNeverFallAndAnUnrescuedCarrierFalls) {
    const HolderCase cases[] = {
        {"animal kind", BubbleType::Grid1AnimalBubble, Attr::None, true, false},
        {"animal kind that nobody rescues", BubbleType::Grid1AnimalBubble, Attr::None, false, false},
        {"ghost", BubbleType::GhostBubble, Attr::None, false, false},
        {"carried animal, rescued", BubbleType::RegularBubble, Attr::AttachedAnimal, true, false},
        {"carried animal, not rescued", BubbleType::RegularBubble, Attr::AttachedAnimal, false, true},
    };
    int x = 0;
    for (const HolderCase& c : cases) {
        BubbleController* controller = rig->Controller(c.type);
        std::vector<BubbleType::Type> asked;
        // Plays the part of a behaviour: it notes which type it was told removed the bubble and
        // gives the answer of the case.
        const RemovedHandler handler =
            RemovedHandler::FromCallable([&](BubbleEntity*, BubbleType::Type other, float, bool& removed) {
                asked.push_back(other);
                removed = c.rescued;
            });
        controller->m_onRemovedByOtherEvent.Subscribe(handler);
        // A new column per case, since the bubbles that do not fall keep their cells.
        BubbleEntity* bubble = SpawnShown({x++, 1}, c.type, BubbleColor::Red, c.attr);
        logs().Clear();

        BubbleEntityExtension::OnBubbleHang(*bubble);

        // A ghost is turned away before any behaviour is asked. The others are asked once, with
        // type None, as no other bubble removes them.
        const bool asksBehaviours = c.type != BubbleType::GhostBubble;
        EXPECT_EQ(asked, asksBehaviours ? std::vector<BubbleType::Type>{BubbleType::None}
                                        : std::vector<BubbleType::Type>{})
            << c.name;
        EXPECT_EQ(bubble->m_isDropping, c.falls) << c.name;
        EXPECT_EQ(bubble->m_isAttachedToGrid, !c.falls) << c.name;
        EXPECT_EQ(logs().ErrorCount(), 0) << c.name;
        // The hang counts as processed even where the bubble stayed on the grid, so the second
        // call is refused in every case.
        BubbleEntityExtension::OnBubbleHang(*bubble);
        EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: hang is processed"})
            << c.name << ": once only";
        // Several cases share a controller, and the handler refers to locals of this pass. Left
        // subscribed, it would be called in a later pass with dead references.
        controller->m_onRemovedByOtherEvent.Unsubscribe(handler);
    }
}

TEST_F(HangTest, AnyBehaviourThatRemovedTheBubbleCounts) {
    // The telling cases are those with an answer after a true one: for {true, false} the last
    // handler writes false, yet the result must be true. Reading only the last answer would fail
    // there, and stopping at the first true would fail the call count. The empty list must give
    // false.
    const std::vector<std::vector<bool>> cases = {
        {}, {false}, {true}, {true, false}, {false, true}, {false, false, false}, {false, true, false}};
    BubbleController* controller = rig->Controller(BubbleType::RegularBubble);
    BubbleEntity* bubble = Spawn({0, 0});
    for (const std::vector<bool>& answers : cases) {
        std::vector<RemovedHandler> handlers;
        int calls = 0;
        for (bool answer : answers) {
            // The handlers are kept in a list, because unsubscribing below needs the same ones
            // that were subscribed.
            handlers.push_back(RemovedHandler::FromCallable(
                [&calls, answer](BubbleEntity*, BubbleType::Type, float, bool& removed) {
                    ++calls;
                    // Overwrites the flag instead of combining it, so joining the answers is left
                    // to TriggerRemovedByOther.
                    removed = answer;
                }));
            controller->m_onRemovedByOtherEvent.Subscribe(handlers.back());
        }
        const bool any = std::find(answers.begin(), answers.end(), true) != answers.end();
        // The type only names the remover; the rig has no controller for it and the call needs
        // none.
        EXPECT_EQ(BubbleEntityExtension::TriggerRemovedByOther(*bubble, BubbleType::BombBubble), any)
            << testing::PrintToString(answers);
        EXPECT_EQ(calls, static_cast<int>(answers.size())) << "every behaviour is asked";
        for (const RemovedHandler& handler : handlers)
            controller->m_onRemovedByOtherEvent.Unsubscribe(handler);
    }
}

TEST_F(HangTest, AWindmillFallsWholeBodiesFirstHeadLastEvenFromAHiddenRow) {
    const std::vector<Vector2Int> ring = {{2, 6}, {3, 6}, {2, 7}};
    BubbleEntity* head =
        rig->manager->CreateChainedBubble(ring, BubbleType::WindMillBubble, BubbleColor::None);
    ASSERT_FALSE(head->m_bubbleGraphic) << "its row is hidden";
    std::vector<BubbleEntity*> members;
    // Collected before the hang, because the cells are gone from the store once the windmill has
    // fallen.
    for (const Vector2Int cell : ring)
        members.push_back(LevelData::Instance().GetItem(cell.x, cell.y)->m_gridSpaceUI->m_bubbleEntity);
    std::vector<BubbleEntity*> removed;
    rig->level->m_onRemoveBubbleEvent.Subscribe(
        engine::Event<BubbleEntity*>::Handler::FromCallable([&](BubbleEntity* b) { removed.push_back(b); }));

    BubbleEntityExtension::OnBubbleHang(*head);

    // The bubbles at {3, 6} and {2, 7} leave first, in ring order, and the head at {2, 6} follows
    // them.
    EXPECT_EQ(removed, (std::vector<BubbleEntity*>{members[1], members[2], head}));
    for (BubbleEntity* member : members)
        ExpectFalling(*member, *rig->env, "member");
    // Nothing else was placed on the board, so a height of 0 means that no cell of the ring was
    // left behind.
    EXPECT_EQ(LevelData::Instance().m_height(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(HangTest, AWindmillAskedToFallThroughAMemberFallsWhole) {
    const std::vector<Vector2Int> ring = {{2, 6}, {3, 6}, {2, 7}};
    BubbleEntity* head =
        rig->manager->CreateChainedBubble(ring, BubbleType::WindMillBubble, BubbleColor::None);
    // The second cell of the ring, so the call starts from a bubble that is not the head and must
    // still reach the others.
    BubbleEntity* member = LevelData::Instance().GetItem(3, 6)->m_gridSpaceUI->m_bubbleEntity;

    BubbleEntityExtension::OnBubbleHang(*member);

    ExpectFalling(*member, *rig->env, "the member asked");
    ExpectFalling(*head, *rig->env, "the head");
    EXPECT_EQ(LevelData::Instance().m_height(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// --- Shooting and merging ----------------------------------------------------------------------------

class MergeTest : public BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        // The bubble that shots land against. The shots mostly take {3, 4}, which is free, while
        // {3, 5} serves as a taken cell.
        target = SpawnShown({3, 5});
        attachedHandler = engine::Event<BubbleEntity*>::Handler::FromCallable(
            [this](BubbleEntity* b) { attached.push_back(b); });
        // The event is static and outlives the fixture, and the handler holds this fixture's
        // address, hence the handler kept in a field and the matching unsubscribe in TearDown.
        GameEvent::m_onPlayerBubbleAttachedEvent.Subscribe(attachedHandler);
    }
    void TearDown() override {
        GameEvent::m_onPlayerBubbleAttachedEvent.Unsubscribe(attachedHandler);
        BoardTest::TearDown();
    }

    BubbleEntity* target = nullptr;
    std::vector<BubbleEntity*> attached;
    engine::Event<BubbleEntity*>::Handler attachedHandler;
};

TEST_F(MergeTest, ALandedShotBecomesABoardBubbleThatTheSpringPullsIntoItsCell) {
    rig->visibility->UpdateVisibility();  // the rows around the shot are in view
    BubbleEntity& shot = Shot(BubbleType::RegularBubble, BubbleColor::Blue);
    GameContext& context = rig->level->m_gameContext();
    EXPECT_EQ(context.m_shootingBubbleList, GameContext::BubbleList{&shot});
    // About 0.32 units away from the centre of the cell, far enough to tell a held cell from one
    // that has been pulled in.
    const Vector3 stop = CellWorld({3, 4}) + Vector3{0.25f, -0.2f, 0.0f};
    shot.m_bubbleGraphic->transform()->SetPosition(stop);

    Land(shot, {3, 4}, target);

    ASSERT_EQ(attached.size(), 1u);
    // The shot itself does not go onto the grid. A second record is made for the cell, with the
    // same type and colour, and it keeps a link to the shot until the merge ends.
    BubbleEntity* bubble = attached.front();
    EXPECT_EQ(bubble->m_typeColor(), (BubbleTypeColor{BubbleType::RegularBubble, BubbleColor::Blue}));
    EXPECT_EQ(LevelData::Instance().GetItem({3, 4}), bubble->m_gridSpace);
    EXPECT_TRUE(bubble->IsAttachedAndVisible()) << "shown at once";
    EXPECT_EQ(bubble->m_fromBubbleAmmo, &shot);
    EXPECT_TRUE(bubble->m_isAttachingPlayerBubble);
    GridSpaceContainer* cell = bubble->m_gridSpaceUI();
    EXPECT_LT(Vector3::Distance(cell->transform()->position(), stop), 1e-4f)
        << "it starts where the shot stopped";
    // With the anchor switched off, the ten frames stepped below must not move the cell; a running
    // spring would pull it towards its centre.
    EXPECT_FALSE(cell->m_bubbleAnchor()->enabled()) << "no pull while merging";
    EXPECT_FALSE(shot.m_bubbleGraphic->gameObject()->activeSelf()) << "the board bubble shows it now";
    EXPECT_TRUE(context.m_shootingBubbleList.empty());
    EXPECT_EQ(context.m_shootHistory, List<BubbleTypeColor>{bubble->m_typeColor()});
    EXPECT_GE(context.m_blockScrollDelayTime, 0.1f);
    StepFrames(10);
    EXPECT_LT(Vector3::Distance(cell->transform()->position(), stop), 1e-4f) << "held until the merge ends";

    // Frames alone have not ended the merge, so the test does it. This call destroys the shot,
    // clears the link to it and switches the spring back on.
    BubbleEntityExtension::OnPlayerBubbleAttachFinish(*bubble);

    EXPECT_TRUE(shot.m_isDestroyed);
    EXPECT_EQ(bubble->m_fromBubbleAmmo, nullptr);
    EXPECT_FALSE(bubble->m_isAttachingPlayerBubble);
    EXPECT_TRUE(cell->m_bubbleAnchor()->enabled());
    EXPECT_TRUE(cell->m_isVisible()) << "its row is in view";
    StepFrames(60);
    EXPECT_LT(Vector3::Distance(cell->transform()->position(), CellWorld({3, 4})), 0.01f)
        << "settled in its cell";
    // The target and the new board bubble; with the shot's record still out it would be 3.
    EXPECT_EQ(RecordsOut(), 2) << "the shot's record went back";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(MergeTest, AShotThatAttachesInAHiddenRowIsShownUntilItsMergeEnds) {
    BubbleEntity& shot = Shot();
    // UpdateVisibility has not been called here, so the row of {3, 4} is out of view and only the
    // merge keeps the cell shown.
    Land(shot, {3, 4}, target);
    GridSpaceContainer* cell = attached.at(0)->m_gridSpaceUI();
    EXPECT_TRUE(cell->m_isVisible());

    BubbleEntityExtension::OnPlayerBubbleAttachFinish(*attached[0]);

    EXPECT_FALSE(cell->m_isVisible());
    // A node without an owner is in no list, so the cell has also left the list of visible cells
    // and is not just flagged as hidden.
    EXPECT_EQ(cell->m_visibleListNode.Owner(), nullptr);
}

TEST_F(MergeTest, AShieldOnTheShotPassesOnlyToAKindThatTakesOne) {
    const struct {
        BubbleType::Type type;
        bool shielded;
    } cases[] = {{BubbleType::RegularBubble, true}, {BubbleType::WoodBubble, false}};
    int x = 0;
    for (const auto& c : cases) {
        BubbleEntity& shot = Shot(c.type, BubbleColor::Red, Attr::Shield);
        // Attached bubbles keep their cells, so the second shot goes one column further. The
        // target need not be next to the cell, as Land takes the cell as given.
        Land(shot, {x++, 4}, target);
        EXPECT_EQ(attached.back()->HasAttr(Attr::Shield), c.shielded) << BubbleType::TypeToName(c.type);
    }
}

TEST_F(MergeTest, AShotThatDoesNotLandIsDestroyed) {
    // Three ways for a flight to end without a landing. A null error means that the end must be
    // silent: cancelling and touching nothing are normal, while a taken cell is reported.
    const struct {
        const char* name;
        std::function<void(MergeTest&, BubbleEntity&)> end;
        const char* error;
    } cases[] = {
        {"cancelled", [](MergeTest&, BubbleEntity& shot) { BubbleEntityExtension::CancelShoot(shot); },
         nullptr},
        {"touched nothing",
         [](MergeTest& t, BubbleEntity& shot) {
             t.Land(shot, {3, 4}, nullptr);
         },
         nullptr},
        {"its cell taken",
         [](MergeTest& t, BubbleEntity& shot) {
             // {3, 5} is the cell of the target itself, so it is certain to be occupied.
             t.Land(shot, {3, 5}, t.target);
         },
         "AttachCollisionBubbleToGrid, grid is not empty"},
    };
    for (const auto& c : cases) {
        BubbleEntity& shot = Shot();
        logs().Clear();
        c.end(*this, shot);
        EXPECT_TRUE(shot.m_isDestroyed) << c.name;
        EXPECT_FALSE(shot.m_bubbleGraphic) << c.name;
        EXPECT_TRUE(attached.empty()) << c.name;
        // Only the target is left on the board, so the failed shot added nothing to the level's
        // lists.
        EXPECT_EQ(rig->level->m_bubbleLists().Count(), 1) << c.name;
        EXPECT_TRUE(rig->level->m_gameContext().m_shootingBubbleList.empty()) << c.name;
        EXPECT_EQ(logs().Lines(), c.error ? std::vector<std::string>{std::string("error: ") + c.error}
                                          : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(MergeTest, AFireShotIsNeverAttached) {
    BubbleEntity& shot = Shot(BubbleType::FireBubble, BubbleColor::None);
    Land(shot, {3, 4}, target);
    EXPECT_TRUE(attached.empty());
    EXPECT_FALSE(shot.m_isAttachedToGrid);
    // Unlike the failed shots above, a fire shot is only marked when it lands and is destroyed in
    // the next frame, so the flags are checked on both sides of the step.
    EXPECT_TRUE(shot.m_isPendingDestroy) << "its end is under way";
    EXPECT_FALSE(shot.m_isDestroyed);
    StepFrames(1);
    EXPECT_TRUE(shot.m_isDestroyed);
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 1);
}

TEST_F(MergeTest, AShotDrawsItsTrailWhichOutlivesTheFlightUntilItsParticlesEnd) {
    world().templates().Register("Trail", [](engine::GameObject& root) {
        auto* particles = root.AddComponent<engine::ParticleSystem>();
        particles->main.duration = 0.1f;
        particles->main.startLifetime = 0.2f;
        // Switched off so that the particles found playing below must have been started by the
        // shot.
        particles->main.playOnAwake = false;
        root.AddComponent<Play::TailParticle>()->m_particleSystem = particles;
    });
    engine::GameObject* trailTemplate = engine::Object::Instantiate("Trail");
    trailTemplate->SetActive(false);
    // Has to be set before the shot is made, as launching is what attaches the trail to the
    // graphic.
    rig->Controller(BubbleType::RegularBubble)->m_tailParticleTemplate =
        trailTemplate->GetComponent<Play::TailParticle>();

    BubbleEntity& shot = Shot();
    Play::TailParticle* trail = shot.m_bubbleGraphic->GetComponentInChildren<Play::TailParticle>();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->m_particleSystem->isPlaying());
    StepFrames(3);
    Land(shot, {3, 4}, target);

    // The shot's graphic is switched off on landing, so a trail still below it would vanish at
    // once. Moved to the effect root, it can fade out.
    EXPECT_EQ(trail->transform()->parent(), rig->env->m_effectRootTr()) << "left where the shot stopped";
    // A particle lives 0.2 s, or 12 frames, so the limit of 60 leaves ample time once the trail
    // has stopped emitting.
    EXPECT_TRUE(StepUntil([&] { return !trail->IsSpawned(); }, 60))
        << "back in its pool once its particles end";
}

TEST_F(MergeTest, AFireShotIsHeardAsItLeaves) {
    // The null backend plays nothing but lists the sounds it was given. Any other backend makes
    // the cast return null, and the assertion then ends the test.
    auto* backend =
        dynamic_cast<engine::NullAudioBackend*>(&world().GetSystem<engine::AudioSystem>()->backend());
    ASSERT_NE(backend, nullptr);
    engine::GameObject* listener = engine::GameObject::Create("Main Camera");
    listener->AddComponent<engine::AudioListener>();
    listener->AddComponent<Audio::MainAudioListener>();
    engine::GameObject::Create("AudioManager")->AddComponent<Audio::AudioManager>();
    // Gives the listener and the manager a frame to start before the first sound is asked for.
    StepFrames(1);

    Shot(BubbleType::RegularBubble);
    EXPECT_TRUE(backend->PlayedSounds().empty()) << "a regular shot leaves quietly";
    // The regular shot left the list empty, so the one sound found afterwards must come from this
    // shot.
    Shot(BubbleType::FireBubble, BubbleColor::None);
    ASSERT_EQ(backend->PlayedSounds().size(), 1u);
    EXPECT_NE(backend->PlayedSounds().front().find("Sfx_Fire_Shoot"), std::string::npos);
}

TEST_F(MergeTest, AShotIsLaunchedOnce) {
    BubbleEntity& shot = Shot();
    EXPECT_EQ(shot.m_bubbleGraphic->m_colliderObject->layer(), BubbleLayer::AmmoLayerIndex);
    // Shot has already launched the bubble, so the call below is the second launch and the only
    // one that may log.
    logs().Clear();
    BubbleEntityExtension::Shoot(shot, {1.0f, 1.0f}, 10.0f);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: error, bubble has a movement"});
    // Still the one entry of the first launch; the refused one must not be recorded.
    EXPECT_EQ(rig->level->m_gameContext().m_shootHistory.size(), 1u);
}

// --- Destruction -------------------------------------------------------------------------------------

using DestroyTest = BoardTest;

TEST_F(DestroyTest, ABubbleLeavesAtOnceAndItsPartsGoBackToTheirPoolsAFrameLater) {
    BubbleEntity* bubble = SpawnShown({2, 2});
    // Kept aside, because the bubble drops its link to the graphic at once while the graphic is
    // still to be inspected.
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    // Any entry will do, here the bubble itself; it makes the list non-empty so that the clearing
    // can be seen.
    bubble->m_effectedBubbleList.push_back(bubble);

    BubbleEntityExtension::DestroyBubble(*bubble);

    EXPECT_TRUE(bubble->m_isDestroyed);
    EXPECT_FALSE(bubble->m_isAttachedToGrid);
    EXPECT_FALSE(bubble->m_bubbleGraphic);
    EXPECT_TRUE(bubble->m_effectedBubbleList.empty());
    EXPECT_TRUE(graphic->m_isDestroyed);
    EXPECT_EQ(LevelData::Instance().GetItem({2, 2}), nullptr);
    EXPECT_EQ(RecordsOut(), 1) << "holders may still read it in this frame";
    EXPECT_EQ(GraphicsOut(), 1);
    StepFrames(1);
    EXPECT_EQ(RecordsOut(), 0);
    EXPECT_EQ(GraphicsOut(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(DestroyTest, ASecondDestroyIsRefusedAndTheRecordGoesBackOnce) {
    BubbleEntity* bubble = SpawnShown({2, 2});
    BubbleEntityExtension::DestroyBubble(*bubble);
    logs().Clear();

    BubbleEntityExtension::DestroyBubble(*bubble);

    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: DestroyBubble, bubble is destroyed already"});
    StepFrames(1);
    // The one error is that of the refused call. A second return of the record in the stepped
    // frame would add another.
    EXPECT_EQ(logs().ErrorCount(), 1) << "the pool is not handed the record twice";
    // If the pool held the record twice, two spawns in a row would get the same one and two cells
    // would share a bubble.
    BubbleEntity* first = Spawn({0, 0});
    BubbleEntity* second = Spawn({1, 0});
    EXPECT_NE(first, second) << "one record, one bubble";
}

TEST_F(DestroyTest, DestroyingABubbleWhileAShotMergesIntoItTakesTheShotToo) {
    BubbleEntity* target = SpawnShown({3, 5});
    BubbleEntity& shot = Shot();
    Land(shot, {3, 4}, target);
    // Read from the store, so this is the new board bubble in the cell and not the shot, which has
    // a record of its own.
    BubbleEntity* bubble = BubbleGridSpaceExtension::GetBubbleEntity(LevelData::Instance().GetItem({3, 4}));

    BubbleEntityExtension::DestroyBubble(*bubble);

    EXPECT_TRUE(shot.m_isDestroyed);
    EXPECT_TRUE(bubble->m_isDestroyed);
    StepFrames(1);
    // Three records were out, for the target, the shot and the bubble in the cell; the last two
    // must both have gone back.
    EXPECT_EQ(RecordsOut(), 1) << "only the target is left";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// --- Colour ------------------------------------------------------------------------------------------

using ColorTest = BoardTest;

TEST_F(ColorTest, RecolouringTheLastRedBubbleTellsThatRedRanOut) {
    // The only red bubble on the board, so recolouring it takes the red count from 1 to 0, which
    // sets off the event.
    BubbleEntity* bubble = SpawnShown({2, 2}, BubbleType::RegularBubble, BubbleColor::Red);
    std::vector<BubbleTypeColor> ranOut;
    const auto runOut = EventDispatcher::Handler<Play::Event::OnBubbleTypeRunOutEvent>::FromCallable(
        [&](const Play::Event::OnBubbleTypeRunOutEvent& e) { ranOut.push_back(e.typeColor); });
    CurrentEventManager::Subscribe(runOut);
    int changes = 0;
    rig->Controller(BubbleType::RegularBubble)
        ->m_onBubbleColorChangedEvent.Subscribe(
            engine::Event<BubbleEntity*, BubbleColor::Color, bool>::Handler::FromCallable(
                [&](BubbleEntity*, BubbleColor::Color, bool) { ++changes; }));

    // The colour does not change, so no event may fire; otherwise the count below would be 2.
    BubbleEntityExtension::ChangeColor(*bubble, BubbleColor::Red, true);
    EXPECT_EQ(changes, 0) << "the colour it has already";
    BubbleEntityExtension::ChangeColor(*bubble, BubbleColor::Blue, true);

    // The handler refers to a local list, so it must be gone from the shared event manager before
    // the test returns.
    CurrentEventManager::Unsubscribe(runOut);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ranOut,
              std::vector<BubbleTypeColor>{BubbleTypeColor(BubbleType::RegularBubble, BubbleColor::Red)});
    // The tracker must move the bubble from one count to the other: blue goes from 0 to 1 and red
    // from 1 to 0.
    EXPECT_EQ(rig->tracker->GetCount({BubbleType::RegularBubble, BubbleColor::Blue}), 1);
    EXPECT_EQ(rig->tracker->GetCount({BubbleType::RegularBubble, BubbleColor::Red}), 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
