/*
 * Sends each log line either to an installed sink or to stderr and the open file. Write takes the
 * lock, drops lines past the maximum level, then picks the route; the setters and the file calls
 * change the shared state under the same lock. WriteToOutputs takes no lock itself, since it runs
 * while Write already holds it.
 */
#include "engine/runtime/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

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
LogLevel g_consoleLevel = LogLevel::Info;
std::FILE* g_file = nullptr;

bool Within(LogLevel level, LogLevel maxLevel) {
    // Severity falls as the value grows: Warning (1) is not within Error (0), but it is within
    // Info (2).
    return static_cast<int>(level) <= static_cast<int>(maxLevel);
}

void Print(std::FILE* to, LogLevel level, std::string_view line) {
    // The precision bounds the read, as a string_view need not end in a null.
    std::fprintf(to, "[%s] %.*s\n", ToString(level), static_cast<int>(line.size()), line.data());
}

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
    if (!Within(level, g_maxLevel)) return;
    if (CurrentSink()) {
        // Runs with the lock held, so a sink must not call Write or a setter: the mutex is not
        // recursive.
        CurrentSink()(level, line);
        return;
    }
    WriteToOutputs(level, line);
}

void Log::WriteToOutputs(LogLevel level, std::string_view line) {
    if (Within(level, g_consoleLevel)) Print(stderr, level, line);
    if (g_file) {
        Print(g_file, level, line);
        // Flushed line by line, so a crash leaves the lines before it for the report.
        std::fflush(g_file);
    }
}

void Log::SetConsoleLevel(LogLevel maxLevel) {
    std::lock_guard lock(SinkMutex());
    g_consoleLevel = maxLevel;
}

bool Log::OpenFile(const std::filesystem::path& file) {
    std::lock_guard lock(SinkMutex());
    if (g_file) std::fclose(std::exchange(g_file, nullptr));
    std::error_code ignored;  // no earlier run, or a folder still to be made: nothing to keep
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path old = file;
    old += ".old";
    // Must come before the open, as mode "w" would empty the last run's file.
    std::filesystem::rename(file, old, ignored);
    g_file = std::fopen(file.c_str(), "w");
    if (!g_file) Print(stderr, LogLevel::Warning, "Log: cannot write the log file " + file.string());
    return g_file != nullptr;
}

void Log::CloseFile() {
    std::lock_guard lock(SinkMutex());
    if (g_file) std::fclose(std::exchange(g_file, nullptr));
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
