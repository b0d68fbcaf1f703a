/*
 * Checks the ShuffleRandom picker and the debug screen that counts its draws. The picker tests add
 * and remove items, then look at the entries and at what NextItem returns. The screen tests run a
 * TestProbability component in a world, press its button through the null debug GUI and read the
 * counts back from the labels it drew.
 */
#include "core/ShuffleRandom.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/TestProbability.h"
#include "engine/debug/DebugGuiSystem.h"
#include "engine/debug/NullDebugGui.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {
namespace {

TEST(ShuffleRandom, AddingAnItemAgainUpdatesItsOneEntry) {
    ShuffleRandom<int> picker;
    picker.AddItem(3, 0.5f);
    // The second call replaces the probability, giving 0.25 and not a sum of 0.75, and returns the
    // existing entry. If it had added a second one, the item would still be present after the
    // single removal below.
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
    // Each item is expected about 1000 times in 3000 draws, and the limits allow 150 either way,
    // far wider than chance normally strays. Subtracting 7 turns items 7 to 9 into indexes 0 to 2,
    // and at() throws on anything else.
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
    // The picker is emptied by a removal, so this also shows that no trace of the item stays
    // drawable.
    picker.RemoveItem(1);
    EXPECT_EQ(picker.NextItem(), std::nullopt);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "NextItem from an empty picker"));
}

// The probability screen as a player sees it, through the world's debug screen.
class ProbabilityScreen : public engine::testing::WorldTest {
protected:
    void SetUp() override { StepFrames(1); }  // started

    // One frame, pressing "Start" when asked.
    void Draw(bool pressStart = false) {
        // The click is given before the frame is stepped, so the screen sees it when it draws in
        // that frame.
        if (pressStart) Gui().Click("Start");
        StepFrames(1);
    }
    engine::NullDebugGui& Gui() {
        // The cast is valid because the test world draws through the null GUI; with another GUI
        // behind the system it would be undefined.
        return static_cast<engine::NullDebugGui&>(world().GetSystem<engine::DebugGuiSystem>()->gui());
    }
    std::vector<std::string> Labels() { return Gui().Labels(); }
    // The draws the screen shows, from its "item => count" lines.
    int Total() {
        std::vector<std::string> labels = Labels();
        return std::accumulate(labels.begin(), labels.end(), 0, [](int sum, const std::string& line) {
            // Skips the four characters of the arrow and reads the number after it: "3 => 12"
            // yields 12.
            return sum + std::stoi(line.substr(line.find(" => ") + 4));
        });
    }

    TestProbability* test = engine::GameObject::Create("Probability")->AddComponent<TestProbability>();
};

TEST_F(ProbabilityScreen, CountShowsItsDrawsPerItem) {
    Draw();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"0 => 0", "1 => 0", "2 => 0", "3 => 0", "4 => 0"}));

    Draw(true);
    std::vector<std::string> labels = Labels();
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(Total(), 20);
    // A search limited to position 0 returns 0 just when the label starts with the item's number,
    // so the labels must be in item order whatever their counts are.
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(labels[static_cast<std::size_t>(item)].rfind(std::to_string(item) + " => ", 0), 0u);
}

TEST_F(ProbabilityScreen, LongCountSpreadsOverFramesAndStartBeginsItAfresh) {
    // A count of 250 does not fit in one frame: 101 draws come in the first and 101 more in the
    // second, which leaves the run unfinished when Start is pressed again.
    test->m_randomCount = 250;
    Draw(true);
    EXPECT_EQ(Total(), 101) << "101 draws, then a frame";
    Draw();
    EXPECT_EQ(Total(), 202);

    test->m_randomCount = 30;
    // The total is 30 and not 232, so the counts were reset. The extra frames below would show any
    // draws that the interrupted run still added.
    Draw(true);
    EXPECT_EQ(Total(), 30);
    StepFrames(3);
    EXPECT_EQ(Total(), 30) << "the count that was running stopped";
}

}  // namespace
}  // namespace KelvoGame::Bubble
