// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LenientJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/JsonDocument.h"

namespace Lexora::LenientJson {
namespace {

// Turns JSON nodes into plain values, with a default for whatever does not fit. Member finds a key
// or gives null; Text, Int, Bool and Array pass what it finds to the matching conversion or check,
// so a missing key and a value of the wrong kind end in the same default. Array hands out a
// reference, which is why its default is one static empty array that outlives the call. Doubles
// bound for an int go through ClampToInt, since casting one outside the int range is undefined.
const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

int ClampToInt(double value) {
    // NaN compares false with both limits, so without this test it would reach the cast. The text
    // "nan" gets here, because from_chars accepts it for a double.
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (value <= lo) return std::numeric_limits<int>::min();
    if (value >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Tries a whole number, then a decimal one, and each must use up the text to its end. "12.7" stops
// the first try at the dot, reads as 12.7 and gives 12; "" and "12 " give 0.
int ParseIntText(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && (*first == ' ' || *first == '\t')) ++first;
    // from_chars takes a leading minus but no plus.
    if (first < last && *first == '+') ++first;
    long long whole = 0;
    auto [end, error] = std::from_chars(first, last, whole);
    if (error == std::errc() && end == last) return ClampToInt(static_cast<double>(whole));
    double fraction = 0;
    auto [fend, ferror] = std::from_chars(first, last, fraction);
    if (ferror == std::errc() && fend == last) return ClampToInt(fraction);
    // A run of, say, 400 digits overflows even the double, so the sign picks the limit. A range
    // error means digits were matched, so `first` can be read.
    if (error == std::errc::result_out_of_range)
        return *first == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return 0;
}

}  // namespace

nlohmann::json Parse(std::string_view text, std::string* reason,
                     const nlohmann::json::parser_callback_t& filter) {
    Platform::JsonError problem = Platform::JsonError::None;
    auto document =
        Platform::ParseJsonDocument(text, &problem, nullptr, Platform::kMaxJsonDepth, filter);
    // Written on success too, so a reason left from an earlier call is cleared.
    if (reason) {
        if (problem == Platform::JsonError::Syntax)
            *reason = "the text is not valid JSON";
        else if (problem == Platform::JsonError::TooDeep)
            *reason =
                "the text nests deeper than " + std::to_string(Platform::kMaxJsonDepth) + " levels";
        else
            reason->clear();
    }
    return document;
}

// The pointer leads into `object` and lasts no longer than that node does.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string AsText(const nlohmann::json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float())
        return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return {};
}

int AsInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return ClampToInt(static_cast<double>(v));
    }
    if (value.is_number_unsigned())
        return ClampToInt(static_cast<double>(value.get<std::uint64_t>()));
    if (value.is_number_float()) return ClampToInt(value.get<double>());
    if (value.is_string()) return ParseIntText(value.get_ref<const std::string&>());
    return 0;
}

bool AsBool(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    // The match is exact: the texts "True" and "1" give false.
    if (value.is_string()) return value.get_ref<const std::string&>() == "true";
    return false;
}

float AsFloat(const nlohmann::json& value) {
    // Unlike in AsInt, a number given as text is not converted: "0.5" in quotes gives 0.
    if (!value.is_number()) return 0;
    const double v = value.get<double>();
    return std::isfinite(v) ? static_cast<float>(v) : 0.f;
}

std::string Text(const nlohmann::json& object, std::string_view key) {
    const auto* member = Member(object, key);
    return member ? AsText(*member) : std::string();
}

int Int(const nlohmann::json& object, std::string_view key) {
    const auto* member = Member(object, key);
    return member ? AsInt(*member) : 0;
}

bool Bool(const nlohmann::json& object, std::string_view key) {
    const auto* member = Member(object, key);
    return member ? AsBool(*member) : false;
}

// The result may refer into `object`, which must then outlive it.
const nlohmann::json& Array(const nlohmann::json& object, std::string_view key) {
    const auto* member = Member(object, key);
    return member && member->is_array() ? *member : EmptyArray();
}

}  // namespace Lexora::LenientJson
