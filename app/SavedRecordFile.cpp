#include "app/SavedRecordFile.h"

#include <optional>

#include "core/FileIoUtility.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace KelvoGame::Bubble {

namespace {

using Json = engine::JsonRecord::Json;

std::optional<Json> ParseRecord(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

}  // namespace

bool SavedRecordFile::WriteText(const std::filesystem::path& path, const std::string& text) {
    return FileIoUtility::SaveFile(path, std::string_view(text));
}

SavedRecordFile::Found SavedRecordFile::ReadJson(const std::filesystem::path& path, Json& json) {
    const std::filesystem::path file = engine::DataFolder::Path() / path;
    std::filesystem::path backup = file;
    backup += ".old";
    if (!engine::AtomicFile::Exists(file) && !engine::AtomicFile::Exists(backup)) return Found::Nothing;
    // The helper falls back to the backup, with a warning, when the file is missing or does not parse.
    const std::optional<std::string> text = FileIoUtility::ReadFileAsString(
        path, [](std::string_view candidate) { return ParseRecord(candidate).has_value(); });
    if (!text) return Found::Unusable;
    std::optional<Json> parsed = ParseRecord(*text);
    if (!parsed) return Found::Unusable;
    json = std::move(*parsed);
    return Found::Record;
}

}  // namespace KelvoGame::Bubble
