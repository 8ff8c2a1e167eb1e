#pragma once

namespace vantori {

// Colours a screen chooses by a rule, named by their palette role; the desktop theme maps each role
// to its value, so the rules can be tested without the toolkit.
enum class ColourRole {
    ROYAL_BLUE,
    NAVY,
    DEEP_NAVY,
    MID_NAVY,
    GOLD,
    DEEP_GOLD,
    BG,
    TEXT,
    MUTED,
    WHITE,
    SUCCESS,
    DANGER,
    WARNING,
    LIGHT_BLUE,
    LIGHT_GOLD,
    LIGHT_GREEN,
    LIGHT_RED,
    BORDER,
    SHADOW,
    SOFT_NAVY,
    // Fixed shades outside the twenty named colours.
    NEUTRAL_TRACK,  // #EEF2F7: empty readiness track and pending badges
    PROGRESS_TRACK, // #E7EDF6: track of a progress row
    ON_NAVY_TEXT,   // #DCE8FA: light text on navy
    HERO_MOTTO,     // #DCE7FA: the motto line of the candidate profile hero
};

// A foreground on a background, as badges and status lines use them.
struct ColourPair {
    ColourRole background;
    ColourRole text;
};

} // namespace vantori
