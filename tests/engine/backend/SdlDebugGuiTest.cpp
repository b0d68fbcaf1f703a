#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/DebugGuiBehaviour.h"

namespace engine::testing {
namespace {

class DebugPanel : public DebugGuiBehaviour {
public:
    Rect box{100.0f, 100.0f, 240.0f, 80.0f};

private:
    void OnGUI(DebugGui& gui) override {
        gui.Box(box, "Debug");
        gui.BeginArea({100.0f, 400.0f, 300.0f, 200.0f}, /*boxed=*/true);
        gui.Label("frame");
        gui.BeginRow();
        gui.Button("one");
        gui.Button("one");
        gui.EndRow();
        gui.EndArea();
    }
};

using SdlDebugGuiTest = OffscreenTest;

TEST_F(SdlDebugGuiTest, DrawsOverTheGameAtScreenPixelsFromTheTop) {
    MakeCamera();
    GameObject::Create("Panel")->AddComponent<DebugPanel>();
    StepFrames(1);  // the debug GUI lays its windows out in its first frame
    const std::shared_ptr<Texture> shot = Frame();
    ASSERT_NE(shot, nullptr);
    const int height = shot->height();
    // Rows from the top in the GUI, from the bottom in the picture.
    EXPECT_FALSE(Near(shot->GetPixel(120, height - 1 - 150), kBackground)) << "inside the box";
    EXPECT_TRUE(Near(shot->GetPixel(120, height - 1 - 220), kBackground)) << "below the box";
    EXPECT_FALSE(Near(shot->GetPixel(390, height - 1 - 590), kBackground)) << "inside the boxed area";
    EXPECT_TRUE(Near(shot->GetPixel(50, 50), kBackground)) << "the game elsewhere";
    EXPECT_FALSE(logs().Contains(LogLevel::Warning, "DebugGui")) << "areas balanced";
}

}  // namespace
}  // namespace engine::testing
