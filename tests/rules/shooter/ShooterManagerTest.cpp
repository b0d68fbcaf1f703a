/*
 * Exercises the shooter's supply of bubbles: which colours it deals, how many shots it counts, and
 * how the second slot feeds the front one. Most cases start from the fixture's two-colour bag and
 * queue of 30, load both slots, then fire or publish an event and read the slots back. Loading
 * takes frames, because the first bubble travels through the second slot to the front. Colours are
 * dealt at random, so the tests either seed the generator, read the dealt colour, or force one
 * with ChangeColor.
 */
#include <algorithm>

#include "ShootTest.h"
#include "core/event/play/OnBubbleAmmoSlotSwithEvent.h"
#include "core/event/play/OnBubbleTypeRunOutEvent.h"
#include "engine/runtime/Random.h"

namespace KelvoGame::Bubble {

namespace {

// The colours of the next `count` shots the shooter deals, read off the bubbles it makes.
std::vector<BubbleColor::Color> Deal(Play::BubbleShooterManager& shooter, int count) {
    std::vector<BubbleColor::Color> colors;
    for (int i = 0; i < count; ++i) {
        BubbleEntity* bubble = shooter.InstanceTopAmmoInQueue();
        // A failed deal is recorded as None rather than skipped, so the result has count entries
        // and two runs can be compared position by position.
        colors.push_back(bubble ? bubble->m_bubbleColor : BubbleColor::None);
        // The bubble is needed only for its colour and is destroyed at once, so that it does not
        // stay behind in the scene.
        if (bubble) BubbleEntityExtension::DestroyBubble(*bubble);
    }
    return colors;
}

}  // namespace

TEST_F(ShootTest, ThePossibleColoursAreReadWithoutDrawingFromTheBag) {
    // Yellow joins the red and blue mapped by the fixture, so the bag is rebuilt with three
    // colours.
    rig->level->m_randomColorManager().GetMappedColor(BubbleColor::Yellow);
    shooter->ResetAmmoProbabilityFromUsedColor();
    engine::Random::InitState(7);
    const std::vector<BubbleColor::Color> plain = Deal(*shooter, 7);

    shooter->ResetAmmoProbabilityFromUsedColor();
    // The same seed and a rebuilt bag repeat the first run's starting point. The queries come
    // after seeding, so a draw made by either of them would shift the colours that follow.
    engine::Random::InitState(7);
    List<BubbleColor::Color> possible;
    shooter->GetPossibleColor(possible);
    shooter->GetPossibleColor(possible);
    const std::vector<BubbleColor::Color> asked = Deal(*shooter, 7);

    EXPECT_EQ(asked, plain) << "asking changed the colours dealt";
    // GetPossibleColor appends without clearing the list: three colours asked for twice give six
    // entries, two of each.
    EXPECT_EQ(possible.size(), 6u) << "every entry, each time asked";
    const auto& mapped = rig->level->m_randomColorManager().m_mappedColorOrder();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::count(possible.begin(), possible.end(), mapped[static_cast<std::size_t>(i)]), 2);
}

TEST_F(ShootTest, AnEmptyBagLoadsNothingAndCostsNoShot) {
    rig->level->m_randomColorManager().ResetColor();
    // The game start makes the shooter take up the emptied colour set; the fixture's earlier start
    // had already filled the bag with red and blue.
    CurrentEventManager::Publish(Play::Event::OnGameStartEvent{});
    shooter->ShowShooter();
    StepFrames(60);

    EXPECT_EQ(front->m_bubble(), nullptr);
    EXPECT_EQ(second->m_bubble(), nullptr);
    EXPECT_EQ(shooter->GetBubbleQueueCount(), 30) << "no shot was used up";
    // Sixty frames pass with the bag empty, so a message repeated on every attempt to load would
    // show up as extra lines here.
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: m_typeColorRandom is 0"}) << "said once";
    input().Tap(Screen({0.5f, 0.0f}));
    EXPECT_FALSE(InFlight()) << "nothing to fire";
}

TEST_F(ShootTest, TheCountHoldsTheQueueAndWhatTheSlotsHoldOrSend) {
    EXPECT_EQ(shooter->GetBubbleQueueCount(), 30) << "before loading";
    shooter->ShowShooter();
    StepFrames(1);
    EXPECT_TRUE(second->m_dropingBubble()) << "the first bubble travels to the front";
    EXPECT_EQ(shooter->GetBubbleQueueCount(), 30) << "counted once while it travels";
    ASSERT_TRUE(LoadTurret());
    // Two bubbles sit in the slots and 28 wait in the queue, which still makes 30.
    EXPECT_EQ(shooter->GetBubbleQueueCount(), 30) << "both loaded";

    shooter->ShootWithFirstSlot();
    // If this call fired as well, two shots would be in flight and the count would drop to 28.
    shooter->ShootWithFirstSlot();  // within the cool-down
    EXPECT_EQ(context().m_shootingBubbleList.size(), 1u);
    EXPECT_EQ(shooter->GetBubbleQueueCount(), 29);
}

