#include "core/content_item.h"

#include "core/json_reading.h"
#include "core/text.h"

#include <algorithm>

namespace vantori {
namespace json = boost::json;

namespace {

// syllabus_ref if present and not empty, else topic if present and not empty.
const json::value* topic_source(const json::object& item)
{
    if (present_and_not_empty(item, "syllabus_ref"))
        return member(item, "syllabus_ref");
    if (present_and_not_empty(item, "topic"))
        return member(item, "topic");
    return nullptr;
}

} // namespace

ItemFacts ItemFacts::of(const json::object& record)
{
    ItemFacts f;
    f.set_id(read_as_text(record, "id"));
    f.status = to_lower(read_trimmed(record, "status"));
    const json::value* source = topic_source(record);
    f.topic_reference = source ? trim(read_as_text(source)) : std::string();
    if (const auto* s = member(record, "subject")) {
        f.has_subject = true;
        f.subject = to_upper(trim(read_as_text(s)));
    }
    f.bind(read_as_text(record, "paper_id"));
    if (const auto* list = member(record, "paper_ids"); list && list->is_array())
        for (const auto& entry : list->get_array())
            f.bind(read_as_text(entry));
    if (const auto* d = member(record, "difficulty")) {
        f.has_difficulty = true;
        f.difficulty = read_as_text(d);
    }
    f.has_explanation = !read_trimmed(record, "explanation").empty();
    for (std::string_view key : {"sample_answer", "answer_guide", "expected_observation", "examiner_tip"})
        f.has_marking_support = f.has_marking_support || !read_trimmed(record, key).empty();
    return f;
}

void ItemFacts::set_id(std::string_view written)
{
    id = trim(written);
    untrimmed_id = id.size() == written.size() ? std::string() : std::string(written);
}

void ItemFacts::bind(std::string_view paper_id)
{
    std::string trimmed = trim(paper_id);
    if (!trimmed.empty() && std::find(paper_bindings.begin(), paper_bindings.end(), trimmed) == paper_bindings.end())
        paper_bindings.push_back(std::move(trimmed));
}

const std::string& ItemFacts::topic_key() const
{
    static const std::string general = "General";
    return topic_reference.empty() ? general : topic_reference;
}

Item::Item(std::shared_ptr<const json::object> record)
{
    if (!record)
        return;
    auto data = std::make_shared<Data>();
    data->facts = ItemFacts::of(*record);
    data->built = std::move(record);
    m_data = std::move(data);
}

const json::object& Item::record() const
{
    const Data& d = *m_data;
    if (!d.built) {
        // The text was fully validated when its pack was loaded, so it parses (at any depth the
        // loader accepted, which is deeper than the library's default limit).
        json::parse_options options;
        options.max_depth = 1024;
        json::object obj = json::parse(json::string_view(d.raw.data(), d.raw.size()), {}, options).as_object();
        if (!d.answer.empty())
            obj.insert_or_assign("answer", json::string_view(d.answer));
        if (!d.content_kind.empty() && !obj.contains("_content_kind"))
            obj.emplace("_content_kind", json::string_view(d.content_kind));
        if (!d.source_pack.empty() && !obj.contains("_source_pack"))
            obj.emplace("_source_pack", json::string_view(d.source_pack));
        d.built = std::make_shared<const json::object>(std::move(obj));
    }
    return *d.built;
}

const ItemFacts& Item::facts() const
{
    return m_data->facts;
}

} // namespace vantori
