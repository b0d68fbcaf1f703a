#pragma once
#include <cstring>
#include <memory>
#include <utility>

namespace engine {

template <typename Signature>
class Delegate;

// A bound function: a free function, a member function on an object, or a callable.
// Binding a function makes no heap allocation, and two delegates that name the same
// function on the same object compare equal, so a handler can unsubscribe itself by
// naming itself again. A callable is shared between copies and equals only its copies.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    Delegate(R (*function)(Args...)) {  // NOLINT(google-explicit-constructor)
        Store(function);
        m_thunk = &CallFree;
    }

    template <typename T>
    Delegate(T* object, R (T::*method)(Args...)) : m_object(object) {
        Store(method);
        m_thunk = &CallMember<T, R (T::*)(Args...)>;
    }

    template <typename T>
    Delegate(const T* object, R (T::*method)(Args...) const) : m_object(const_cast<T*>(object)) {
        Store(method);
        m_thunk = &CallMember<const T, R (T::*)(Args...) const>;
    }

    template <typename F>
    static Delegate FromCallable(F callable) {
        Delegate d;
        auto shared = std::make_shared<F>(std::move(callable));
        d.m_object = shared.get();
        d.m_callable = std::move(shared);
        d.m_thunk = &CallCallable<F>;
        return d;
    }

    R operator()(Args... args) const { return m_thunk(*this, std::forward<Args>(args)...); }
    explicit operator bool() const { return m_thunk != nullptr; }
    // The bound object, null for a free function.
    const void* Target() const { return m_object; }

    bool operator==(const Delegate& o) const {
        return m_object == o.m_object && m_thunk == o.m_thunk &&
               std::memcmp(m_function, o.m_function, sizeof m_function) == 0;
    }

private:
    using Thunk = R (*)(const Delegate&, Args&&...);
    static constexpr std::size_t kFunctionBytes = 16;  // a member function pointer on the Itanium ABI

    template <typename F>
    void Store(F function) {
        static_assert(sizeof(F) <= kFunctionBytes);
        std::memcpy(m_function, &function, sizeof(F));
    }
    template <typename F>
    F Load() const {
        F function;
        std::memcpy(&function, m_function, sizeof(F));
        return function;
    }

    static R CallFree(const Delegate& d, Args&&... args) {
        return d.Load<R (*)(Args...)>()(std::forward<Args>(args)...);
    }
    template <typename T, typename M>
    static R CallMember(const Delegate& d, Args&&... args) {
        return (static_cast<T*>(d.m_object)->*d.Load<M>())(std::forward<Args>(args)...);
    }
    template <typename F>
    static R CallCallable(const Delegate& d, Args&&... args) {
        return (*static_cast<F*>(d.m_object))(std::forward<Args>(args)...);
    }

    void* m_object = nullptr;
    Thunk m_thunk = nullptr;
    unsigned char m_function[kFunctionBytes] = {};
    std::shared_ptr<void> m_callable;
};

}  // namespace engine
