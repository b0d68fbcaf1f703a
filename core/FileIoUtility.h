#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/BackedUpFile.h"

namespace KelvoGame {

// Whole-file saves and reads of the player's progress (level and episode status, combat history),
// keeping one backup generation as engine::BackedUpFile does: every file keeps "<name>.old", a crash
// at any step of a save leaves a complete main file, and a read whose main file is missing, no file
// or does not parse falls back to the backup. A relative path names a file in the data folder.
// Main thread only.
class FileIoUtility {
public:
    FileIoUtility() = delete;

    // False, after logging, when the file could not be saved; the previous version is then untouched.
    static bool SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The text as ASCII: every character outside it is stored as "?".
    static bool SaveFile(const std::filesystem::path& path, std::string_view text);

    // The file's bytes, the backup's when the main file is missing or no file; none when neither can
    // be read.
    static std::optional<std::vector<std::uint8_t>> ReadFileAsByte(const std::filesystem::path& path);
    // The bytes as ASCII text: every byte outside it reads as "?".
    static std::optional<std::string> ReadFileAsString(const std::filesystem::path& path);
    // The same, also falling back to the backup when `parses` rejects the main file's text.
    using ParseCheck = std::function<bool(std::string_view text)>;
    static std::optional<std::string> ReadFileAsString(const std::filesystem::path& path,
                                                       const ParseCheck& parses);

    // For crash tests (see engine::BackedUpFile::SetCrashPoint).
    using SaveStep = engine::BackedUpFile::SaveStep;
    using CrashPoint = engine::BackedUpFile::CrashPoint;
    static void SetCrashPoint(CrashPoint crashPoint);
};

}  // namespace KelvoGame
