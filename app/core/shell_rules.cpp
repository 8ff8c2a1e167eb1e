#include "core/shell_rules.h"

#include "core/config.h"
#include "core/text.h"

#include <algorithm>

namespace vantori {

bool compact_layout(int screen_height, int window_width, int window_height)
{
    return screen_height <= 800 || (window_height > 1 && window_height <= 760) ||
           (window_width > 1 && window_width <= 1180);
}

FramePadding screen_frame_padding(int window_width, bool compact)
{
    const int side = window_width <= 1100 ? 16 : 24;
    return {side, compact ? 8 : 18, side, compact ? 7 : 16};
}

WindowSize initial_window_size(int screen_width, int screen_height)
{
    return {std::min(1440, std::max(900, screen_width)), std::min(900, std::max(560, screen_height))};
}

int logo_reduction_factor(int source_size, int requested)
{
    const double ratio = static_cast<double>(source_size) / static_cast<double>(std::max(24, requested));
    return static_cast<int>(std::max<std::int64_t>(1, round_half_even(ratio)));
}

int subsampled_size(int size, int factor)
{
    return factor <= 1 ? size : (size + factor - 1) / factor;
}

double progress_row_fraction(double number)
{
    return std::max(0.02, std::min(1.0, number / 100.0));
}

ColourRole progress_row_role(double number)
{
    return number >= 50.0 ? ColourRole::ROYAL_BLUE : ColourRole::GOLD;
}

std::string progress_row_text(double number, std::string_view suffix)
{
    return std::to_string(round_half_even(number)) + std::string(suffix);
}

int wheel_scroll_units(int angle_delta)
{
    const int units = -(angle_delta / 120); // integer division cuts toward zero
    return units == 0 ? 1 : units;
}

int access_card_margin(int window_width)
{
    return std::max(0, window_width / 10);
}

ContactBack contact_back_target(bool has_profile, bool session_active)
{
    if (!has_profile)
        return ContactBack::onboarding;
    return session_active ? ContactBack::home : ContactBack::login;
}

std::string contact_phone_link()
{
    return "tel:" + std::string(CONTACT_PHONE_URI);
}

std::string contact_email_link()
{
    return "mailto:" + std::string(CONTACT_EMAIL) + "?subject=VANTORI%20Support";
}

std::string contact_phone_fallback()
{
    return "Call VANTORI on " + std::string(CONTACT_PHONE) + ".";
}

std::string contact_email_fallback()
{
    return "Email VANTORI at " + std::string(CONTACT_EMAIL) + ".";
}

} // namespace vantori
