/*
 * Writes analytics events to the log as one line each, keeping no state between calls; the level
 * and scene names arrive as ready text from the caller.
 */
#include "app/sdk/AnalyticsService.h"

#include "engine/runtime/Log.h"

namespace KelvoGame::Analytics {
namespace {

std::string_view StatusName(AnalyticsService::ProgressionStatus status) {
    switch (status) {
        case AnalyticsService::ProgressionStatus::Start:
            return "start";
        case AnalyticsService::ProgressionStatus::Complete:
            return "complete";
        case AnalyticsService::ProgressionStatus::Fail:
            return "fail";
    }
    // Reached by a value cast from outside the three members, so that such an event is still
    // logged.
    return "unknown";
}

}  // namespace

void AnalyticsService::Initialize() {
    engine::Log::Info("Analytics: initialised");
}

void AnalyticsService::AddProgressionEvent(ProgressionStatus status, std::string_view key) {
    engine::Log::Info("Analytics: progression ", StatusName(status), " ", key);
}

void AnalyticsService::AddDesignEvent(std::string_view eventId) {
    engine::Log::Info("Analytics: design ", eventId);
}

}  // namespace KelvoGame::Analytics
