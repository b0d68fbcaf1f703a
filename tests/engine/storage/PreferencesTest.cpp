/*
 * Checks that Preferences keeps typed values in memory, writes them to preferences.json in the
 * data folder on Save, and survives damage to that file. Tests set values, save, call Reload to
 * forget what is in memory, and read again, so that what comes back is from the disk. A failed
 * read falls back to the .old copy or to the defaults, and unreadable text is kept in a .corrupt
 * copy. The crash hook of AtomicFile is shared state and has to be cleared before a save can
 * succeed again.
 */
#include <nlohmann/json.hpp>

#include <climits>
#include <functional>
#include <string>

#include "StorageFixture.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public StorageTest {
protected:
    fs::path File() const { return DataFile("preferences.json"); }
    fs::path CorruptCopy() const { return DataFile("preferences.json.corrupt"); }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeThroughTheFile) {
    Preferences::SetInt("PlayCount", 7);
    Preferences::SetInt("Lowest", INT_MIN);
    Preferences::SetFloat("UnlimitedLifeTime", 0.1f);
    Preferences::SetFloat("Whole", 3.0f);  // must not come back as an int
    Preferences::SetString("Name", "Zoë");
    ASSERT_TRUE(Preferences::Save());

    const auto saved = nlohmann::json::parse(ReadFile(File()));
    // nlohmann::json sorts its keys, which fixes this text whatever the order of the sets. The 3.0
    // keeps its point, and that is what tells a float from an int on the way back.
    EXPECT_EQ(saved.dump(),
              R"({"Lowest":-2147483648,"Name":"Zoë","PlayCount":7,"UnlimitedLifeTime":0.1,"Whole":3.0})");

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("PlayCount"), 7);
    EXPECT_EQ(Preferences::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("UnlimitedLifeTime"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("Whole"), 3.0f);
    EXPECT_EQ(Preferences::GetString("Name"), "Zoë");
    EXPECT_EQ(Preferences::GetInt("Whole", -1), -1);
}

TEST_F(PreferencesTest, GetOfAnotherTypeOrAbsentKeyGivesTheDefault) {
    Preferences::SetInt("Key", 5);
    EXPECT_EQ(Preferences::GetFloat("Key", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetString("Key", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("Absent", 42), 42);
    EXPECT_EQ(Preferences::GetInt("Absent"), 0);
    EXPECT_FALSE(Preferences::HasKey("Absent"));

    Preferences::SetString("Key", "text");  // a set of another type replaces the value and its type
    EXPECT_TRUE(Preferences::HasKey("Key"));
    EXPECT_EQ(Preferences::GetInt("Key", -1), -1);
    EXPECT_EQ(Preferences::GetString("Key"), "text");
}

TEST_F(PreferencesTest, OnlySaveReachesTheDisk) {
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(fs::exists(File())) << "nothing changed, nothing written";

    Preferences::SetFloat("UnlimitedLifeTime", 60.0f);
    EXPECT_FALSE(fs::exists(File()));
    // Drops what was set but not saved; with no file on disk the key is gone.
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("UnlimitedLifeTime"));

    Preferences::SetInt("A", 1);
    Preferences::SetInt("B", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteKey("A");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("A"));
    EXPECT_EQ(Preferences::GetInt("B"), 2);

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("B"));
    EXPECT_EQ(ReadFile(File()), "{}\n");
}

TEST_F(PreferencesTest, InterruptedSaveKeepsThePreviousFile) {
    Preferences::SetInt("PlayCount", 1);
    ASSERT_TRUE(Preferences::Save());
    AtomicFile::SetCrashBeforeRename([](const fs::path&) { return true; });
    Preferences::SetInt("PlayCount", 2);
    EXPECT_FALSE(Preferences::Save());

    // The next start finds the last complete save and ignores the temporary file left behind.
    Preferences::Reload();
    // AtomicFile adds .tmp to its target, so the two suffixes show that Save first writes
    // preferences.json.tmp as a file of its own. The crash struck in that write, before
    // preferences.json was touched.
    EXPECT_TRUE(fs::exists(DataFile("preferences.json.tmp.tmp")));
    EXPECT_EQ(Preferences::GetInt("PlayCount"), 1);

    AtomicFile::SetCrashBeforeRename({});
    Preferences::SetInt("PlayCount", 3);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("PlayCount"), 3);
    EXPECT_FALSE(fs::exists(DataFile("preferences.json.tmp")));
    EXPECT_FALSE(fs::exists(DataFile("preferences.json.tmp.tmp")));
}

