#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Log.h"

namespace KelvoGame {

// Collects the log lines written while it lives, as "level: text", and restores the previous sink.
class LogCapture {
public:
    LogCapture()
        : m_previous(engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
              m_lines.push_back(std::string(engine::ToString(level)) + ": " + std::string(line));
          })) {}
    ~LogCapture() { engine::Log::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    engine::Log::Sink m_previous;
};

}  // namespace KelvoGame
