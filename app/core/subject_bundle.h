#pragma once

#include "core/content_item.h"
#include "core/json_reading.h"
#include "core/paper_config.h"
#include "core/paper_readiness.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantori {

// Topic key of an item: syllabus_ref, else topic, else "General"; trimmed, blank giving "General".
std::string topic_key(const boost::json::object& item);
// Topic reference of an item: syllabus_ref, else topic, else empty; trimmed; no "General" fallback.
std::string topic_reference(const boost::json::object& item);

struct TopicRow {
    std::string code;
    std::string name;
    std::int64_t item_count = 0;
};

// One subject with its papers, topics and items. Built once by catalogue loading; immutable after.
class SubjectBundle final {
public:
    std::string code;
    std::string name;
    std::string category = "other";
    std::string stream = "general";
    std::int64_t phase = 99;
    std::string core_status = "elective";
    boost::json::object meta;
    std::vector<Item> topics;
    std::vector<PaperConfig> papers;
    boost::json::object content_status;
    std::vector<Item> objective;
    std::vector<Item> oral;
    std::vector<Item> essay;
    std::vector<Item> practical;

    // Derives the per-paper lists and figures once the fields are filled; loading calls it last.
    void finalise();

    const std::vector<Item>& items_for_kind(std::string_view kind) const;
    // The paper ids an item names through paper_id and paper_ids, each once, in the order named.
    static std::vector<std::string> paper_bindings(const boost::json::object& item);
    std::vector<Item> items_for_paper(const PaperConfig& paper) const;
    const TopicMap& topic_map() const { return m_topic_map; }
    std::string topic_name(const boost::json::value* code) const;
    std::string topic_name(std::string_view code) const;
    std::vector<TopicRow> available_topics(const PaperConfig& paper) const;
    // All of the paper's items when `topic_code` is empty.
    std::vector<Item> items_for_topic(const PaperConfig& paper, std::string_view topic_code) const;
    std::int64_t total_items() const { return m_total_items; }
    std::int64_t mapped_topic_count() const { return m_mapped_topic_count; }

    PaperReadiness paper_readiness(const PaperConfig& paper) const;
    bool content_ready() const;
    bool fully_practice_ready() const;
    std::string readiness_status() const;
    std::string readiness_label() const;
    std::int64_t readiness_score() const;

    // The subject's paper with this id, or nullptr.
    const PaperConfig* paper(std::string_view paper_id) const;

private:
    struct PaperCache {
        std::vector<Item> items;
        PaperReadiness readiness;
    };
    const PaperCache* cache_for(const PaperConfig& paper) const;
    std::vector<Item> compute_items_for_paper(const PaperConfig& paper) const;

    TopicMap m_topic_map;
    std::vector<PaperCache> m_paper_cache; // parallel to `papers`
    std::int64_t m_total_items = 0;
    std::int64_t m_mapped_topic_count = 0;
};

} // namespace vantori
