#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/storage/Resources.h"

namespace KelvoGame::Bubble {

// Reads a catalogue asset and refuses it when `validate` finds problems, each logged as an error under
// the asset's path. The game then runs without that catalogue rather than with wrong prices or items.
template <typename Catalogue, typename Validate>
std::unique_ptr<Catalogue> LoadCatalogue(std::string_view path, Validate validate) {
    std::optional<Catalogue> catalogue = engine::Resources::LoadRecord<Catalogue>(path);
    if (!catalogue) return nullptr;
    const std::vector<std::string> problems = validate(*catalogue);
    for (const std::string& problem : problems)
        engine::Log::Error(path, ": ", problem);
    if (!problems.empty()) {
        engine::Log::Error(path, " is refused: it fails its checks");
        return nullptr;
    }
    return std::make_unique<Catalogue>(std::move(*catalogue));
}

}  // namespace KelvoGame::Bubble
