#include "app/SavedRecordFile.h"

#include <optional>

#include "core/FileIoUtility.h"
#include "engine/storage/BackedUpFile.h"
#include "engine/storage/DataFolder.h"

namespace KelvoGame::Bubble {

namespace {

using Json = engine::JsonRecord::Json;

std::optional<Json> ParseRecord(std::string_view text) {
    std::string ignored;  // the file helper reports the file that does not parse
    std::optional<Json> json = engine::JsonRecord::Parse(text, ignored);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

}  // namespace

bool SavedRecordFile::WriteText(const std::filesystem::path& path, const std::string& text) {
    return FileIoUtility::SaveFile(path, std::string_view(text));
}

SavedRecordFile::Found SavedRecordFile::ReadJson(const std::filesystem::path& path, Json& json) {
    const std::filesystem::path file = engine::DataFolder::Path() / path;
    if (engine::BackedUpFile::NeverSaved(file)) return Found::Nothing;
    // The helper falls back to the backup, with a warning, when the file is missing, no file or does
    // not parse.
    const std::optional<std::string> text = FileIoUtility::ReadFileAsString(
        path, [](std::string_view candidate) { return ParseRecord(candidate).has_value(); });
    if (!text) return Found::Unusable;
    std::optional<Json> parsed = ParseRecord(*text);
    if (!parsed) return Found::Unusable;
    json = std::move(*parsed);
    return Found::Record;
}

}  // namespace KelvoGame::Bubble
