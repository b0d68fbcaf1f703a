#pragma once
#include <stdexcept>

namespace engine {

// An error the platform raised inside a call (a Java exception on Android): a missing class or method,
// or a failure of the method itself. The host's calls throw it; the caller decides whether the game
// can go on without the answer.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
