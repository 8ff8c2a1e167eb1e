#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantori {

// White space at both ends removed (ASCII white space and the Unicode space separators).
std::string trim(std::string_view text);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

// Every run of letters begins with a capital and goes on in lower case ("medium-hard" -> "Medium-Hard").
std::string title_case(std::string_view text);
// Display form of a code: underscores as spaces, then title case ("creative_arts" -> "Creative Arts").
std::string display_form(std::string_view code);

// Nearest whole number, ties to the even neighbour (62.5 -> 62, 79.5 -> 80).
std::int64_t round_half_even(double value);

// Shortest text that reads back as the same double, in the familiar form: "100.0", "66.67", "1e-05", "1e+16".
std::string format_double(double value);

// "2026-03-01T14:05:09.123456" in local time; the fraction is left out when it is zero.
std::string local_timestamp(std::chrono::system_clock::time_point when);
// "2026-03-01T13:05:09.123456+00:00" in UTC; the fraction is left out when it is zero.
std::string utc_timestamp(std::chrono::system_clock::time_point when);

// True when the bytes are well-formed UTF-8.
bool is_valid_utf8(std::string_view bytes);

} // namespace vantori
