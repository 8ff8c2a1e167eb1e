#pragma once

#include <boost/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantori {

inline constexpr std::string_view CANDIDATE_TYPE = "School Candidate";
inline constexpr std::string_view DEFAULT_EXAM_YEAR = "2026";

// The stored `profile` when it is a record; nullptr for anything else (a damaged value counts as absent).
const boost::json::object* profile_record(const boost::json::value& stored);

// A member of the profile as text: a string as it is, a number in decimal form, anything else empty.
std::string profile_text(const boost::json::object* profile, std::string_view key);

// A record whose `full_name` is not blank.
bool has_profile(const boost::json::value& stored);

// The profile as screens show it, with the defaults for missing members.
struct ProfileView {
    std::string full_name;   // "Candidate" when missing
    std::string school_name; // empty when missing
    std::string exam_year;   // "2026" when missing
};
ProfileView profile_view(const boost::json::value& stored);

// The warning that refuses a profile form, or none. Both texts are trimmed first; the name is checked first.
std::optional<std::string> profile_refusal(std::string_view full_name, std::string_view school_name);

// The record stored by "Save and Continue"; an empty year gives "2026".
boost::json::object make_profile_record(std::string_view full_name, std::string_view school_name,
                                        std::string_view exam_year, std::string_view timestamp);

// The stored selection: each element as text in upper case, keeping only codes `is_known` accepts, in
// the stored order. A repeated code is kept once: counting it twice would let seven subjects pass as eight.
std::vector<std::string> stored_selection(const boost::json::value& stored,
                                          const std::function<bool(std::string_view)>& is_known);

// 8 or 9 codes, ENG and MTH among them.
bool is_complete_selection(const std::vector<std::string>& codes);

// The first screen after start-up, before the offer to resume a saved session.
enum class StartupScreen { onboarding, login, subject_selection, home };
StartupScreen startup_screen(const boost::json::value& stored_profile, bool session_active,
                             const std::vector<std::string>& selection);

} // namespace vantori
