#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Saved files that keep one backup generation: after every save "<name>.old" holds the previous
// version (after the first save, a copy of it), so a damaged or lost main file never takes the
// player's progress with it. A save writes the new version to "<name>.tmp" first, copies the current
// file to the backup, and only then renames the new version into place: a crash at any moment leaves
// a complete main file (old or new). A read whose main file is missing, is no regular file, cannot be
// read or is refused by its check reads the backup instead, with a warning, and puts a good backup
// back in the main file's place; the backup itself stays. Main thread only.
namespace BackedUpFile {
// False, after logging, when the file could not be saved; the previous version is then untouched.
bool Save(const std::filesystem::path& file, std::string_view bytes);

// Whether a file's bytes are usable; an empty check takes any bytes.
using Check = std::function<bool(std::string_view bytes)>;
// The main file's bytes, else the backup's; none when neither is there or usable (logged as a
// plain line when neither exists, as a warning when one exists but is not usable).
std::optional<std::string> Read(const std::filesystem::path& file, const Check& usable);

// For crash tests: called with the main file's path between the steps of a save; returning true
// stops the save there, as if the process died. AtomicFile's own hook stops the writes of the
// temporary file and of the backup.
enum class SaveStep {
    TemporaryWritten,  // the new version is complete in "<name>.tmp"
    BackupKept,        // the current version is also in "<name>.old"; the rename comes next
};
using CrashPoint = std::function<bool(SaveStep step, const std::filesystem::path& file)>;
void SetCrashPoint(CrashPoint crashPoint);

std::filesystem::path BackupOf(const std::filesystem::path& file);
// Nothing at all at the file's path nor at its backup's: a directory or other non-file in a saved
// file's place is damage, not absence.
bool NeverSaved(const std::filesystem::path& file);
}  // namespace BackedUpFile

}  // namespace engine
