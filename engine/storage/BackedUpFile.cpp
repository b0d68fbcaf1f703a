#include "engine/storage/BackedUpFile.h"

#include <system_error>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

BackedUpFile::CrashPoint g_crashPoint;

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path named = file;
    named += suffix;
    return named;
}

bool Crashed(BackedUpFile::SaveStep step, const fs::path& file) {
    if (!g_crashPoint || !g_crashPoint(step, file)) return false;
    Log::Error("SaveFile: save of ", file.string(), " interrupted");
    return true;
}

bool SaveFailed(const fs::path& file, const fs::path& temp) {
    AtomicFile::Delete(temp);
    Log::Error("SaveFile: cannot save ", file.string());
    return false;
}

// A copy, not a rename: the main file must stay in place until the new version replaces it.
bool KeepBackup(const fs::path& file, const fs::path& backup) {
    const std::optional<std::string> current = AtomicFile::Read(file);
    return current && AtomicFile::Write(backup, *current);
}

bool NothingAt(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

// Why the main file cannot be used, for the warning; empty when it can.
std::string MainFileFault(const fs::path& file, std::optional<std::string>& bytes,
                          const BackedUpFile::Check& usable) {
    if (NothingAt(file)) return "is missing";
    if (!AtomicFile::Exists(file)) return "is not a file";
    bytes = AtomicFile::Read(file);
    if (!bytes) return "cannot be read";
    if (usable && !usable(*bytes)) return "does not parse";
    return {};
}

}  // namespace

fs::path BackedUpFile::BackupOf(const fs::path& file) {
    return WithSuffix(file, ".old");
}

bool BackedUpFile::NeverSaved(const fs::path& file) {
    return NothingAt(file) && NothingAt(BackupOf(file));
}

bool BackedUpFile::Save(const fs::path& file, std::string_view bytes) {
    const fs::path temp = WithSuffix(file, ".tmp");
    const fs::path backup = BackupOf(file);
    if (!AtomicFile::Write(temp, bytes)) return SaveFailed(file, temp);
    if (Crashed(SaveStep::TemporaryWritten, file)) return false;
    const bool hadFile = AtomicFile::Exists(file);
    if (hadFile && !KeepBackup(file, backup)) return SaveFailed(file, temp);
    if (Crashed(SaveStep::BackupKept, file)) return false;
    if (!AtomicFile::Rename(temp, file)) return SaveFailed(file, temp);
    // The first version is its own backup, so a file saved once survives damage too.
    if (!hadFile) AtomicFile::Write(backup, bytes);
    return true;
}

std::optional<std::string> BackedUpFile::Read(const fs::path& file, const Check& usable) {
    std::optional<std::string> bytes;
    const std::string fault = MainFileFault(file, bytes, usable);
    if (fault.empty()) return bytes;

    const fs::path backup = BackupOf(file);
    const bool missing = NothingAt(file);
    if (NeverSaved(file)) {
        Log::Info("ReadFile: no file ", file.string());
        return std::nullopt;
    }
    std::optional<std::string> kept = AtomicFile::Exists(backup) ? AtomicFile::Read(backup) : std::nullopt;
    if (!kept || (usable && !usable(*kept))) {
        const char* backupFault = kept                ? " and its backup does not parse either"
                                  : NothingAt(backup) ? " and has no backup"
                                                      : " and its backup cannot be read";
        Log::Warning("ReadFile: ", file.string(), " ", fault, backupFault);
        return std::nullopt;
    }
    if (missing) {
        Log::Warning("found old file ", backup.string());
    } else {
        Log::Warning("ReadFile: ", file.string(), " ", fault, "; going back to its backup");
    }
    // Put back in place, so the next save keeps a good backup and not the damaged file. Whatever is
    // not a file there is left for the player to look at; the next save then fails and says so.
    if (missing || AtomicFile::Exists(file)) AtomicFile::Write(file, *kept);
    return kept;
}

void BackedUpFile::SetCrashPoint(CrashPoint crashPoint) {
    g_crashPoint = std::move(crashPoint);
}

}  // namespace engine
