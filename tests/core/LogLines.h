#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Log.h"

namespace KelvoGame {

// Collects the log lines written while it lives, as "error: text", "warning: text", "info: text".
class LogLines {
public:
    LogLines()
        : m_previous(engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
              lines.push_back(std::string(engine::ToString(level)) + ": " + std::string(text));
          })) {}
    ~LogLines() { engine::Log::SetSink(std::move(m_previous)); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

private:
    engine::Log::Sink m_previous;
};

}  // namespace KelvoGame
