/*
 * Checks sequences of actions frame by frame, first on a bare runner and then inside a complete
 * cut scene. Actions are queued with AddAction, RunActions starts the first, and the runner moves
 * on as each one ends, reporting index -1 once nothing runs. CutSceneTest builds on the same setup
 * and adds a two-dialog scene with its own action manager, driven by taps on a full-screen panel
 * and a skip button. Many checks count frames exactly, so an added or removed StepFrames changes
 * what they prove.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/seqaction/DelayAction.h"
#include "ui/seqaction/SImpleCutScene.h"
#include "ui/seqaction/SequenceActionManager.h"
#include "ui/seqaction/TextTypeWriteEffectAction.h"
#include "ui/seqaction/WaitSkipAction.h"

namespace KelvoGame::SeqAction {
namespace {

using engine::GameObject;

// Gives each test an empty runner and a blank text on a canvas; the tests add their own actions.
class SequenceTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Needed for the taps of the cut scene tests; the tests directly on this fixture send no
        // input.
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = Bubble::Popups::BuildPopupCanvas("Canvas", nullptr)->transform();
        runner = GameObject::Create("Runner")->AddComponent<SequenceActionManager>();
        text = GameObject::Create<engine::RectTransform>("Line", canvas)->AddComponent<engine::Text>();
    }

    engine::Transform* canvas = nullptr;
    SequenceActionManager* runner = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(SequenceTest, ALineIsTypedACharacterAFrameAndEndsTwoFramesAfterItsLast) {
    auto typing = std::make_shared<TextTypeWriteEffectAction>(text, "abc");
    // No frame has the number -1, so a callback that never ran fails the check below.
    int completed = -1;
    runner->AddAction(typing);
    runner->m_eventOnComplete = [&completed] { completed = engine::Time::frameCount(); };
    const int start = engine::Time::frameCount();
    runner->RunActions();
    // Read before any frame is stepped: the first character is already there when RunActions
    // returns. The list then grows by one entry a frame: "a", "ab", "abc", a frame that finds
    // nothing left, and the frame that completes.
    std::vector<std::string> shown{text->text()};
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1);
        shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "abc", "abc", "abc"}));
    EXPECT_EQ(completed, start + 4) << "one frame to find nothing left, one to leave";
    EXPECT_EQ(runner->RunningActionIndex(), -1);
}

TEST_F(SequenceTest, AMinimumTimeHoldsAnActionThatIsDoneEarlyUnlessItIsSkipped) {
    auto held = std::make_shared<DelayAction>(1.0f);
    auto next = std::make_shared<WaitSkipAction>();
    runner->AddAction(held);
    runner->AddAction(next);
    // Set after the action is queued but before the run starts. Here the duration acts as a lower
    // limit: the delay is over at 1 s, yet the action stays current until 3 s.
    held->m_timeOutDuration = 3.0f;
    runner->RunActions();
    // 120 frames are 2 s, between the delay's end and the 3 s limit; 65 more make about 3.08 s,
    // just past it.
    StepFrames(120);
    EXPECT_EQ(runner->RunningAction(), held.get()) << "done after 1 s, held to 3 s";
    StepFrames(65);
    EXPECT_EQ(runner->RunningAction(), next.get());

    runner->RunActions();  // under way: ignored
    EXPECT_EQ(runner->RunningAction(), next.get());
    // The request is only noted here; the runner needs frames to act on it and leave the last
    // action.
    next->SetSkipRequest(true);
    StepFrames(2);
    EXPECT_EQ(runner->RunningActionIndex(), -1);
}

TEST_F(SequenceTest, AnActionIsTakenOnce) {
    auto wait = std::make_shared<WaitSkipAction>();
    runner->AddAction(wait);
    // The same action a second time is refused with an error, and so is one whose m_isInit is
    // already true, which makes the two errors counted below.
    runner->AddAction(wait);
    auto other = std::make_shared<WaitSkipAction>();
    other->m_isInit = true;
    runner->AddAction(other);
    EXPECT_EQ(logs().Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "error"));
    auto unskippable = std::make_shared<WaitSkipAction>();
    runner->AddAction(unskippable);
    // With this flag off, SetSkipRequest leaves the request unset, so a caller may ask at any time
    // without checking first.
    unskippable->m_isSkipable = false;
    unskippable->SetSkipRequest(true);
    EXPECT_FALSE(unskippable->IsSkipRequest());
}

// A cut scene of two dialogs over the whole screen: a tap on the panel cuts the step short, the skip
// button in the corner ends it.
class CutSceneTest : public SequenceTest {
protected:
    void SetUp() override {
        // The base must run first, since it creates the canvas that the scene is instantiated
        // under and the event system that delivers the taps.
        SequenceTest::SetUp();
        world().templates().Register<engine::RectTransform>("CutScene", [this](GameObject& root) {
            auto* rect = static_cast<engine::RectTransform*>(root.transform());
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            root.AddComponent<engine::CanvasGroup>();
            scene = root.AddComponent<SImpleCutScene>();
            // The scene runs on this manager of its own; the fixture's runner stays idle in these
            // tests.
            scene->_actionManager = root.AddComponent<SequenceActionManager>();
            engine::Button* panel = Bubble::Popups::AddPlainButton(
                root.transform(), "Panel", "Sprites/UI/white", "", {0.0f, 0.0f}, {720.0f, 1280.0f});
            panel->onClick().Subscribe(scene, &SImpleCutScene::OnPanelClick);
            for (int i = 0; i < 2; ++i) {
                SImpleCutScene::DialogInfo dialog;
                GameObject* box = GameObject::Create<engine::RectTransform>("Dialog", root.transform());
                dialog.Dialog = box;
                // Both portraits are built alike. Each has its own CanvasGroup, whose alpha the
                // fade test reads, and is no raycast target, so a tap over a portrait goes to the
                // panel behind it.
                for (auto* image : {&dialog.image01, &dialog.image02}) {
                    GameObject* portrait =
                        GameObject::Create<engine::RectTransform>("Portrait", box->transform());
                    portrait->AddComponent<engine::CanvasGroup>();
                    *image = portrait->AddComponent<engine::Image>();
                    (*image)->SetRaycastTarget(false);
                }
                dialog.text01 = GameObject::Create<engine::RectTransform>("Line1", box->transform())
                                    ->AddComponent<engine::Text>();
                dialog.text02 = GameObject::Create<engine::RectTransform>("Line2", box->transform())
                                    ->AddComponent<engine::Text>();
                dialog.textStr01 = "Hello there";
                dialog.textStr02 = "Hi";
                // The list keeps a copy, so the dialog has to be complete by this point; the tests
                // read it back through Dialog.
                scene->Dialogs.push_back(dialog);
            }
            // This button lies over the full-screen panel and is created after it. A tap here must
            // end the whole scene, where a tap on the panel ends one step.
            engine::Button* skip = Bubble::Popups::AddPlainButton(
                root.transform(), "Skip", "Sprites/UI/white", "", {300.0f, 580.0f}, {100.0f, 100.0f});
            skip->onClick().Subscribe(scene, &SImpleCutScene::OnSkipButtonClick);
        });
        cutScene = engine::Object::Instantiate("CutScene", canvas);
        // Subscribed before the first frame is stepped, so no completion can be missed.
        scene->onCompleted.Subscribe(engine::Delegate<void()>::FromCallable([this] { ++completed; }));
        StepFrames(1);  // it starts
    }
    // A screen point well away from the skip button, which is centred on (660, 1220).
    void TapPanel() { input().Tap({100.0f, 300.0f}); }
    const SImpleCutScene::DialogInfo& Dialog(int i) const { return scene->Dialogs[i]; }

    // Turns false once the object is destroyed, which is how the tests see the scene go. The raw
    // scene pointer gives no such sign and must not be used after that.
    engine::Ref<GameObject> cutScene;
    SImpleCutScene* scene = nullptr;
    // A count and not a flag, so that a second completion would show.
    int completed = 0;
};

TEST_F(CutSceneTest, TapsCutEachStepShortAndTheLastOneEndsTheScene) {
    EXPECT_FALSE(Dialog(0).Dialog->activeSelf());
    // About half a second, well inside the opening delay of two seconds.
    StepFrames(30);
    EXPECT_FALSE(Dialog(0).Dialog->activeSelf()) << "the first two seconds show nothing";
    TapPanel();  // the delay ends; the first portrait starts fading in
    StepFrames(1);
    EXPECT_TRUE(Dialog(0).Dialog->activeSelf());
    EXPECT_TRUE(Dialog(0).image01->enabled());
    // One frame into the fade the portrait must still be mostly transparent, which shows that the
    // tap ended only the delay and not the fade too.
    EXPECT_LT(Dialog(0).image01->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    TapPanel();  // the portrait shows whole; the line starts
    // Two frames are enough for the typing to begin but not to finish the eleven characters of the
    // line.
    StepFrames(2);
    EXPECT_NE(Dialog(0).text01->text(), "Hello there");
    TapPanel();  // the whole line at once
    // No frame is stepped after the tap: the skip writes the rest of the line immediately.
    EXPECT_EQ(Dialog(0).text01->text(), "Hello there");
    // From here the scene runs untouched through the second portrait and line, so the wait is for
    // the text itself, with 200 frames as the limit.
    ASSERT_TRUE(StepUntil([this] { return Dialog(0).text02->text() == "Hi"; }, 200));
    StepFrames(5);
    EXPECT_TRUE(Dialog(0).Dialog->activeSelf()) << "waiting for a tap";
    TapPanel();
    StepFrames(1);
    EXPECT_FALSE(Dialog(0).Dialog->activeSelf());
    EXPECT_TRUE(Dialog(1).Dialog->activeSelf()) << "no delay before the second";
    // No tap shortens this dialog, so both portraits and both lines run at full length and the
    // limit is higher than for the first.
    ASSERT_TRUE(StepUntil([this] { return Dialog(1).text02->text() == "Hi"; }, 300));
    StepFrames(5);
    // The last line being whole does not complete the scene; it waits for one more tap.
    EXPECT_EQ(completed, 0);
    TapPanel();
    StepFrames(2);
    EXPECT_EQ(completed, 1);
    // Completion comes before the fade, and the scene takes no more input while it fades.
    EXPECT_FALSE(cutScene->GetComponent<engine::CanvasGroup>()->interactable());
    StepFrames(32);
    EXPECT_FALSE(cutScene) << "gone after its fade";
}

TEST_F(CutSceneTest, TheSkipButtonEndsTheSceneWhateverRuns) {
    StepFrames(10);
    // The canvas centre (360, 640) plus the button's place (300, 580).
    input().Tap({360.0f + 300.0f, 640.0f + 580.0f});
    // Completion is raised within the tap itself, before the fade has begun.
    EXPECT_EQ(completed, 1);
    StepFrames(15);
    EXPECT_TRUE(cutScene) << "fading out";
    StepFrames(20);
    EXPECT_FALSE(cutScene);
    // Still one: neither the end of the fade nor the destruction raises it again.
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace KelvoGame::SeqAction
