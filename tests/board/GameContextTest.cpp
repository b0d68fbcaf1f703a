/*
 * Exercises GameContext on its own, without a scene: the two delay holds, the dirty flags, the
 * reset done by Init, and the two announcements. Tests write its fields directly, call one method
 * and read the fields back. Where a test sets fields and does not test Init itself, it calls Init
 * first so that the reset cannot undo the setup.
 */
#include <vector>

#include <gtest/gtest.h>

#include "board/BubbleEntity.h"
#include "board/GameContext.h"

namespace KelvoGame::Bubble {
namespace {

struct HoldCase {
    const char* name;
    float held;
    float asked;
    float hold;  // what remains held, and what the call answers
};

TEST(GameContext, AHoldOnlyGrows) {
    const HoldCase cases[] = {
        {"a shorter hold keeps the longer", 0.5f, 0.1f, 0.5f},
        {"a longer hold replaces the shorter", 0.1f, 0.5f, 0.5f},
        {"no hold asks for nothing", 0.0f, 0.0f, 0.0f},
    };
    for (const HoldCase& c : cases) {
        // A fresh context per row keeps a hold from one case out of the next.
        GameContext context;
        context.Init();
        context.m_blockHangDelayTime = c.held;
        context.m_blockScrollDelayTime = c.held;
        // The call answers with the larger of the two times and stores it: asking for 0.1 while
        // 0.5 is held returns 0.5 and leaves 0.5. Both the answer and the field are checked, for
        // each of the two holds.
        EXPECT_FLOAT_EQ(context.BlockHang(c.asked), c.hold) << c.name;
        EXPECT_FLOAT_EQ(context.BlockScroll(c.asked), c.hold) << c.name;
        EXPECT_FLOAT_EQ(context.m_blockHangDelayTime, c.hold) << c.name;
        EXPECT_FLOAT_EQ(context.m_blockScrollDelayTime, c.hold) << c.name;
    }
}

TEST(GameContext, TheDirtyLevelSetsAndClearsBothSearches) {
    GameContext context;
    context.Init();
    EXPECT_FALSE(context.m_levelIsDirty());
    context.m_dirtyFlag = GameContext::Hang;
    EXPECT_TRUE(context.m_levelIsDirty()) << "one bit is enough";
    // Clearing drops the whole flag word, even though just Hang was set; setting, below, raises
    // both bits.
    context.SetLevelIsDirty(false);
    EXPECT_EQ(context.m_dirtyFlag, 0) << "a waiting hang request is dropped";
    context.SetLevelIsDirty(true);
    EXPECT_EQ(context.m_dirtyFlag, GameContext::Hang | GameContext::Scroll);
}

TEST(GameContext, InitEmptiesTheTurnsQueuesAndHistory) {
    GameContext context;
    BubbleEntity bubble;
    // Each container and counter gets a value first, so finding it empty or zero afterwards shows
    // that Init did the clearing.
    context.m_playerBubbleQueue.push(&bubble);
    context.m_bubbleEffectQueue.push(&bubble);
    context.m_shootingBubbleList.push_back(&bubble);
    context.m_shootHistory.push_back({BubbleType::RegularBubble, BubbleColor::Red});
    context.m_dirtyFlag = GameContext::Scroll;
    context.m_userReplenishmentCount = 2;

    context.Init();

    EXPECT_TRUE(context.m_playerBubbleQueue.empty());
    EXPECT_TRUE(context.m_bubbleEffectQueue.empty());
    EXPECT_TRUE(context.m_shootingBubbleList.empty());
    EXPECT_TRUE(context.m_shootHistory.empty());
    EXPECT_EQ(context.m_dirtyFlag, 0);
    EXPECT_EQ(context.m_userReplenishmentCount, 0);
}

// Keeps what the handlers were given. The matched group is copied, while the colour targets are
// kept as the bare pointer so that a null can be recognised.
struct Listener {
    void OnMatch(BubbleEntity* start, const GameContext::BubbleList& group) {
        matchedStart = start;
        matched = group;
    }
    void OnColorRemove(BubbleEntity* remover, GameContext::BubbleList* targets) {
        colorRemover = remover;
        colorTargets = targets;
    }

    BubbleEntity* matchedStart = nullptr;
    GameContext::BubbleList matched;
    BubbleEntity* colorRemover = nullptr;
    GameContext::BubbleList* colorTargets = nullptr;
};

TEST(GameContext, AnnouncementsReachTheirSubscribersAndNothingWithoutThem) {
    GameContext context;
    context.Init();
    BubbleEntity start;
    BubbleEntity other;
    const GameContext::BubbleList group{&start, &other};
    context.TriggerOnMatchBubbles(&start, group);  // no subscriber: nothing happens
    context.TriggerColorRemove(&start, nullptr);

    Listener listener;
    context.m_onMatchBubbleEvent.Subscribe(&listener, &Listener::OnMatch);
    context.m_onColorRemoveEvent.Subscribe(&listener, &Listener::OnColorRemove);
    context.TriggerOnMatchBubbles(&start, group);
    // The field starts as null, so it is pointed at something else first. Reading null at the end
    // then shows that the handler ran and received null.
    listener.colorTargets = &listener.matched;
    context.TriggerColorRemove(&other, nullptr);

    EXPECT_EQ(listener.matchedStart, &start);
    EXPECT_EQ(listener.matched, group);
    EXPECT_EQ(listener.colorRemover, &other);
    EXPECT_EQ(listener.colorTargets, nullptr) << "a colour without bubbles is announced with no list";
}

}  // namespace
}  // namespace KelvoGame::Bubble
