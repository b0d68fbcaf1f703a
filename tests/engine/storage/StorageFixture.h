/*
 * Isolates storage tests from each other and from the real user folders. SetUp creates a
 * directory, points the process-wide folder settings into it and starts the log capture; TearDown
 * undoes this and deletes the directory. A derived fixture that overrides SetUp has to call this
 * one before it uses Folder() or the log helpers.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/LogCapture.h"

namespace engine {

// Each test gets a fresh temporary folder (its data folder is "data" inside it) and its log lines.
// Files are set up and inspected with plain streams, not with the code under test.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the template must be a writable
        // string, and afterwards it holds the name of the new directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        DataFolder::Set(m_folder / "data");
        Preferences::Reload();
        // Created last, so that lines logged by the steps above do not disturb tests that expect
        // an empty log.
        m_log.emplace();
    }

    void TearDown() override {
        m_log.reset();
        // These settings outlive the fixture object, so a value left here would reach the next
        // test.
        AtomicFile::SetCrashBeforeRename({});
        Preferences::Reload();
        DataFolder::Set({});
        AssetFolder::SetRoot({});
        AssetFolder::SetExtraRoot({});
        std::filesystem::remove_all(m_folder);
    }

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path DataFile(std::string_view name) const { return DataFolder::Path() / name; }

    // True when a line of that level contains every given fragment.
    bool Logged(LogLevel level, std::initializer_list<std::string_view> fragments) const {
        // The fragments may come in any order but must share one line; two lines that each hold
        // half of them do not count.
        for (const auto& line : m_log->lines()) {
            if (line.level != level) continue;
            bool all = true;
            for (std::string_view fragment : fragments)
                all = all && line.text.find(fragment) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::vector<std::string> Lines() const { return m_log->Lines(); }
    void ClearLog() { m_log->Clear(); }

    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a test reads the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string, so a test that cares about
        // existence has to check it separately.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_folder;
    std::optional<engine::testing::LogCapture> m_log;
};

}  // namespace engine