TEST_F(ShootTest, AColourThatLeavesTheBoardLeavesTheBagAndTheLoadedAmmoUnlessItIsTheLast) {
    ASSERT_TRUE(LoadTurret());
    const auto& mapped = rig->level->m_randomColorManager().m_mappedColorOrder();
    const BubbleTypeColor gone{BubbleType::RegularBubble, front->m_bubble()->m_bubbleColor};
    // With two colours in the bag, kept is the one the front bubble does not have: if the front
    // holds mapped[0], kept is mapped[1].
    const BubbleTypeColor kept{BubbleType::RegularBubble, gone.color == mapped[0] ? mapped[1] : mapped[0]};
    // Both slots now hold the vanishing colour, so both have to be recoloured whatever the random
    // deal gave.
    BubbleEntityExtension::ChangeColor(*second->m_bubble(), gone.color, false);

    CurrentEventManager::Publish(Play::Event::OnBubbleTypeRunOutEvent{gone});
    EXPECT_FALSE(shooter->m_typeColorRandom().HasItem(gone));
    EXPECT_EQ(front->m_bubble()->m_typeColor(), kept);
    EXPECT_EQ(second->m_bubble()->m_typeColor(), kept);
    EXPECT_EQ(shooter->GetBubbleQueueCount(), 30) << "no shot lost";

    // Only kept is left in the bag by now. Removing it too would leave the shooter nothing to
    // deal, so this event must change neither the bag nor the loaded bubbles.
    CurrentEventManager::Publish(Play::Event::OnBubbleTypeRunOutEvent{kept});
    EXPECT_TRUE(shooter->m_typeColorRandom().HasItem(kept)) << "the last colour stays";
    EXPECT_EQ(front->m_bubble()->m_typeColor(), kept);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// The front bubble's colour is still dealt; the second's has gone. Each slot is looked at on its own.
TEST_F(ShootTest, AGoneColourInTheSecondSlotIsRecolouredWhateverTheFrontHolds) {
    ASSERT_TRUE(LoadTurret());
    const auto& mapped = rig->level->m_randomColorManager().m_mappedColorOrder();
    const BubbleTypeColor kept{BubbleType::RegularBubble, mapped[0]};
    const BubbleTypeColor gone{BubbleType::RegularBubble, mapped[1]};
    // Forcing both colours makes the case independent of the deal: the front holds a colour that
    // stays, the second one that goes.
    BubbleEntityExtension::ChangeColor(*front->m_bubble(), kept.color, false);
    BubbleEntityExtension::ChangeColor(*second->m_bubble(), gone.color, false);
    BubbleEntity* frontBubble = front->m_bubble();

    CurrentEventManager::Publish(Play::Event::OnBubbleTypeRunOutEvent{gone});
    // The pointer is compared as well as the colour, so swapping in a new bubble of the same
    // colour would fail.
    EXPECT_EQ(front->m_bubble(), frontBubble);
    EXPECT_EQ(front->m_bubble()->m_typeColor(), kept);
    EXPECT_EQ(second->m_bubble()->m_typeColor(), kept) << "the only colour left in the bag";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// With the auto fill off, the second bubble moves to the front only once the shot has attached.
TEST_F(ShootTest, WithoutTheAutoFillTheFrontSlotRefillsWhenTheShotAttaches) {
    shooter->m_autoFillTarget = false;
    ASSERT_TRUE(LoadTurret()) << "the first bubble still goes on to the front";
    BubbleEntity* next = second->m_bubble();
    shooter->ShootWithFirstSlot();
    StepFrames(5);
    EXPECT_EQ(front->m_bubble(), nullptr);
    EXPECT_FALSE(front->IsBusy()) << "nothing moves while the shot flies";
    EXPECT_EQ(second->m_bubble(), next);

    // The fixture's own listener fills attached, so the wait ends in the frame where the shot
    // sticks.
    ASSERT_TRUE(StepUntil([this] { return !attached.empty(); }));
    // The bubble may still be on its way or may already have arrived when the wait ends, so either
    // state is accepted.
    EXPECT_TRUE(second->m_dropingBubble() == next || front->m_bubble() == next)
        << "the attach sends the second bubble forward";
    ASSERT_TRUE(StepUntil([this, next] { return front->m_bubble() == next; }));
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// The shooter's attach listener goes with it.
TEST_F(ShootTest, TheAttachListenerLeavesWithTheShooter) {
    const std::size_t before = GameEvent::m_onPlayerBubbleAttachedEvent.Count();
    engine::Object::DestroyImmediate(shooter->gameObject());
    // The fixture's listener stays subscribed, so the count drops by one, not to zero. It is read
    // with no frame in between, because DestroyImmediate does not wait for the end of the frame.
    EXPECT_EQ(GameEvent::m_onPlayerBubbleAttachedEvent.Count(), before - 1);
}

TEST_F(ShootTest, ShotsAddedJoinTheQueue) {
    ASSERT_TRUE(LoadTurret());
    shooter->OnDropBubble(BubbleType::RegularBubble, 5);
    shooter->OnDropAwardBubble();
    // 30 from the level, 5 dropped and 1 for the award make 36; the two loaded bubbles are already
    // part of the 30.
    EXPECT_EQ(shooter->GetBubbleQueueCount(), 36);
}

TEST_F(ShootTest, TheScreenHearsWhatTheFrontSlotHolds) {
    std::vector<BubbleEntity*> heard;
    const auto handler = EventDispatcher::Handler<Play::Event::OnBubbleAmmoSlotSwithEvent>::FromCallable(
        [&heard](const Play::Event::OnBubbleAmmoSlotSwithEvent& e) {
            if (e.slot == Play::BubbleSlotName::First) heard.push_back(e.bubbleAmmo);
        });
    // Subscribed before loading, so that the bubble's arrival in the front slot is heard too.
    CurrentEventManager::GetInstance().Subscribe(handler);
    ASSERT_TRUE(LoadTurret());
    BubbleEntity* loaded = front->m_bubble();
    shooter->ShootWithFirstSlot();
    // Unsubscribing right after the shot keeps the refill from the second slot out of the list,
    // and the handler must not outlive heard, which it captures by reference.
    CurrentEventManager::GetInstance().Unsubscribe(handler);
    // The null entry is the report that the shot has emptied the front slot.
    EXPECT_EQ(heard, (std::vector<BubbleEntity*>{loaded, nullptr}));
}

}  // namespace KelvoGame::Bubble
