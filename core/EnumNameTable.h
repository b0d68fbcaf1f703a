#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace KelvoGame {

// One member of an enumeration and the name it is written under in data, keys and logs.
template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

// Name lookups over an enumeration's member list. C++ cannot list an enum's members, so every
// enumeration that is named in text keeps its list beside its declaration, in declaration order.
// Names compare exactly, letter case included.
template <typename E>
class EnumNameTable {
public:
    constexpr explicit EnumNameTable(std::span<const EnumName<E>> members) : m_members(members) {}

    std::optional<E> ValueOf(std::string_view name) const {
        for (const EnumName<E>& member : m_members) {
            if (member.name == name) return member.value;
        }
        return std::nullopt;
    }

    // When two members share a value, the one listed first names it.
    std::optional<std::string_view> NameOf(E value) const {
        for (const EnumName<E>& member : m_members) {
            if (member.value == value) return member.name;
        }
        return std::nullopt;
    }

    // Values read from files may have no member; they print as their decimal digits.
    std::string NameOrNumber(E value) const {
        if (std::optional<std::string_view> name = NameOf(value)) return std::string(*name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

private:
    std::span<const EnumName<E>> m_members;
};

}  // namespace KelvoGame
