#pragma once

#include "core/colour_role.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vantori {

// Compact layout: a screen at most 800 pixels high, or a laid-out window at most 760 high or 1180 wide.
// A window of 1 x 1 has not been laid out and is judged by the screen alone.
bool compact_layout(int screen_height, int window_width, int window_height);

// Inner padding of a screen frame.
struct FramePadding {
    int left, top, right, bottom;
};
FramePadding screen_frame_padding(int window_width, bool compact);

// Initial window size: width min(1440, max(900, screen)), height min(900, max(560, screen)).
struct WindowSize {
    int width, height;
};
WindowSize initial_window_size(int screen_width, int screen_height);

// Whole-number reduction of a logo whose larger side is `source_size` pixels to about `requested` pixels:
// max(1, round(source / max(24, requested))), ties to even.
int logo_reduction_factor(int source_size, int requested);
// Side of an image of `size` pixels after keeping every `factor`-th pixel.
int subsampled_size(int size, int factor);

// A progress row: fill fraction max(0.02, min(1, n / 100)), ROYAL_BLUE from 50 up (on the value itself,
// not the rounded text), GOLD below; the text is the whole number (ties to even) and the suffix.
double progress_row_fraction(double number);
ColourRole progress_row_role(double number);
std::string progress_row_text(double number, std::string_view suffix = "%");

// Scroll units of one wheel event: -(delta / 120) cut toward zero; 0 scrolls one unit down.
int wheel_scroll_units(int angle_delta);

// Side margin of the candidate access card: a tenth of the window width, never negative.
int access_card_margin(int window_width);

// Where the contact screen's Back button leads.
enum class ContactBack { home, login, onboarding };
ContactBack contact_back_target(bool has_profile, bool session_active);

// The contact screen's links and the texts shown when nothing opens them.
std::string contact_phone_link();
std::string contact_email_link();
std::string contact_phone_fallback();
std::string contact_email_fallback();

} // namespace vantori
