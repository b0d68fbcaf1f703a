#pragma once
#include <string>

namespace KelvoGame {

class DebugUtils {
public:
    DebugUtils() = delete;

    // Throws std::logic_error carrying `message` when `condition` is false: a broken invariant of
    // the caller. (Spelled with a capital: `assert` is the standard library's macro.)
    static void Assert(bool condition, const std::string& message);
    // Progress lines of the shooter and the layout: written only in a debug build with enableLog set.
    static void Log(const std::string& message);

    static inline bool enableLog = false;
};

}  // namespace KelvoGame
