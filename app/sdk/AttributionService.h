#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace KelvoGame::SdkSupportNS {

// The attribution service's component on the app object. It sits inactive in the kernel scene until
// the app has configured it; activating its object starts the service. Its events travel through
// the Android layer (the advert front's SendAdjustEvent), so on its own it only keeps the settings.
class AttributionService : public engine::Behaviour {
public:
    enum class LogLevel : int { Verbose = 1, Info = 3 };
    enum class Environment : int { Sandbox = 0, Production = 1 };

    LogLevel m_logLevel = LogLevel::Info;
    std::string m_appToken;
    Environment m_environment = Environment::Production;

    bool IsStarted() const { return m_started; }

private:
    // Started once, at the first activation; the token stays out of the log.
    void OnEnable() override;

    bool m_started = false;
};

}  // namespace KelvoGame::SdkSupportNS
