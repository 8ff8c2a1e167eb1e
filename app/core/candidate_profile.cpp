#include "core/candidate_profile.h"

#include "core/json_reading.h"
#include "core/text.h"

#include <algorithm>

namespace vantori {

const boost::json::object* profile_record(const boost::json::value& stored)
{
    return stored.if_object();
}

std::string profile_text(const boost::json::object* profile, std::string_view key)
{
    if (!profile)
        return {};
    const boost::json::value* v = profile->if_contains(key);
    if (!v || !(v->is_string() || v->is_number()))
        return {};
    return read_as_text(v);
}

bool has_profile(const boost::json::value& stored)
{
    return !trim(profile_text(profile_record(stored), "full_name")).empty();
}

ProfileView profile_view(const boost::json::value& stored)
{
    const boost::json::object* profile = profile_record(stored);
    ProfileView view;
    // A member of the wrong type counts as missing, so a damaged file shows the defaults.
    const auto text_or = [&](std::string_view key, std::string_view fallback) {
        const boost::json::value* v = profile ? profile->if_contains(key) : nullptr;
        return v && (v->is_string() || v->is_number()) ? read_as_text(v) : std::string(fallback);
    };
    view.full_name = text_or("full_name", "Candidate");
    view.school_name = text_or("school_name", "");
    view.exam_year = text_or("exam_year", DEFAULT_EXAM_YEAR);
    return view;
}

std::optional<std::string> profile_refusal(std::string_view full_name, std::string_view school_name)
{
    // Lengths are counted in characters, not bytes, so that accented names are judged fairly.
    const auto characters = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    if (characters(trim(full_name)) < 3)
        return "Enter the candidate's full name.";
    if (characters(trim(school_name)) < 2)
        return "Enter the candidate's school name.";
    return std::nullopt;
}

boost::json::object make_profile_record(std::string_view full_name, std::string_view school_name,
                                        std::string_view exam_year, std::string_view timestamp)
{
    boost::json::object record;
    record["full_name"] = trim(full_name);
    record["school_name"] = trim(school_name);
    record["exam_year"] = exam_year.empty() ? DEFAULT_EXAM_YEAR : exam_year;
    record["candidate_type"] = CANDIDATE_TYPE;
    record["updated_at"] = timestamp;
    return record;
}

std::vector<std::string> stored_selection(const boost::json::value& stored,
                                          const std::function<bool(std::string_view)>& is_known)
{
    std::vector<std::string> codes;
    const boost::json::array* list = stored.if_array();
    if (!list)
        return codes;
    for (const boost::json::value& element : *list) {
        std::string code = to_upper(read_as_text(element));
        if (is_known(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(std::move(code));
    }
    return codes;
}

bool is_complete_selection(const std::vector<std::string>& codes)
{
    const auto has = [&](std::string_view code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    return (codes.size() == 8 || codes.size() == 9) && has("ENG") && has("MTH");
}

StartupScreen startup_screen(const boost::json::value& stored_profile, bool session_active,
                             const std::vector<std::string>& selection)
{
    if (!has_profile(stored_profile))
        return StartupScreen::onboarding;
    if (!session_active)
        return StartupScreen::login;
    if (!is_complete_selection(selection))
        return StartupScreen::subject_selection;
    return StartupScreen::home;
}

} // namespace vantori
