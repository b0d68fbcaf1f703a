#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Log.h"

namespace KelvoGame {

// An unbounded pool of plain objects. The pool owns every object it makes and lends them out: Get hands
// one out, Release takes it back. Once the pool has made as many objects as are out at the busiest
// moment, neither call allocates.
template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T*)>;

    ObjectPool() = default;
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The object released last, or a new one when none is idle.
    T* Get() {
        std::size_t id;
        if (m_Stack.empty()) {
            id = Create();
        } else {
            id = m_Stack.back();
            m_Stack.pop_back();
        }
        m_isIdle[id] = false;
        T* element = m_objects[id].get();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T* element) {
        auto found = m_idOf.find(element);
        if (found == m_idOf.end()) {
            engine::Log::Error("Internal error. Trying to release object that does not belong to this pool.");
            return;
        }
        // Checked for the whole idle stack, not only its top: a second entry anywhere would lend the
        // object to two users.
        if (m_isIdle[found->second]) {
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_isIdle[found->second] = true;
        m_Stack.push_back(found->second);
    }

    int countAll() const { return static_cast<int>(m_objects.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    std::size_t Create() {
        std::size_t id = m_objects.size();
        m_objects.push_back(std::make_unique<T>());
        m_idOf.emplace(m_objects.back().get(), id);
        m_isIdle.push_back(false);
        // All objects may be idle at once, so with this room Release never has to grow the stack.
        m_Stack.reserve(m_objects.capacity());
        return id;
    }

    std::vector<std::unique_ptr<T>> m_objects;         // every object made, indexed by its id
    std::unordered_map<const T*, std::size_t> m_idOf;  // written only when an object is made
    std::vector<bool> m_isIdle;                        // by id
    std::vector<std::size_t> m_Stack;                  // ids of the idle objects, top at the back
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

}  // namespace KelvoGame
