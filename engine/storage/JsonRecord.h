#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Reading and writing of data records (level files, catalogues, saved status) as ordered JSON.
// Declare a record's fields once, after the struct and in its namespace:
//
//     struct LevelGoal { GoalKind kind = GoalKind::Animals; int count = 10; std::vector<int> cells; };
//     KELVO_RECORD(LevelGoal, kind, count, cells)
//
// Writing keeps the declaration order. Reading fills fields in place: a missing member keeps the
// field's current value (its default), a member of the wrong type or out of range logs a warning
// naming the record and the field and keeps it too; unknown members are ignored. Fields may be
// bool, integers, enums (as their integer value), float, double, std::string, std::vector of these,
// or other records. Enum values are not checked against the enumerators: that is the reader's job.
class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    // Far deeper than any file of the game nests (levels go four deep); a damaged file nested
    // deeper would exhaust the stack of whatever walks it, so it is refused before parsing.
    static constexpr int kMaxDepth = 64;

    // Every read of JSON text goes through here: the value, or none with the reason in `error`
    // (a syntax error, or nesting beyond kMaxDepth). Never throws.
    static std::optional<Json> Parse(std::string_view text, std::string& error);

    // Reads json into out; false (out untouched) when json does not hold a value of out's type.
    template <typename T>
    static bool Read(const Json& json, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!Read(json, raw)) return false;
            out = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(json, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            return json.is_number() && ReadFloating(json.get<double>(), out);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return false;
            out = json.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            return ReadArray(json, out);
        } else {
            if (!json.is_object()) return false;
            from_json(json, out);
        }
        return true;
    }

    template <typename T>
    static Json Write(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return ShortestDouble(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (IsVector<T>::value) {
            Json array = Json::array();
            for (const typename T::value_type& item : value)
                array.push_back(Write(item));
            return array;
        } else {
            return Json(value);
        }
    }

    // What KELVO_RECORD expands to.
    static bool CheckRecord(const Json& json, const char* record);
    template <typename T>
    static void ReadField(const Json& object, const char* record, const char* field, T& value) {
        const auto member = object.find(field);
        if (member != object.end() && !Read(*member, value)) WarnField(record, field, *member);
    }

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    template <typename T>
    static bool ReadInteger(const Json& json, T& out) {
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (!std::in_range<T>(value)) return false;
            out = static_cast<T>(value);
            return true;
        }
        if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            if (!std::in_range<T>(value)) return false;
            out = static_cast<T>(value);
            return true;
        }
        return false;
    }

    template <typename T>
    static bool ReadArray(const Json& json, T& out) {
        if (!json.is_array()) return false;
        T items;
        items.reserve(json.size());
        for (const Json& element : json) {
            typename T::value_type item{};
            if (!Read(element, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    static bool ReadFloating(double value, double& out);
    static bool ReadFloating(double value, float& out);
    // The double that prints as the float's shortest form ("0.1", not "0.10000000149011612").
    static double ShortestDouble(float value);
    static void WarnField(const char* record, const char* field, const Json& value);
};

}  // namespace engine

#define KELVO_RECORD_WRITE_FIELD(field) kelvoJson[#field] = ::engine::JsonRecord::Write(kelvoRecord.field);
#define KELVO_RECORD_READ_FIELD(field) \
    ::engine::JsonRecord::ReadField(kelvoJson, kelvoRecordName, #field, kelvoRecord.field);

// Declares to_json and from_json of a record (see JsonRecord). Use in the record's namespace.
#define KELVO_RECORD(Type, ...)                                                           \
    inline void to_json(::nlohmann::ordered_json& kelvoJson, const Type& kelvoRecord) {   \
        kelvoJson = ::nlohmann::ordered_json::object();                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KELVO_RECORD_WRITE_FIELD, __VA_ARGS__))  \
    }                                                                                     \
    inline void from_json(const ::nlohmann::ordered_json& kelvoJson, Type& kelvoRecord) { \
        constexpr const char* kelvoRecordName = #Type;                                    \
        if (!::engine::JsonRecord::CheckRecord(kelvoJson, kelvoRecordName)) return;       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KELVO_RECORD_READ_FIELD, __VA_ARGS__))   \
    }
