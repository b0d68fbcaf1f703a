#include "engine/runtime/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Lines may come from file-reading threads, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel g_maxLevel = LogLevel::Info;

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "error";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Info:
            return "info";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(SinkMutex());
    if (static_cast<int>(level) > static_cast<int>(g_maxLevel)) return;
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetLevel(LogLevel maxLevel) {
    std::lock_guard lock(SinkMutex());
    g_maxLevel = maxLevel;
}

}  // namespace engine
