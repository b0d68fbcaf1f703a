/*
 * Supplies the non-template half of record reading and writing: guarded parsing, warnings and
 * floating-point conversion. Text is measured for nesting before it is parsed; the header's
 * templates then walk the value and call back here for floating-point numbers and warnings. The
 * ReadFloating overloads leave their output alone when they refuse a value, which lets a field
 * keep its default.
 */
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

std::string Excerpt(const JsonRecord::Json& value) {
    constexpr size_t kMaxLength = 60;
    // Invalid UTF-8 is replaced, since the default handler would throw in the middle of a warning.
    std::string text = value.dump(-1, ' ', false, JsonRecord::Json::error_handler_t::replace);
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

// The deepest nesting of arrays and objects, counted outside strings; stops counting past `limit`.
int NestingDepth(std::string_view text, int limit) {
    // The text [{"a":"]"}] gives 2, as the bracket inside the string is not counted. Stray closers
    // can take the depth below zero, but the parser rejects such text anyway.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<JsonRecord::Json> JsonRecord::Parse(std::string_view text, std::string& error) {
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

bool JsonRecord::CheckRecord(const Json& json, const char* record) {
    // On false the generated from_json returns before it touches a field.
    if (json.is_object()) return true;
    Log::Warning("record ", record, ": expected an object, found ", json.type_name(), " ", Excerpt(json),
                 "; keeping the defaults");
    return false;
}

void JsonRecord::WarnField(const char* record, const char* field, const Json& value) {
    Log::Warning("record ", record, ": field \"", field, "\" holds ", value.type_name(), " ", Excerpt(value),
                 ", not a value of its type; keeping the default");
}

bool JsonRecord::ReadFloating(double value, double& out) {
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

bool JsonRecord::ReadFloating(double value, float& out) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Up to half a step above the largest float still rounds to it; its shortest form reads back there.
    const double limit = kLargest + (kLargest - std::nextafter(kLargest, 0.0f)) / 2.0;
    // 3.4028235e38, the shortest form of the largest float, is slightly above it as a double and
    // is accepted; 3.5e38 is refused.
    if (!std::isfinite(value) || std::fabs(value) >= limit) return false;
    // The clamp keeps the cast defined: converting a double beyond the float range is undefined
    // behaviour.
    out = static_cast<float>(std::clamp(value, -double{kLargest}, double{kLargest}));
    return true;
}

double JsonRecord::ShortestDouble(float value) {
    char text[32];
    // For 0.1f the text is "0.1", which reads back as the double 0.1. A NaN never equals itself,
    // so it takes the fallback below.
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    const auto parsed = std::from_chars(text, printed.ptr, shortest);
    // Guards the rare case where the decimal form, read as a double, would round to a different float.
    if (printed.ec != std::errc() || parsed.ec != std::errc() || static_cast<float>(shortest) != value) {
        return static_cast<double>(value);
    }
    return shortest;
}

}  // namespace engine
