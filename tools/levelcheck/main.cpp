// Checks every shipped level with the game's own validator and prints one line per level.
//
//     levelcheck [--assets DIR]
//
// Exits with 1 when the header, a level or the set as a whole fails.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "LevelSetCoverage.h"
#include "board/LevelAssets.h"
#include "board/LevelValidator.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/Resources.h"

namespace {

using namespace KelvoGame::Bubble;

void PrintProblems(const std::vector<LevelProblem>& problems) {
    for (const LevelProblem& problem : problems)
        std::printf("    %s\n", problem.ToString().c_str());
}

// True when the level passes.
bool CheckLevel(const LevelHeaderAsset& header, int levelName, LevelSetCoverage& coverage) {
    const std::optional<LevelItemFullDefinition> level = LevelAssets::ReadLevel(levelName);
    // A level that cannot be read adds nothing to the coverage, so whatever only it contains also
    // shows up as a gap in the set.
    if (!level) {
        std::printf("level %d: FAIL: %s cannot be read\n", levelName,
                    LevelAssets::LevelPath(levelName).c_str());
        return false;
    }
    std::vector<LevelProblem> problems = LevelValidator::ValidateLevel(levelName, *level);
    for (LevelProblem& problem : LevelValidator::ValidateHeaderEntry(header, levelName, *level))
        problems.push_back(std::move(problem));
    // Recorded before the verdict, so a level that fails still counts towards the set and does not
    // cause further reports about missing goals or kinds.
    coverage.Add(levelName, *level);
    if (!problems.empty()) {
        std::printf("level %d: FAIL (%zu problems)\n", levelName, problems.size());
        PrintProblems(problems);
        return false;
    }
    // Bubbles attached to windmills are stored apart from the main list, so they are added for the
    // printed total.
    size_t bubbles = level->bubbleList.size();
    for (const auto& windmill : level->windMillDefinitionList)
        bubbles += windmill.brotherList.size();
    std::printf("level %d: ok  episode %d, %s, %d colours, %d shots, %zu bubbles, stars %d/%d/%d\n",
                levelName, level->m_episodeName, GoalName(level->m_targetType), level->randomColors,
                level->queue, bubbles, level->starLevel[0], level->starLevel[1], level->starLevel[2]);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // An --assets without a folder after it fails this test and ends in the usage message. The
        // ++i below steps over the folder so it is not read as another option.
        if (std::string_view(argv[i]) == "--assets" && i + 1 < argc) {
            engine::AssetFolder::SetRoot(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: levelcheck [--assets DIR]\n");
            return 2;
        }
    }
    // Nothing can be checked without the header, since it supplies the number of levels. The asset
    // root must be set before this read.
    const std::optional<LevelHeaderAsset> header = LevelAssets::ReadHeader();
    if (!header) {
        std::printf("level header: FAIL: %s cannot be read\n", std::string(LevelAssets::HeaderPath).c_str());
        return 1;
    }
    const std::vector<LevelProblem> headerProblems = LevelValidator::ValidateHeader(*header);
    // Problems in the header make the run fail but do not stop it, so the levels are still checked
    // and one run shows everything.
    bool ok = headerProblems.empty();
    std::printf("level header: %s  %zu levels, %zu episodes\n", ok ? "ok" : "FAIL", header->m_levels.size(),
                header->m_episodes.size());
    PrintProblems(headerProblems);

    const int levelCount = static_cast<int>(header->m_levels.size());
    LevelSetCoverage coverage;
    // CheckLevel stands on the left of && so that it runs for each level even after a failure. The
    // other way round, the first failure would silence the rest.
    for (int levelName = 1; levelName <= levelCount; ++levelName)
        ok = CheckLevel(*header, levelName, coverage) && ok;
    // Looks just past the end of the list: with 40 levels in the header it searches for level 41,
    // which catches a level file that was added without a header entry.
    const std::string unlisted = LevelAssets::LevelPath(levelCount + 1);
    if (engine::Resources::FindFile(unlisted, ".json")) {
        std::printf("level %d: FAIL: %s exists but the header lists %d levels\n", levelCount + 1,
                    unlisted.c_str(), levelCount);
        ok = false;
    }
    const std::vector<std::string> gaps =
        coverage.Problems(levelCount, static_cast<int>(header->m_episodes.size()));
    std::printf("level set: %s\n",
                gaps.empty() ? "ok  every goal, special kind and attribute is played" : "FAIL");
    for (const std::string& gap : gaps)
        std::printf("    %s\n", gap.c_str());
    ok = ok && gaps.empty();
    return ok ? 0 : 1;
}
