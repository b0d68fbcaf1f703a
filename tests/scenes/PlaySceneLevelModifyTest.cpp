/*
 * Runs level modify actions through the manager on a fixed twelve-bubble board and checks the
 * events they fire, what happens to the bubbles, and which hang and scroll requests stay armed.
 * The fixture opens the level, a listener is attached to an action, and the action goes to the
 * manager, which is expected to have run it by the time the call returns. That is why listeners
 * are attached before the action is performed and most checks need no frame steps. The last case
 * drives the hang request frame by frame instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/GameEnv.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "goals/BubbleLavaAction.h"
#include "goals/LMAssimilateAction.h"
#include "goals/LMDropAllBubbleAction.h"
#include "goals/LMIceAction.h"
#include "goals/LMKillAction.h"
#include "goals/LMRemoveColorAction.h"
#include "goals/LevelModifyManager.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using Play::LevelModifyAction;
using Play::LevelModifyManager;
constexpr BubbleColor::Color kRed = BubbleColor::Red;
constexpr BubbleColor::Color kBlue = BubbleColor::Blue;
constexpr int kRoof = PlayTurnFixture::kRoofRow;
// Has to match what SetUp builds: three rows of four. Tests compare it with OnBoard() to show that
// nothing was removed.
constexpr int kBubbles = 12;

LevelModifyManager* Manager() {
    return CachedComponent<LevelModifyManager>::Instance();
}
// Takes offset coordinates and converts them to the hex point that the level data is keyed by.
// Callers dereference the result directly, so they ask only for cells that are expected to be
// filled.
BubbleEntity* BubbleAt(int column, int row) {
    return BubbleGridSpaceExtension::GetBubbleEntity(
        LevelData::Instance().GetItem(GameUtil::OffsetPointToHexPoint(column, row)));
}
// The leftmost cell of the lowest row. It is red, since the one blue bubble sits at the other end
// of that row, in column 5.
BubbleEntity* Corner() {
    return BubbleAt(2, kRoof - 2);
}

// What an action told, in order; the matches found when it told them.
struct Heard {
    std::vector<std::string> events;
    std::size_t found = 0;
    // Address of the action's own list pointer rather than of a list, so Found reads whatever list
    // the action holds when the event fires, even one assigned after Listen.
    const List<BubbleEntity*>* const* matches = nullptr;

    // Subscribes by raw address, so this object has to stay alive for as long as the action may
    // fire, and the action must still exist when Found reads through matches.
    void Listen(LevelModifyAction& action) {
        action.onEventSuccess.Subscribe(this, &Heard::Success);
        action.onEventFail.Subscribe(this, &Heard::Fail);
        action.onEventComplete.Subscribe(this, &Heard::Complete);
        // Matches are counted just for the two action types cast to here. For other types found
        // stays 0, whatever the action did.
        if (auto* ice = dynamic_cast<Play::LMIceAction*>(&action)) {
            matches = &ice->matchList;
            ice->OnPreMatchEvent.Subscribe(this, &Heard::Found);
        }
        if (auto* remove = dynamic_cast<Play::LMRemoveColorAction*>(&action)) {
            matches = &remove->matchList;
            remove->OnPreMatchEvent.Subscribe(this, &Heard::Found);
        }
    }
    void Success() { events.push_back("success"); }
    void Fail() { events.push_back("fail"); }
    void Complete() { events.push_back("complete"); }
    void Found() { found = (*matches)->size(); }
};

// Three rows of four red bubbles hanging from the roof, the last of the lowest blue.
class PlaySceneLevelModify : public PlayTurnFixture {
protected:
    // Opening the level is asserted because the tests dereference cells of this board; a fatal
    // failure here makes GoogleTest skip the test body.
    void SetUp() override {
        PlayTurnFixture::SetUp();
        std::shared_ptr<LevelItemFullDefinition> definition = Board(TargetType::Collection, {});
        // Walks rows kRoof, kRoof - 1 and kRoof - 2, and columns 2 to 5. The colour test picks out
        // a single cell, column 5 of the lowest row, which leaves eleven reds.
        for (int row = kRoof; row > kRoof - 3; --row)
            for (int column = 2; column < 6; ++column)
                definition->bubbleList.push_back({row == kRoof - 2 && column == 5 ? kBlue : kRed,
                                                  BubbleType::RegularBubble,
                                                  BubbleAttrFlagType::None,
                                                  {column, row}});
        definition->usedColors = {kRed, kBlue};
        definition->randomColors = 2;
        ASSERT_TRUE(OpenLevel(definition));
    }
};

// Counting starts from the lowest filled row, not from the roof: a count of 2 covers kRoof - 2 and
// kRoof - 1, and the roof row keeps its red.
TEST_F(PlaySceneLevelModify, AssimilationPaintsTheRegularBubblesOfTheLowestRowsAndAsksForAScroll) {
    auto action = Play::LMAssimilateAction::Create();
    action->m_targetColor = kBlue;
    action->maxRowCount = 2;
    Heard heard;
    heard.Listen(*action);
    Manager()->PerformAction(action);
    for (int column = 2; column < 6; ++column) {
        EXPECT_EQ(BubbleAt(column, kRoof - 2)->m_bubbleColor, kBlue);
        EXPECT_EQ(BubbleAt(column, kRoof - 1)->m_bubbleColor, kBlue);
        EXPECT_EQ(BubbleAt(column, kRoof)->m_bubbleColor, kRed) << "the third row up is past the count";
    }
    // Read with no frames stepped, so both events must have fired inside PerformAction, success
    // before complete.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"success", "complete"}));
    EXPECT_TRUE(Manager()->m_scrollRequest().IsArmed());
    EXPECT_FALSE(Manager()->m_hangRequest().IsArmed());
    EXPECT_EQ(action->ActionName(), "LMAssimilateAction");

    // Made as it comes, it has no colour and no rows: nothing changes but the scroll it asks for.
    Manager()->PerformAction(Play::LMAssimilateAction::Create());
    EXPECT_EQ(BubbleAt(2, kRoof)->m_bubbleColor, kRed);
    EXPECT_EQ(OnBoard(), kBubbles);
}

// The second drop meets an empty board. The child count must still be exactly twelve, which shows
// that no bubble was moved to the hanging root twice. The listener is attached to the first action
// alone, so its events are not mixed with those of the second.
TEST_F(PlaySceneLevelModify, DroppingAllLetsEveryBubbleFallOnce) {
    Heard heard;
    auto action = Play::LMDropAllBubbleAction::Create();
    heard.Listen(*action);
    Manager()->PerformAction(action);
    Manager()->PerformAction(Play::LMDropAllBubbleAction::Create());
    EXPECT_EQ(OnBoard(), 0);
    EXPECT_EQ(GamePlayScene::m_gameEnv()->m_hangRootTr()->childCount(), kBubbles);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"success", "complete"}));
    // The dropped board falls, and the cleared board is a win: the shots left go up in its fountain and
    // come down too.
    EXPECT_TRUE(StepUntil([] { return GamePlayScene::m_gameEnv()->m_hangRootTr()->childCount() == 0; }, 600));
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

struct SearchCase {
    const char* name;
    // A factory rather than a ready action: the case table is built before a level is open, while
    // Corner() needs the board that SetUp creates.
    std::function<std::shared_ptr<LevelModifyAction>()> make;
    // Matches reported through the pre-match event. It is 0 for kill actions even when they
    // succeed, as Heard does not count matches for that type.
    std::size_t found;
    bool success;
};

class Searches : public PlaySceneLevelModify, public testing::WithParamInterface<SearchCase> {};

// The outcome decides the requests: a success arms both hang and scroll, a fail arms neither, and
// complete follows either way. The count and the blue corner show that the search itself removed
// and recoloured nothing.
TEST_P(Searches, FindWithoutChangingTheBoardAndReportTheirResult) {
    const SearchCase& c = GetParam();
    std::shared_ptr<LevelModifyAction> action = c.make();
    Heard heard;
    heard.Listen(*action);
    Manager()->PerformAction(action);
    EXPECT_EQ(heard.found, c.found) << c.name;
    EXPECT_EQ(heard.events, (std::vector<std::string>{c.success ? "success" : "fail", "complete"})) << c.name;
    EXPECT_EQ(Manager()->m_hangRequest().IsArmed(), c.success) << c.name;
    EXPECT_EQ(Manager()->m_scrollRequest().IsArmed(), c.success) << c.name;
    EXPECT_EQ(OnBoard(), kBubbles) << c.name;
    EXPECT_EQ(BubbleAt(5, kRoof - 2)->m_bubbleColor, kBlue) << c.name;
}

// The expected counts follow from the board: the reds are 12 - 1 = 11, the ice group stops at the
// three asked for although more reds touch it, and green matches nothing and so fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, Searches,
    testing::Values(SearchCase{"ice grows a group of three",
                               [] { return Play::LMIceAction::Create(Corner(), 3); }, 3, true},
                    SearchCase{"every shown red", [] { return Play::LMRemoveColorAction::Create(kRed); },
                               kBubbles - 1, true},
                    SearchCase{"a colour not on the board",
                               [] { return Play::LMRemoveColorAction::Create(BubbleColor::Green); }, 0,
                               false},
                    SearchCase{"a shown bubble killed",
                               [] { return Play::LMKillAction::Create(Corner()->m_bubbleGraphic.get()); }, 0,
                               true},
                    SearchCase{"a kill without a graphic", [] { return Play::LMKillAction::Create(nullptr); },
                               0, false}));

// Notes when the actions it listens to end, and queues one more from inside the first.
struct Order {
    std::vector<std::string> seen;
    std::shared_ptr<LevelModifyAction> next;

    // Called from inside the first action's success event. The count is read straight after the
    // request: 1 means the new action is waiting, anything else is recorded as having run at once.
    void QueueNext() {
        Manager()->PerformAction(next);
        seen.push_back(Manager()->ActionCount() == 1 ? "queued" : "ran at once");
    }
    void First() { seen.push_back("first"); }
    void Second() { seen.push_back("second"); }
};

// A null start bubble stops the ice action before it fires even complete, and it must not stay in
// the queue. The second half checks order: success comes before complete, so the drop action is
// queued while the first still runs, and its own complete comes last.
TEST_F(PlaySceneLevelModify, AnActionWhoseConditionFailsTellsNothingAndOneQueuedMeanwhileRunsNext) {
    Heard none;
    auto orphan = Play::LMIceAction::Create(nullptr, 3);
    none.Listen(*orphan);
    Manager()->PerformAction(orphan);
    EXPECT_TRUE(none.events.empty());
    EXPECT_EQ(Manager()->ActionCount(), 0);

    Order order;
    auto first = std::make_shared<Play::BubbleLavaAction>();
    order.next = Play::LMDropAllBubbleAction::Create();
    first->onEventSuccess.Subscribe(&order, &Order::QueueNext);
    first->onEventComplete.Subscribe(&order, &Order::First);
    order.next->onEventComplete.Subscribe(&order, &Order::Second);
    // This one call must finish both actions, since the order is checked right after it with no
    // frames in between.
    Manager()->PerformAction(first);
    EXPECT_EQ(order.seen, (std::vector<std::string>{"queued", "first", "second"}));
    EXPECT_EQ(Manager()->m_actionNest(), 0);
}

// Two requests, for 1 and 3 seconds, are kept as an earliest and a latest time instead of the
// later replacing the earlier. At 60 steps a second that gives searches near frames 60 and 180.
TEST_F(PlaySceneLevelModify,
       AHangRequestSearchesAtItsEarliestAndLatestTimesAndAScrollWaitsForALevelThatScrolls) {
    const BubbleFinder* finder = GamePlayScene::Instance()->m_bubbleFinder();
    Manager()->RequestUpdateHangBubble(1.0f);
    Manager()->RequestUpdateHangBubble(3.0f);
    std::vector<int> searches;
    int frame = 0;
    // Ends when UpdateHang reports nothing left to wait for; the 300-frame cap keeps a request
    // that never goes idle from hanging the test.
    for (bool armed = true; armed && frame < 300;) {
        StepFrames(1);
        ++frame;
        // Read after the step and just before UpdateHang, so a change in the id belongs to that
        // call and not to something the frame did.
        const int before = finder->m_markSearchId();
        armed = Manager()->UpdateHang();
        if (finder->m_markSearchId() != before) searches.push_back(frame);
    }
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_NEAR(searches[0], 60, 1);
    EXPECT_NEAR(searches[1], 180, 1);
    EXPECT_EQ(frame, searches[1]) << "idle after its latest run";
    EXPECT_EQ(OnBoard(), kBubbles) << "held by the roof, so the searches drop nothing";

    // With scrolling off the request must be dropped, not stored for later, so it is not armed
    // even right after the call.
    CachedComponent<PlaySceneSettings>::Instance()->IsLevelCanScroll = false;
    Manager()->RequestUpdateLevelScroll(0.5f);
    EXPECT_FALSE(Manager()->m_scrollRequest().IsArmed());
}

}  // namespace
}  // namespace KelvoGame::Bubble
