/*
 * Queues host messages under a mutex, so other threads can post while the main thread takes them,
 * and logs calls that fall back to a default.
 */
#include "engine/host/Host.h"

#include <utility>

#include "engine/runtime/Log.h"

namespace engine {

void Host::PostMessage(HostMessage message) {
    std::lock_guard lock(m_mutex);
    m_messages.push_back(std::move(message));
}

std::vector<HostMessage> Host::TakeMessages() {
    std::lock_guard lock(m_mutex);
    // The lock covers only the handover, so handlers can post while the taken batch is delivered.
    return std::exchange(m_messages, {});
}

bool Host::Reachable(const HostObject& object, std::string_view method) {
    if (object) return true;
    Log::Error("Host: ", method, " called on no object");
    return false;
}

void Host::WarnType(std::string_view className, std::string_view method, const HostValue& answer) {
    Log::Warning("Host: ", className, ".", method, " answered ", ToString(answer),
                 ", not the type asked for");
}

}  // namespace engine
