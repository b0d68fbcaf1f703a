#pragma once
#include <atomic>

#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble::AutoPlay {

// Counts the error lines of the engine log while it lives and hands every line on to the sink it
// replaced (stderr when there was none), so counting hides nothing. The previous sink is back once
// it is gone.
class ErrorLogCounter {
public:
    ErrorLogCounter();
    ErrorLogCounter(const ErrorLogCounter&) = delete;
    ErrorLogCounter& operator=(const ErrorLogCounter&) = delete;
    ~ErrorLogCounter();

    // Error lines since it was made; lines may arrive from file-reading threads.
    int m_errorCount() const { return m_errors.load(); }

private:
    void Forward(engine::LogLevel level, std::string_view line);

    std::atomic<int> m_errors{0};
    engine::Log::Sink m_previous;
};

}  // namespace KelvoGame::Bubble::AutoPlay
