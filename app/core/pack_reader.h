#pragma once

#include "core/content_item.h"
#include "core/json_parser.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantori {

// Reads one item pack: validates the whole file as JSON in one pass and, for every record, works
// out the facts loading checks and the catalogue's figures use, without building the record. The
// records' text stays in `bytes`, from which each record is built when something first reads it.
class PackReader final {
public:
    struct Record {
        ItemFacts facts;
        std::string_view raw;
        int option_count = -1;    // -1 when `options` is absent or not a list
        std::string answer;       // read as text, trimmed, upper case
        bool has_wording = false; // the first present-and-not-empty of question, task, instruction is not blank
        bool has_content_kind = false;
        bool has_source_pack = false;
    };

    struct Result {
        JsonReader::Status status = JsonReader::Status::ok;
        std::string detail;
        bool is_list = false;
        std::size_t first_non_object = SIZE_MAX; // index of the first entry that is not an object
        std::vector<Record> records;             // the object entries before that index
        std::shared_ptr<char[]> bytes;
    };

    PackReader();
    ~PackReader();
    PackReader(const PackReader&) = delete;
    PackReader& operator=(const PackReader&) = delete;

    Result read(const std::filesystem::path& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vantori
