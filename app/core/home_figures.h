#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <string>

namespace vantori {

// The candidate's figures on the home dashboard, read from the stored attempt history.
struct HomeFigures {
    std::int64_t attempt_count = 0;
    double average_score = 0.0; // mean of score_percent; a record without a numeric one counts as 0
};

// `history` is the stored `attempt_history`; anything but a list counts as no attempts.
HomeFigures home_figures(const boost::json::value& history);

// "Average score: {average}%" (whole number, ties to even) with attempts; "Ready to begin" without.
std::string hero_score_line(const HomeFigures& figures);

} // namespace vantori
