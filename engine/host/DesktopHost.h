#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/Host.h"

namespace engine {

// The host on the desktop, where there is no Android layer: every call is logged and recorded;
// queries answer what was set for their class and method (by default the type's default); a
// static `getInstance` answers the class's one object. Requests that the Android layer answers
// later (a rewarded video, an offer) answer after a simulated wait with a message to the object named
// "SdkSupportManager"; tests set the wait and the outcome, and may make any call fail as the platform
// would. Attribution events are logged without their token: tokens stay out of logs.
class DesktopHost : public Host {
public:
    static constexpr std::string_view kCallbackObject = "SdkSupportManager";
    static constexpr std::string_view kAdvertClass = "com.kelvo.main.lib.AndroidWithHost";
    static constexpr std::string_view kUserDataClass = "com.kelvo.main.lib.NativeUserData";
    static constexpr std::string_view kActivityClass = "android.app.Activity";

    // The message a request is answered with, `delay` seconds of real time after the call.
    struct Reply {
        std::string method;
        std::string text;
        float delay = 1.0f;
    };
    struct CallRecord {
        std::string className;
        std::string method;
        Args args;
        bool isStatic = false;
    };

    // A rewarded video is there and is watched to the end after a second; no offer is there, but one
    // asked for pays 100 coins after a second; the player has 5 lives.
    DesktopHost();

    // The life count the user-data object answers (the game's --lives setting on the desktop).
    void SetLifeCount(int lives);

    void SetAnswer(std::string className, std::string method, HostValue answer);
    // None: the request is never answered (a video closed before its end, an offer not taken up).
    void SetReply(std::string className, std::string method, std::optional<Reply> reply);
    // The rewarded video: watched to the end after `seconds`, or closed early and never answered. As on
    // the phone, it takes the app's focus while it plays and gives it back when it ends, after the
    // completion message of a watched one.
    void SetRewardedVideo(bool watched, float seconds = 1.0f);
    // The call (method "<init>": the making of an object) is recorded, then fails with HostError and
    // `message`, as a Java exception would; none: it works again.
    void SetFailure(std::string className, std::string method, std::optional<std::string> message);

    const std::vector<CallRecord>& calls() const { return m_calls; }
    // The calls as "Class.method(args)", objects made as "Class.<init>(args)", for comparing whole sequences.
    std::vector<std::string> CallLines() const;
    void ClearCalls() { m_calls.clear(); }
    // Replies still waiting for their time.
    std::size_t PendingReplies() const { return m_pending.size(); }

    void Advance(float seconds) override;

protected:
    HostObject DoNewObject(std::string_view className, const Args& args) override;
    HostObject DoCurrentActivity() override;
    HostValue DoCallStatic(std::string_view className, std::string_view method, const Args& args) override;
    HostValue DoCall(const HostObject& object, std::string_view method, const Args& args) override;

private:
    using Key = std::pair<std::string, std::string>;  // class, method
    struct Pending {
        float remaining;
        HostMessage message;
    };

    struct Video {
        bool watched = true;
        float seconds = 1.0f;
    };

    HostValue Answer(std::string_view className, std::string_view method, const Args& args, bool isStatic);
    HostObject Make(std::string_view className);
    // Records and logs the call, then throws when it is set to fail.
    void Record(CallRecord call, const HostValue& answer);

    std::map<Key, HostValue> m_answers;
    std::map<Key, std::optional<Reply>> m_replies;
    std::map<Key, std::string> m_failures;
    std::map<std::string, HostObject, std::less<>> m_instances;
    Video m_video;
    std::vector<Pending> m_pending;
    std::vector<CallRecord> m_calls;
    HostObject m_activity;
    int m_lastId = 0;
};

}  // namespace engine
