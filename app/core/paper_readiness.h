#pragma once

#include "core/content_item.h"
#include "core/json_reading.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantori {

struct PaperConfig;
using TopicMap = std::unordered_map<std::string, const boost::json::object*>;

// Volume target of a paper by its content kind; a kind missing here has the target 5.
std::int64_t readiness_threshold(std::string_view kind);

// The readiness verdict for one paper. Immutable.
struct PaperReadiness {
    std::string paper_id;
    std::string content_kind;
    std::string status; // "content_pending", "seed_connected" or "practice_ready"
    std::string label;  // "CONTENT PENDING", "SEED CONNECTED" or "PRACTICE READY"
    std::int64_t score = 0;
    std::int64_t item_count = 0;
    std::int64_t target_count = 0;
    std::int64_t topic_count = 0;
    std::int64_t mapped_item_count = 0;
    std::int64_t mapping_percent = 0;
    std::int64_t support_percent = 0;
    std::vector<std::string> issues;
};

// Scores a paper's items (in paper order) against its kind's target and the subject's topics.
PaperReadiness assess_paper(const PaperConfig& paper, const std::vector<Item>& items, const TopicMap& topics);

} // namespace vantori
