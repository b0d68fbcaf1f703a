#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/HostError.h"
#include "engine/host/HostMessage.h"
#include "engine/host/HostObject.h"
#include "engine/host/HostValue.h"

namespace engine {

// The platform layer around the game (the Android app's Java side): the game makes its objects by
// class name and calls their static and instance methods by name, at once, on the main thread;
// the host answers later by messages to scene objects, which the world delivers between frames.
// A typed call whose answer has another type logs a warning and gives the type's default, as does a
// call on a null object; a host without an answer for a call gives the default quietly. A call (or the
// making of an object) that the platform fails throws HostError.
class Host {
public:
    using Args = std::vector<HostArg>;

    virtual ~Host() = default;

    // An object of the named class; null when the host cannot make one.
    HostObject NewObject(std::string_view className, const Args& args = {}) {
        return DoNewObject(className, args);
    }
    // The platform's current activity.
    HostObject CurrentActivity() { return DoCurrentActivity(); }

    void CallStatic(std::string_view className, std::string_view method, const Args& args = {}) {
        DoCallStatic(className, method, args);
    }
    // R is int, bool, std::string or HostObject.
    template <typename R>
    R CallStatic(std::string_view className, std::string_view method, const Args& args = {}) {
        return As<R>(DoCallStatic(className, method, args), className, method);
    }
    void Call(const HostObject& object, std::string_view method, const Args& args = {}) {
        if (Reachable(object, method)) DoCall(object, method, args);
    }
    template <typename R>
    R Call(const HostObject& object, std::string_view method, const Args& args = {}) {
        if (!Reachable(object, method)) return R{};
        return As<R>(DoCall(object, method, args), object.className(), method);
    }

    // From any thread: a message for the game, delivered between frames in the order posted.
    void PostMessage(HostMessage message);
    // The messages posted so far, oldest first; the world takes them once a frame.
    std::vector<HostMessage> TakeMessages();
    // Once a frame, before the messages are taken, with the frame's real time: a stand-in's
    // simulated work moves on.
    virtual void Advance(float) {}

protected:
    virtual HostObject DoNewObject(std::string_view className, const Args& args) = 0;
    virtual HostObject DoCurrentActivity() = 0;
    virtual HostValue DoCallStatic(std::string_view className, std::string_view method, const Args& args) = 0;
    virtual HostValue DoCall(const HostObject& object, std::string_view method, const Args& args) = 0;

private:
    static bool Reachable(const HostObject& object, std::string_view method);
    static void WarnType(std::string_view className, std::string_view method, const HostValue& answer);

    template <typename R>
    static R As(const HostValue& answer, std::string_view className, std::string_view method) {
        if (const R* value = std::get_if<R>(&answer)) return *value;
        if (!std::holds_alternative<std::monostate>(answer)) WarnType(className, method, answer);
        return R{};
    }

    std::mutex m_mutex;
    std::vector<HostMessage> m_messages;
};

}  // namespace engine
