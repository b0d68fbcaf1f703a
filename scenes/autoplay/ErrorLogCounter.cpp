#include "scenes/autoplay/ErrorLogCounter.h"

namespace KelvoGame::Bubble::AutoPlay {

ErrorLogCounter::ErrorLogCounter() {
    m_previous =
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) { Forward(level, line); });
}

ErrorLogCounter::~ErrorLogCounter() {
    engine::Log::SetSink(std::move(m_previous));
}

void ErrorLogCounter::Forward(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) ++m_errors;
    // The log holds its lock while a sink runs, so the line cannot go back through the log itself.
    if (m_previous) {
        m_previous(level, line);
        return;
    }
    engine::Log::WriteToOutputs(level, line);
}

}  // namespace KelvoGame::Bubble::AutoPlay
