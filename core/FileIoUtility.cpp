#include "core/FileIoUtility.h"

#include <utility>

#include "engine/storage/DataFolder.h"

namespace KelvoGame {
namespace {

namespace fs = std::filesystem;

std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

fs::path FileIoUtility::InDataFolder(const fs::path& path) {
    return path.is_absolute() ? path : engine::DataFolder::Path() / path;
}

bool FileIoUtility::SaveFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return engine::BackedUpFile::Save(InDataFolder(path), AsChars(bytes));
}

bool FileIoUtility::SaveFile(const fs::path& path, std::string_view text) {
    return SaveFile(path, text, TextEncoding::ASCII);
}

bool FileIoUtility::SaveFile(const fs::path& path, std::string_view text, TextEncoding encoding) {
    return SaveFile(path, AsBytes(EncodeText(text, encoding)));
}

std::optional<std::vector<std::uint8_t>> FileIoUtility::ReadFileAsByte(const fs::path& path) {
    const std::optional<std::string> bytes = engine::BackedUpFile::Read(InDataFolder(path), {});
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> FileIoUtility::ReadFileAsString(const fs::path& path) {
    return ReadFileAsString(path, TextEncoding::ASCII);
}

std::optional<std::string> FileIoUtility::ReadFileAsString(const fs::path& path, const ParseCheck& parses) {
    return ReadText(path, parses, TextEncoding::ASCII);
}

std::optional<std::string> FileIoUtility::ReadFileAsString(const fs::path& path, TextEncoding encoding) {
    return ReadText(path, {}, encoding);
}

std::optional<std::string> FileIoUtility::ReadText(const fs::path& path, const ParseCheck& parses,
                                                   TextEncoding encoding) {
    const std::optional<std::string> bytes = engine::BackedUpFile::Read(InDataFolder(path), parses);
    if (!bytes) return std::nullopt;
    return DecodeText(*bytes, encoding);
}

void FileIoUtility::SetCrashPoint(CrashPoint crashPoint) {
    engine::BackedUpFile::SetCrashPoint(std::move(crashPoint));
}

}  // namespace KelvoGame
