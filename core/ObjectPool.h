#pragma once
#include <memory>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Log.h"

namespace KelvoGame {

// An unbounded stack of reusable plain objects, so that play makes nothing short-lived on the heap.
// The pool owns every object it ever made: one handed out stays valid while the pool lives.
template <typename T>
class ObjectPool {
public:
    using Action = engine::Delegate<void(T&)>;

    ObjectPool() = default;
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T* Get() {
        T* element;
        if (m_Stack.empty()) {
            m_made.push_back(std::make_unique<T>());
            element = m_made.back().get();
        } else {
            element = m_Stack.back();
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(T* element) {
        // Only the most recent release is checked: that is the double release a caller makes by mistake.
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

    int countAll() const { return static_cast<int>(m_made.size()); }
    int countActive() const { return countAll() - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

private:
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::vector<std::unique_ptr<T>> m_made;
};

}  // namespace KelvoGame
