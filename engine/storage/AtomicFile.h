#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes. A write goes to "<name>.tmp" beside the target, is flushed to the
// disk, then renamed over the target, so a crash leaves either the old file or the new one, never a
// half-written one. Every file the engine writes goes through here. Failures are logged as errors.
class AtomicFile {
public:
    // Creates missing parent folders. False when the file could not be written; the target is untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // True when no file is left at path (also when there was none).
    static bool Delete(const std::filesystem::path& path);
    // Replaces `to` when it exists.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // For crash tests: called with the target once its temporary file is on the disk; returning true
    // makes the write stop there, as if the process died, leaving the temporary file behind.
    using CrashPoint = std::function<bool(const std::filesystem::path& target)>;
    static void SetCrashBeforeRename(CrashPoint crashPoint);
};

}  // namespace engine
