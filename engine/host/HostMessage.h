#pragma once
#include <string>

namespace engine {

// A message from the host to the game: the method named on the scene object named, with one text.
struct HostMessage {
    std::string target;
    std::string method;
    std::string text;
};

}  // namespace engine
