#include "core/json_parser.h"

#include <simdjson.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace vantori {
namespace json = boost::json;
namespace fs = std::filesystem;

// Line, column and character offset of byte `offset`, counted in characters as a reader would.
static std::string position_text(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1, chars = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte
        ++chars;
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + " column " + std::to_string(column) + " (char " + std::to_string(chars) +
           ")";
}

// simdjson says what is wrong but not where; the slower streaming parser finds the position.
std::string describe_parse_error(std::string_view text, std::size_t consumed, const json::error_code& ec)
{
    std::string what = ec.message();
    if (!what.empty())
        what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    return what + ": " + position_text(text, consumed);
}

std::string describe_invalid_json(std::string_view text, const char* fallback)
{
    json::stream_parser p;
    json::error_code ec;
    std::size_t consumed = p.write_some(text.data(), text.size(), ec);
    if (!ec) {
        p.finish(ec);
        consumed = text.size();
    }
    std::string what = ec ? ec.message() : std::string(fallback);
    if (!what.empty())
        what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
    return what + ": " + position_text(text, consumed);
}

JsonReader::Status read_whole_file(const fs::path& path, std::string& detail,
                                   const std::function<char*(std::size_t)>& allocate)
{
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (!fs::exists(st))
        return JsonReader::Status::missing;
    if (fs::is_directory(st)) {
        detail = "it is a folder, not a file";
        return JsonReader::Status::not_a_file;
    }
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    if (!f) {
        detail = std::strerror(errno);
        return JsonReader::Status::unreadable;
    }
    const auto expected = fs::file_size(path, ec);
    const std::size_t size = ec ? 0 : static_cast<std::size_t>(expected);
    char* data = allocate(size);
    const std::size_t got = std::fread(data, 1, size, f);
    const bool failed = std::ferror(f) != 0 || got != size;
    std::fclose(f);
    if (failed) {
        detail = "read error";
        return JsonReader::Status::unreadable;
    }
    return JsonReader::Status::ok;
}

struct JsonReader::Impl {
    std::vector<char> buffer; // file bytes followed by simdjson's padding (for its UTF-8 check)
    json::stream_parser parser{json::storage_ptr(), parse_options()};

    static json::parse_options parse_options()
    {
        json::parse_options options;
        options.max_depth = 1024; // documents are nested a few levels; the library default is 32
        return options;
    }

    JsonReader::Result parse_buffer(std::size_t size, const json::storage_ptr& sp)
    {
        JsonReader::Result result;
        std::string_view text(buffer.data(), size);
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
            result.status = Status::invalid_json;
            result.detail = "Unexpected UTF-8 byte-order mark: line 1 column 1 (char 0)";
            return result;
        }
        if (!simdjson::validate_utf8(text.data(), text.size())) {
            result.status = Status::not_utf8;
            result.detail = "the file is not valid UTF-8 text";
            return result;
        }
        // Boost.JSON's own parser builds its values about twice as fast as converting another
        // parser's tree, and it reuses its working memory from one document to the next.
        parser.reset(sp);
        json::error_code ec;
        std::size_t consumed = parser.write_some(text.data(), text.size(), ec);
        if (!ec) {
            parser.finish(ec);
            consumed = text.size();
        }
        if (ec) {
            result.status = Status::invalid_json;
            result.detail = describe_parse_error(text, consumed, ec);
            return result;
        }
        return JsonReader::Result{Status::ok, {}, parser.release()};
    }
};

JsonReader::JsonReader() : m_impl(std::make_unique<Impl>()) {}
JsonReader::~JsonReader() = default;

JsonReader::Result JsonReader::read_file(const fs::path& path, json::storage_ptr storage)
{
    std::vector<char>& buf = m_impl->buffer;
    std::size_t size = 0;
    Result result;
    result.status = read_whole_file(path, result.detail, [&](std::size_t n) {
        if (buf.size() < n + simdjson::SIMDJSON_PADDING)
            buf.resize(n + simdjson::SIMDJSON_PADDING);
        size = n;
        return buf.data();
    });
    if (result.status != Status::ok)
        return result;
    return m_impl->parse_buffer(size, storage);
}

JsonReader::Result JsonReader::parse(std::string_view text, json::storage_ptr storage)
{
    std::vector<char>& buf = m_impl->buffer;
    if (buf.size() < text.size() + simdjson::SIMDJSON_PADDING)
        buf.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::memcpy(buf.data(), text.data(), text.size());
    return m_impl->parse_buffer(text.size(), storage);
}

} // namespace vantori
