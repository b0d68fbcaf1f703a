/*
 * Answers a component's name, tag and message calls by forwarding them to the game object it
 * belongs to. m_gameObject starts as null and is followed without a check, so these calls need a
 * component already attached.
 */
#include "engine/scene/Component.h"

namespace engine {

Transform* Component::transform() const {
    return m_gameObject->transform();
}

const std::string& Component::name() const {
    return m_gameObject->name();
}

void Component::SetName(std::string name) {
    m_gameObject->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return m_gameObject->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return m_gameObject->CompareTag(tag);
}

bool Component::SendMessage(std::string_view message, const MessageArg& arg) const {
    return m_gameObject->SendMessage(message, arg);
}

bool Component::BroadcastMessage(std::string_view message, const MessageArg& arg) const {
    return m_gameObject->BroadcastMessage(message, arg);
}

}  // namespace engine
