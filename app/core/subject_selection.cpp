#include "core/subject_selection.h"

#include <algorithm>

namespace vantori {

namespace {

const std::vector<std::string>& fixed_category_order()
{
    static const std::vector<std::string> order{"core",      "science",   "business",   "humanities", "religion",
                                                "languages", "technical", "vocational", "creative"};
    return order;
}

} // namespace

std::vector<std::string> selection_category_order(const std::vector<std::string>& categories)
{
    std::vector<std::string> result;
    for (const std::string& known : fixed_category_order())
        if (std::find(categories.begin(), categories.end(), known) != categories.end())
            result.push_back(known);
    std::vector<std::string> others;
    for (const std::string& category : categories) {
        const bool listed = std::find(fixed_category_order().begin(), fixed_category_order().end(), category) !=
                            fixed_category_order().end();
        if (!listed && std::find(others.begin(), others.end(), category) == others.end())
            others.push_back(category);
    }
    std::sort(others.begin(), others.end());
    result.insert(result.end(), others.begin(), others.end());
    return result;
}

bool is_compulsory(std::string_view code)
{
    const auto& codes = COMPULSORY_SUBJECTS();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string subject_ribbon_text(std::string_view code)
{
    std::string text = "Subject \u2022 " + std::string(code);
    if (is_compulsory(code))
        text += " \u2022 Core";
    return text;
}

ColourRole subject_ribbon_role(std::string_view code)
{
    return is_compulsory(code) ? ColourRole::NAVY : ColourRole::ROYAL_BLUE;
}

SubjectSelection::SubjectSelection(std::vector<std::string> catalogue_codes, const std::vector<std::string>& stored)
    : m_catalogue_codes(std::move(catalogue_codes))
{
    for (const std::string& code : stored)
        if (std::find(m_catalogue_codes.begin(), m_catalogue_codes.end(), code) != m_catalogue_codes.end())
            m_ticked.insert(code);
    // A compulsory subject missing from the catalogue cannot be ticked, so saving is then refused.
    for (const std::string& code : COMPULSORY_SUBJECTS())
        if (std::find(m_catalogue_codes.begin(), m_catalogue_codes.end(), code) != m_catalogue_codes.end())
            m_ticked.insert(code);
}

bool SubjectSelection::is_ticked(std::string_view code) const
{
    return m_ticked.find(code) != m_ticked.end();
}

std::optional<std::string> SubjectSelection::tick(std::string_view code)
{
    if (is_ticked(code))
        return std::nullopt;
    if (m_ticked.size() >= MAX_SUBJECTS)
        return "A candidate may select a maximum of 9 subjects.";
    m_ticked.emplace(code);
    return std::nullopt;
}

void SubjectSelection::untick(std::string_view code)
{
    if (is_compulsory(code))
        return;
    if (auto it = m_ticked.find(code); it != m_ticked.end())
        m_ticked.erase(it);
}

std::size_t SubjectSelection::elective_count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_ticked.begin(), m_ticked.end(), [](const std::string& code) { return !is_compulsory(code); }));
}

std::string SubjectSelection::status_text() const
{
    return "Selected: " + std::to_string(ticked_count()) +
           " subjects  \u2022  Electives: " + std::to_string(elective_count()) + " of 6 or 7";
}

ColourPair SubjectSelection::status_colours() const
{
    const bool valid = ticked_count() == 8 || ticked_count() == 9;
    return valid ? ColourPair{ColourRole::LIGHT_BLUE, ColourRole::NAVY}
                 : ColourPair{ColourRole::LIGHT_GOLD, ColourRole::WARNING};
}

std::optional<std::string> SubjectSelection::save_refusal() const
{
    for (const std::string& code : COMPULSORY_SUBJECTS())
        if (!is_ticked(code))
            return "English Language and General Mathematics are compulsory.";
    if (ticked_count() != 8 && ticked_count() != 9)
        return "Select exactly 8 or 9 subjects in total.";
    return std::nullopt;
}

std::vector<std::string> SubjectSelection::codes_to_store() const
{
    std::vector<std::string> codes;
    for (const std::string& code : m_catalogue_codes)
        if (is_ticked(code) && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    return codes;
}

} // namespace vantori
