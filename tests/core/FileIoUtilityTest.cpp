/*
 * Checks that saved files survive damage, failed writes and a process killed in the middle of a
 * save. A save keeps the previous version beside the main file under the added suffix .old, and a
 * read falls back to it when the main file is missing or unusable. The tests write good versions
 * through FileIoUtility, then spoil the files directly on disk or arm a crash hook, and compare
 * what is read, what is left in the folder and what was logged. The hooks are static state shared
 * with the code under test, so they are disarmed after use.
 */
#include "core/FileIoUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::LogLevel;
using SaveStep = FileIoUtility::SaveStep;

// A saved record as the level and episode readers see it: JSON text.
bool ParsesAsJson(std::string_view text) {
    // The parser wants somewhere to put its message, but only success counts here. Passed to
    // ReadFileAsString, this decides whether the main file is good enough or the backup is needed.
    std::string error;
    return engine::JsonRecord::Parse(text, error).has_value();
}

class FileIo : public engine::testing::WorldTest {
protected:
    void TearDown() override {
        // Both hooks are static. One left armed by a test that stopped early would go on killing
        // the saves of later tests.
        FileIoUtility::SetCrashPoint({});
        AtomicFile::SetCrashBeforeRename({});
        WorldTest::TearDown();
    }

    fs::path File(const std::string& name) const { return dataFolder() / name; }
    // Reads the exact bytes from disk without FileIoUtility, so no fallback to the backup can hide
    // the state of the main file. A file that is not there reads as an empty string.
    std::string Contents(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes past FileIoUtility, so no backup is made or changed. This is how the tests plant
    // damaged files.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    // Directory iteration has no fixed order, so the names are sorted to be comparable with a
    // literal list. Folders are left out, and paths are relative to the data folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder()))
            if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), dataFolder()).string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(FileIo, EverySaveKeepsThePreviousVersionAsTheBackup) {
    ASSERT_TRUE(FileIoUtility::SaveFile("LevelStatus/LS_1.bin", "{\"v\": 1}"));
    EXPECT_EQ(Contents("LevelStatus/LS_1.bin.old"), "{\"v\": 1}") << "the first version is its own backup";

    // From here the backup trails by one version: after the second save it holds 1, after the
    // third it holds 2.
    ASSERT_TRUE(FileIoUtility::SaveFile("LevelStatus/LS_1.bin", "{\"v\": 2}"));
    EXPECT_EQ(Contents("LevelStatus/LS_1.bin.old"), "{\"v\": 1}");

    ASSERT_TRUE(FileIoUtility::SaveFile("LevelStatus/LS_1.bin", "{\"v\": 3}"));
    EXPECT_EQ(Contents("LevelStatus/LS_1.bin"), "{\"v\": 3}");
    EXPECT_EQ(Contents("LevelStatus/LS_1.bin.old"), "{\"v\": 2}");
    EXPECT_EQ(Files(), (Names{"LevelStatus/LS_1.bin", "LevelStatus/LS_1.bin.old"}));
    EXPECT_EQ(logs().lines().size(), 0u);
}

TEST_F(FileIo, ReadBringsTheBackupBackWhenTheMainFileIsMissing) {
    ASSERT_TRUE(FileIoUtility::SaveFile("CombatInfo.bin", "first"));
    ASSERT_TRUE(FileIoUtility::SaveFile("CombatInfo.bin", "second"));
    // The main file held "second" and the backup "first", so the read can only bring back the
    // older version.
    fs::remove(File("CombatInfo.bin"));

    EXPECT_EQ(FileIoUtility::ReadFileAsString("CombatInfo.bin"), "first");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "found old file " + File("CombatInfo.bin.old").string()));
    EXPECT_EQ(Files(), (Names{"CombatInfo.bin", "CombatInfo.bin.old"})) << "the backup stays";

    logs().Clear();
    // The first read put the main file back, so this one finds it in place and has nothing to warn
    // about.
    EXPECT_EQ(FileIoUtility::ReadFileAsString("CombatInfo.bin"), "first");
    EXPECT_EQ(logs().lines().size(), 0u);
}

