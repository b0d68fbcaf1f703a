#pragma once
#include <string>
#include <string_view>

namespace engine {

// A message from the host to the game: the method named on the scene object named, with one text.
// A message to no object is one for the app itself: the platform gave it the focus or took it away
// (a full-screen advert in front of the game does both).
struct HostMessage {
    static constexpr std::string_view kAppFocus = "OnApplicationFocus";

    std::string target;
    std::string method;
    std::string text;

    static HostMessage AppFocus(bool focused) {
        return {std::string(), std::string(kAppFocus), focused ? "true" : "false"};
    }
    bool IsAppFocus() const { return target.empty() && method == kAppFocus; }
    bool Focused() const { return text == "true"; }
};

}  // namespace engine
