/*
 * Swaps the log's sink for one that stores each line, and puts the previous sink back at
 * destruction. Captures may nest, but must end in the reverse order of their creation, or a sink
 * pointing at a dead capture is restored.
 */
#include "engine/testing/LogCapture.h"

#include <algorithm>

namespace engine::testing {

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at one address while it is installed.
    m_previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        m_lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(m_previous));
}

bool LogCapture::Contains(std::string_view fragment) const {
    // An empty fragment matches any line, but still gives false when nothing was logged.
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> out;
    out.reserve(m_lines.size());
    for (const Line& l : m_lines)
        out.push_back(std::string(ToString(l.level)) + ": " + l.text);
    return out;
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine::testing
