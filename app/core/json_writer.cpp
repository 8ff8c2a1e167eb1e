#include "core/json_writer.h"

#include "core/text.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantori {
namespace json = boost::json;
namespace {

// Eight bytes at a time: true when any of them is a control character, a quote or a backslash.
#if defined(__SSE2__)
// Sixteen bytes at a time where the processor has SSE2 (every x86-64 one does).
bool clean_block16(const char* p)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
    const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
    const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
    return _mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(quote, backslash))) == 0;
}
#endif

bool needs_escape(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    auto zero_byte = [](std::uint64_t v) { return (v - ones) & ~v & high; };
    const std::uint64_t control = (w - ones * 0x20) & ~w & high;
    return (control | zero_byte(w ^ (ones * '"')) | zero_byte(w ^ (ones * '\\'))) != 0;
}

void write_string(std::string_view s, std::string& out)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t run_start = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        // Long texts rarely need escapes: skip clean blocks.
#if defined(__SSE2__)
        if (i + 16 <= s.size() && clean_block16(s.data() + i)) {
            i += 16;
            continue;
        }
#endif
        if (i + 8 <= s.size()) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            if (!needs_escape(w)) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(s.data() + run_start, i - run_start);
        run_start = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
        ++i;
    }
    out.append(s.data() + run_start, s.size() - run_start);
    out += '"';
}

template <typename Int> void write_integer(Int v, std::string& out)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void write_scalar(const json::value& v, std::string& out)
{
    switch (v.kind()) {
    case json::kind::null:
        out += "null";
        break;
    case json::kind::bool_:
        out += v.get_bool() ? "true" : "false";
        break;
    case json::kind::int64:
        write_integer(v.get_int64(), out);
        break;
    case json::kind::uint64:
        write_integer(v.get_uint64(), out);
        break;
    case json::kind::double_:
        out += format_double(v.get_double());
        break;
    case json::kind::string: {
        const auto& s = v.get_string();
        write_string(std::string_view(s.data(), s.size()), out);
        break;
    }
    default:
        break;
    }
}

void newline(std::string& out, std::size_t depth)
{
    out += '\n';
    out.append(depth * 2, ' ');
}

void write_pretty(const json::value& v, std::string& out, std::size_t depth);

void write_pretty_object(const json::object& obj, std::string& out, std::size_t depth)
{
    {
        if (obj.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& kv : obj) {
            if (!first)
                out += ',';
            first = false;
            newline(out, depth + 1);
            write_string(std::string_view(kv.key().data(), kv.key().size()), out);
            out += ": ";
            write_pretty(kv.value(), out, depth + 1);
        }
        newline(out, depth);
        out += '}';
    }
}

void write_pretty(const json::value& v, std::string& out, std::size_t depth)
{
    if (v.is_object()) {
        write_pretty_object(v.get_object(), out, depth);
    } else if (v.is_array()) {
        const auto& arr = v.get_array();
        if (arr.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const auto& item : arr) {
            if (!first)
                out += ',';
            first = false;
            newline(out, depth + 1);
            write_pretty(item, out, depth + 1);
        }
        newline(out, depth);
        out += ']';
    } else {
        write_scalar(v, out);
    }
}

void write_compact(const json::value& v, std::string& out)
{
    if (v.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& kv : v.get_object()) {
            if (!first)
                out += ", ";
            first = false;
            write_string(std::string_view(kv.key().data(), kv.key().size()), out);
            out += ": ";
            write_compact(kv.value(), out);
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : v.get_array()) {
            if (!first)
                out += ", ";
            first = false;
            write_compact(item, out);
        }
        out += ']';
    } else {
        write_scalar(v, out);
    }
}

} // namespace

void write_json_pretty(const json::value& value, std::string& out)
{
    write_pretty(value, out, 0);
}

void write_json_pretty(const json::object& value, std::string& out)
{
    write_pretty_object(value, out, 0);
}

std::string write_json_pretty(const json::value& value)
{
    std::string out;
    write_pretty(value, out, 0);
    return out;
}

std::string write_json_compact(const json::value& value)
{
    std::string out;
    write_compact(value, out);
    return out;
}

} // namespace vantori
