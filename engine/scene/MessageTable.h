#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/MessageArg.h"

namespace engine {

class Component;

// The handlers a component class offers to SendMessage and BroadcastMessage, by name. C++ has no
// reflection, so a class lists them once, in a static table returned by Component::messageTable():
//
//     const engine::MessageTable* DefaultScene::messageTable() const {
//         static const engine::MessageTable table{{{"ShowDefaultScene", &DefaultScene::ShowDefaultScene}}};
//         return &table;
//     }
//
// A handler takes nothing, or one int, bool, float or string, or a pointer to a component class, which
// receives a component argument of that class (a component of another class does not fit). A derived class
// passes its base's table as `base` to keep the inherited handlers.
class MessageTable {
public:
    enum class Result { Handled, NoHandler, WrongArgument };

    struct Entry {
        template <typename T>
        Entry(std::string n, void (T::*method)()) : name(std::move(n)) {
            call = [method](Component& c, const MessageArg&) {
                (static_cast<T&>(c).*method)();
                return true;
            };
        }
        template <typename T, typename A>
        Entry(std::string n, void (T::*method)(A)) : name(std::move(n)) {
            using Value = std::remove_cvref_t<A>;
            if constexpr (std::is_pointer_v<Value>) {
                static_assert(std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<Value>>>);
                call = [method](Component& c, const MessageArg& arg) {
                    Component* const* given = std::get_if<Component*>(&arg);
                    if (!given) return false;
                    auto* value = dynamic_cast<Value>(*given);
                    if (!value && *given) return false;
                    (static_cast<T&>(c).*method)(value);
                    return true;
                };
            } else {
                call = [method](Component& c, const MessageArg& arg) {
                    const Value* value = std::get_if<Value>(&arg);
                    if (!value) return false;
                    (static_cast<T&>(c).*method)(*value);
                    return true;
                };
            }
        }

        std::string name;
        std::function<bool(Component&, const MessageArg&)> call;  // false when the argument does not fit
    };

    MessageTable(std::initializer_list<Entry> entries, const MessageTable* base = nullptr);

    Result Invoke(Component& target, std::string_view name, const MessageArg& arg) const;

private:
    std::vector<Entry> m_entries;
    const MessageTable* m_base;
};

}  // namespace engine
