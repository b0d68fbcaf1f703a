#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KelvoGame {

// Whole-file saves and reads of the player's progress (level and episode status, combat history),
// keeping one backup generation: the previous version of every file survives as "<name>.old".
// A save writes the new version to "<name>.tmp" first, copies the current file to the backup, and
// only then renames the new version into place, so a crash at any moment leaves a complete main file
// (old or new) and the player never loses more than the save in progress. A read whose main file is
// missing, or does not parse, falls back to the backup. A relative path names a file in the data
// folder. Main thread only.
class FileIoUtility {
public:
    FileIoUtility() = delete;

    // False, after logging, when the file could not be saved; the previous version is then untouched.
    static bool SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The text as ASCII: every character outside it is stored as "?".
    static bool SaveFile(const std::filesystem::path& path, std::string_view text);

    // The file's bytes, the backup's when the main file is missing; none when neither can be read.
    static std::optional<std::vector<std::uint8_t>> ReadFileAsByte(const std::filesystem::path& path);
    // The bytes as ASCII text: every byte outside it reads as "?".
    static std::optional<std::string> ReadFileAsString(const std::filesystem::path& path);
    // The same, also falling back to the backup when `parses` rejects the main file's text.
    using ParseCheck = std::function<bool(std::string_view text)>;
    static std::optional<std::string> ReadFileAsString(const std::filesystem::path& path,
                                                       const ParseCheck& parses);

    // For crash tests: called with the main file's path between the steps of a save; returning true
    // stops the save there, as if the process died. The engine's own hook (AtomicFile) stops the
    // writes of the temporary file and of the backup.
    enum class SaveStep {
        TemporaryWritten,  // the new version is complete in "<name>.tmp"
        BackupKept,        // the current version is also in "<name>.old"; the rename comes next
    };
    using CrashPoint = std::function<bool(SaveStep step, const std::filesystem::path& file)>;
    static void SetCrashPoint(CrashPoint crashPoint);
};

}  // namespace KelvoGame
