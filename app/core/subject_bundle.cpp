#include "core/subject_bundle.h"

#include "core/text.h"

#include <algorithm>
#include <unordered_set>

namespace vantori {
namespace {

const std::vector<Item>& empty_items()
{
    static const std::vector<Item> none;
    return none;
}

bool is_bound_to(const Item& item, const std::string& paper_id)
{
    const auto& bindings = item.facts().paper_bindings;
    return bindings.empty() || std::find(bindings.begin(), bindings.end(), paper_id) != bindings.end();
}

} // namespace

std::string topic_key(const boost::json::object& item)
{
    return ItemFacts::of(item).topic_key();
}

std::string topic_reference(const boost::json::object& item)
{
    return ItemFacts::of(item).topic_reference;
}

void SubjectBundle::finalise()
{
    m_topic_map.clear();
    for (const Item& topic : topics) {
        std::string key = read_trimmed(*topic, "code");
        if (!key.empty())
            m_topic_map[key] = topic.get();
    }

    std::unordered_set<std::string> ids;
    std::unordered_set<std::string> references;
    m_total_items = 0;
    for (const auto& kind : content_kinds()) {
        for (const Item& item : items_for_kind(kind)) {
            const ItemFacts& facts = item.facts();
            if (facts.id.empty() || ids.insert(facts.id).second)
                ++m_total_items;
            references.insert(facts.topic_reference);
        }
    }
    m_mapped_topic_count = 0;
    for (const auto& ref : references)
        if (!ref.empty() && m_topic_map.count(ref))
            ++m_mapped_topic_count;

    m_paper_cache.clear();
    m_paper_cache.reserve(papers.size());
    for (const auto& p : papers) {
        PaperCache cache;
        cache.items = compute_items_for_paper(p);
        cache.readiness = assess_paper(p, cache.items, m_topic_map);
        m_paper_cache.push_back(std::move(cache));
    }
}

const std::vector<Item>& SubjectBundle::items_for_kind(std::string_view kind) const
{
    if (kind == "objective")
        return objective;
    if (kind == "oral")
        return oral;
    if (kind == "essay")
        return essay;
    if (kind == "practical")
        return practical;
    return empty_items();
}

std::vector<std::string> SubjectBundle::paper_bindings(const boost::json::object& item)
{
    return ItemFacts::of(item).paper_bindings;
}

const SubjectBundle::PaperCache* SubjectBundle::cache_for(const PaperConfig& paper) const
{
    for (std::size_t i = 0; i < papers.size() && i < m_paper_cache.size(); ++i)
        if (&papers[i] == &paper)
            return &m_paper_cache[i];
    for (std::size_t i = 0; i < papers.size() && i < m_paper_cache.size(); ++i)
        if (papers[i].paper_id == paper.paper_id && papers[i].delivery_mode == paper.delivery_mode)
            return &m_paper_cache[i];
    return nullptr;
}

std::vector<Item> SubjectBundle::compute_items_for_paper(const PaperConfig& paper) const
{
    std::vector<Item> result;
    for (const Item& item : items_for_kind(paper.content_kind()))
        if (is_bound_to(item, paper.paper_id))
            result.push_back(item);
    return result;
}

std::vector<Item> SubjectBundle::items_for_paper(const PaperConfig& paper) const
{
    if (const PaperCache* cache = cache_for(paper))
        return cache->items;
    return compute_items_for_paper(paper);
}

std::string SubjectBundle::topic_name(std::string_view code) const
{
    std::string key = trim(code);
    if (key.empty())
        return "General";
    if (auto it = m_topic_map.find(key); it != m_topic_map.end()) {
        if (const auto* name = member(*it->second, "name"))
            return read_as_text(name);
        return key;
    }
    return key;
}

std::string SubjectBundle::topic_name(const boost::json::value* code) const
{
    return topic_name(read_as_text(code));
}

std::vector<TopicRow> SubjectBundle::available_topics(const PaperConfig& paper) const
{
    std::vector<TopicRow> rows;
    std::unordered_map<std::string, std::size_t> index;
    for (const Item& item : items_for_paper(paper)) {
        const std::string& key = item.facts().topic_key();
        auto [it, inserted] = index.try_emplace(key, rows.size());
        if (inserted)
            rows.push_back(TopicRow{key, {}, 0});
        ++rows[it->second].item_count;
    }

    // Orders come from every topic record, keyed by the code exactly as written; a later record wins.
    std::unordered_map<std::string, std::int64_t> order;
    for (const Item& topic : topics) {
        std::int64_t value = 9999;
        if (const auto* o = member(*topic, "order")) {
            auto whole = to_whole(*o);
            value = whole ? *whole : 9999;
        }
        order[read_as_text(*topic, "code")] = value;
    }

    struct Keyed {
        std::int64_t order;
        std::string lowered_name;
        TopicRow row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (auto& row : rows) {
        auto it = order.find(row.code);
        row.name = topic_name(std::string_view(row.code));
        keyed.push_back(Keyed{it == order.end() ? 9999 : it->second, to_lower(row.name), std::move(row)});
    }
    // Byte order of UTF-8 text is code-point order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.order != b.order)
            return a.order < b.order;
        return a.lowered_name < b.lowered_name;
    });
    std::vector<TopicRow> result;
    result.reserve(keyed.size());
    for (auto& k : keyed)
        result.push_back(std::move(k.row));
    return result;
}

std::vector<Item> SubjectBundle::items_for_topic(const PaperConfig& paper, std::string_view topic_code) const
{
    std::vector<Item> all = items_for_paper(paper);
    const std::string wanted = trim(topic_code);
    if (topic_code.empty())
        return all;
    std::vector<Item> result;
    for (const Item& item : all)
        if (item.facts().topic_key() == wanted)
            result.push_back(item);
    return result;
}

PaperReadiness SubjectBundle::paper_readiness(const PaperConfig& paper) const
{
    if (const PaperCache* cache = cache_for(paper))
        return cache->readiness;
    return assess_paper(paper, compute_items_for_paper(paper), m_topic_map);
}

bool SubjectBundle::content_ready() const
{
    return std::any_of(papers.begin(), papers.end(),
                       [this](const PaperConfig& p) { return paper_readiness(p).item_count > 0; });
}

bool SubjectBundle::fully_practice_ready() const
{
    return !papers.empty() && std::all_of(papers.begin(), papers.end(), [this](const PaperConfig& p) {
        return paper_readiness(p).status == "practice_ready";
    });
}

std::string SubjectBundle::readiness_status() const
{
    if (fully_practice_ready())
        return "practice_ready";
    for (const auto& p : papers)
        if (paper_readiness(p).status != "content_pending")
            return "content_connected";
    return "content_pending";
}

std::string SubjectBundle::readiness_label() const
{
    const std::string status = readiness_status();
    if (status == "practice_ready")
        return "FULLY PRACTICE READY";
    if (status == "content_connected")
        return "CONTENT CONNECTED";
    return "CONTENT PENDING";
}

std::int64_t SubjectBundle::readiness_score() const
{
    if (papers.empty())
        return 0;
    double sum = 0;
    for (const auto& p : papers)
        sum += static_cast<double>(paper_readiness(p).score);
    return round_half_even(sum / static_cast<double>(papers.size()));
}

const PaperConfig* SubjectBundle::paper(std::string_view paper_id) const
{
    for (const auto& p : papers)
        if (p.paper_id == paper_id)
            return &p;
    return nullptr;
}

} // namespace vantori
