/*
 * Checks how resource names without an extension turn into files, text and JSON. The tests write
 * small files under two roots, the assets folder and the generated one, then look them up through
 * Resources and compare the result. They also read the captured log, because a failed load has to
 * report itself while a plain probe has to stay silent.
 */
#include <string>

#include "StorageFixture.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public StorageTest {
protected:
    // The base set-up runs first because Folder() has no value before it. Both roots are
    // process-wide settings, and the base TearDown clears them again.
    void SetUp() override {
        StorageTest::SetUp();
        AssetFolder::SetRoot(Folder() / "assets");
        AssetFolder::SetExtraRoot(Folder() / "generated");
    }
    // Takes the extension as part of the name, while the lookups under test leave it out or pass
    // it separately.
    void Put(const std::string& relative, std::string_view bytes) const {
        WriteFile(Folder() / "assets" / "Resources" / relative, bytes);
    }
    void PutGenerated(const std::string& relative, std::string_view bytes) const {
        WriteFile(Folder() / "generated" / "Resources" / relative, bytes);
    }
};

TEST_F(ResourcesTest, TextComesFromTxtElseJson) {
    Put("DB/AppInfo.json", "{\"version\": 1}");
    Put("Text/Credits.txt", "made with care");
    Put("Both/Notes.txt", "txt");
    Put("Both/Notes.json", "\"json\"");
    EXPECT_EQ(Resources::LoadText("DB/AppInfo"), "{\"version\": 1}");
    EXPECT_EQ(Resources::LoadText("Text/Credits"), "made with care");
    // Both files exist here, so this pins the order: .txt wins and .json is the fallback.
    EXPECT_EQ(Resources::LoadText("Both/Notes"), "txt");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ResourcesTest, JsonKeepsTheFilesMemberOrder) {
    Put("LevelData/Level_1.json", R"({"rows": 12, "colours": [3, 1], "goal": {"kind": 2, "count": 5}})");
    const auto level = Resources::LoadJson("LevelData/Level_1");
    ASSERT_TRUE(level.has_value());
    // Sorting the keys would put "colours" before "rows" and "count" before "kind", so the
    // comparison fails if the parser reorders members.
    EXPECT_EQ(level->dump(), R"({"rows":12,"colours":[3,1],"goal":{"kind":2,"count":5}})");
}

TEST_F(ResourcesTest, BrokenOrMissingResourceLogsAndGivesNothing) {
    Put("LevelData/Level_2.json", "{\"rows\": 12,\n \"colours\": [3 1]}");
    EXPECT_EQ(Resources::LoadJson("LevelData/Level_2"), std::nullopt);
    EXPECT_TRUE(Logged(LogLevel::Error, {"LevelData/Level_2", "parse error", "line 2"}));

    EXPECT_EQ(Resources::LoadJson("LevelData/Level_404"), std::nullopt);
    EXPECT_TRUE(Logged(LogLevel::Error, {"LevelData/Level_404", ".txt or .json"}));
}

TEST_F(ResourcesTest, PathsThatLeaveTheResourcesFolderFindNothing) {
    // The file really exists one level above Resources, so a lookup that followed "../secret"
    // would find it and fail the test. The absolute path matters as well: joining an absolute path
    // with the / operator of std::filesystem discards the folder on the left.
    WriteFile(Folder() / "assets" / "secret.txt", "outside");
    const fs::path absolute = Folder() / "assets" / "secret";
    for (const std::string& path :
         {std::string("../secret"), std::string("Data/../../secret"), absolute.string(), std::string()}) {
        SCOPED_TRACE(path);
        // Without this, the error logged for the first path would satisfy the log check for all
        // the later ones.
        ClearLog();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(Resources::FindFile(path, ".txt"), std::nullopt);
        EXPECT_TRUE(Logged(LogLevel::Error, {"not a path inside the Resources folder"}));
    }
}

TEST_F(ResourcesTest, FindFileGivesThePathOfAnExistingFileAndProbesQuietly) {
    Put("Sprites/Bubble_Red.png", "png");
    EXPECT_EQ(Resources::FindFile("Sprites/Bubble_Red", ".png"),
              Folder() / "assets" / "Resources" / "Sprites" / "Bubble_Red.png");
    EXPECT_EQ(Resources::FindFile("Sprites/Bubble_Blue", ".png"), std::nullopt);
    // A miss in FindFile is a normal answer and logs nothing, unlike a miss in LoadText.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ResourcesTest, GeneratedAssetsAreSearchedAfterTheShippedOnes) {
    Put("Sprites/Logo.png", "shipped");
    PutGenerated("Sprites/Logo.png", "generated");
    PutGenerated("Sprites/Coin.png", "generated");
    PutGenerated("Audio/SoundBank.json", "{\"sampleRate\": 44100}");
    // Logo exists under both roots, and the returned path shows that the shipped one is taken.
    EXPECT_EQ(Resources::FindFile("Sprites/Logo", ".png"),
              Folder() / "assets" / "Resources" / "Sprites" / "Logo.png");
    EXPECT_EQ(Resources::FindFile("Sprites/Coin", ".png"),
              Folder() / "generated" / "Resources" / "Sprites" / "Coin.png");
    EXPECT_EQ(Resources::LoadText("Audio/SoundBank"), "{\"sampleRate\": 44100}");
    EXPECT_TRUE(Lines().empty());

    EXPECT_EQ(Resources::LoadText("Audio/Missing"), std::nullopt);
    EXPECT_TRUE(Logged(LogLevel::Error, {"Audio/Missing", "assets", "generated"}));
}

}  // namespace
}  // namespace engine
