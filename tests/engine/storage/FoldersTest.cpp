/*
 * Checks where DataFolder and AssetFolder look for their folders, in order of precedence: an
 * explicit setting, then an environment variable, then a fallback. Both keep process-wide state,
 * as do the environment and the working folder, so the fixture saves what was there, sets known
 * names and puts everything back at the end. A test changes the variables first and then calls Set
 * or SetRoot, which makes the class look again.
 */
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StorageFixture.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts back what was there.
class EnvironmentTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        for (const char* name : kNames) {
            const char* value = getenv(name);
            // Copied at once, since a later setenv may change the text behind getenv's pointer. An
            // unset variable is kept as nullopt, apart from an empty one, so that TearDown can
            // unset it again.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        m_workingFolder = fs::current_path();
        DataFolder::SetAppFolderName("some-game");
        AssetFolder::SetSearch("bundle", "GAME_ASSETS");
    }
    void TearDown() override {
        for (const auto& [name, value] : m_saved)
            Put(name, value ? value->c_str() : nullptr);
        // Goes back before the base fixture is torn down, because a test may have moved the
        // working folder into Folder().
        fs::current_path(m_workingFolder);
        DataFolder::SetAppFolderName({});
        AssetFolder::SetSearch({}, {});
        StorageTest::TearDown();
    }
    // A null value unsets the variable. setenv copies its arguments, so callers may pass the text
    // of a temporary path.
    static void Put(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    static constexpr const char* kNames[] = {"XDG_DATA_HOME", "HOME", "GAME_ASSETS"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
    fs::path m_workingFolder;
};

using DataFolderTest = EnvironmentTest;

TEST_F(DataFolderTest, SettingElseDataHomeElseHomeAndCreatedOnDemand) {
    const fs::path root = Folder();
    const struct {
        const char* name;
        std::optional<fs::path> setting;
        std::optional<std::string> xdg;
        fs::path expected;
    } cases[] = {
        {"setting wins", root / "chosen", "/nowhere", root / "chosen"},
        {"data home", std::nullopt, (root / "xdg").string(), root / "xdg" / "some-game"},
        {"relative data home is ignored", std::nullopt, "relative", root / "home/.local/share/some-game"},
        {"empty data home is ignored", std::nullopt, "", root / "home/.local/share/some-game"},
        {"no data home", std::nullopt, std::nullopt, root / "home/.local/share/some-game"},
    };
    Put("HOME", (root / "home").c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        // An empty path means no setting. The call is needed in every round, as Path would
        // otherwise keep the answer of the round before.
        DataFolder::Set(c.setting.value_or(fs::path()));
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(DataFolderTest, WithoutTheAppsNameNothingIsWrittenIntoTheDataHome) {
    Put("XDG_DATA_HOME", (Folder() / "xdg").c_str());
    // The fallback is the relative path "data", so the working folder is moved first to have it
    // created inside the test's own folder.
    fs::current_path(Folder());
    DataFolder::SetAppFolderName({});
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), "data");
    EXPECT_TRUE(fs::is_directory(Folder() / "data"));
    EXPECT_FALSE(fs::exists(Folder() / "xdg"));
    EXPECT_TRUE(Logged(LogLevel::Error, {"DataFolder", "named no folder"}));
}

TEST_F(DataFolderTest, PathIsKeptUntilTheNextSet) {
    Put("XDG_DATA_HOME", (Folder() / "before").c_str());
    DataFolder::Set({});
    const fs::path before = DataFolder::Path();
    Put("XDG_DATA_HOME", (Folder() / "after").c_str());
    EXPECT_EQ(DataFolder::Path(), before);
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), Folder() / "after" / "some-game");
}

using AssetFolderTest = EnvironmentTest;

TEST_F(AssetFolderTest, SettingElseVariableElseTheNearestFolderOfTheAppsNameAboveTheWorkingFolder) {
    const fs::path game = Folder() / "game";
    const fs::path variable = Folder() / "packaged";
    fs::create_directories(game / "bundle" / "Resources");
    fs::create_directories(game / "build" / "assets" / "Resources");  // not the app's name
    fs::create_directories(game / "build" / "apps");
    fs::create_directories(variable / "Resources");
    // The search goes up from here: no bundle in apps, none in build, then game/bundle. The folder
    // build/assets is nearer but has another name.
    fs::current_path(game / "build" / "apps");

    Put("GAME_ASSETS", nullptr);
    AssetFolder::SetRoot({});
    EXPECT_EQ(AssetFolder::Root(), game / "bundle");
    EXPECT_EQ(AssetFolder::ResourcesPath(), game / "bundle" / "Resources");
    EXPECT_EQ(AssetFolder::StreamingAssetsPath(), game / "bundle" / "StreamingAssets");

    Put("GAME_ASSETS", variable.c_str());
    AssetFolder::SetRoot({});
    EXPECT_EQ(AssetFolder::Root(), variable);

    // An explicit root wins over the variable and is taken as it is: this folder was never
    // created, and still nothing is logged.
    AssetFolder::SetRoot(Folder() / "set");
    EXPECT_EQ(AssetFolder::Root(), Folder() / "set");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AssetFolderTest, VariableWithoutResourcesIsUsedWithAWarning) {
    // The folder is not created, yet the variable's value stays the root; the warning does not
    // lead to a search elsewhere.
    Put("GAME_ASSETS", (Folder() / "empty").c_str());
    AssetFolder::SetRoot({});
    EXPECT_EQ(AssetFolder::Root(), Folder() / "empty");
    EXPECT_TRUE(Logged(LogLevel::Warning, {"GAME_ASSETS", "empty"}));
}

}  // namespace
}  // namespace engine
