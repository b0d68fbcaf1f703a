/*
 * Drives a BubbleTracker directly and checks its per-slot counts and lists, its ice and animal
 * lists, and the events it publishes. Bubbles go in through OnAddBubbleItem or AddBubbleToStockmap
 * and leave through the matching remove calls. Run-out events come back through
 * CurrentEventManager into ranOut, so a test reads the announcements after its calls. Whether an
 * emptied slot is announced also depends on the GameState attached to the same object.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BubbleFixture.h"
#include "board/BubbleTracker.h"
#include "board/GameState.h"
#include "board/StatisticHelper.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnBubbleTypeRunOutEvent.h"

namespace KelvoGame::Bubble {
namespace {

using Play::Event::OnBubbleTypeRunOutEvent;
using Type = BubbleType::Type;
using Color = BubbleColor::Color;

const BubbleTypeColor kRed{BubbleType::RegularBubble, BubbleColor::Red};
const BubbleTypeColor kBlue{BubbleType::RegularBubble, BubbleColor::Blue};

// A play scene's tracker and play state, with the run-out events it publishes.
class TrackerTest : public BubbleFixture {
public:
    // The subscription is made before the first frame runs, so an event published during that
    // frame would land in ranOut too.
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("GamePlay");
        tracker = root->AddComponent<BubbleTracker>();
        state = root->AddComponent<GameState>();
        CurrentEventManager::Subscribe(this, &TrackerTest::OnRunOut);
        StepFrames(1);
    }
    void TearDown() override {
        CurrentEventManager::Unsubscribe(this, &TrackerTest::OnRunOut);
        BubbleFixture::TearDown();
    }

    // Makes a bubble and has the tracker count it. Bubble alone gives one the tracker does not
    // know, for tests that make the counting call themselves.
    BubbleEntity& Place(Type type, Color color = BubbleColor::None) {
        BubbleEntity& bubble = Bubble(type, color);
        tracker->OnAddBubbleItem(bubble);
        return bubble;
    }

    BubbleTracker* tracker = nullptr;
    GameState* state = nullptr;
    std::vector<BubbleTypeColor> ranOut;

private:
    void OnRunOut(const OnBubbleTypeRunOutEvent& e) { ranOut.push_back(e.typeColor); }
};

TEST_F(TrackerTest, CountsRegularBubblesByColourAndOtherKindsByKind) {
    for (Color color : {Color::Red, Color::Red, Color::Blue, Color::Red, Color::Blue})
        Place(BubbleType::RegularBubble, color);
    Place(BubbleType::DragonShieldBubble, Color::Red);
    EXPECT_EQ(tracker->AddBubbleToStockmap(Bubble(BubbleType::DragonShieldBubble, Color::Green)), 2)
        << "two shields of different colours share one slot";

    EXPECT_EQ(tracker->GetCount(kRed), 3);
    EXPECT_EQ(tracker->GetCount(kBlue), 2);
    EXPECT_EQ(tracker->GetCount(BubbleType::DragonShieldBubble), 2);
    EXPECT_EQ(tracker->GetCount({BubbleType::DragonShieldBubble, Color::Pink}), 2);
    EXPECT_EQ(tracker->m_stockBubbleCount(), 7);
    // The shield is indexed by its own number, 52, whatever its colour. A regular bubble is
    // indexed by 128 plus its colour, so blue gives 128 + 2 = 130. Colour 8 lies past Pink, which
    // is 7, and gets -1 instead of an index.
    EXPECT_EQ(BubbleTracker::GetIndex({BubbleType::DragonShieldBubble, Color::Green}), 52);
    EXPECT_EQ(BubbleTracker::GetIndex(kBlue), 130);
    EXPECT_EQ(BubbleTracker::GetIndex({BubbleType::RegularBubble, static_cast<Color>(8)}), -1);
}

TEST_F(TrackerTest, ASlotListIsNoneUntilUsedAndStaysOnceEmptied) {
    // An untouched slot has no list at all, so callers must check for null, while GetCount answers
    // 0 for the same slot.
    EXPECT_EQ(tracker->GetBubbleListByType(BubbleTypeColor(BubbleType::ChameleonBubble)), nullptr);
    EXPECT_EQ(tracker->GetCount(BubbleType::ChameleonBubble), 0);

    BubbleEntity& first = Place(BubbleType::ChameleonBubble, Color::Red);
    BubbleEntity& second = Place(BubbleType::ChameleonBubble, Color::Yellow);
    const BubbleTracker::BubbleList* list =
        tracker->GetBubbleListByType(BubbleTypeColor(BubbleType::ChameleonBubble));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->First()->Value(), &first) << "insertion order";
    EXPECT_EQ(list->Last()->Value(), &second);

    tracker->OnRemoveBubbleItem(first);
    tracker->OnRemoveBubbleItem(second);
    // Emptying the slot keeps the same list object, so a pointer taken before the removals stays
    // usable and reads 0 entries.
    EXPECT_EQ(tracker->GetBubbleListByType(BubbleTypeColor(BubbleType::ChameleonBubble)), list);
    EXPECT_EQ(list->Count(), 0);
}

struct RunOutCase {
    const char* name;
    std::vector<BubbleTypeColor> board;
    // What happens to the first bubble of the board before it is removed.
    std::function<void(BubbleEntity&, BubbleTracker&, GameState&)> before;
    std::vector<BubbleTypeColor> ranOut;
    int redCount;
    int blueCount;
};

std::vector<RunOutCase> RunOutCases() {
    const auto nothing = [](BubbleEntity&, BubbleTracker&, GameState&) {};
    return {
        {"the last red while playing", {kRed, kBlue}, nothing, {kRed}, 0, 1},
        {"one red of two", {kRed, kRed}, nothing, {}, 1, 0},
        {"the last red after the level is won",
         {kRed},
         [](BubbleEntity&, BubbleTracker&, GameState& state) { state.ChangeResultType(GameResultType::Win); },
         {},
         0,
         0},
        {"the last dragon shield, announced with its colour",
         {{BubbleType::DragonShieldBubble, Color::Purple}},
         nothing,
         {{BubbleType::DragonShieldBubble, Color::Purple}},
         0,
         0},
        {"the last red recoloured to blue through the tracker",
         {kRed, kBlue},
         [](BubbleEntity& bubble, BubbleTracker& tracker, GameState&) {
             // The order matters: the bubble leaves the red slot while it is still red and is
             // added again once it is blue. Red drops to 0 and blue rises to 2; the later removal
             // takes blue back to 1.
             tracker.RemoveBubbleFromStockmap(bubble);
             bubble.m_bubbleColor = Color::Blue;
             tracker.AddBubbleToStockmap(bubble);
         },
         {kRed},  // on the recolour; the bubble then leaves as one of two blues
         0,
         1},
        {"the last red recoloured in place, behind the tracker's back",
         {kRed, kBlue},
         [](BubbleEntity& bubble, BubbleTracker&, GameState&) { bubble.m_bubbleColor = Color::Blue; },
         {kRed},
         0,
         1},
    };
}

class RunOut : public TrackerTest, public testing::WithParamInterface<RunOutCase> {};

TEST_P(RunOut, IsAnnouncedWhenASlotEmptiesWhilePlaying) {
    const RunOutCase& c = GetParam();
    std::vector<BubbleEntity*> board;
    for (const BubbleTypeColor& pair : c.board)
        board.push_back(&Place(pair.type, pair.color));
    c.before(*board.front(), *tracker, *state);
    tracker->OnRemoveBubbleItem(*board.front());

    // For the bubble recoloured in place, the tracker uses the slot it was counted in, not its
    // present colour: red goes from 1 to 0 and is announced as red, and blue stays at 1. After a
    // win the count drops the same way without an announcement.
    EXPECT_EQ(ranOut, c.ranOut) << c.name;
    EXPECT_EQ(tracker->GetCount(kRed), c.redCount) << c.name;
    EXPECT_EQ(tracker->GetCount(kBlue), c.blueCount) << c.name;
    // One bubble leaves per case. Taking it out and adding it back in another colour cancels out,
    // so a board of two ends at 1.
    EXPECT_EQ(tracker->m_stockBubbleCount(), static_cast<int>(c.board.size()) - 1) << c.name;
    EXPECT_EQ(logs().ErrorCount(), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RunOut, testing::ValuesIn(RunOutCases()));

TEST_F(TrackerTest, RefusesToCountABubbleTwiceOrToRemoveOneItNeverCounted) {
    BubbleEntity& bubble = Place(BubbleType::RegularBubble, Color::Red);
    EXPECT_EQ(tracker->AddBubbleToStockmap(bubble), 1);
    BubbleEntity& stranger = Bubble(BubbleType::RegularBubble, Color::Red);
    // The stranger matches the counted bubble in kind and colour but has no track node, so the red
    // count must not drop.
    tracker->RemoveBubbleFromStockmap(stranger);
    EXPECT_EQ(logs().Lines(), (std::vector<std::string>{"error: bubble is tracked already",
                                                        "error: no tracknode in bubble"}));
    EXPECT_EQ(tracker->GetCount(kRed), 1);
    EXPECT_EQ(tracker->m_stockBubbleCount(), 1);
    EXPECT_TRUE(ranOut.empty());
}

TEST_F(TrackerTest, IceAndAnimalListsHoldEachBubbleOnce) {
    BubbleEntity& frozen = Place(BubbleType::RegularBubble, Color::Red);
    BubbleEntity& carrier = Place(BubbleType::RegularBubble, Color::Blue);
    tracker->AddIceBubble(frozen);
    tracker->AddIceBubble(frozen);
    tracker->AddAnimalBubble(carrier);
    tracker->AddAnimalBubble(frozen);
    EXPECT_EQ(tracker->m_iceBubbleList().Count(), 1);
    EXPECT_EQ(StatisticHelper::GetAnimalCount(), 2);

    // The carrier was not put in the ice list. Removing it is ignored without an error, unlike an
    // unknown bubble in the stock map.
    tracker->RemoveIceBubble(carrier);
    tracker->RemoveIceBubble(frozen);
    tracker->RemoveAnimalBubble(frozen);
    EXPECT_EQ(tracker->m_iceBubbleList().Count(), 0);
    EXPECT_EQ(StatisticHelper::GetAnimalCount(), 1);
    EXPECT_EQ(logs().ErrorCount(), 0);
}

// The helper is given no tracker, so it has to cope with there being none and answer 0. The frame
// step lets the destruction finish before the count is asked for.
TEST_F(TrackerTest, NoTrackerCountsNoAnimals) {
    engine::Object::Destroy(tracker->gameObject());
    StepFrames(1);
    EXPECT_EQ(StatisticHelper::GetAnimalCount(), 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