TEST_F(FileIo, ReadOfANameWithNeitherFileGivesNoneWithAPlainLine) {
    EXPECT_EQ(FileIoUtility::ReadFileAsByte("EpisodeStatus/ES_1.bin"), std::nullopt);
    EXPECT_EQ(FileIoUtility::ReadFileAsString("EpisodeStatus/ES_1.bin", &ParsesAsJson), std::nullopt);
    // One Info line for each of the two reads and nothing more: a file that was never saved is an
    // ordinary case, neither a warning nor an error.
    EXPECT_EQ(logs().Count(LogLevel::Info), 2);
    EXPECT_EQ(logs().lines().size(), 2u);
}

TEST_F(FileIo, ReadFallsBackToTheBackupWhenTheMainFileDoesNotParse) {
    // A missing optional means that the file does not exist, or that nothing is read. In the last
    // case the brackets are balanced, so depth alone makes the text unfit: the parser has to
    // refuse 100000 levels rather than crash on them.
    const struct {
        const char* name;
        std::optional<std::string> main;
        std::optional<std::string> backup;
        std::optional<std::string> read;
    } cases[] = {
        {"cut short, good backup", "{\"v\": 2", "{\"v\": 1}", "{\"v\": 1}"},
        {"empty, good backup", "", "{\"v\": 1}", "{\"v\": 1}"},
        {"good main: the backup is not looked at", "{\"v\": 2}", "garbage", "{\"v\": 2}"},
        {"cut short, no backup", "{\"v\": 2", std::nullopt, std::nullopt},
        {"both broken", "{\"v\": 2", "{\"v\"", std::nullopt},
        {"nested beyond reason, good backup", std::string(100000, '[') + std::string(100000, ']'),
         "{\"v\": 1}", "{\"v\": 1}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files go before each case, since a case may define only one of them and would
        // otherwise see what the previous case left.
        fs::remove(File("LS_4.bin"));
        fs::remove(File("LS_4.bin.old"));
        if (c.main) Put("LS_4.bin", *c.main);
        if (c.backup) Put("LS_4.bin.old", *c.backup);
        logs().Clear();

        EXPECT_EQ(FileIoUtility::ReadFileAsString("LS_4.bin", &ParsesAsJson), c.read);
        EXPECT_EQ(logs().ErrorCount(), 0);
        // A warning is due exactly when the result is not the main file's text, whether the backup
        // stood in for it or nothing could be read at all.
        EXPECT_EQ(logs().Count(LogLevel::Warning) > 0, c.main != c.read);
    }
}

// Whatever stands in a saved file's place that is not a file is damage: the backup is read.
TEST_F(FileIo, NonFileInTheMainFilesPlaceReadsTheBackup) {
    ASSERT_TRUE(FileIoUtility::SaveFile("ES_1.bin", "{\"v\": 1}"));
    fs::remove(File("ES_1.bin"));
    // The file has to go before a folder can take its name. The folder is given content so that a
    // plain remove cannot clear it away.
    fs::create_directories(File("ES_1.bin") / "inside");
    logs().Clear();

    EXPECT_EQ(FileIoUtility::ReadFileAsString("ES_1.bin", &ParsesAsJson), "{\"v\": 1}");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "is not a file"));
    EXPECT_EQ(logs().ErrorCount(), 0);
    EXPECT_TRUE(fs::is_directory(File("ES_1.bin"))) << "left for the player to look at";
}

