#include "core/FileIoUtility.h"

#include <utility>

#include "engine/storage/DataFolder.h"

namespace KelvoGame {
namespace {

namespace fs = std::filesystem;

fs::path InDataFolder(const fs::path& path) {
    return path.is_absolute() ? path : engine::DataFolder::Path() / path;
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

}  // namespace

bool FileIoUtility::SaveFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return engine::BackedUpFile::Save(InDataFolder(path), AsChars(bytes));
}

bool FileIoUtility::SaveFile(const fs::path& path, std::string_view text) {
    const std::string ascii = EncodeAscii(text);
    return SaveFile(path, std::span(reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size()));
}

std::optional<std::vector<std::uint8_t>> FileIoUtility::ReadFileAsByte(const fs::path& path) {
    const std::optional<std::string> bytes = engine::BackedUpFile::Read(InDataFolder(path), {});
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> FileIoUtility::ReadFileAsString(const fs::path& path) {
    return ReadFileAsString(path, {});
}

std::optional<std::string> FileIoUtility::ReadFileAsString(const fs::path& path, const ParseCheck& parses) {
    std::optional<std::string> bytes = engine::BackedUpFile::Read(InDataFolder(path), parses);
    if (!bytes) return std::nullopt;
    return DecodeAscii(std::move(*bytes));
}

void FileIoUtility::SetCrashPoint(CrashPoint crashPoint) {
    engine::BackedUpFile::SetCrashPoint(std::move(crashPoint));
}

}  // namespace KelvoGame
