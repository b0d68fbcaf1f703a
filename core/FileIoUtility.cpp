#include "core/FileIoUtility.h"

#include <utility>

#include "engine/runtime/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace KelvoGame {
namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

FileIoUtility::CrashPoint g_crashPoint;

fs::path InDataFolder(const fs::path& path) {
    return path.is_absolute() ? path : engine::DataFolder::Path() / path;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path named = file;
    named += suffix;
    return named;
}

std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// UTF-8 in, one "?" for every character beyond ASCII out.
std::string EncodeAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii.push_back(c);
        } else if ((byte & 0xC0) != 0x80) {  // the lead byte of a character; its tail bytes are skipped
            ascii.push_back('?');
        }
    }
    return ascii;
}

std::string DecodeAscii(std::string bytes) {
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return bytes;
}

bool Crashed(FileIoUtility::SaveStep step, const fs::path& file) {
    if (!g_crashPoint || !g_crashPoint(step, file)) return false;
    engine::Log::Error("SaveFile: save of ", file.string(), " interrupted");
    return true;
}

bool SaveFailed(const fs::path& file, const fs::path& temp) {
    AtomicFile::Delete(temp);
    engine::Log::Error("SaveFile: cannot save ", file.string());
    return false;
}

// A copy, not a rename: the main file must stay in place until the new version replaces it.
bool KeepBackup(const fs::path& file, const fs::path& backup) {
    const std::optional<std::string> current = AtomicFile::Read(file);
    return current && AtomicFile::Write(backup, *current);
}

bool RestoreBackup(const fs::path& backup, const fs::path& file) {
    if (!AtomicFile::Rename(backup, file)) return false;
    engine::Log::Warning("found old file ", backup.string());
    return true;
}

std::optional<std::string> ReadWithBackup(const fs::path& path, const FileIoUtility::ParseCheck& parses) {
    const fs::path file = InDataFolder(path);
    const fs::path backup = WithSuffix(file, ".old");
    if (!AtomicFile::Exists(file)) {
        if (!AtomicFile::Exists(backup)) {
            engine::Log::Info("ReadFile: no file ", file.string());
            return std::nullopt;
        }
        if (!RestoreBackup(backup, file)) return std::nullopt;
    }
    std::optional<std::string> bytes = AtomicFile::Read(file);
    if (!bytes || !parses || parses(*bytes)) return bytes;

    if (!AtomicFile::Exists(backup)) {
        engine::Log::Warning("ReadFile: ", file.string(), " does not parse and has no backup");
        return std::nullopt;
    }
    engine::Log::Warning("ReadFile: ", file.string(), " does not parse; going back to its backup");
    if (!RestoreBackup(backup, file)) return std::nullopt;
    bytes = AtomicFile::Read(file);
    if (bytes && parses(*bytes)) return bytes;
    engine::Log::Warning("ReadFile: the backup of ", file.string(), " does not parse either");
    return std::nullopt;
}

}  // namespace

bool FileIoUtility::SaveFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const fs::path file = InDataFolder(path);
    const fs::path temp = WithSuffix(file, ".tmp");
    if (!AtomicFile::Write(temp, AsChars(bytes))) return SaveFailed(file, temp);
    if (Crashed(SaveStep::TemporaryWritten, file)) return false;
    if (AtomicFile::Exists(file) && !KeepBackup(file, WithSuffix(file, ".old")))
        return SaveFailed(file, temp);
    if (Crashed(SaveStep::BackupKept, file)) return false;
    if (!AtomicFile::Rename(temp, file)) return SaveFailed(file, temp);
    return true;
}

bool FileIoUtility::SaveFile(const fs::path& path, std::string_view text) {
    const std::string ascii = EncodeAscii(text);
    return SaveFile(path, std::span(reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size()));
}

std::optional<std::vector<std::uint8_t>> FileIoUtility::ReadFileAsByte(const fs::path& path) {
    const std::optional<std::string> bytes = ReadWithBackup(path, {});
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> FileIoUtility::ReadFileAsString(const fs::path& path) {
    return ReadFileAsString(path, {});
}

std::optional<std::string> FileIoUtility::ReadFileAsString(const fs::path& path, const ParseCheck& parses) {
    std::optional<std::string> bytes = ReadWithBackup(path, parses);
    if (!bytes) return std::nullopt;
    return DecodeAscii(std::move(*bytes));
}

void FileIoUtility::SetCrashPoint(CrashPoint crashPoint) {
    g_crashPoint = std::move(crashPoint);
}

}  // namespace KelvoGame
