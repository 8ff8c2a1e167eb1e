#include "core/pack_reader.h"

#include "core/json_reading.h"
#include "core/json_writer.h"
#include "core/text.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>

namespace vantori {
namespace fs = std::filesystem;

namespace {

using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;

// A field as the reading conventions see it: its text ("read as text") and whether it is
// present and not empty.
// Strings are looked at where the parser keeps them, without a copy.
struct Text {
    std::string_view view;
    std::string owned;
    bool is_owned = false;
    bool truthy = false;

    std::string_view text() const { return is_owned ? std::string_view(owned) : view; }
};

Text read_text(Element value)
{
    Text out;
    if (value.type() == Type::STRING) {
        out.view = value.get_string().value_unsafe();
        out.truthy = !out.view.empty();
        return out;
    }
    out.is_owned = true;
    std::string& text = out.owned;
    switch (value.type()) {
    case Type::STRING:
        break;
    case Type::INT64:
        text = std::to_string(value.get_int64().value_unsafe());
        out.truthy = value.get_int64().value_unsafe() != 0;
        break;
    case Type::UINT64:
        text = std::to_string(value.get_uint64().value_unsafe());
        out.truthy = value.get_uint64().value_unsafe() != 0;
        break;
    case Type::DOUBLE:
        text = format_double(value.get_double().value_unsafe());
        out.truthy = value.get_double().value_unsafe() != 0.0;
        break;
    case Type::BOOL:
        out.truthy = value.get_bool().value_unsafe();
        text = out.truthy ? "true" : "false";
        break;
    case Type::NULL_VALUE:
        break;
    case Type::ARRAY:
    case Type::OBJECT: {
        // Lists and objects in text fields are rare; their text is their compact JSON.
        const boost::json::value parsed = boost::json::parse(simdjson::minify(value));
        text = write_json_compact(parsed);
        out.truthy = is_truthy(parsed);
        break;
    }
    }
    return out;
}

// Not blank once trimmed.
bool has_text(std::string_view text)
{
    return !trim(text).empty();
}

bool has_text(Element value)
{
    if (value.type() == Type::STRING) {
        const std::string_view s = value.get_string().value_unsafe();
        // Most texts begin with a visible ASCII character; only the rest need the full trim.
        if (!s.empty() && static_cast<unsigned char>(s.front()) > ' ' && static_cast<unsigned char>(s.front()) < 0x80)
            return true;
        return has_text(s);
    }
    return has_text(read_text(value).text());
}

PackReader::Record read_record(simdjson::dom::object object)
{
    PackReader::Record r;
    ItemFacts& facts = r.facts;
    Text syllabus_ref, topic, question, task, instruction, paper_id;
    std::vector<std::string> paper_ids;
    bool explanation = false, sample_answer = false, answer_guide = false, observation = false, tip = false;
    // A repeated key counts with its last value, as when the record is built.
    for (auto [key, value] : object) {
        if (key == "id") {
            facts.set_id(read_text(value).text());
        } else if (key == "status") {
            facts.status = to_lower(trim(read_text(value).text()));
        } else if (key == "subject") {
            facts.has_subject = true;
            facts.subject = to_upper(trim(read_text(value).text()));
        } else if (key == "paper_id") {
            paper_id = read_text(value);
        } else if (key == "paper_ids") {
            paper_ids.clear();
            if (value.is_array()) {
                const simdjson::dom::array list = value.get_array().value_unsafe();
                for (Element entry : list)
                    paper_ids.emplace_back(read_text(entry).text());
            }
        } else if (key == "syllabus_ref") {
            syllabus_ref = read_text(value);
        } else if (key == "topic") {
            topic = read_text(value);
        } else if (key == "difficulty") {
            facts.has_difficulty = true;
            facts.difficulty = std::string(read_text(value).text());
        } else if (key == "options") {
            r.option_count = value.is_array() ? static_cast<int>(value.get_array().value_unsafe().size()) : -1;
        } else if (key == "answer") {
            r.answer = to_upper(trim(read_text(value).text()));
        } else if (key == "question") {
            question = read_text(value);
        } else if (key == "task") {
            task = read_text(value);
        } else if (key == "instruction") {
            instruction = read_text(value);
        } else if (key == "explanation") {
            explanation = has_text(value);
        } else if (key == "sample_answer") {
            sample_answer = has_text(value);
        } else if (key == "answer_guide") {
            answer_guide = has_text(value);
        } else if (key == "expected_observation") {
            observation = has_text(value);
        } else if (key == "examiner_tip") {
            tip = has_text(value);
        } else if (key == "_content_kind") {
            r.has_content_kind = true;
        } else if (key == "_source_pack") {
            r.has_source_pack = true;
        }
    }
    const Text* ref = syllabus_ref.truthy ? &syllabus_ref : topic.truthy ? &topic : nullptr;
    facts.topic_reference = ref ? trim(ref->text()) : std::string();
    facts.bind(paper_id.text());
    for (const auto& id : paper_ids)
        facts.bind(id);
    facts.has_explanation = explanation;
    facts.has_marking_support = sample_answer || answer_guide || observation || tip;
    for (const Text* w : {&question, &task, &instruction})
        if (w->truthy) {
            r.has_wording = has_text(w->text());
            break;
        }
    return r;
}

// Skips the string that starts at text[i] (a quote); returns the index after its closing quote.
std::size_t skip_string(std::string_view text, std::size_t i)
{
    ++i;
    for (;;) {
        const void* hit = std::memchr(text.data() + i, '"', text.size() - i);
        std::size_t q = static_cast<const char*>(hit) - text.data();
        std::size_t backslashes = 0;
        while (q - backslashes > i && text[q - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return q + 1;
        i = q + 1;
    }
}

// The text of every element of the top-level list, in order. The text is already known to be valid
// JSON, so only strings and nesting need to be followed.
std::vector<std::string_view> element_spans(std::string_view text)
{
    std::vector<std::string_view> spans;
    auto is_space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    std::size_t i = text.find('[') + 1;
    for (;;) {
        while (is_space(text[i]) || text[i] == ',')
            ++i;
        if (text[i] == ']')
            return spans;
        const std::size_t start = i;
        if (text[i] == '"') {
            i = skip_string(text, i);
        } else if (text[i] == '{' || text[i] == '[') {
            int depth = 0;
            do {
                const char c = text[i];
                if (c == '"') {
                    i = skip_string(text, i);
                    continue;
                }
                if (c == '{' || c == '[')
                    ++depth;
                else if (c == '}' || c == ']')
                    --depth;
                ++i;
            } while (depth > 0);
        } else {
            while (!is_space(text[i]) && text[i] != ',' && text[i] != ']')
                ++i;
        }
        spans.push_back(text.substr(start, i - start));
    }
}

} // namespace

struct PackReader::Impl {
    simdjson::dom::parser parser;
};

namespace {

PackReader::Result failure(JsonReader::Status status, std::string detail)
{
    PackReader::Result result;
    result.status = status;
    result.detail = std::move(detail);
    return result;
}

} // namespace

PackReader::PackReader() : m_impl(std::make_unique<Impl>()) {}
PackReader::~PackReader() = default;

PackReader::Result PackReader::read(const fs::path& path)
{
    Result result;
    std::size_t size = 0;
    result.status = read_whole_file(path, result.detail, [&](std::size_t n) {
        size = n;
        result.bytes = std::shared_ptr<char[]>(new char[n + simdjson::SIMDJSON_PADDING]);
        return result.bytes.get();
    });
    if (result.status != JsonReader::Status::ok)
        return result;
    const std::string_view text(result.bytes.get(), size);
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        result.status = JsonReader::Status::invalid_json;
        result.detail = "Unexpected UTF-8 byte-order mark: line 1 column 1 (char 0)";
        return result;
    }
    simdjson::dom::element root;
    const auto error = m_impl->parser.parse(result.bytes.get(), size, false).get(root);
    if (error == simdjson::UTF8_ERROR) {
        return failure(JsonReader::Status::not_utf8, "the file is not valid UTF-8 text");
    }
    if (error) {
        return failure(JsonReader::Status::invalid_json, describe_invalid_json(text, simdjson::error_message(error)));
    }
    result.is_list = root.is_array();
    if (!result.is_list)
        return result;
    const std::vector<std::string_view> spans = element_spans(text);
    std::size_t index = 0;
    const simdjson::dom::array entries = root.get_array().value_unsafe();
    for (Element entry : entries) {
        if (!entry.is_object()) {
            result.first_non_object = index;
            break;
        }
        PackReader::Record record = read_record(entry.get_object().value_unsafe());
        record.raw = spans[index];
        result.records.push_back(std::move(record));
        ++index;
    }
    return result;
}

} // namespace vantori
