#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/BinaryArchive.h"
#include "core/TextEncoding.h"
#include "engine/runtime/Log.h"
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
    // The text in the given encoding.
    static bool SaveFile(const std::filesystem::path& path, std::string_view text, TextEncoding encoding);
    // A record in its binary form.
    template <BinarySerializable T>
    static bool SaveFile(const std::filesystem::path& path, const T& record) {
        const std::vector<std::uint8_t> bytes = Serialize(record);
        return SaveFile(path, std::span<const std::uint8_t>(bytes));
    }

    // The file's bytes, the backup's when the main file is missing or no file; none when neither can
    // be read.
    static std::optional<std::vector<std::uint8_t>> ReadFileAsByte(const std::filesystem::path& path);
    // The bytes as ASCII text: every byte outside it reads as "?".
    static std::optional<std::string> ReadFileAsString(const std::filesystem::path& path);
    // The same, also falling back to the backup when `parses` rejects the main file's text.
    using ParseCheck = std::function<bool(std::string_view text)>;
    static std::optional<std::string> ReadFileAsString(const std::filesystem::path& path,
                                                       const ParseCheck& parses);
    // The bytes decoded from the given encoding.
    static std::optional<std::string> ReadFileAsString(const std::filesystem::path& path,
                                                       TextEncoding encoding);

    // The record rebuilt from the file, the backup's when the main file is missing or does not rebuild;
    // none when nothing rebuilds ("deserialize fail" when there was a file to rebuild from).
    template <BinarySerializable T>
    static std::optional<T> ReadFile(const std::filesystem::path& path) {
        const std::filesystem::path file = InDataFolder(path);
        const std::optional<std::string> bytes = engine::BackedUpFile::Read(
            file, [](std::string_view read) { return Rebuild<T>(AsBytes(read)).has_value(); });
        std::optional<T> record = bytes ? Rebuild<T>(AsBytes(*bytes)) : std::nullopt;
        if (!record && !engine::BackedUpFile::NeverSaved(file)) engine::Log::Error("deserialize fail");
        return record;
    }

    // A record's binary form: a mark of the form, then its fields.
    template <BinarySerializable T>
    static std::vector<std::uint8_t> Serialize(const T& record) {
        BinaryWriter writer;
        writer.Write(kBinaryMark);
        record.Serialize(writer);
        return writer.bytes();
    }
    // The record the bytes hold; none, with "deserialize fail", when they hold no whole record.
    template <BinarySerializable T>
    static std::optional<T> Deserialize(std::span<const std::uint8_t> bytes) {
        std::optional<T> record = Rebuild<T>(bytes);
        if (!record) engine::Log::Error("deserialize fail");
        return record;
    }

    // For crash tests (see engine::BackedUpFile::SetCrashPoint).
    using SaveStep = engine::BackedUpFile::SaveStep;
    using CrashPoint = engine::BackedUpFile::CrashPoint;
    static void SetCrashPoint(CrashPoint crashPoint);

private:
    // "KBO1" read as a little-endian number: bytes without it are no record of the game's.
    static constexpr std::uint32_t kBinaryMark = 0x314F424Bu;

    static std::filesystem::path InDataFolder(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path, const ParseCheck& parses,
                                               TextEncoding encoding);
    static std::span<const std::uint8_t> AsBytes(std::string_view bytes) {
        return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    }
    // The record, without a word when there is none: the backup may still hold one.
    template <BinarySerializable T>
    static std::optional<T> Rebuild(std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        std::uint32_t mark = 0;
        T record{};
        if (!reader.Read(mark) || mark != kBinaryMark || !record.Deserialize(reader) || !reader.AtEnd())
            return std::nullopt;
        return record;
    }
};

}  // namespace KelvoGame
