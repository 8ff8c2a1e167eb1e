#pragma once

#include <boost/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vantori {

// Reads and parses JSON files, reusing its read buffer and parser state from one file to the next
// (the catalogue is about a hundred megabytes in a few hundred files).
class JsonReader final {
public:
    enum class Status { ok, missing, not_a_file, unreadable, not_utf8, invalid_json };

    struct Result {
        Status status = Status::ok;
        std::string detail; // why reading or parsing failed, with the position for invalid JSON
        boost::json::value value;
    };

    JsonReader();
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Parses a whole file. Values are allocated from `storage` (the default resource when empty).
    Result read_file(const std::filesystem::path& path, boost::json::storage_ptr storage = {});
    // Parses text held in memory.
    Result parse(std::string_view text, boost::json::storage_ptr storage = {});

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Reads a whole file into the buffer `allocate` returns for its size (the caller adds any padding).
JsonReader::Status read_whole_file(const std::filesystem::path& path, std::string& detail,
                                   const std::function<char*(std::size_t)>& allocate);

// "<what is wrong>: line L column C (char N)" for text that does not parse; `fallback` says what is
// wrong when the position finder accepts the text.
std::string describe_invalid_json(std::string_view text, const char* fallback);
std::string describe_parse_error(std::string_view text, std::size_t consumed, const boost::json::error_code& ec);

} // namespace vantori
