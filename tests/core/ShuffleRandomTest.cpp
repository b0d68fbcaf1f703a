#include "core/ShuffleRandom.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "core/TestProbability.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {
namespace {

TEST(ShuffleRandom, AddingAnItemAgainUpdatesItsOneEntry) {
    ShuffleRandom<int> picker;
    picker.AddItem(3, 0.5f);
    ShuffleRandom<int>::RandomInfo& entry = picker.AddItem(3, 0.25f);
    EXPECT_EQ(entry.probability, 0.25f);
    EXPECT_EQ(entry.scale, 1.0f);
    EXPECT_TRUE(picker.RemoveItem(3));
    EXPECT_FALSE(picker.HasUserItem(3)) << "one entry only";
}

TEST(ShuffleRandom, RemovingAnAbsentItemChangesNothing) {
    ShuffleRandom<std::string> picker;
    picker.AddItem("red", 1.0f);
    EXPECT_FALSE(picker.RemoveItem("blue"));
    EXPECT_TRUE(picker.HasUserItem("red"));
    EXPECT_EQ(picker.NextItem(), "red");
}

class Picker : public engine::testing::WorldTest {};

TEST_F(Picker, DrawsEveryEntryAlikeWhateverItsProbability) {
    ShuffleRandom<int> picker;
    picker.AddItem(7, 0.0f);
    picker.AddItem(8, 100.0f);
    picker.AddItem(9, 0.0f);
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 3000; ++i)
        ++counts.at(static_cast<std::size_t>(*picker.NextItem() - 7));
    for (int count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(Picker, DrawFromAnEmptyPickerIsRefused) {
    ShuffleRandom<int> picker;
    picker.AddItem(1, 1.0f);
    picker.RemoveItem(1);
    EXPECT_EQ(picker.NextItem(), std::nullopt);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "NextItem from an empty picker"));
}

// The debug screen as a test plays it: it presses "Start" when asked and keeps the last frame's lines.
class ScriptedScreen : public TestProbability::DebugScreen {
public:
    bool press = false;
    std::vector<std::string> labels;

    bool Button(std::string_view label) override {
        labels.clear();
        return label == "Start" && std::exchange(press, false);
    }
    void Label(std::string_view text) override { labels.emplace_back(text); }

    // The draws the screen shows, from its "item => count" lines.
    int Total() const {
        return std::accumulate(labels.begin(), labels.end(), 0, [](int sum, const std::string& line) {
            return sum + std::stoi(line.substr(line.find(" => ") + 4));
        });
    }
};

class ProbabilityScreen : public engine::testing::WorldTest {
protected:
    void SetUp() override { StepFrames(1); }  // started

    // The screen's drawing of one frame, pressing "Start" when asked.
    void Draw(bool pressStart = false) {
        screen.press = pressStart;
        test->OnGUI(screen);
    }

    TestProbability* test = engine::GameObject::Create("Probability")->AddComponent<TestProbability>();
    ScriptedScreen screen;
};

TEST_F(ProbabilityScreen, CountShowsItsDrawsPerItem) {
    Draw();
    EXPECT_EQ(screen.labels, (std::vector<std::string>{"0 => 0", "1 => 0", "2 => 0", "3 => 0", "4 => 0"}));

    Draw(true);
    ASSERT_EQ(screen.labels.size(), 5u);
    EXPECT_EQ(screen.Total(), 20);
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(screen.labels[static_cast<std::size_t>(item)].rfind(std::to_string(item) + " => ", 0), 0u);
}

TEST_F(ProbabilityScreen, LongCountSpreadsOverFramesAndStartBeginsItAfresh) {
    test->m_randomCount = 250;
    Draw(true);
    EXPECT_EQ(screen.Total(), 101) << "101 draws, then a frame";
    StepFrames(1);
    Draw();
    EXPECT_EQ(screen.Total(), 202);

    test->m_randomCount = 30;
    Draw(true);
    EXPECT_EQ(screen.Total(), 30);
    StepFrames(3);
    Draw();
    EXPECT_EQ(screen.Total(), 30) << "the count that was running stopped";
}

}  // namespace
}  // namespace KelvoGame::Bubble
