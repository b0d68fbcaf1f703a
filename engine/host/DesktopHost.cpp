/*
 * Simulates the Android layer with tables of answers, replies and failures keyed by class and
 * method. Both kinds of method call go through Answer, which picks the value, records the call and
 * then queues what should come later. Record throws when the call is set to fail, which ends
 * Answer before it queues anything. Advance counts the queued messages down and posts those that
 * are due, so without it no delayed reply arrives.
 */
#include "engine/host/DesktopHost.h"

#include "engine/runtime/Log.h"

namespace engine {
namespace {

// Real frame times add up in floats; a one-second wait is 60 frames of 1/60 s, not 61.
constexpr float kWaitTolerance = 1e-4f;

constexpr std::string_view kAttributionMethod = "sendAdjustEvent";
constexpr std::string_view kVideoMethod = "playVideoAds";

std::string Line(const DesktopHost::CallRecord& call) {
    std::string line = call.className + "." + call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i)
        line += (i ? ", " : "") + ToString(call.args[i]);
    return line + ")";
}

bool IsAttribution(const DesktopHost::CallRecord& call) {
    return call.className == DesktopHost::kAdvertClass && call.method == kAttributionMethod;
}

}  // namespace

DesktopHost::DesktopHost() {
    SetAnswer(std::string(kAdvertClass), "getVideoAdAvailable", true);
    SetReply(std::string(kAdvertClass), "showOffer", Reply{"OnSdkOfferRewardCompleted", "100"});
    SetLifeCount(5);
}

void DesktopHost::SetLifeCount(int lives) {
    // Answers are looked up without the arguments, so getInt on this class gives the life count
    // whichever value is asked for.
    SetAnswer(std::string(kUserDataClass), "getInt", lives);
}

void DesktopHost::SetAnswer(std::string className, std::string method, HostValue answer) {
    m_answers.insert_or_assign({std::move(className), std::move(method)}, std::move(answer));
}

void DesktopHost::SetReply(std::string className, std::string method, std::optional<Reply> reply) {
    // An empty reply is stored rather than erased; it replaces an earlier one, such as the
    // constructor's offer reply, and Answer then queues nothing.
    m_replies.insert_or_assign({std::move(className), std::move(method)}, std::move(reply));
}

void DesktopHost::SetRewardedVideo(bool watched, float seconds) {
    // Read when a video is requested, so one already playing keeps its old outcome and wait.
    m_video = {watched, seconds};
}

void DesktopHost::SetFailure(std::string className, std::string method, std::optional<std::string> message) {
    Key key{std::move(className), std::move(method)};
    if (message) {
        m_failures.insert_or_assign(std::move(key), std::move(*message));
    } else {
        m_failures.erase(key);
    }
}

std::vector<std::string> DesktopHost::CallLines() const {
    std::vector<std::string> lines;
    for (const CallRecord& call : m_calls)
        lines.push_back(Line(call));
    return lines;
}

void DesktopHost::Advance(float seconds) {
    std::size_t kept = 0;
    // Due messages are posted and the others moved down in place, which keeps their order.
    // Messages due in the same call go out in the order they were queued, not by time left.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        Pending& pending = m_pending[i];
        pending.remaining -= seconds;
        if (pending.remaining <= kWaitTolerance) {
            PostMessage(std::move(pending.message));
        } else {
            // Skips moving an element onto itself, which could lose its message.
            if (kept != i) m_pending[kept] = std::move(pending);
            ++kept;
        }
    }
    m_pending.resize(kept);
}

HostObject DesktopHost::DoNewObject(std::string_view className, const Args& args) {
    HostObject object = Make(className);
    Record({std::string(className), "<init>", args, false}, object);
    return object;
}

HostObject DesktopHost::DoCurrentActivity() {
    // Made at the first request and kept, so later requests get the same object; this is not
    // recorded as a call.
    if (!m_activity) m_activity = Make(kActivityClass);
    return m_activity;
}

HostValue DesktopHost::DoCallStatic(std::string_view className, std::string_view method, const Args& args) {
    return Answer(className, method, args, true);
}

HostValue DesktopHost::DoCall(const HostObject& object, std::string_view method, const Args& args) {
    return Answer(object.className(), method, args, false);
}

HostValue DesktopHost::Answer(std::string_view className, std::string_view method, const Args& args,
                              bool isStatic) {
    const Key key{std::string(className), std::string(method)};
    HostValue answer;
    // A set answer comes first, even for getInstance, so a test can replace the class's single
    // object.
    if (auto it = m_answers.find(key); it != m_answers.end()) {
        answer = it->second;
    } else if (isStatic && method == "getInstance") {
        auto instance = m_instances.find(className);
        if (instance == m_instances.end()) instance = m_instances.emplace(className, Make(className)).first;
        answer = instance->second;
    }
    // Recorded first: a call that fails schedules no reply.
    Record({std::string(className), std::string(method), args, isStatic}, answer);
    if (auto it = m_replies.find(key); it != m_replies.end() && it->second) {
        const Reply& reply = *it->second;
        m_pending.push_back({reply.delay, {std::string(kCallbackObject), reply.method, reply.text}});
    }
    // The focus loss is posted at once. The completion message is queued before the focus return
    // with the same delay, and Advance keeps that order. A video closed early only gives the focus
    // back.
    if (className == kAdvertClass && method == kVideoMethod) {
        PostMessage(HostMessage::AppFocus(false));
        if (m_video.watched)
            m_pending.push_back({m_video.seconds,
                                 {std::string(kCallbackObject), "OnSdkCallbackVideoWatchCompleted",
                                  "desktop video watched"}});
        m_pending.push_back({m_video.seconds, HostMessage::AppFocus(true)});
    }
    return answer;
}

void DesktopHost::Record(CallRecord call, const HostValue& answer) {
    // Looked up while the call still has its names, since they are moved into m_calls before the
    // failure is thrown.
    const auto failure = m_failures.find(Key{call.className, call.method});
    const std::string line =
        IsAttribution(call) ? call.className + "." + call.method + "(<token not logged>)" : Line(call);
    if (failure != m_failures.end()) {
        Log::Info("Host: ", line, " fails: ", failure->second);
    } else {
        const bool answered = !std::holds_alternative<std::monostate>(answer);
        // An empty value means that no answer was set, so the log line ends after the call.
        Log::Info("Host: ", line, answered ? " -> " + ToString(answer) : "");
    }
    // Stored before the throw, so a failed call still appears in calls().
    m_calls.push_back(std::move(call));
    if (failure != m_failures.end()) throw HostError(failure->second);
}

HostObject DesktopHost::Make(std::string_view className) {
    // The counter is shared by the classes, so two objects never get the same id from this host.
    return HostObject(std::string(className), ++m_lastId);
}

}  // namespace engine
