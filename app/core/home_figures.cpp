#include "core/home_figures.h"

#include "core/text.h"

namespace vantori {

HomeFigures home_figures(const boost::json::value& history)
{
    HomeFigures figures;
    const boost::json::array* records = history.if_array();
    if (!records || records->empty())
        return figures;
    double total = 0.0;
    for (const boost::json::value& record : *records) {
        const boost::json::object* obj = record.if_object();
        const boost::json::value* score = obj ? obj->if_contains("score_percent") : nullptr;
        if (score && score->is_number())
            total += score->to_number<double>();
    }
    figures.attempt_count = static_cast<std::int64_t>(records->size());
    figures.average_score = total / static_cast<double>(records->size());
    return figures;
}

std::string hero_score_line(const HomeFigures& figures)
{
    if (figures.attempt_count == 0)
        return "Ready to begin";
    return "Average score: " + std::to_string(round_half_even(figures.average_score)) + "%";
}

} // namespace vantori
