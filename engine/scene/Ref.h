#pragma once
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

// Writes which Ref was dereferenced while it held nothing (`destroyed`: its target was destroyed) to
// stderr, then aborts. Debug builds call it instead of running into undefined behaviour.
[[noreturn]] void StopAtDeadRef(const std::type_info& type, bool destroyed);

// A weak handle to a game object, a component or an interface one implements. It reads as null
// once the target is destroyed, so a field that keeps another object across frames is a Ref.
// Copying bumps a plain counter; Refs belong to the main thread. Dereferencing one that reads as null
// is a fault: debug builds stop at it with the type's name; test with `if (ref)` or get() first.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}               // NOLINT(google-explicit-constructor)
    Ref(T* target) : m_target(target) {  // NOLINT(google-explicit-constructor)
        if (Object* object = target ? ObjectOf(target) : nullptr) Acquire(object->GetLink());
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
        : m_target(o.m_target) {  // NOLINT(google-explicit-constructor)
        Acquire(o.m_link);
    }
    Ref(const Ref& o) : m_target(o.m_target) { Acquire(o.m_link); }
    Ref(Ref&& o) noexcept
        : m_target(std::exchange(o.m_target, nullptr)), m_link(std::exchange(o.m_link, nullptr)) {}
    Ref& operator=(Ref o) noexcept {
        std::swap(m_target, o.m_target);
        std::swap(m_link, o.m_link);
        return *this;
    }
    ~Ref() { Release(); }

    T* get() const { return m_link && m_link->alive ? m_target : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    static Object* ObjectOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<Object*>(target);
        }
    }
    T* Checked() const {
        T* target = get();
#ifndef NDEBUG
        if (!target) StopAtDeadRef(typeid(T), m_link != nullptr);
#endif
        return target;
    }
    void Acquire(Object::Link* link) {
        m_link = link;
        if (m_link) ++m_link->refs;
    }
    void Release() {
        if (m_link && --m_link->refs == 0) delete m_link;
        m_link = nullptr;
    }

    T* m_target = nullptr;
    Object::Link* m_link = nullptr;
};

}  // namespace engine
