#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/runtime/Delegate.h"

namespace engine {

// A multicast event. A raise runs the handlers subscribed when it began, in subscription
// order; handlers may subscribe and unsubscribe while it runs. The list is shared and
// replaced on change, so raising copies one pointer and never allocates.
template <typename... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Subscribe(Handler handler) {
        auto next = m_handlers ? std::make_shared<std::vector<Handler>>(*m_handlers)
                               : std::make_shared<std::vector<Handler>>();
        next->push_back(std::move(handler));
        m_handlers = std::move(next);
    }
    template <typename T>
    void Subscribe(T* object, void (T::*method)(Args...)) {
        Subscribe(Handler(object, method));
    }

    // Removes the last equal subscription; returns false when there was none.
    bool Unsubscribe(const Handler& handler) {
        if (!m_handlers) return false;
        auto it = std::find(m_handlers->rbegin(), m_handlers->rend(), handler);
        if (it == m_handlers->rend()) return false;
        auto next = std::make_shared<std::vector<Handler>>(*m_handlers);
        next->erase(next->begin() + (std::distance(it, m_handlers->rend()) - 1));
        m_handlers = next->empty() ? nullptr : std::move(next);
        return true;
    }
    template <typename T>
    bool Unsubscribe(T* object, void (T::*method)(Args...)) {
        return Unsubscribe(Handler(object, method));
    }

    void Clear() { m_handlers.reset(); }
    bool Empty() const { return !m_handlers; }
    std::size_t Count() const { return m_handlers ? m_handlers->size() : 0; }
    bool Contains(const Handler& handler) const {
        return m_handlers && std::find(m_handlers->begin(), m_handlers->end(), handler) != m_handlers->end();
    }

    void Raise(Args... args) const {
        RaiseEach([&](const Handler& h) { h(args...); });
    }
    // Runs the same snapshot as Raise, but hands each handler to `call`, which invokes it; a
    // caller can so wrap every single call (the typed bus keeps going past a handler that fails).
    template <typename Call>
    void RaiseEach(Call&& call) const {
        auto snapshot = m_handlers;
        if (!snapshot) return;
        for (const Handler& h : *snapshot)
            call(h);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    std::shared_ptr<const std::vector<Handler>> m_handlers;
};

}  // namespace engine
