/*
 * Pins down the order of lifecycle hooks with a table of small scripts, each run in a headless
 * world of its own. A case first builds its objects, then acts; the recorders write their hooks
 * into the script's log, and the actions add lines starting with "--" to mark where a call
 * returned or a frame ended. The whole recorded list is compared, so a missing, extra or misplaced
 * hook fails the case.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HookRecorder.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Object;
using Log = std::vector<std::string>;

// A lifecycle script: it builds objects, acts between or inside frames, and records what it saw.
struct Script {
    // Refers to the test fixture itself, which holds this script as a member and therefore
    // outlives it.
    engine::testing::HeadlessWorld& host;
    Log log;

    HookRecorder* Add(GameObject* go, const std::string& label) {
        // Each recorder keeps the address of this log, so the script must stay in one place once
        // recorders exist. The cases take it by reference for that reason.
        return go->AddComponent<HookRecorder>(&log, label);
    }
    // The hooks recorded by `run`, and nothing before it.
    Log During(const std::function<void()>& run) {
        // Drops what the set-up recorded. The result is a copy, so hooks that arrive later, such
        // as those of the world's teardown, cannot change it.
        log.clear();
        run();
        return log;
    }
    void Frame() { host.StepFrames(1); }
    // Reaches a root by its position in the scene. The cases use it for inactive roots, and look
    // active objects up by name. The index must exist, as it is not checked.
    GameObject* Root(int index) {
        return host.world().scenes().GetActiveScene().GetRootGameObjects()[static_cast<std::size_t>(index)];
    }
};

struct LifecycleCase {
    const char* name;
    // May be null when a case has nothing to prepare; the test checks for that before calling it.
    std::function<void(Script&)> setUp;  // not recorded
    std::function<void(Script&)> act;    // recorded
    Log expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

class Lifecycle : public engine::testing::WorldTest, public ::testing::WithParamInterface<LifecycleCase> {
protected:
    Script script{*this, {}};
};

TEST_P(Lifecycle, RunsTheHooksInOrder) {
    if (GetParam().setUp) GetParam().setUp(script);
    // The set-up must be finished by now, since clearing the log is what keeps its hooks out of
    // the comparison.
    Log seen = script.During([&] { GetParam().act(script); });
    EXPECT_EQ(seen, GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lifecycle,
    ::testing::Values(
        LifecycleCase{
            "awake and enable inside AddComponent, start in the next frame, no fixed update before start",
            nullptr,
            [](Script& s) {
                // Awake and OnEnable come before the "--added" mark, so they ran inside the call.
                // The first frame has no FixedUpdate because the fixed step comes before the Start
                // phase, and a behaviour gets no phase until it has started.
                s.Add(GameObject::Create("A"), "a");
                s.log.push_back("--added");
                s.Frame();
                s.log.push_back("--frame");
                s.Frame();
            },
            {"a.Awake", "a.OnEnable", "--added", "a.Start", "a.Update", "a.LateUpdate", "--frame",
             "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        LifecycleCase{
            "an inactive object wakes at its first activation, parent first; a disabled one only awakes",
            [](Script& s) {
                GameObject* root = GameObject::Create("Root");
                // Deactivated before the recorders are added, so none of them wakes during the
                // set-up. The child is inactive through its parent.
                root->SetActive(false);
                GameObject* child = GameObject::Create("Child", root->transform());
                s.Add(root, "a");
                // Disabled while its object is inactive, so the activation gives it Awake but no
                // OnEnable.
                s.Add(root, "b")->SetEnabled(false);
                s.Add(child, "c");
            },
            [](Script& s) {
                s.log.push_back("--nothing yet");
                // One call wakes the tree: both components of the root in the order they were
                // added, then the child's.
                s.Root(0)->SetActive(true);
            },
            {"--nothing yet", "a.Awake", "a.OnEnable", "b.Awake", "c.Awake", "c.OnEnable"}},
        LifecycleCase{"a component added during Update starts in the next frame, after older ones",
                      [](Script& s) {
                          HookRecorder* a = s.Add(GameObject::Create("A"), "a");
                          // Lets the first recorder start before its action is set, so the
                          // component is added in the recorded part.
                          s.Frame();
                          // The flag lives in the stored closure and keeps its value between
                          // calls. The first Update sees false and adds the component; the second
                          // sees true and does nothing.
                          a->actions["Update"] = [&s, added = false]() mutable {
                              if (!std::exchange(added, true)) s.Add(GameObject::Create("N"), "n");
                          };
                      },
                      [](Script& s) {
                          s.Frame();
                          s.log.push_back("--frame");
                          // The newcomer woke inside the previous Update but had no LateUpdate
                          // there, as it had not started. Now its Start runs ahead of the first
                          // Update, and it follows the older recorder in each phase.
                          s.Frame();
                      },
                      {"a.FixedUpdate", "a.Update", "n.Awake", "n.OnEnable", "a.LateUpdate", "--frame",
                       "a.FixedUpdate", "n.Start", "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}},
        LifecycleCase{"phases follow creation order, not hierarchy order",
                      [](Script& s) {
                          GameObject* root = GameObject::Create("Root");
                          GameObject* child = GameObject::Create("Child", root->transform());
                          // The child's recorder is added before the parent's, so following the
                          // hierarchy would put "second" ahead of "first".
                          s.Add(child, "first");
                          s.Add(root, "second");
                      },
                      [](Script& s) { s.Frame(); },
                      {"first.Start", "second.Start", "first.Update", "second.Update", "first.LateUpdate",
                       "second.LateUpdate"}},
        LifecycleCase{
            "one that starts late runs its phases in creation order among those that ran before",
            [](Script& s) {
                s.Add(GameObject::Create("A"), "a");
                GameObject* off = GameObject::Create("Off");
                off->SetActive(false);
                // Its place between the other two is fixed here, although it sleeps through the
                // first frame.
                s.Add(off, "late");
                s.Add(GameObject::Create("B"), "b");
                s.Frame();
            },
            [](Script& s) {
                // The roots are A, Off and B, so index 1 is the sleeping one. In this frame it
                // starts after the fixed step and so misses FixedUpdate, but it already takes its
                // Update between the others. From the next frame on it has that place in the fixed
                // step too.
                s.Root(1)->SetActive(true);
                s.Frame();
                s.log.push_back("--frame");
                s.Frame();
            },
            {"late.Awake",   "late.OnEnable", "a.FixedUpdate", "b.FixedUpdate",    "late.Start",
             "a.Update",     "late.Update",   "b.Update",      "a.LateUpdate",     "late.LateUpdate",
             "b.LateUpdate", "--frame",       "a.FixedUpdate", "late.FixedUpdate", "b.FixedUpdate",
             "a.Update",     "late.Update",   "b.Update",      "a.LateUpdate",     "late.LateUpdate",
             "b.LateUpdate"}},
        LifecycleCase{"started, then destroyed by a later Start of the same phase: it runs no phase",
                      [](Script& s) {
                          HookRecorder* a = s.Add(GameObject::Create("A"), "a");
                          HookRecorder* b = s.Add(GameObject::Create("B"), "b");
                          // When this runs, the other recorder has had its Start and would be due
                          // for Update. It must be dropped from the frame, so its last hooks are
                          // OnDisable and OnDestroy.
                          b->actions["Start"] = [a] { Object::DestroyImmediate(a->gameObject()); };
                      },
                      [](Script& s) {
                          s.Frame();
                          s.log.push_back("--frame");
                          s.Frame();
                      },
                      {"a.Start", "b.Start", "a.OnDisable", "a.OnDestroy", "b.Update", "b.LateUpdate",
                       "--frame", "b.FixedUpdate", "b.Update", "b.LateUpdate"}},
        LifecycleCase{"disable and enable again: no second Start, no updates while disabled",
                      [](Script& s) {
                          s.Add(GameObject::Create("A"), "a");
                          s.Frame();
                      },
                      [](Script& s) {
                          auto* a = GameObject::Find("A")->GetComponent<HookRecorder>();
                          // OnDisable is recorded by this call itself, and the frame that follows
                          // adds nothing to the log.
                          a->SetEnabled(false);
                          s.Frame();
                          // The behaviour has started before, so it gets no second Start and takes
                          // part in FixedUpdate in its first frame back.
                          a->SetEnabled(true);
                          s.Frame();
                      },
                      {"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        LifecycleCase{
            "disabled later: it runs on to the frame's destructions and goes off in turn with them, "
            "staying on its object",
            [](Script& s) {
                for (const char* name : {"A", "B", "C"})
                    s.Add(GameObject::Create(name), name);
                s.Frame();
            },
            [](Script& s) {
                Object::Destroy(GameObject::Find("A")->GetComponent<HookRecorder>());
                // The request takes its place between the two destructions and is carried out with
                // them after LateUpdate. That is why OnDisable of B stands between OnDestroy of A
                // and OnDisable of C. B gets no OnDestroy, and the lookup below still finds it.
                GameObject::Find("B")->GetComponent<HookRecorder>()->DisableLater();
                Object::Destroy(GameObject::Find("C")->GetComponent<HookRecorder>());
                s.Frame();
                s.log.push_back(GameObject::Find("B")->GetComponent<HookRecorder>() ? "--B kept"
                                                                                    : "--B gone");
            },
            {"A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate", "A.Update", "B.Update", "C.Update",
             "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "A.OnDisable", "A.OnDestroy", "B.OnDisable",
             "C.OnDisable", "C.OnDestroy", "--B kept"}},
        LifecycleCase{"disabled before its first Start phase: Start waits until it is enabled",
                      nullptr,
                      [](Script& s) {
                          HookRecorder* a = s.Add(GameObject::Create("A"), "a");
                          // Disabled before a frame has run, so the Start phase passes it over and
                          // nothing is recorded before the "--frame" mark.
                          a->SetEnabled(false);
                          s.Frame();
                          s.log.push_back("--frame");
                          // Start is still owed, so it comes in the next frame after this
                          // OnEnable. FixedUpdate is missing there, as in any frame in which a
                          // behaviour starts.
                          a->SetEnabled(true);
                          s.Frame();
                      },
                      {"a.Awake", "a.OnEnable", "a.OnDisable", "--frame", "a.OnEnable", "a.Start", "a.Update",
                       "a.LateUpdate"}},
        LifecycleCase{"deactivating a parent disables the tree, parent first; reactivating enables it again",
                      [](Script& s) {
                          GameObject* root = GameObject::Create("Root");
                          s.Add(root, "a");
                          s.Add(GameObject::Create("Child", root->transform()), "c");
                          GameObject* off = GameObject::Create("Off", root->transform());
                          // Switched off by its own flag, so turning the parent off and on must
                          // not wake it. Its label is absent from the expected list.
                          off->SetActive(false);
                          s.Add(off, "off");
                      },
                      [](Script&) {
                          GameObject* root = GameObject::Find("Root");
                          // No frame is stepped in this case, so the hooks come from inside the
                          // two calls. Each call goes through the parent before the child.
                          root->SetActive(false);
                          root->SetActive(true);
                      },
                      {"a.OnDisable", "c.OnDisable", "a.OnEnable", "c.OnEnable"}},
        LifecycleCase{"Destroy from Update waits for the end of the frame: LateUpdate still runs",
                      [](Script& s) {
                          GameObject* root = GameObject::Create("Root");
                          HookRecorder* a = s.Add(root, "a");
                          s.Add(GameObject::Create("Child", root->transform()), "c");
                          s.Frame();
                          // Set after the first frame, otherwise the object would already be
                          // destroyed during the set-up. The destroy is deferred, so both
                          // recorders still get LateUpdate. Then the whole tree is disabled before
                          // its first OnDestroy.
                          a->actions["Update"] = [a] { Object::Destroy(a->gameObject()); };
                      },
                      [](Script& s) { s.Frame(); },
                      {"a.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update", "a.LateUpdate",
                       "c.LateUpdate", "a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}},
        LifecycleCase{"DestroyImmediate of a component: OnDisable then OnDestroy inside the call",
                      [](Script& s) {
                          GameObject* go = GameObject::Create("A");
                          s.Add(go, "a");
                          s.Add(go, "b");
                      },
                      [](Script& s) {
                          // The lookup gives the component added first, "a". The other one stays
                          // on the object and starts in the next frame, since the set-up stepped
                          // none.
                          Object::DestroyImmediate(GameObject::Find("A")->GetComponent<HookRecorder>());
                          s.log.push_back("--returned");
                          s.Frame();
                      },
                      {"a.OnDisable", "a.OnDestroy", "--returned", "b.Start", "b.Update", "b.LateUpdate"}},
        LifecycleCase{
            "destroyed while waiting for Start, before or inside the Start phase: the rest start in order",
            [](Script& s) {
                HookRecorder* a = s.Add(GameObject::Create("A"), "a");
                s.Add(GameObject::Create("B"), "b");
                HookRecorder* c = s.Add(GameObject::Create("C"), "c");
                s.Add(GameObject::Create("D"), "d");
                // The target waits for its Start in the very phase that is running. It must leave
                // the queue without a Start, and the one behind it must not be skipped.
                a->actions["Start"] = [c] { Object::DestroyImmediate(c->gameObject()); };
            },
            [](Script& s) {
                // Removed before the Start phase begins, while the recorder behind the third
                // object is removed inside it. What remains starts in order: a, then d.
                Object::DestroyImmediate(GameObject::Find("B"));
                s.log.push_back("--returned");
                s.Frame();
            },
            {"b.OnDisable", "b.OnDestroy", "--returned", "a.Start", "c.OnDisable", "c.OnDestroy", "d.Start",
             "a.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}},
        LifecycleCase{"a destroy inside OnDestroy runs whole, then the outer tree goes on where it was",
                      [](Script& s) {
                          GameObject* a = GameObject::Create("A");
                          HookRecorder* outer = s.Add(a, "a");
                          s.Add(GameObject::Create("A1", a->transform()), "a1");
                          GameObject* b = GameObject::Create("B");
                          s.Add(b, "b");
                          s.Add(GameObject::Create("B1", b->transform()), "b1");
                          // Destroys a second tree from the middle of the first one's teardown.
                          // Both recorders of the first tree are disabled by then, but only the
                          // parent has had OnDestroy. The four hooks of the second tree come next
                          // as one block, and a1.OnDestroy comes last.
                          outer->actions["OnDestroy"] = [] {
                              Object::DestroyImmediate(GameObject::Find("B"));
                          };
                      },
                      [](Script&) { Object::DestroyImmediate(GameObject::Find("A")); },
                      {"a.OnDisable", "a1.OnDisable", "a.OnDestroy", "b.OnDisable", "b1.OnDisable",
                       "b.OnDestroy", "b1.OnDestroy", "a1.OnDestroy"}},
        LifecycleCase{"an object that never woke is destroyed without hooks",
                      [](Script& s) {
                          GameObject* go = GameObject::Create("A");
                          // Must come before the recorder is added, so that it never wakes.
                          // Without an Awake there is no OnDisable or OnDestroy either, which
                          // leaves the expected list empty.
                          go->SetActive(false);
                          s.Add(go, "a");
                      },
                      [](Script&) { Object::DestroyImmediate(GameObject::Find("A")); },
                      {}},
        LifecycleCase{"a woken but inactive object gets OnDestroy without OnDisable",
                      [](Script& s) {
                          s.Add(GameObject::Create("A"), "a");
                          s.Frame();
                          // Records OnDisable here, in the set-up, so the destruction later has
                          // only OnDestroy left to give.
                          GameObject::Find("A")->SetActive(false);
                      },
                      [](Script& s) { Object::DestroyImmediate(s.Root(0)); },
                      {"a.OnDestroy"}},
        LifecycleCase{"application notices reach awoken behaviours on active objects, enabled or not",
                      [](Script& s) {
                          s.Add(GameObject::Create("A"), "a");
                          // Its object is active, so it has woken, and that is enough to be
                          // notified even though it is disabled. The recorder on the inactive
                          // object never woke and hears nothing.
                          s.Add(GameObject::Create("B"), "b")->SetEnabled(false);
                          GameObject* off = GameObject::Create("Off");
                          off->SetActive(false);
                          s.Add(off, "off");
                      },
                      [](Script& s) {
                          // Each notice reaches both recorders before the next one is sent, so the
                          // list goes in pairs. The true and false arguments are recorded as
                          // "Pause" and "Resume".
                          s.host.world().NotifyApplicationPause(true);
                          s.host.world().NotifyApplicationPause(false);
                          s.host.world().NotifyApplicationQuit();
                      },
                      {"a.Pause", "b.Pause", "a.Resume", "b.Resume", "a.Quit", "b.Quit"}}));

}  // namespace
}  // namespace scenetest
