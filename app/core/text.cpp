#include "core/text.h"

#include <simdjson.h>
#include <utf8proc.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>

namespace vantori {
namespace {

// Decodes one code point at `pos`; invalid bytes decode as themselves (one byte, value -1).
utf8proc_int32_t decode(std::string_view s, std::size_t pos, std::size_t& len)
{
    utf8proc_int32_t cp = -1;
    auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data() + pos),
                              static_cast<utf8proc_ssize_t>(s.size() - pos), &cp);
    len = n > 0 ? static_cast<std::size_t>(n) : 1;
    return n > 0 ? cp : -1;
}

void append(std::string& out, utf8proc_int32_t cp)
{
    utf8proc_uint8_t buf[4];
    auto n = utf8proc_encode_char(cp, buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

bool is_space(utf8proc_int32_t cp)
{
    if (cp < 0)
        return false;
    if (cp == ' ' || (cp >= 0x09 && cp <= 0x0d) || (cp >= 0x1c && cp <= 0x1f) || cp == 0x85)
        return true;
    if (cp < 0x80)
        return false;
    const auto cat = utf8proc_category(cp);
    return cat == UTF8PROC_CATEGORY_ZS || cat == UTF8PROC_CATEGORY_ZL || cat == UTF8PROC_CATEGORY_ZP;
}

bool is_cased_letter(utf8proc_int32_t cp)
{
    if (cp < 0)
        return false;
    if (cp < 0x80)
        return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    const auto cat = utf8proc_category(cp);
    return cat == UTF8PROC_CATEGORY_LU || cat == UTF8PROC_CATEGORY_LL || cat == UTF8PROC_CATEGORY_LT;
}

template <typename Map> std::string map_code_points(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len;
        auto cp = decode(text, i, len);
        if (cp < 0)
            out.append(text.substr(i, len));
        else
            append(out, map(cp));
        i += len;
    }
    return out;
}

std::string format_timestamp(std::chrono::system_clock::time_point when, bool utc)
{
    using namespace std::chrono;
    const auto us_total = duration_cast<microseconds>(when.time_since_epoch()).count();
    auto secs = static_cast<std::time_t>(us_total / 1'000'000);
    auto micros = static_cast<long>(us_total % 1'000'000);
    if (micros < 0) {
        micros += 1'000'000;
        --secs;
    }
    std::tm tm{};
#if defined(_WIN32)
    utc ? gmtime_s(&tm, &secs) : localtime_s(&tm, &secs);
#else
    utc ? gmtime_r(&secs, &tm) : localtime_r(&secs, &tm);
#endif
    char buf[64];
    std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::string out(buf, n);
    if (micros != 0) {
        char frac[16];
        std::snprintf(frac, sizeof frac, ".%06ld", micros);
        out += frac;
    }
    if (utc)
        out += "+00:00";
    return out;
}

} // namespace

std::string trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        std::size_t len;
        if (!is_space(decode(text, begin, len)))
            break;
        begin += len;
    }
    while (end > begin) {
        // Step back to the start of the last code point.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t len;
        auto cp = decode(text, start, len);
        if (start + len != end || !is_space(cp))
            break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string to_upper(std::string_view text)
{
    return map_code_points(text, [](utf8proc_int32_t c) { return utf8proc_toupper(c); });
}

std::string to_lower(std::string_view text)
{
    return map_code_points(text, [](utf8proc_int32_t c) { return utf8proc_tolower(c); });
}

std::string title_case(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool previous_cased = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len;
        auto cp = decode(text, i, len);
        if (cp < 0) {
            out.append(text.substr(i, len));
            previous_cased = false;
        } else {
            const auto cat = utf8proc_category(cp);
            // Combining marks (tone marks written as separate characters) continue a word.
            if (cat == UTF8PROC_CATEGORY_MN || cat == UTF8PROC_CATEGORY_MC || cat == UTF8PROC_CATEGORY_ME) {
                append(out, cp);
            } else {
                const bool cased = is_cased_letter(cp);
                append(out, cased ? (previous_cased ? utf8proc_tolower(cp) : utf8proc_totitle(cp)) : cp);
                previous_cased = cased;
            }
        }
        i += len;
    }
    return out;
}

std::string display_form(std::string_view code)
{
    std::string spaced(code);
    for (char& c : spaced)
        if (c == '_')
            c = ' ';
    return title_case(spaced);
}

std::int64_t round_half_even(double value)
{
    const double floor_v = std::floor(value);
    const double diff = value - floor_v;
    double result;
    if (diff < 0.5)
        result = floor_v;
    else if (diff > 0.5)
        result = floor_v + 1.0;
    else
        result = std::fmod(floor_v, 2.0) == 0.0 ? floor_v : floor_v + 1.0;
    return static_cast<std::int64_t>(result);
}

std::string format_double(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";

    // Shortest round-trip digits in scientific form, then laid out as fixed or scientific:
    // fixed for exponents -4..15, scientific beyond, integral values always keep ".0".
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const bool negative = sci.front() == '-';
    if (negative)
        sci.remove_prefix(1);
    const auto e_pos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_pos))
        if (c != '.')
            digits += c;
    int exponent = 0;
    std::from_chars(sci.data() + e_pos + 1 + (sci[e_pos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto int_len = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= int_len) {
                out += digits;
                out.append(int_len - digits.size(), '0');
                out += ".0";
            } else {
                out += digits.substr(0, int_len);
                out += '.';
                out += digits.substr(int_len);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        char exp_buf[16];
        std::snprintf(exp_buf, sizeof exp_buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp_buf;
    }
    return out;
}

std::string local_timestamp(std::chrono::system_clock::time_point when)
{
    return format_timestamp(when, false);
}

std::string utc_timestamp(std::chrono::system_clock::time_point when)
{
    return format_timestamp(when, true);
}

bool is_valid_utf8(std::string_view bytes)
{
    return simdjson::validate_utf8(bytes.data(), bytes.size());
}

} // namespace vantori
