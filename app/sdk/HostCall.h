#pragma once
#include <exception>
#include <string_view>

#include "engine/host/Host.h"
#include "engine/host/HostSystem.h"

namespace KelvoGame::SdkSupportNS {

// Calls into the Android layer through the world's host. A call that the platform fails, or that
// finds no host, is logged as an error and answers `fallback`: an advert, an event or a life count
// the Android layer cannot give is no reason to stop the game.
class HostCall {
public:
    using Args = engine::Host::Args;

    HostCall() = delete;

    // The one object of the class, from its static getInstance(); null when there is none.
    static engine::HostObject Instance(std::string_view className);
    static engine::HostObject NewObject(std::string_view className);
    static void Request(const engine::HostObject& object, std::string_view method, const Args& args = {});
    // R is int, bool, std::string or engine::HostObject.
    template <typename R>
    static R Query(const engine::HostObject& object, std::string_view method, const Args& args = {},
                   R fallback = R{}) {
        return Guarded(object.className(), method, fallback,
                       [&](engine::Host& host) { return host.Call<R>(object, method, args); });
    }

private:
    template <typename R, typename Call>
    static R Guarded(std::string_view className, std::string_view method, R fallback, Call call) {
        engine::Host* host = engine::HostSystem::Current();
        if (!host) {
            LogFailure(className, method, "there is no host");
            return fallback;
        }
        try {
            return call(*host);
        } catch (const std::exception& error) {
            LogFailure(className, method, error.what());
            return fallback;
        }
    }
    static void LogFailure(std::string_view className, std::string_view method, std::string_view why);
};

}  // namespace KelvoGame::SdkSupportNS