TEST_F(FileIo, TextIsStoredAndReadAsAscii) {
    // Replacement goes by character, not by byte: the two bytes of é and the three of € become one
    // question mark each.
    ASSERT_TRUE(FileIoUtility::SaveFile("name.bin", "caf\xC3\xA9 \xE2\x82\xAC!"));  // "café €!"
    EXPECT_EQ(Contents("name.bin"), "caf? ?!");

    // A lone 0xE9 is outside ASCII and reads as a question mark in text, while ReadFileAsByte
    // hands it back unchanged.
    Put("raw.bin", "a\xE9z");
    EXPECT_EQ(FileIoUtility::ReadFileAsString("raw.bin"), "a?z");
    EXPECT_EQ(FileIoUtility::ReadFileAsByte("raw.bin"), (std::vector<std::uint8_t>{'a', 0xE9, 'z'}));
}

// One case per encoding: what "café ☕" is stored as, and what those bytes read back as.
TEST_F(FileIo, TextIsStoredInTheEncodingAskedForAndReadBackFromIt) {
    const std::string text = "caf\xC3\xA9 \xE2\x98\x95";  // "café ☕"
    // In Latin-1 é is the single byte 0xE9 and survives the round trip, but the cup has no place
    // there and is lost. Keep this case last, because the check after the loop reads the file it
    // leaves behind.
    const struct {
        const char* name;
        TextEncoding encoding;
        std::string stored;
        std::string read;
    } cases[] = {
        {"ascii", TextEncoding::ASCII, "caf? ?", "caf? ?"},
        {"utf-8", TextEncoding::UTF8, text, text},
        {"latin-1", TextEncoding::Latin1, "caf\xE9 ?", "caf\xC3\xA9 ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FileIoUtility::SaveFile("text.bin", text, c.encoding));
        EXPECT_EQ(Contents("text.bin"), c.stored);
        EXPECT_EQ(FileIoUtility::ReadFileAsString("text.bin", c.encoding), c.read);
    }
    EXPECT_EQ(FileIoUtility::ReadFileAsString("text.bin", TextEncoding::ASCII), "caf? ?")
        << "a Latin-1 byte beyond ASCII reads as ?";
    EXPECT_EQ(FileIoUtility::ReadFileAsString("missing.bin", TextEncoding::UTF8), std::nullopt);
    EXPECT_EQ(logs().ErrorCount(), 0);
}

// A record of the kind a save would hold, in the binary form.
struct Progress {
    int level = 0;
    float stars = 0.0f;
    std::string name;
    std::vector<int> scores;
    bool won = false;

    void Serialize(BinaryWriter& out) const {
        out.Write(level);
        out.Write(stars);
        out.Write(name);
        out.Write(scores);
        out.Write(won);
    }
    // Reads in the order in which Serialize writes, so the two must change together. The chain
    // stops at the first failed read, which leaves the later fields at their defaults and reports
    // false.
    bool Deserialize(BinaryReader& in) {
        return in.Read(level) && in.Read(stars) && in.Read(name) && in.Read(scores) && in.Read(won);
    }
    // Compares every field, the float exactly. The tests use values such as 2.5 and 0.25 that
    // binary floating point holds without rounding.
    friend bool operator==(const Progress&, const Progress&) = default;
};

TEST_F(FileIo, ARecordSavedInBinaryReadsBackUnderTheBackupRule) {
    // Between them the two records cover negative numbers, text beyond ASCII, a filled and an
    // empty list, an empty string and both bool values.
    const Progress first{-3, 2.5f, "caf\xC3\xA9", {100, -7, 0}, true};
    const Progress second{12, 0.25f, "", {}, false};
    ASSERT_TRUE(FileIoUtility::SaveFile("Progress.bin", first));
    ASSERT_TRUE(FileIoUtility::SaveFile("Progress.bin", second));
    EXPECT_EQ(FileIoUtility::ReadFile<Progress>("Progress.bin"), second);

    const std::string whole = Contents("Progress.bin");
    // One missing byte makes the main file unusable. The backup still holds the first record, so
    // the read succeeds without an error.
    Put("Progress.bin", whole.substr(0, whole.size() - 1));
    EXPECT_EQ(FileIoUtility::ReadFile<Progress>("Progress.bin"), first) << "cut short: the backup's";
    EXPECT_FALSE(logs().Contains("deserialize fail"));

    // Now neither file holds a record: the main one is foreign text, and the backup has one byte
    // too many after a whole record. Two bad files still give a single error.
    Put("Progress.bin", "not a record");
    Put("Progress.bin.old", whole + "x");
    logs().Clear();
    EXPECT_EQ(FileIoUtility::ReadFile<Progress>("Progress.bin"), std::nullopt);
    EXPECT_EQ(logs().ErrorCount(), 1);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "deserialize fail"));

    logs().Clear();
    EXPECT_EQ(FileIoUtility::ReadFile<Progress>("Never.bin"), std::nullopt);
    EXPECT_EQ(logs().ErrorCount(), 0) << "nothing to rebuild is no failure to rebuild";
}

