#pragma once

#include "core/colour_role.h"

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantori {

class SubjectBundle;
struct PaperConfig;
struct PaperReadiness;

// ---- Subject list ----

// The readiness filter values of the subject list, "All" first.
const std::vector<std::string>& readiness_filter_values();
// True when `filter` ("All", "Fully Practice Ready", ...) selects a subject of `status`.
bool readiness_filter_selects(std::string_view filter, std::string_view status);

// "All" followed by the distinct display forms of the subjects' categories, sorted by character code.
std::vector<std::string> category_filter_values(const std::vector<const SubjectBundle*>& subjects);

// The subjects kept by the search text (trimmed, lower-cased, matched in the name or code), the category
// ("All" or a display form) and the readiness filter, in the order given.
std::vector<const SubjectBundle*> filter_subjects(const std::vector<const SubjectBundle*>& subjects,
                                                  std::string_view search, std::string_view category,
                                                  std::string_view readiness);

// "1 subject", "{n} subjects".
std::string match_count_text(std::size_t count);

// "{category}  •  {papers} papers  •  {items} approved item{s}  •  {mapped}/{defined} mapped topics"
std::string subject_card_line(const SubjectBundle& subject);
// "{readiness label} • {score}%"
std::string subject_badge_text(const SubjectBundle& subject);
// Badge colours by the subject status.
ColourPair subject_badge_colours(std::string_view status);
// Fraction of the readiness bar filled: 0 for a score of 0, else max(2 %, score %).
double subject_bar_fraction(std::int64_t score);
ColourRole subject_bar_role(std::string_view status);

// ---- Subject hub ----

// "{code}  •  {category}  •  {n} configured papers"
std::string hub_subtitle(const SubjectBundle& subject);
// "READINESS  {score}%    •    APPROVED CONTENT  {n} ITEMS    •    MAPPED TOPICS  {mapped}/{defined}"
std::string hub_summary_line(const SubjectBundle& subject);
// The message under the summary line, by the subject status.
std::string hub_status_message(std::string_view status);

// "Paper {number} • {label} • {readiness label}"
std::string paper_ribbon_text(const PaperConfig& paper, const PaperReadiness& readiness);
// SUCCESS when practice ready, ROYAL_BLUE with items, MID_NAVY without.
ColourRole paper_ribbon_role(const PaperReadiness& readiness);
// "Code … • {duration} minutes • … • Support {support}%"
std::string paper_detail_line(const PaperConfig& paper, const PaperReadiness& readiness);
// "READINESS SCORE  {score}%" and its colours.
std::string paper_badge_text(const PaperReadiness& readiness);
ColourPair paper_badge_colours(const PaperReadiness& readiness);

// Where "Start Practice" leads for a paper.
enum class PracticeTarget { none, quiz_setup, written_items };
PracticeTarget practice_target(const PaperConfig& paper, std::int64_t item_count);

// ---- Content readiness ----

// "{code} • {readiness label} • {score}%"
std::string readiness_subject_ribbon(const SubjectBundle& subject);
ColourRole readiness_subject_role(std::string_view status);
// "P1: 40 items / 33%  |  P2: …", empty for a subject without papers.
std::string readiness_paper_line(const SubjectBundle& subject);

} // namespace vantori

namespace vantori {

// One metric tile of the content readiness screen, from the readiness report's totals.
struct ReadinessTile {
    std::string value;
    std::string label;
    ColourRole accent;
};
// The four tiles, left to right; missing totals count as 0.
std::vector<ReadinessTile> readiness_tiles(const boost::json::object& totals);

} // namespace vantori
