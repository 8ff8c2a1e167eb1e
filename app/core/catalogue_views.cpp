#include "core/catalogue_views.h"

#include "core/subject_bundle.h"
#include "core/text.h"

#include <algorithm>

namespace vantori {

namespace {

const char* const BULLET_GAP = "  \u2022  ";

std::string plural(std::int64_t count, std::string_view word)
{
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

} // namespace

const std::vector<std::string>& readiness_filter_values()
{
    static const std::vector<std::string> values{"All", "Fully Practice Ready", "Content Connected", "Content Pending"};
    return values;
}

bool readiness_filter_selects(std::string_view filter, std::string_view status)
{
    if (filter == "All")
        return true;
    if (filter == "Fully Practice Ready")
        return status == "practice_ready";
    if (filter == "Content Connected")
        return status == "content_connected";
    if (filter == "Content Pending")
        return status == "content_pending";
    return false;
}

std::vector<std::string> category_filter_values(const std::vector<const SubjectBundle*>& subjects)
{
    std::vector<std::string> forms;
    for (const SubjectBundle* subject : subjects)
        forms.push_back(display_form(subject->category));
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    forms.insert(forms.begin(), "All");
    return forms;
}

std::vector<const SubjectBundle*> filter_subjects(const std::vector<const SubjectBundle*>& subjects,
                                                  std::string_view search, std::string_view category,
                                                  std::string_view readiness)
{
    const std::string needle = to_lower(trim(search));
    std::vector<const SubjectBundle*> kept;
    for (const SubjectBundle* subject : subjects) {
        if (!needle.empty() && to_lower(subject->name).find(needle) == std::string::npos &&
            to_lower(subject->code).find(needle) == std::string::npos)
            continue;
        if (category != "All" && display_form(subject->category) != category)
            continue;
        if (!readiness_filter_selects(readiness, subject->readiness_status()))
            continue;
        kept.push_back(subject);
    }
    return kept;
}

std::string match_count_text(std::size_t count)
{
    return plural(static_cast<std::int64_t>(count), "subject");
}

std::string subject_card_line(const SubjectBundle& subject)
{
    return display_form(subject.category) + BULLET_GAP + std::to_string(subject.papers.size()) + " papers" +
           BULLET_GAP + plural(subject.total_items(), "approved item") + BULLET_GAP +
           std::to_string(subject.mapped_topic_count()) + "/" + std::to_string(subject.topics.size()) +
           " mapped topics";
}

std::string subject_badge_text(const SubjectBundle& subject)
{
    return subject.readiness_label() + " \u2022 " + std::to_string(subject.readiness_score()) + "%";
}

ColourPair subject_badge_colours(std::string_view status)
{
    if (status == "practice_ready")
        return {ColourRole::LIGHT_GREEN, ColourRole::SUCCESS};
    if (status == "content_connected")
        return {ColourRole::LIGHT_GOLD, ColourRole::WARNING};
    return {ColourRole::NEUTRAL_TRACK, ColourRole::MUTED};
}

double subject_bar_fraction(std::int64_t score)
{
    if (score <= 0)
        return 0.0;
    return std::min(1.0, std::max(0.02, static_cast<double>(score) / 100.0));
}

ColourRole subject_bar_role(std::string_view status)
{
    return status == "practice_ready" ? ColourRole::SUCCESS : ColourRole::GOLD;
}

std::string hub_subtitle(const SubjectBundle& subject)
{
    return subject.code + BULLET_GAP + display_form(subject.category) + BULLET_GAP +
           std::to_string(subject.papers.size()) + " configured papers";
}

std::string hub_summary_line(const SubjectBundle& subject)
{
    const char* const gap = "    \u2022    ";
    return "READINESS  " + std::to_string(subject.readiness_score()) + "%" + gap + "APPROVED CONTENT  " +
           std::to_string(subject.total_items()) + " ITEMS" + gap + "MAPPED TOPICS  " +
           std::to_string(subject.mapped_topic_count()) + "/" + std::to_string(subject.topics.size());
}

std::string hub_status_message(std::string_view status)
{
    if (status == "practice_ready")
        return "All configured papers currently meet the Phase 2A practice-readiness standard.";
    if (status == "content_connected")
        return "Approved seed content is connected. More moderated items are required before full practice "
               "readiness.";
    return "The paper structure is configured; approved moderated content has not yet been connected.";
}

std::string paper_ribbon_text(const PaperConfig& paper, const PaperReadiness& readiness)
{
    return "Paper " + paper.paper_number + " \u2022 " + paper.label + " \u2022 " + readiness.label;
}

ColourRole paper_ribbon_role(const PaperReadiness& readiness)
{
    if (readiness.status == "practice_ready")
        return ColourRole::SUCCESS;
    return readiness.item_count > 0 ? ColourRole::ROYAL_BLUE : ColourRole::MID_NAVY;
}

std::string paper_detail_line(const PaperConfig& paper, const PaperReadiness& readiness)
{
    const auto mock = paper.mock_item_count();
    return "Code " + (paper.paper_code.empty() ? std::string("\u2014") : paper.paper_code) + BULLET_GAP +
           std::to_string(paper.duration_minutes) + " minutes" + BULLET_GAP + display_form(paper.delivery_mode) +
           BULLET_GAP + "WAEC Mock " + (mock ? std::to_string(*mock) : std::string("Awaiting Verification")) +
           BULLET_GAP + "Bank " + std::to_string(readiness.item_count) + "/" + std::to_string(readiness.target_count) +
           " items" + BULLET_GAP + plural(readiness.topic_count, "topic") + BULLET_GAP + "Mapping " +
           std::to_string(readiness.mapping_percent) + "%" + BULLET_GAP + "Support " +
           std::to_string(readiness.support_percent) + "%";
}

std::string paper_badge_text(const PaperReadiness& readiness)
{
    return "READINESS SCORE  " + std::to_string(readiness.score) + "%";
}

ColourPair paper_badge_colours(const PaperReadiness& readiness)
{
    if (readiness.status == "practice_ready")
        return {ColourRole::LIGHT_GREEN, ColourRole::SUCCESS};
    if (readiness.item_count > 0)
        return {ColourRole::LIGHT_GOLD, ColourRole::WARNING};
    return {ColourRole::NEUTRAL_TRACK, ColourRole::MUTED};
}

PracticeTarget practice_target(const PaperConfig& paper, std::int64_t item_count)
{
    if (item_count <= 0)
        return PracticeTarget::none;
    const std::string kind = paper.content_kind();
    return kind == "objective" || kind == "oral" ? PracticeTarget::quiz_setup : PracticeTarget::written_items;
}

std::string readiness_subject_ribbon(const SubjectBundle& subject)
{
    return subject.code + " \u2022 " + subject.readiness_label() + " \u2022 " +
           std::to_string(subject.readiness_score()) + "%";
}

ColourRole readiness_subject_role(std::string_view status)
{
    if (status == "practice_ready")
        return ColourRole::SUCCESS;
    if (status == "content_connected")
        return ColourRole::ROYAL_BLUE;
    return ColourRole::MID_NAVY;
}

std::string readiness_paper_line(const SubjectBundle& subject)
{
    std::string line;
    for (const PaperConfig& paper : subject.papers) {
        const PaperReadiness readiness = subject.paper_readiness(paper);
        if (!line.empty())
            line += "  |  ";
        line += "P" + paper.paper_number + ": " + std::to_string(readiness.item_count) + " items / " +
                std::to_string(readiness.score) + "%";
    }
    return line;
}

} // namespace vantori

namespace vantori {

std::vector<ReadinessTile> readiness_tiles(const boost::json::object& totals)
{
    const auto figure = [&](std::string_view key) {
        const boost::json::value* v = totals.if_contains(key);
        return v && v->is_number() ? std::to_string(v->to_number<std::int64_t>()) : std::string("0");
    };
    return {
        {figure("content_connected_subjects"), "Connected subjects", ColourRole::GOLD},
        {figure("content_connected_papers") + "/" + figure("paper_configurations"), "Connected papers",
         ColourRole::ROYAL_BLUE},
        {figure("approved_runtime_items"), "Approved runtime items", ColourRole::NAVY},
        {figure("mapped_topics"), "Mapped syllabus topics", ColourRole::SUCCESS},
    };
}

} // namespace vantori