TEST_F(FileIo, BytesThatHoldNoWholeRecordRebuildNothing) {
    const Progress record{7, -1.5f, "x", {1, 2}, true};
    const std::vector<std::uint8_t> bytes = FileIoUtility::Serialize(record);
    EXPECT_EQ(FileIoUtility::Deserialize<Progress>(bytes), record);
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    std::vector<std::uint8_t> foreign = bytes;
    // Flipping every bit guarantees that the first byte differs from what Serialize wrote,
    // whatever its value.
    foreign[0] ^= 0xFF;
    const std::vector<std::vector<std::uint8_t>> broken = {
        {},
        {bytes.begin(), bytes.end() - 1},  // cut short
        longer,                            // something after the record
        foreign,                           // not the game's form
    };
    for (const auto& b : broken)
        EXPECT_EQ(FileIoUtility::Deserialize<Progress>(b), std::nullopt) << b.size();
    // One error for each of the four broken inputs, and none for the good one above.
    EXPECT_EQ(logs().ErrorCount(), 4);
}

TEST_F(FileIo, SaveThatCannotFinishKeepsThePreviousVersionAndNoTemporaryFile) {
    ASSERT_TRUE(FileIoUtility::SaveFile("LS_2.bin", "{\"v\": 1}"));
    // The suffix stands twice because the save first writes LS_2.bin.tmp, and that write goes
    // through a temporary file of its own. A folder under this name blocks it at the very start.
    fs::create_directory(File("LS_2.bin.tmp.tmp"));  // the temporary file cannot be written

    EXPECT_FALSE(FileIoUtility::SaveFile("LS_2.bin", "{\"v\": 2}"));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "cannot save"));
    EXPECT_EQ(FileIoUtility::ReadFileAsString("LS_2.bin"), "{\"v\": 1}");
    EXPECT_FALSE(fs::exists(File("LS_2.bin.tmp")));
}

// The process dies at each step of a save of the third version; whatever the step, the next start
// reads a whole record, the second version or the third, and the following save tidies up.
struct CrashCase {
    const char* name;
    // Installs the hook for one kind of crash. It gets the path of the main file because the
    // atomic writes are told apart by their target.
    std::function<void(const fs::path& file)> arm;
};

// A saved file of the game with a number "v" in it, as its own code saves and reads it.
struct SavedKind {
    const char* name;
    const char* file;  // in the data folder
    // Returns false when the save did not finish, which is also how a simulated kill shows.
    std::function<bool(int v)> save;
    // Reads the way the game would after a restart; none means that no value was found.
    std::function<std::optional<int>()> readAfterKill;
};

// Gives none for missing text, for text that does not parse and for JSON without "v", so a damaged
// file never passes for a number.
std::optional<int> ValueIn(const std::optional<std::string>& text) {
    std::string error;
    const std::optional<engine::JsonRecord::Json> json =
        text ? engine::JsonRecord::Parse(*text, error) : std::nullopt;
    if (!json || !json->contains("v")) return std::nullopt;
    return json->at("v").get<int>();
}

