#include <gtest/gtest.h>

#include <functional>

#include "TurnTest.h"
#include "core/ListPool.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/anim/DartAnimation.h"
#include "rules/anim/MatchAnimation.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;

// A board sequence that waits while the bubble it was given is destroyed by something else and its
// pooled record comes back as a new bubble in the same cell: when the wait ends, the sequence leaves the
// new bubble alone instead of popping it as the old one.
TEST_F(TurnTest, ASequenceLeavesARecordSpawnedAgainDuringItsWaitAlone) {
    using Start = std::function<void(TurnTest&, BubbleEntity&)>;
    const struct {
        const char* name;
        Start start;
    } cases[] = {
        {"a delayed pop",
         [](TurnTest& t, BubbleEntity& bubble) { t.rig->animations->ShowMatchAnimation(bubble, 0.5f); }},
        {"a colour group's pop",
         [](TurnTest& t, BubbleEntity& bubble) {
             auto* match =
                 engine::GameObject::Find("MatchAnimation")->GetComponent<Play::Anim::MatchAnimation>();
             List<BubbleEntity*> group{&bubble};
             match->OnMatchBubble(&bubble, group);
             t.StepFrames(1);  // the group's pops are started, each waiting for its delay
         }},
        {"a dart's aim",
         [](TurnTest&, BubbleEntity& bubble) {
             auto* dart =
                 engine::GameObject::Find("DartAnimation")->GetComponent<Play::Anim::DartAnimation>();
             dart->DoDarkAnimation(&bubble, ListPool<BubbleEntity*>::Get());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BubbleEntity* old = SpawnShown(Cell(2, 0), BubbleType::RegularBubble, Color::Blue);
        StepFrames(1);
        c.start(*this, *old);

        BubbleEntityExtension::DestroyBubble(*old);
        StepFrames(2);  // the record goes back to its pool
        BubbleEntity* again = SpawnShown(Cell(2, 0), BubbleType::RegularBubble, Color::Green);
        ASSERT_EQ(again, old) << "the pool hands the same record out again";

        StepFrames(60);
        EXPECT_EQ(At(2, 0), again);
        EXPECT_FALSE(again->m_isDestroyed);
        EXPECT_FALSE(again->m_isPendingDestroy);
        EXPECT_EQ(again->m_bubbleColor, Color::Green);

        BubbleEntityExtension::DestroyBubble(*again);
        StepFrames(2);
    }
}

}  // namespace
}  // namespace KelvoGame::Bubble
