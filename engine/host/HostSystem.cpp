/*
 * Carries what the platform reports into the scene once a frame. OnHostMessages advances the host,
 * takes its queue and passes each message to Deliver, which tests it in stages and logs and drops
 * whatever fails one. Focus changes take their own path to the world.
 */
#include "engine/host/HostSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/host/DesktopHost.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool IsMethodName(std::string_view name) {
    // The cast matters: isalnum is undefined for a negative char, which a byte above 0x7F can be.
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::all_of(name.begin(), name.end(), wordChar);
}

// Well-formed UTF-8 without NUL: the text a Java string turns into.
bool IsText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 0xE2 >> 4 is 0xE, so three bytes. A
        // stray continuation byte such as 0x80 matches no row and gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Tested before the loop below reads ahead, so a sequence cut off by the end of the text
        // is refused, not read past.
        if (lead == 0 || length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

}  // namespace

HostSystem::HostSystem() : m_host(std::make_unique<DesktopHost>()) {}

Host* HostSystem::Current() {
    if (!World::Exists()) return nullptr;
    HostSystem* system = World::Current().GetSystem<HostSystem>();
    return system ? &system->host() : nullptr;
}

void HostSystem::OnHostMessages() {
    // Advancing first lets messages posted by that step go out in this same frame.
    m_host->Advance(Time::unscaledDeltaTime());
    for (const HostMessage& message : m_host->TakeMessages())
        Deliver(message);
}

void HostSystem::Deliver(const HostMessage& message) {
    // This must come before the target check, which would drop a focus message for its empty
    // target.
    if (message.IsAppFocus()) {
        World::Current().NotifyApplicationFocus(message.Focused());
        return;
    }
    if (message.target.empty() || !IsMethodName(message.method)) {
        Log::Warning("Host: dropped a message with the object \"", message.target, "\" and the method \"",
                     message.method, "\"");
        return;
    }
    if (!IsText(message.text)) {
        Log::Warning("Host: dropped the message ", message.method, " to \"", message.target,
                     "\": its text is not well-formed");
        return;
    }
    GameObject* target = GameObject::Find(message.target);
    if (!target) {
        Log::Warning("Host: no object \"", message.target, "\" for the message ", message.method);
        return;
    }
    if (!target->SendMessage(message.method, message.text))
        Log::Warning("Host: \"", message.target, "\" did not handle the message ", message.method);
}

}  // namespace engine
