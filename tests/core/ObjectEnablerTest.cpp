/*
 * Checks a component that shows or hides a target object after a delay, and how overlapping
 * requests combine. The table test replays requests frame by frame, notes the frames at which the
 * target really changed, and compares that list with the expected one. A second test looks at the
 * pending state between requests and at a missing target. Both step one frame before the first
 * request, since the call itself takes a frame's time off the delay.
 */
#include <string>
#include <vector>

#include "core/ObjectEnabler.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using engine::GameObject;

struct Request {
    int frame;  // frames after the first request, made between frames
    enum Kind { Show, Hide, HideTargetDirectly } kind;
    // In seconds; HideTargetDirectly doesn't use it, as it bypasses the enabler.
    float delay = 0.0f;
};

struct Change {
    int frame;
    bool active;
    bool operator==(const Change&) const = default;
};

// Lets a failed comparison print its changes readably, for example "shown @60".
std::ostream& operator<<(std::ostream& os, const Change& c) {
    return os << (c.active ? "shown @" : "hidden @") << c.frame;
}

struct EnablerCase {
    const char* name;
    bool startsActive;
    std::vector<Request> requests;
    std::vector<Change> changes;  // what the target did, by frame
};

void PrintTo(const EnablerCase& c, std::ostream* os) {
    *os << c.name;
}

class Enabler : public engine::testing::WorldTest, public ::testing::WithParamInterface<EnablerCase> {};

// At 60 fps a delay of d seconds is 60 d frames; the first frame's time is taken off in the call.
TEST_P(Enabler, ChangesTheTargetAfterTheDelayTheRequestsLeave) {
    const EnablerCase& c = GetParam();
    auto* enabler = GameObject::Create("InputBlocker")->AddComponent<ObjectEnabler>();
    GameObject* target = GameObject::Create("Lock");
    target->SetActive(c.startsActive);
    enabler->m_targetObject = target;
    StepFrames(1);  // a frame time to take off

    std::vector<Change> changes;
    bool active = c.startsActive;
    // Notes only a difference from the last state seen, so a request that changes nothing leaves
    // no entry.
    auto watch = [&](int frame) {
        if (target->activeSelf() == active) return;
        active = target->activeSelf();
        changes.push_back({frame, active});
    };
    // The latest change expected is at frame 66; the frames after it would expose a cancelled
    // request that still fires.
    for (int frame = 0; frame <= 120; ++frame) {
        // Looking before the requests catches what the last step did, and looking again after them
        // catches what a call did at once. With a single look, two opposite changes in one frame
        // would cancel out unseen.
        watch(frame);
        for (const Request& r : c.requests) {
            if (r.frame != frame) continue;
            if (r.kind == Request::Show) enabler->EnableWithDelay(r.delay);
            if (r.kind == Request::Hide) enabler->DisableWithDelay(r.delay);
            if (r.kind == Request::HideTargetDirectly) target->SetActive(false);
        }
        watch(frame);
        StepFrames(1);
    }
    EXPECT_EQ(changes, c.changes);
    EXPECT_FALSE(enabler->IsRunning());
    EXPECT_EQ(logs().ErrorCount(), 0);
}

// A second show at frame 30 has 0.2 s against 0.5 s left, so the longer time stays; that call
// takes off one more frame, hence 59 and not 60. A show at frame 10 after a pending hide counts
// its own 12 frames, hence 22. Cases are named by index because GoogleTest allows no spaces in
// test names.
INSTANTIATE_TEST_SUITE_P(
    Requests, Enabler,
    ::testing::Values(
        EnablerCase{"a show after its delay", false, {{0, Request::Show, 1.0f}}, {{60, true}}},
        EnablerCase{"a show at once", false, {{0, Request::Show, 0.0f}}, {{0, true}}},
        EnablerCase{"a negative delay is at once", false, {{0, Request::Show, -1.0f}}, {{0, true}}},
        EnablerCase{"a second show keeps the longer time left of the first",
                    false,
                    {{0, Request::Show, 1.0f}, {30, Request::Show, 0.2f}},
                    {{59, true}}},
        EnablerCase{"a second, longer show puts the first off",
                    false,
                    {{0, Request::Show, 0.2f}, {6, Request::Show, 1.0f}},
                    {{66, true}}},
        EnablerCase{"a hide cancels a show of a hidden target and does nothing else",
                    false,
                    {{0, Request::Show, 1.0f}, {10, Request::Hide, 0.3f}},
                    {}},
        EnablerCase{"a hide after its delay", true, {{0, Request::Hide, 0.5f}}, {{30, false}}},
        EnablerCase{"a show cancels a hide of a shown target and does nothing else",
                    true,
                    {{0, Request::Hide, 0.5f}, {10, Request::Show, 0.2f}},
                    {}},
        EnablerCase{"a show after a pending hide keeps its own delay",
                    true,
                    {{0, Request::Hide, 0.5f}, {5, Request::HideTargetDirectly}, {10, Request::Show, 0.2f}},
                    {{5, false}, {22, true}}},
        EnablerCase{"a show of a shown target does nothing", true, {{0, Request::Show, 0.5f}}, {}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

class EnablerState : public engine::testing::WorldTest {};

TEST_F(EnablerState, TellsWhichChangeIsPending) {
    auto* enabler = GameObject::Create("Enabler")->AddComponent<ObjectEnabler>();
    GameObject* target = GameObject::Create("Target");
    target->SetActive(false);
    enabler->m_targetObject = target;
    StepFrames(1);

    enabler->EnableWithDelay(0.5f);
    EXPECT_TRUE(enabler->IsRunning());
    EXPECT_TRUE(enabler->IsEnabling());
    EXPECT_FALSE(enabler->IsDisabling());
    // The target is still hidden, so this only cancels the pending show and starts no hide of its
    // own.
    enabler->DisableWithDelay(0.5f);
    EXPECT_FALSE(enabler->IsRunning());
    EXPECT_FALSE(enabler->IsEnabling());

    // Without a target the request is reported as an error that names the enabler's own object.
    enabler->m_targetObject = nullptr;
    enabler->EnableWithDelay(0.5f);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "'Enabler' has no target object"));
}

}  // namespace
}  // namespace KelvoGame
