/*
 * Turns a failed check into an exception in every build, while Log has an empty body under NDEBUG.
 */
#include "core/DebugUtils.h"

#include <stdexcept>

#include "engine/runtime/Log.h"

namespace KelvoGame {

void DebugUtils::Assert(bool condition, const std::string& message) {
    if (!condition) throw std::logic_error(message);
}

void DebugUtils::Log([[maybe_unused]] const std::string& message) {
#ifndef NDEBUG
    if (enableLog) engine::Log::Info(message);
#endif
}

}  // namespace KelvoGame
