#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Log.h"

namespace engine::testing {

// Captures the engine log for its lifetime, then gives the previous sink back.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<Line>& lines() const { return m_lines; }
    // The lines as "level: text" ("error: BUG"), for comparing whole logs.
    std::vector<std::string> Lines() const;
    // True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    int ErrorCount() const { return Count(LogLevel::Error); }
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    Log::Sink m_previous;
};

}  // namespace engine::testing
