/*
 * Turns resource records into a header or level in two stages: the Read functions only load, and
 * the Load functions call them, run the validator, log what it finds and hand out nothing if it
 * found anything. No state is kept between calls, so loading a level twice gives two separate
 * objects.
 */
#include "board/LevelAssets.h"

#include <vector>

#include "board/LevelItemFullDefinitionAsset.h"
#include "board/LevelValidator.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Resources.h"

namespace KelvoGame::Bubble {

namespace {

// A damaged file can hold a problem in every one of thousands of records: the first few tell what is
// wrong, and a count says how much.
constexpr std::size_t kLoggedProblems = 10;

// True when there is nothing to report.
bool LogProblems(const std::vector<LevelProblem>& problems) {
    for (std::size_t i = 0; i < problems.size() && i < kLoggedProblems; ++i)
        engine::Log::Error(problems[i].ToString());
    // With 25 problems the loop logs ten and this line reports 15 more, 25 in all; with exactly
    // ten it stays silent.
    if (problems.size() > kLoggedProblems)
        engine::Log::Error("... and ", problems.size() - kLoggedProblems, " more problems (", problems.size(),
                           " in all)");
    return problems.empty();
}

}  // namespace

std::string LevelAssets::LevelPath(int levelName) {
    return "LevelData/Level_" + std::to_string(levelName);
}

std::optional<LevelHeaderAsset> LevelAssets::ReadHeader() {
    return engine::Resources::LoadRecord<LevelHeaderAsset>(HeaderPath);
}

std::optional<LevelItemFullDefinition> LevelAssets::ReadLevel(int levelName) {
    std::optional<LevelItemFullDefinitionAsset> asset =
        engine::Resources::LoadRecord<LevelItemFullDefinitionAsset>(LevelPath(levelName));
    if (!asset) return std::nullopt;
    return std::move(asset->m_level);
}

std::optional<LevelHeaderAsset> LevelAssets::LoadHeader() {
    std::optional<LevelHeaderAsset> header = ReadHeader();
    // Tested before the layout checks so that an empty header gets its own message; a missing one
    // falls through to the next test.
    if (header && header->m_levels.empty()) {
        engine::Log::Error("No level in level header");
        return std::nullopt;
    }
    // The short circuit keeps a missing header from being dereferenced.
    if (!header || !LogProblems(LevelValidator::ValidateHeaderLayout(*header))) {
        engine::Log::Error("Cannot load level header");
        return std::nullopt;
    }
    return header;
}

std::shared_ptr<LevelItemFullDefinition> LevelAssets::LoadLevel(int levelName) {
    std::optional<LevelItemFullDefinition> level = ReadLevel(levelName);
    if (!level) return nullptr;
    if (!LogProblems(LevelValidator::ValidateLevel(levelName, *level))) {
        engine::Log::Error("level ", levelName, " is refused: it fails its checks");
        return nullptr;
    }
    return std::make_shared<LevelItemFullDefinition>(std::move(*level));
}

}  // namespace KelvoGame::Bubble