TEST_F(FileIo, SaveKilledAtAnyStepLeavesTheOldOrTheNewRecord) {
    // Crashes only the atomic write whose target is the file plus this suffix and lets other
    // writes through. The target is captured by value because the hook outlives the call that arms
    // it.
    const auto atomicWriteOf = [](const char* suffix) {
        return [suffix](const fs::path& file) {
            AtomicFile::SetCrashBeforeRename([target = file.string() + suffix](const fs::path& written) {
                return written.string() == target;
            });
        };
    };
    // Crashes once the save reports the given step, whichever file is being saved.
    const auto after = [](SaveStep step) {
        return [step](const fs::path&) {
            FileIoUtility::SetCrashPoint(
                [step](SaveStep reached, const fs::path&) { return reached == step; });
        };
    };
    const CrashCase cases[] = {
        {"while the temporary file is written", atomicWriteOf(".tmp")},
        {"after the temporary write", after(SaveStep::TemporaryWritten)},
        {"while the backup is written", atomicWriteOf(".old")},
        {"after the backup, before the rename", after(SaveStep::BackupKept)},
    };
    const SavedKind kinds[] = {
        {"a level status", "LS_7.bin",
         [this](int v) {
             return FileIoUtility::SaveFile(File("LS_7.bin"), "{\"v\": " + std::to_string(v) + "}");
         },
         [this] { return ValueIn(FileIoUtility::ReadFileAsString(File("LS_7.bin"), &ParsesAsJson)); }},
        {"the preferences", "preferences.json",
         [](int v) {
             engine::Preferences::SetInt("v", v);
             return engine::Preferences::Save();
         },
         []() -> std::optional<int> {
             // Drops the values held in memory, where the failed save has already put 3, so that
             // the answer comes from disk.
             engine::Preferences::Reload();
             if (!engine::Preferences::HasKey("v")) return std::nullopt;
             return engine::Preferences::GetInt("v");
         }},
    };
    for (const SavedKind& kind : kinds) {
        for (const CrashCase& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            for (const fs::path& left : {File(kind.file), File(std::string(kind.file) + ".old")})
                fs::remove(left);
            // The files are gone but the preferences would still remember the previous run's
            // value, so they are read afresh as well.
            engine::Preferences::Reload();
            ASSERT_TRUE(kind.save(1));
            // Leaves 2 in the main file and 1 in the backup. A later result of 1 would mean that a
            // finished save was lost.
            ASSERT_TRUE(kind.save(2));

            c.arm(File(kind.file));
            EXPECT_FALSE(kind.save(3));
            // Disarmed before the checks: what follows plays the next start of the game, and its
            // save has to succeed.
            FileIoUtility::SetCrashPoint({});
            AtomicFile::SetCrashBeforeRename({});

            // Taken from the main file itself, so that a fallback to the backup cannot pass for a
            // whole main file. The game's own read below must then agree with it.
            const std::optional<int> left = ValueIn(Contents(kind.file));
            EXPECT_TRUE(left == 2 || left == 3) << "the main file is whole: " << Contents(kind.file);
            const std::optional<int> read = kind.readAfterKill();
            EXPECT_EQ(read, left);

            // The save after the crash has to keep as its backup the very version that was just
            // read, not an older one or a torn one.
            ASSERT_TRUE(kind.save(4));
            EXPECT_EQ(ValueIn(Contents(std::string(kind.file) + ".old")), read);
            EXPECT_EQ(kind.readAfterKill(), 4);
        }
    }
    std::vector<std::string> left = Files();
    // Drops the names without ".tmp", so whatever remains in the list is a leftover temporary
    // file.
    std::erase_if(left, [](const std::string& name) { return name.find(".tmp") == std::string::npos; });
    EXPECT_EQ(left, Names{}) << "no temporary file is left after a good save";
}

}  // namespace
}  // namespace KelvoGame
