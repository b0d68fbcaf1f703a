/*
 * Runs debug panels against a GUI that records what is drawn and replays scripted clicks, so no
 * window is needed. A test creates Counter panels, optionally scripts a click, steps frames, and
 * then reads the recorded labels and the counters. The fixture shares its name with the engine's
 * DebugGui, so engine names are written out in full here.
 */
#include <string>
#include <vector>

#include "engine/debug/DebugGuiBehaviour.h"
#include "engine/debug/DebugGuiSystem.h"
#include "engine/debug/NullDebugGui.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace debugtest {
namespace {

using engine::NullDebugGui;

// A counter with a button that restarts it, as the game's probe screens have.
class Counter : public engine::DebugGuiBehaviour {
public:
    explicit Counter(std::string label) : m_label(std::move(label)) {}
    int starts = 0;

private:
    void OnGUI(engine::DebugGui& gui) override {
        gui.BeginArea({5.0f, 5.0f, 220.0f, 400.0f}, true);
        // Counted before the label is drawn, so the label shows the new number in the same frame
        // as the click.
        if (gui.Button("Start " + m_label)) ++starts;
        gui.Label(m_label + " => " + std::to_string(starts));
        gui.EndArea();
    }
    std::string m_label;
};

class DebugGui : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The cast yields null if the world uses another GUI, and the failed assertion then keeps
        // the test body from running.
        gui = dynamic_cast<NullDebugGui*>(&world().GetSystem<engine::DebugGuiSystem>()->gui());
        ASSERT_NE(gui, nullptr);
    }
    Counter* MakeCounter(const std::string& label) {
        return engine::GameObject::Create(label)->AddComponent<Counter>(label);
    }
    NullDebugGui* gui = nullptr;
};

TEST_F(DebugGui, ScriptedClickReachesTheButtonOfThatLabelOnce) {
    Counter* a = MakeCounter("a");
    Counter* b = MakeCounter("b");
    StepFrames(1);
    EXPECT_EQ(gui->Labels(), (std::vector<std::string>{"a => 0", "b => 0"}));

    gui->Click("Start b");
    // Three frames, so a click that stayed armed would raise the count past 1.
    StepFrames(3);
    EXPECT_EQ(a->starts, 0);
    EXPECT_EQ(b->starts, 1);
    EXPECT_EQ(gui->Labels(), (std::vector<std::string>{"a => 0", "b => 1"}));
}

TEST_F(DebugGui, OnlyActiveEnabledLivingBehavioursDraw) {
    Counter* a = MakeCounter("a");
    Counter* b = MakeCounter("b");
    Counter* c = MakeCounter("c");
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    engine::Object::Destroy(c->gameObject());
    StepFrames(2);
    EXPECT_TRUE(gui->drawn().empty());

    a->SetEnabled(true);
    StepFrames(1);
    // Enabling a brings back its label alone: b is still inactive and c is destroyed.
    EXPECT_EQ(gui->Labels(), (std::vector<std::string>{"a => 0"}));
}

}  // namespace
}  // namespace debugtest