TEST_F(PreferencesTest, FailedSaveKeepsTheChangesForTheNextSave) {
    Preferences::SetInt("PlayCount", 4);
    AtomicFile::SetCrashBeforeRename([](const fs::path&) { return true; });
    EXPECT_FALSE(Preferences::Save());
    AtomicFile::SetCrashBeforeRename({});
    // The failed save must leave the change marked as unsaved. Otherwise this call would find
    // nothing to write and still return true, and the reload would lose the 4.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("PlayCount"), 4);
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndNotOverwrittenUntilASave) {
    // The last two are valid JSON, but a preferences file has to be an object.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"cut short", "{\"PlayCount\": 12,"},
        {"empty", ""},
        {"an array", "[1, 2]"},
        {"a string", "\"PlayCount\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(File(), c.text);
        // Removes the copy made in the round before, so the one found below comes from this text.
        fs::remove(CorruptCopy());
        Preferences::Reload();
        // Reload does not read the file yet: the log is cleared after it, and the warning is
        // expected from the first Get.
        ClearLog();

        EXPECT_EQ(Preferences::GetInt("PlayCount", -1), -1);
        EXPECT_TRUE(Logged(LogLevel::Warning, {"Preferences", "preferences.json"}));
        EXPECT_EQ(ReadFile(CorruptCopy()), c.text);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(ReadFile(File()), c.text) << "a save with nothing to save must not replace it";

        Preferences::SetInt("PlayCount", 1);
        ASSERT_TRUE(Preferences::Save());
        // The braces with one pair make an object, {"PlayCount": 1}. Nothing of the damaged text
        // is carried over into the new file.
        EXPECT_EQ(nlohmann::json::parse(ReadFile(File())), nlohmann::json({{"PlayCount", 1}}));
        EXPECT_EQ(ReadFile(CorruptCopy()), c.text);
    }
}

// The coins and marks of the player live here: damage to the file costs at most the last save.
TEST_F(PreferencesTest, DamagedOrMissingFileIsReadFromItsBackup) {
    Preferences::SetInt("GI_Coin", 300);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("GI_Coin", 350);
    ASSERT_TRUE(Preferences::Save());
    const std::string saved = ReadFile(File());
    const struct {
        const char* name;
        std::function<void()> damage;
        int coins;
    } cases[] = {
        {"cut short", [&] { WriteFile(File(), saved.substr(0, 5)); }, 300},
        {"nested a million deep", [&] { WriteFile(File(), std::string(1000000, '[')); }, 300},
        {"missing", [&] { fs::remove(File()); }, 300},
        {"a folder in its place",
         [&] {
             fs::remove(File());
             fs::create_directory(File());
         },
         300},
        {"whole", [] {}, 350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are put back in every round. The 300 in the backup and the 350 in the main
        // file tell which one was read.
        WriteFile(DataFile("preferences.json.old"), "{\"GI_Coin\": 300}");
        // The folder case leaves an empty folder under this name, which would be in the way of the
        // next WriteFile.
        if (fs::is_directory(File())) fs::remove(File());
        WriteFile(File(), saved);
        c.damage();
        Preferences::Reload();
        ClearLog();
        EXPECT_EQ(Preferences::GetInt("GI_Coin"), c.coins);
        // The warning has to come when the backup was used, and must not come when the main file
        // was whole.
        EXPECT_EQ(Logged(LogLevel::Warning, {"preferences.json"}), c.coins != 350);
    }
}

TEST_F(PreferencesTest, EntriesOfOtherKindsAreDroppedWithAWarning) {
    // 3000000000 does not fit an int, and 1e39 is above the largest float, about 3.4e38. Such
    // entries are dropped one by one, so PlayCount beside them is still read.
    const std::string text =
        R"({"PlayCount": 4, "Flag": true, "List": [1], "Nothing": null, "TooBig": 3000000000, "TooFar": 1e39})";
    WriteFile(File(), text);
    EXPECT_EQ(Preferences::GetInt("PlayCount"), 4);
    for (const char* key : {"Flag", "List", "Nothing", "TooBig", "TooFar"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Preferences::HasKey(key));
        EXPECT_TRUE(Logged(LogLevel::Warning, {"Preferences", key}));
    }
    // The whole original text is kept, so the dropped entries are not lost with the next save.
    EXPECT_EQ(ReadFile(CorruptCopy()), text);
}

TEST_F(PreferencesTest, ValuesFollowTheDataFolder) {
    const fs::path first = Folder() / "first";
    DataFolder::Set(first);
    Preferences::SetInt("PlayCount", 9);
    ASSERT_TRUE(Preferences::Save());

    DataFolder::Set(Folder() / "second");
    // Values held for the first folder must not show up in the second. Back in the first, the 9 is
    // there again because it was saved before the change.
    EXPECT_FALSE(Preferences::HasKey("PlayCount"));
    DataFolder::Set(first);
    EXPECT_EQ(Preferences::GetInt("PlayCount"), 9);
}

TEST_F(PreferencesTest, StringThatIsNotUtf8StillSaves) {
    // The byte 0xff cannot occur in UTF-8, and nlohmann::json by default throws when it has to
    // write such a string. The save must therefore replace the byte, here with U+FFFD, whose three
    // bytes are EF BF BD.
    Preferences::SetString("Name", "bad \xff byte");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("Name"), "bad \xEF\xBF\xBD byte");  // the replacement character
}

}  // namespace
}  // namespace engine
