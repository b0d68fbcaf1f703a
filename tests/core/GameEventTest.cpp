/*
 * Raises process-wide notices and checks that the right listeners hear them with the right
 * arguments. A table holds one row per notice, with functions to subscribe, unsubscribe and raise
 * it and the line of text a listener should write. The parameterised test runs once per row, using
 * one listener that follows the row's notice twice and another that follows the whole table, so
 * both missing and stray deliveries show up.
 */
#include "core/GameEvent.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace KelvoGame {
namespace {

using Bubble::BubbleEntity;
using Bubble::BubbleType;
using Bubble::GameItem;
using Bubble::Play::BaseBubbleTurret;
using Bubble::Play::BaseGameTarget;
using Bubble::Play::PlayerBubbleMatchResult;

// Stand-ins for objects the notices only pass along.
char g_objects[3];
// The three pointers differ only in address and must not be dereferenced, as no real object lies
// behind them. They serve to show that a notice passes on the very pointer it was given.
BubbleEntity* const kBubble = reinterpret_cast<BubbleEntity*>(&g_objects[0]);
BaseGameTarget* const kTarget = reinterpret_cast<BaseGameTarget*>(&g_objects[1]);
BaseBubbleTurret* const kTurret = reinterpret_cast<BaseBubbleTurret*>(&g_objects[2]);

// Hears every notice and writes down what it was given.
struct Ear {
    std::vector<std::string> heard;

    // The fold expression puts a space before each argument, and a bool prints as 1 or 0.
    // Write("superMode", true, false, 1) therefore gives "superMode 1 0 1".
    template <typename... Args>
    void Write(const char* notice, Args... args) {
        std::ostringstream line;
        line << notice;
        ((line << ' ' << args), ...);
        heard.push_back(line.str());
    }
    // Any object pointer converts to const void*, so one function names all three kinds. A null
    // pointer gives "none", and an address other than the three gives "?", which matches no
    // expected line.
    static std::string Of(const void* object) {
        if (object == kBubble) return "bubble";
        if (object == kTarget) return "target";
        if (object == kTurret) return "turret";
        return object ? "?" : "none";
    }
    // Default stream formatting drops trailing zeros, so {1.5f, -2, 0} becomes "(1.5,-2,0)", the
    // form used in the table.
    static std::string Of(engine::Vector3 p) {
        std::ostringstream text;
        text << '(' << p.x << ',' << p.y << ',' << p.z << ')';
        return text.str();
    }

