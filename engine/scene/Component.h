#pragma once
#include <string>
#include <string_view>
#include <vector>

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
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

}  // namespace engine

// The forwarding templates need the complete GameObject; GameObject.h defines them.
#include "engine/scene/GameObject.h"
