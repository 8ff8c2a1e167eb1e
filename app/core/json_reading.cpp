#include "core/json_reading.h"

#include "core/json_writer.h"
#include "core/text.h"

#include <charconv>
#include <cmath>

namespace vantori {

const json::value* member(const json::object& obj, std::string_view key)
{
    return obj.if_contains(key);
}

std::string read_as_text(const json::value* value)
{
    if (!value)
        return {};
    switch (value->kind()) {
    case json::kind::string: {
        const auto& s = value->get_string();
        return std::string(s.data(), s.size());
    }
    case json::kind::int64:
        return std::to_string(value->get_int64());
    case json::kind::uint64:
        return std::to_string(value->get_uint64());
    case json::kind::double_:
        return format_double(value->get_double());
    case json::kind::bool_:
        return value->get_bool() ? "true" : "false";
    case json::kind::null:
        return {};
    case json::kind::array:
    case json::kind::object:
        return write_json_compact(*value);
    }
    return {};
}

std::string read_as_text(const json::object& obj, std::string_view key)
{
    return read_as_text(member(obj, key));
}

std::string read_trimmed(const json::object& obj, std::string_view key)
{
    const json::value* v = member(obj, key);
    if (v && v->is_string()) {
        const auto& s = v->get_string();
        return trim(std::string_view(s.data(), s.size()));
    }
    return trim(read_as_text(v));
}

bool is_truthy(const json::value& value)
{
    switch (value.kind()) {
    case json::kind::null:
        return false;
    case json::kind::bool_:
        return value.get_bool();
    case json::kind::int64:
        return value.get_int64() != 0;
    case json::kind::uint64:
        return value.get_uint64() != 0;
    case json::kind::double_:
        return value.get_double() != 0.0;
    case json::kind::string:
        return !value.get_string().empty();
    case json::kind::array:
        return !value.get_array().empty();
    case json::kind::object:
        return !value.get_object().empty();
    }
    return false;
}

bool present_and_not_empty(const json::object& obj, std::string_view key)
{
    const json::value* v = member(obj, key);
    return v && is_truthy(*v);
}

std::optional<std::int64_t> to_whole(const json::value& value)
{
    switch (value.kind()) {
    case json::kind::int64:
        return value.get_int64();
    case json::kind::uint64:
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get_uint64(), INT64_MAX));
    case json::kind::double_: {
        const double d = value.get_double();
        if (!std::isfinite(d))
            return std::nullopt;
        return static_cast<std::int64_t>(std::trunc(d));
    }
    case json::kind::string: {
        const auto& raw = value.get_string();
        std::string text = trim(std::string_view(raw.data(), raw.size()));
        std::string_view digits = text;
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        if (digits.empty() || digits.front() == '+')
            return std::nullopt;
        std::int64_t result = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
        if (ec != std::errc() || ptr != digits.data() + digits.size())
            return std::nullopt;
        return result;
    }
    default:
        return std::nullopt;
    }
}

} // namespace vantori
