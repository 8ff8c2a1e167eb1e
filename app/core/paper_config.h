#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantori {

// One paper of a subject, as configured by the subject definition and its blueprint. Immutable.
struct PaperConfig {
    std::string paper_id;
    std::string paper_number;
    std::string paper_code;
    std::string label;
    std::int64_t duration_minutes = 1;
    std::optional<std::int64_t> official_item_count;
    std::optional<std::int64_t> practice_full_mock_draw;
    std::string item_count_status;
    std::string delivery_mode;
    std::string response_format;
    bool automatic_marking = false;
    std::vector<std::string> practice_modes;
    std::string status;

    // Size of a full timed mock: the verified count, else the configured draw, else none.
    std::optional<std::int64_t> mock_item_count() const;
    // "verified_waec_count", "waec_aligned_configured_draw" or "unverified".
    std::string mock_count_basis() const;
    // "objective", "oral", "essay" or "practical", from the delivery mode.
    std::string content_kind() const;
};

// The four kinds of content, in the order they are always walked.
inline const std::vector<std::string>& content_kinds()
{
    static const std::vector<std::string> kinds{"objective", "oral", "essay", "practical"};
    return kinds;
}

} // namespace vantori
