#pragma once
#include <string_view>

namespace KelvoGame::Analytics {

// The platform's analytics service: progression events (a status and a key) and design events (a
// text). This build carries no analytics library: the events are written to the log.
namespace AnalyticsService {
enum class ProgressionStatus { Start, Complete, Fail };

// When the app object is made, before any event.
void Initialize();

// Logged as "Analytics: progression start level-7".
void AddProgressionEvent(ProgressionStatus status, std::string_view key);
// Logged as "Analytics: design EnterScene:MainMenuScene".
void AddDesignEvent(std::string_view eventId);
}  // namespace AnalyticsService

}  // namespace KelvoGame::Analytics
