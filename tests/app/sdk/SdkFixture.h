#pragma once
#include <string>
#include <vector>

#include "app/sdk/SdkSupportManager.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::SdkSupportNS {

// The Android layer's analytics class, as the Android layer names it.
inline constexpr std::string_view kAnalyticsClass = "com.kelvo.main.lib.GameDataAnalytics";

// A headless world with the desktop host standing in for the Android layer; the front is made on the
// object the Android layer answers to.
class SdkFixture : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        host = dynamic_cast<engine::DesktopHost*>(&world().GetSystem<engine::HostSystem>()->host());
        ASSERT_NE(host, nullptr);
    }

    SdkSupportManager* MakeFront() {
        SdkSupportManager* made =
            engine::GameObject::Create("SdkSupportManager")->AddComponent<SdkSupportManager>();
        host->ClearCalls();
        return made;
    }

    // The calls since the last ClearCalls, as "method(args)" on the advert object and
    // "analytics.method(args)" on the analytics object.
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        for (std::string line : host->CallLines()) {
            for (const auto& [prefix, shown] :
                 {std::pair{std::string(engine::DesktopHost::kAdvertClass) + ".", ""},
                  std::pair{std::string(kAnalyticsClass) + ".", "analytics."}})
                if (line.rfind(prefix, 0) == 0) line = shown + line.substr(prefix.size());
            lines.push_back(line);
        }
        return lines;
    }
    void Answer(const char* method, engine::HostValue value) {
        host->SetAnswer(std::string(engine::DesktopHost::kAdvertClass), method, std::move(value));
    }

    engine::DesktopHost* host = nullptr;
};

}  // namespace KelvoGame::SdkSupportNS
