#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class MessageTable;
class Transform;

// A part of a game object. The lookups forward to the game object, as game code expects.
class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;

    // A component's name is its game object's.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    bool SendMessage(std::string_view message, const MessageArg& arg = {}) const;
    bool BroadcastMessage(std::string_view message, const MessageArg& arg = {}) const;

    // The handlers this class offers to messages sent by name; classes without any return null.
    virtual const MessageTable* messageTable() const { return nullptr; }

protected:
    Component() = default;

private:
    friend class ComponentType;
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
    int m_typeId = -1;  // the ComponentType of the class it was made as; -1 when made by hand
};

template <typename T>
T* ComponentType::Cast(Component* component) {
    using Asked = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Asked, Component>) {
        return component;
    } else {
        if (component->m_typeId < 0) return dynamic_cast<T*>(component);
        const auto asked = static_cast<std::size_t>(Of<Asked>());
        const auto own = static_cast<std::size_t>(component->m_typeId);
        Offset offset =
            asked < s_offsets.size() && own < s_offsets[asked].size() ? s_offsets[asked][own] : kUnknown;
        if (offset == kUnknown) offset = Learn<T>(component, asked, own);
        return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

template <typename T>
ComponentType::Offset ComponentType::Learn(Component* component, std::size_t asked, std::size_t own) {
    T* part = dynamic_cast<T*>(component);
    const Offset offset =
        part ? reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(component) : kNotA;
    Row(asked, own)[own] = offset;
    return offset;
}

}  // namespace engine

// The forwarding templates need the complete GameObject; GameObject.h defines them.
#include "engine/scene/GameObject.h"
