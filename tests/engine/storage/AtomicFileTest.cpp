/*
 * Checks that AtomicFile replaces a file as a whole or leaves the earlier one alone. The tests
 * work in the fixture's folder, compare the bytes on disk through ReadFile and look in the log for
 * what failed. The hook given to SetCrashBeforeRename stops a write when the temporary file is
 * complete but has not yet taken the target's name; it stays set until an empty one replaces it.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public StorageTest {
protected:
    // Sorted, because directory_iterator gives entries in no set order. It does not go into
    // subfolders.
    std::vector<std::string> FilesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicFileTest, WriteThenReadGivesTheSameBytes) {
    // The binary case passes its length, 5, since the literal alone would stop at the zero after
    // "a". All cases write to one file, so each also has to replace the bytes of the case before
    // it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "{\"PlayCount\": 3}\n"},
        {"binary with zero and high bytes", std::string("a\0b\xff\x80", 5)},
        {"larger than one read", std::string(100000, 'x') + "end"},
    };
    const fs::path file = Folder() / "file.bin";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AtomicFile::Write(file, c.bytes));
        EXPECT_EQ(ReadFile(file), c.bytes);
        // Read gives an optional, so this also tells an empty file from a failed read: nullopt
        // does not equal an empty string.
        EXPECT_EQ(AtomicFile::Read(file), c.bytes);
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesOnlyIt) {
    const fs::path file = Folder() / "LevelStatus" / "LS_1.bin";  // the folder does not exist yet
    ASSERT_TRUE(AtomicFile::Write(file, "a much longer first version"));
    ASSERT_TRUE(AtomicFile::Write(file, "short"));
    EXPECT_EQ(ReadFile(file), "short");
    EXPECT_EQ(FilesIn(file.parent_path()), std::vector<std::string>{"LS_1.bin"});
}

TEST_F(AtomicFileTest, CrashBeforeRenameKeepsThePreviousFile) {
    const fs::path file = Folder() / "CombatInfo.bin";
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    fs::path seen;
    AtomicFile::SetCrashBeforeRename([&seen](const fs::path& target) {
        seen = target;
        return true;
    });
    EXPECT_FALSE(AtomicFile::Write(file, "second"));
    EXPECT_EQ(seen, file);
    EXPECT_EQ(ReadFile(file), "first");
    EXPECT_EQ(ReadFile(Folder() / "CombatInfo.bin.tmp"), "second");  // what a crash leaves behind
    EXPECT_TRUE(Logged(LogLevel::Error, {"CombatInfo.bin", "interrupted"}));

    // Without this the next write would be stopped too. That write has to cope with the leftover
    // .tmp holding "second" and leave nothing but the target.
    AtomicFile::SetCrashBeforeRename({});
    ASSERT_TRUE(AtomicFile::Write(file, "third"));
    EXPECT_EQ(ReadFile(file), "third");
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>{"CombatInfo.bin"});
}

TEST_F(AtomicFileTest, FailedWriteLogsAndLeavesTheTargetAlone) {
    const fs::path target = Folder() / "taken";
    WriteFile(target / "inside.txt", "kept");  // a folder cannot be replaced by a file
    EXPECT_FALSE(AtomicFile::Write(target, "bytes"));
    EXPECT_TRUE(Logged(LogLevel::Error, {"AtomicFile", "taken"}));
    EXPECT_EQ(ReadFile(target / "inside.txt"), "kept");
    // Unlike a crash, a failed write takes its temporary file away again.
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>{"taken"});
}

TEST_F(AtomicFileTest, ReadOfWhatIsNotAReadableFileLogsAndGivesNothing) {
    fs::create_directories(Folder() / "folder");
    for (const char* name : {"missing.bin", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AtomicFile::Read(Folder() / name), std::nullopt);
        EXPECT_TRUE(Logged(LogLevel::Error, {"AtomicFile", name}));
        // A folder does not count as an existing file, although something is at that path.
        EXPECT_FALSE(AtomicFile::Exists(Folder() / name));
    }
}

TEST_F(AtomicFileTest, DeleteAndRename) {
    const fs::path file = Folder() / "ES_1.bin";
    const fs::path backup = Folder() / "ES_1.bin.old";
    WriteFile(file, "new");
    WriteFile(backup, "old");

    EXPECT_TRUE(AtomicFile::Rename(file, backup));  // replaces the existing backup
    EXPECT_FALSE(AtomicFile::Exists(file));
    EXPECT_EQ(ReadFile(backup), "new");
    // The first rename has moved the source away, so there is nothing to rename.
    EXPECT_FALSE(AtomicFile::Rename(file, backup));
    EXPECT_TRUE(Logged(LogLevel::Error, {"rename", "ES_1.bin"}));

    EXPECT_TRUE(AtomicFile::Delete(backup));
    EXPECT_FALSE(AtomicFile::Exists(backup));
    EXPECT_TRUE(AtomicFile::Delete(backup));  // nothing left to delete is not a failure

    // The file inside matters: the folder is not empty, so it cannot simply be removed.
    WriteFile(Folder() / "folder" / "x", "");
    EXPECT_FALSE(AtomicFile::Delete(Folder() / "folder"));
    EXPECT_TRUE(Logged(LogLevel::Error, {"delete", "folder"}));
}

}  // namespace
}  // namespace engine