    void KernelLoaded() { Write("kernelLoaded"); }
    // Enum values are cast to int here and below, so the expected lines hold plain numbers.
    void ItemUnlocked(GameItem::Type item) { Write("itemUnlocked", static_cast<int>(item)); }
    void ComboChanged(int oldCount, int newCount) { Write("comboChanged", oldCount, newCount); }
    void QueueCount(int count) { Write("queueCount", count); }
    void SuperMode(bool on, bool wasOn, int count) { Write("superMode", on, wasOn, count); }
    void GameStart(bool isRestart) { Write("gameStart", isRestart); }
    void BoosterClick(GameItem::Type item, BubbleType::Type type, bool fromTutorial) {
        Write("boosterClick", static_cast<int>(item), static_cast<int>(type), fromTutorial);
    }
    void MatchResult(BubbleEntity* bubble, PlayerBubbleMatchResult result) {
        Write("matchResult", Of(bubble), static_cast<int>(result));
    }
    void Attached(BubbleEntity* bubble) { Write("attached", Of(bubble)); }
    void TargetSetup(BaseGameTarget* target) { Write("targetSetup", Of(target)); }
    void DragState(BaseBubbleTurret* turret) { Write("dragState", Of(turret)); }
    void SpawnGadget(engine::Vector3 from, bool random) { Write("spawnGadget", Of(from), random); }
    void DespawnGadget() { Write("despawnGadget"); }
    void BackgroundDim(bool isStart) { Write("backgroundDim", isStart); }
    void SpawnRescue(engine::Vector3 from, bool random) { Write("spawnRescue", Of(from), random); }
    void DespawnRescue() { Write("despawnRescue"); }
};

// The three functions are plain pointers, so the lambdas behind them cannot capture; the listener
// is handed in instead. The unsubscribe function reports whether it removed something, which the
// clean-up relies on.
struct NoticeCase {
    const char* name;
    void (*subscribe)(Ear&);
    bool (*unsubscribe)(Ear&);
    void (*raise)();
    const char* heard;
};
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

// The event's identifier becomes the row's name and, further down, the test's name. A raise
// argument may contain commas, even inside braces, because the parentheses of the call keep the
// preprocessor from splitting it.
#define KELVO_NOTICE(event, handler, raise, heard)                             \
    NoticeCase {                                                               \
#event, [](Ear& ear) { GameEvent::event.Subscribe(&ear, &Ear::handler); },   \
            [](Ear& ear) { return GameEvent::event.Unsubscribe(&ear, &Ear::handler); }, \
            [] { raise; }, heard \
    }

// Neighbouring arguments of the same type get different values where order could be confused: a
// combo change from 4 to 0 must read "4 0", and swapped arguments would read "0 4". The match
// result row passes a null bubble, so null must reach the listener as well.
const NoticeCase kNotices[] = {
    KELVO_NOTICE(m_onkernelLoadedEvent, KernelLoaded, GameEvent::OnKernelLoaded(), "kernelLoaded"),
    KELVO_NOTICE(m_onGameItemUnlocked, ItemUnlocked, GameEvent::OnGameItemUnlocked(GameItem::Type{5}),
                 "itemUnlocked 5"),
    KELVO_NOTICE(m_onComboChangedEvent, ComboChanged, GameEvent::OnComboChanged(4, 0), "comboChanged 4 0"),
    KELVO_NOTICE(m_onTurretQueueCountChangeEvent, QueueCount, GameEvent::OnTurretQueueCountChangeEvent(12),
                 "queueCount 12"),
    KELVO_NOTICE(m_onSuperModeEvent, SuperMode, GameEvent::OnSuperModeChanged(true, false, 1),
                 "superMode 1 0 1"),
    KELVO_NOTICE(m_onGameStartEvent, GameStart, GameEvent::OnGameStart(true), "gameStart 1"),
    KELVO_NOTICE(m_onPlayerClickBoosterItem, BoosterClick,
                 GameEvent::OnPlayerClickBoosterItem(GameItem::Type{3}, BubbleType::Type{41}, true),
                 "boosterClick 3 41 1"),
    KELVO_NOTICE(m_onPlayerBubbleMatchWithResultEvent, MatchResult,
                 GameEvent::OnPlayerBubbleMatchWithResult(nullptr, PlayerBubbleMatchResult::Miss),
                 "matchResult none 1"),
    KELVO_NOTICE(m_onPlayerBubbleAttachedEvent, Attached, GameEvent::OnPlayerBubbleAttached(kBubble),
                 "attached bubble"),
    KELVO_NOTICE(m_onGameTargetSetupEvent, TargetSetup, GameEvent::OnGameTargetSetup(kTarget),
                 "targetSetup target"),
    KELVO_NOTICE(m_onTurretDragStateChangeEvent, DragState, GameEvent::OnTurretDragStateChange(kTurret),
                 "dragState turret"),
    KELVO_NOTICE(m_spawnGadgetEvent, SpawnGadget, GameEvent::SpawnGadget({1.5f, -2, 0}, false),
                 "spawnGadget (1.5,-2,0) 0"),
    KELVO_NOTICE(m_despawnGadgetEvent, DespawnGadget, GameEvent::DespawnGadget(), "despawnGadget"),
    KELVO_NOTICE(m_gameBackgroundDimEvent, BackgroundDim, GameEvent::GameBackgroundDim(false),
                 "backgroundDim 0"),
    KELVO_NOTICE(m_spawnRescueEntityEvent, SpawnRescue, GameEvent::SpawnRescueEntity({0, 3, 1}, true),
                 "spawnRescue (0,3,1) 1"),
    KELVO_NOTICE(m_despawnRescueEntityEvent, DespawnRescue, GameEvent::DespawnRescueEntity(),
                 "despawnRescue"),
};

#undef KELVO_NOTICE

// The notices are process-wide, so every test takes its subscriptions away again.
class Notice : public testing::TestWithParam<NoticeCase> {
protected:
    // One unsubscribe call takes away one subscription, so the loop repeats until both listeners
    // report that nothing is left. Otherwise the notices would keep pointers to listeners that are
    // destroyed with the fixture.
    void TearDown() override {
        for (const NoticeCase& notice : kNotices) {
            while (notice.unsubscribe(m_ear) || notice.unsubscribe(m_everything)) {
            }
        }
    }

    Ear m_ear;
    Ear m_everything;  // subscribed to all sixteen
};

TEST_P(Notice, ReachesEachOfItsOwnSubscriptionsOnly) {
    const NoticeCase& notice = GetParam();
    notice.raise();  // nobody listens yet: nothing to do

    // The second listener follows all rows, so a raise that also fired another notice would add an
    // extra line to its log.
    for (const NoticeCase& any : kNotices)
        any.subscribe(m_everything);
    // The same listener and handler twice: duplicates are kept, not merged, so one raise must be
    // heard two times.
    notice.subscribe(m_ear);
    notice.subscribe(m_ear);
    notice.raise();
    EXPECT_EQ(m_ear.heard, (std::vector<std::string>{notice.heard, notice.heard}));
    EXPECT_EQ(m_everything.heard, (std::vector<std::string>{notice.heard}));

    // Removing one of the two equal subscriptions must leave the other working, so the next raise
    // is heard exactly once.
    m_ear.heard.clear();
    EXPECT_TRUE(notice.unsubscribe(m_ear));
    notice.raise();
    EXPECT_EQ(m_ear.heard, (std::vector<std::string>{notice.heard}));
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names must be
// unique; the event identifiers meet both rules.
INSTANTIATE_TEST_SUITE_P(GameEvent, Notice, testing::ValuesIn(kNotices),
                         [](const testing::TestParamInfo<NoticeCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace KelvoGame
