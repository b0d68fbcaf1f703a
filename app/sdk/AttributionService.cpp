/*
 * Marks the service started and logs its settings when the component is first enabled.
 */
#include "app/sdk/AttributionService.h"

#include "engine/runtime/Log.h"

namespace KelvoGame::SdkSupportNS {

void AttributionService::OnEnable() {
    if (m_started) return;
    m_started = true;
    // An empty token only warns; the service still counts as started.
    if (m_appToken.empty()) engine::Log::Warning("Attribution: no app token; events carry no app");
    engine::Log::Info("Attribution: started in ",
                      m_environment == Environment::Sandbox ? "sandbox" : "production", ", log level ",
                      static_cast<int>(m_logLevel));
}

}  // namespace KelvoGame::SdkSupportNS
