/*
 * Keeps one process-wide quality index into a fixed list of names; a setter call with a bad index
 * logs a warning and leaves the current level unchanged.
 */
#include "engine/render/QualitySettings.h"

#include "engine/runtime/Log.h"

namespace engine {

namespace {

int s_level = 2;  // the highest: the desktop draws everything

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High"};
    return levels;
}

int QualitySettings::GetQualityLevel() {
    return s_level;
}

void QualitySettings::SetQualityLevel(int index, bool) {
    // With three names only 0, 1 and 2 pass; -1 or 3 is refused rather than clamped.
    if (index < 0 || index >= static_cast<int>(names().size())) {
        Log::Warning("no quality level ", index);
        return;
    }
    s_level = index;
}

}  // namespace engine
