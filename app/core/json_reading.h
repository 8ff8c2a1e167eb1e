#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantori {

namespace json = boost::json;

// The member `key` of `obj`, or nullptr when it is absent.
const json::value* member(const json::object& obj, std::string_view key);

// "Read as text": a string unchanged, a number in its decimal form, true/false as "true"/"false",
// null or an absent value (nullptr) as the empty text, a list or object as compact JSON.
std::string read_as_text(const json::value* value);
inline std::string read_as_text(const json::value& value)
{
    return read_as_text(&value);
}
std::string read_as_text(const json::object& obj, std::string_view key);

// Read as text, then trimmed.
std::string read_trimmed(const json::object& obj, std::string_view key);

// A value that is not null, not "", not false, not zero and not an empty list or object.
bool is_truthy(const json::value& value);
// The key exists and its value is truthy.
bool present_and_not_empty(const json::object& obj, std::string_view key);

// A whole number from a number (fractions cut towards zero) or from numeric text ("12", " -3 ");
// none for anything else.
std::optional<std::int64_t> to_whole(const json::value& value);

} // namespace vantori
