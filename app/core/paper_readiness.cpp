#include "core/paper_readiness.h"

#include "core/paper_config.h"
#include "core/subject_bundle.h"
#include "core/text.h"

#include <algorithm>
#include <set>

namespace vantori {

std::int64_t readiness_threshold(std::string_view kind)
{
    if (kind == "objective")
        return 200;
    if (kind == "oral")
        return 100;
    if (kind == "essay" || kind == "practical")
        return 60;
    return 5;
}

PaperReadiness assess_paper(const PaperConfig& paper, const std::vector<Item>& items, const TopicMap& topics)
{
    PaperReadiness r;
    r.paper_id = paper.paper_id;
    r.content_kind = paper.content_kind();
    r.target_count = readiness_threshold(r.content_kind);
    r.item_count = static_cast<std::int64_t>(items.size());
    const bool choice_paper = r.content_kind == "objective" || r.content_kind == "oral";

    std::set<std::string> observed; // ordered by byte value, i.e. by character code
    std::int64_t supported = 0;
    for (const Item& item : items) {
        const ItemFacts& facts = item.facts();
        if (!facts.topic_reference.empty()) {
            if (topics.count(facts.topic_reference))
                ++r.mapped_item_count;
            observed.insert(facts.topic_reference);
        }
        // Only the support of the paper's own kind counts: an explanation for a choice item, a
        // model answer, guide, expected observation or tip for a written one.
        if (choice_paper ? facts.has_explanation : facts.has_marking_support)
            ++supported;
    }

    const auto n = static_cast<double>(r.item_count);
    if (r.item_count > 0) {
        r.mapping_percent = round_half_even(static_cast<double>(r.mapped_item_count) / n * 100.0);
        r.support_percent = round_half_even(static_cast<double>(supported) / n * 100.0);
    }
    const double volume = std::min(1.0, n / static_cast<double>(std::max<std::int64_t>(1, r.target_count)));
    const double raw = volume * 55.0 + (static_cast<double>(r.mapping_percent) / 100.0) * 25.0 +
                       (static_cast<double>(r.support_percent) / 100.0) * 20.0;
    r.score = std::clamp<std::int64_t>(round_half_even(raw), 0, 100);

    if (r.item_count == 0) {
        r.status = "content_pending";
        r.label = "CONTENT PENDING";
        r.issues.emplace_back("No approved runtime items are connected to this paper.");
    } else if (r.item_count >= r.target_count && r.mapping_percent >= 80 && r.support_percent >= 80) {
        r.status = "practice_ready";
        r.label = "PRACTICE READY";
    } else {
        r.status = "seed_connected";
        r.label = "SEED CONNECTED";
        if (r.item_count < r.target_count)
            r.issues.push_back("Add at least " + std::to_string(r.target_count - r.item_count) +
                               " more moderated item(s) to reach the readiness volume target.");
        if (r.mapping_percent < 80)
            r.issues.emplace_back("Map at least 80% of the items to approved syllabus topics.");
        if (r.support_percent < 80)
            r.issues.emplace_back("Add explanations or marking support to at least 80% of the items.");
    }

    std::vector<std::string> unknown;
    for (const auto& ref : observed)
        if (!topics.count(ref) && ref != "General")
            unknown.push_back(ref);
    if (!unknown.empty()) {
        std::string issue = "Unrecognised topic reference(s): ";
        for (std::size_t i = 0; i < unknown.size() && i < 8; ++i) {
            if (i)
                issue += ", ";
            issue += unknown[i];
        }
        r.issues.push_back(std::move(issue));
    }
    r.topic_count = static_cast<std::int64_t>(observed.size());
    return r;
}

} // namespace vantori
