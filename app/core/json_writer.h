#pragma once

#include <boost/json.hpp>

#include <string>

namespace vantori {

// The state file's form: two-space indentation, one member per line, ": " between key and value,
// "[]"/"{}" for empty containers, non-ASCII text written as it is, integral doubles with ".0",
// other doubles in their shortest round-trip form, no trailing newline. Appends to `out`.
void write_json_pretty(const boost::json::value& value, std::string& out);
void write_json_pretty(const boost::json::object& value, std::string& out);
std::string write_json_pretty(const boost::json::value& value);

// The same conventions on one line, with ", " and ": " separators.
std::string write_json_compact(const boost::json::value& value);

} // namespace vantori
