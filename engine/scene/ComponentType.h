#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// A small integer for every class a lookup asks for or a component is made as, handed out on first
// use. Component lookups compare these instead of running a dynamic_cast, which walks the class graph
// comparing type names: whether a component of class C is a T, and where its T part sits, is the same
// for every C, so the first cast between two classes is kept in a table and every later one reads it.
class ComponentType {
public:
    ComponentType() = delete;

    template <typename T>
    static int Of() {
        static const int id = Next();
        return id;
    }

    // The T part of `component`, or null when it has none.
    template <typename T>
    static T* Cast(Component* component);
    template <typename T>
    static const T* Cast(const Component* component) {
        return Cast<const T>(const_cast<Component*>(component));
    }

private:
    // The distance from a component to its T part; kNotA when it has none, kUnknown until the first ask.
    using Offset = std::ptrdiff_t;
    static constexpr Offset kUnknown = PTRDIFF_MIN;
    static constexpr Offset kNotA = PTRDIFF_MIN + 1;

    static int Next();
    // The table row of the class asked for, indexed by the component's own class, long enough for it.
    static std::vector<Offset>& Row(std::size_t asked, std::size_t own);
    template <typename T>
    static Offset Learn(Component* component, std::size_t asked, std::size_t own);

    // [class asked for][component's own class]
    static inline std::vector<std::vector<Offset>> s_offsets;
};

}  // namespace engine
