#pragma once

#include "core/colour_role.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantori {

class SubjectBundle;

// The two subjects every candidate takes.
inline const std::vector<std::string>& COMPULSORY_SUBJECTS()
{
    static const std::vector<std::string> codes{"ENG", "MTH"};
    return codes;
}
inline constexpr std::size_t MAX_SUBJECTS = 9;

// Categories in the order the selection screen lists them: the fixed order first, any other category
// after them in ascending order of its key. Each category appears once.
std::vector<std::string> selection_category_order(const std::vector<std::string>& categories);

// "Subject • {code}", with " • Core" for the compulsory subjects.
std::string subject_ribbon_text(std::string_view code);
// NAVY for the compulsory subjects, ROYAL_BLUE for the others.
ColourRole subject_ribbon_role(std::string_view code);
bool is_compulsory(std::string_view code);

// The ticked set of the subject selection screen while it is shown.
class SubjectSelection final {
public:
    // `catalogue_codes` in catalogue order; `stored` is the stored selection (codes already known).
    SubjectSelection(std::vector<std::string> catalogue_codes, const std::vector<std::string>& stored);

    bool is_ticked(std::string_view code) const;
    // Ticks `code`; a tenth subject is refused (left unticked) with the warning text returned.
    std::optional<std::string> tick(std::string_view code);
    // Unticking is always allowed, except for the compulsory subjects, which stay ticked.
    void untick(std::string_view code);

    std::size_t ticked_count() const { return m_ticked.size(); }
    std::size_t elective_count() const;

    // "Selected: {n} subjects  •  Electives: {e} of 6 or 7" and its colours.
    std::string status_text() const;
    ColourPair status_colours() const;

    // The warning that refuses a save, or none.
    std::optional<std::string> save_refusal() const;
    // The ticked codes in catalogue order, as stored.
    std::vector<std::string> codes_to_store() const;

private:
    std::vector<std::string> m_catalogue_codes;
    std::set<std::string, std::less<>> m_ticked;
};

} // namespace vantori
