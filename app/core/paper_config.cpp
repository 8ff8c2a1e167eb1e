#include "core/paper_config.h"

namespace vantori {

std::optional<std::int64_t> PaperConfig::mock_item_count() const
{
    if (official_item_count && *official_item_count > 0)
        return official_item_count;
    if (practice_full_mock_draw && *practice_full_mock_draw > 0)
        return practice_full_mock_draw;
    return std::nullopt;
}

std::string PaperConfig::mock_count_basis() const
{
    if (official_item_count && *official_item_count > 0)
        return "verified_waec_count";
    if (practice_full_mock_draw && *practice_full_mock_draw > 0)
        return "waec_aligned_configured_draw";
    return "unverified";
}

std::string PaperConfig::content_kind() const
{
    if (delivery_mode == "objective")
        return "objective";
    if (delivery_mode == "audio_response" || delivery_mode == "aural_response")
        return "oral";
    if (delivery_mode == "constructed_response")
        return "essay";
    return "practical";
}

} // namespace vantori
