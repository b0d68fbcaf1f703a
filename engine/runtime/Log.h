#pragma once
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

enum class LogLevel { Error, Warning, Info };

// The engine's log. Lines go to the console (stderr) up to its level, and every line to the log file
// when one is open, unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args>
    static void Error(Args&&... args) {
        Write(LogLevel::Error, Join(std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(Args&&... args) {
        Write(LogLevel::Warning, Join(std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(Args&&... args) {
        Write(LogLevel::Info, Join(std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);
    // Replaces the sink; returns the previous one so a scope can restore it. An empty sink means stderr.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (Info by default: everything is written).
    static void SetLevel(LogLevel maxLevel);
    // The console shows lines up to this level (Info by default); the log file gets them all.
    static void SetConsoleLevel(LogLevel maxLevel);
    // From now on every line also goes to `file`, which starts empty; the last run's file is kept as
    // "<file>.old". False, with a console warning, when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& file);
    static void CloseFile();
    // The console and the file, as the log writes a line without a sink: for a sink that passes lines
    // on. Call it only from inside a sink (the log's lock is held there).
    static void WriteToOutputs(LogLevel level, std::string_view line);

private:
    template <typename... Args>
    static std::string Join(Args&&... args) {
        if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args, std::string_view> && ...)) {
            return std::string(std::string_view(args)...);
        } else {
            std::ostringstream os;
            (os << ... << args);
            return os.str();
        }
    }
};

const char* ToString(LogLevel level);

}  // namespace engine
