/*
 * Checks which changes to a behaviour or its object end a routine it started. Each case starts an
 * endless counting routine, applies one action to its owner, steps three frames, and then asks the
 * handle whether the routine still runs. Disabling the behaviour leaves it running, while
 * deactivating, destroying or explicitly stopping ends it, whether the change is made on the
 * object or on an ancestor. A separate test covers a start that is refused.
 */
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Object;

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    // The loop has no exit, so when the routine ends it is because of what was done to its owner.
    // Each resumption adds one tick.
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_yield engine::Wait::NextFrame;
        }
    }
};

struct OwnerCase {
    const char* name;
    // Runs once, between the routine's first step and the frames that follow.
    std::function<void(Ticker&)> act;
    bool keepsRunning;
};

void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.name;
}

class RoutineOwner : public engine::testing::WorldTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwner, StopsOnlyWhenTheObjectGoes) {
    GameObject* root = GameObject::Create("Root");
    // The parent gives the ancestor cases something to act on other than the ticker's own object.
    Ticker* ticker = GameObject::Create("Ticker", root->transform())->AddComponent<Ticker>();
    engine::RoutineHandle handle = ticker->StartRoutine(ticker->Tick());
    ASSERT_EQ(ticker->ticks, 1) << "the first step runs inside StartRoutine";
    GetParam().act(*ticker);
    StepFrames(3);
    EXPECT_EQ(handle.IsRunning(), GetParam().keepsRunning) << GetParam().name;
    // The count is read only for routines that survive, since in other cases the ticker may be
    // destroyed and the pointer dangling. A survivor has 1 tick from StartRoutine plus 3 from the
    // frames, which makes 4.
    if (GetParam().keepsRunning) {
        EXPECT_EQ(ticker->ticks, 4) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineOwner,
    ::testing::Values(
        OwnerCase{"disabling the behaviour alone", [](Ticker& ticker) { ticker.SetEnabled(false); }, true},
        OwnerCase{"deactivating then reactivating its object",
                  [](Ticker& ticker) {
                      ticker.gameObject()->SetActive(false);
                      // Both calls happen with no frame between them, so the routine must end at
                      // deactivation itself, and reactivating must not bring it back.
                      ticker.gameObject()->SetActive(true);
                  },
                  false},
        OwnerCase{"deactivating an ancestor",
                  [](Ticker& ticker) { ticker.transform()->parent()->gameObject()->SetActive(false); },
                  false},
        OwnerCase{"moving under an inactive parent",
                  [](Ticker& ticker) {
                      GameObject* off = GameObject::Create("Off");
                      off->SetActive(false);
                      // The ticker's own active flag is not touched. Its new parent alone makes it
                      // inactive in the hierarchy.
                      ticker.transform()->SetParent(off->transform());
                  },
                  false},
        OwnerCase{"destroying its object at the end of the frame",
                  [](Ticker& ticker) { Object::Destroy(ticker.gameObject()); }, false},
        OwnerCase{"destroying the behaviour at once",
                  [](Ticker& ticker) { Object::DestroyImmediate(&ticker); }, false},
        OwnerCase{"destroying an ancestor",
                  [](Ticker& ticker) { Object::Destroy(ticker.transform()->root()->gameObject()); }, false},
        OwnerCase{"StopAllRoutines", [](Ticker& ticker) { ticker.StopAllRoutines(); }, false}));

class Routines : public engine::testing::WorldTest {};

TEST_F(Routines, StartRoutineIsRefusedOnAnInactiveObject) {
    GameObject* go = GameObject::Create("Sleeper");
    Ticker* ticker = go->AddComponent<Ticker>();
    go->SetActive(false);
    engine::RoutineHandle handle = ticker->StartRoutine(ticker->Tick());
    EXPECT_FALSE(handle.IsRunning());
    // Zero ticks shows that not even the first step ran, although Tick() had already been called
    // to make the routine.
    EXPECT_EQ(ticker->ticks, 0);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "'Sleeper' is inactive"));
}

}  // namespace
}  // namespace scenetest
