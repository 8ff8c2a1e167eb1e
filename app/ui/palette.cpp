#include "ui/palette.h"

namespace vantori::ui {

namespace {

struct Entry {
    ColourRole role;
    const char* name;
    const char* hex;
};

constexpr Entry ENTRIES[] = {
    {ColourRole::ROYAL_BLUE, "ROYAL_BLUE", "#1246A3"},
    {ColourRole::NAVY, "NAVY", "#071B3D"},
    {ColourRole::DEEP_NAVY, "DEEP_NAVY", "#04132D"},
    {ColourRole::MID_NAVY, "MID_NAVY", "#0D2C5B"},
    {ColourRole::GOLD, "GOLD", "#F2C94C"},
    {ColourRole::DEEP_GOLD, "DEEP_GOLD", "#C99716"},
    {ColourRole::BG, "BG", "#EEF3FA"},
    {ColourRole::TEXT, "TEXT", "#10203A"},
    {ColourRole::MUTED, "MUTED", "#667085"},
    {ColourRole::WHITE, "WHITE", "#FFFFFF"},
    {ColourRole::SUCCESS, "SUCCESS", "#087A4B"},
    {ColourRole::DANGER, "DANGER", "#B42318"},
    {ColourRole::WARNING, "WARNING", "#9A6700"},
    {ColourRole::LIGHT_BLUE, "LIGHT_BLUE", "#E8F1FF"},
    {ColourRole::LIGHT_GOLD, "LIGHT_GOLD", "#FFF7D6"},
    {ColourRole::LIGHT_GREEN, "LIGHT_GREEN", "#E8F7EF"},
    {ColourRole::LIGHT_RED, "LIGHT_RED", "#FDECEC"},
    {ColourRole::BORDER, "BORDER", "#D7E0ED"},
    {ColourRole::SHADOW, "SHADOW", "#CBD6E5"},
    {ColourRole::SOFT_NAVY, "SOFT_NAVY", "#DCE8FA"},
    {ColourRole::NEUTRAL_TRACK, "NEUTRAL_TRACK", "#EEF2F7"},
    {ColourRole::PROGRESS_TRACK, "PROGRESS_TRACK", "#E7EDF6"},
    {ColourRole::ON_NAVY_TEXT, "ON_NAVY_TEXT", "#DCE8FA"},
    {ColourRole::HERO_MOTTO, "HERO_MOTTO", "#DCE7FA"},
};

const Entry& entry(ColourRole role)
{
    for (const Entry& e : ENTRIES)
        if (e.role == role)
            return e;
    return ENTRIES[0];
}

} // namespace

const char* colour_hex(ColourRole role)
{
    return entry(role).hex;
}

QColor colour(ColourRole role)
{
    return QColor(QString::fromLatin1(colour_hex(role)));
}

const char* role_name(ColourRole role)
{
    return entry(role).name;
}

const std::vector<ColourRole>& all_roles()
{
    static const std::vector<ColourRole> roles{
        ColourRole::ROYAL_BLUE,    ColourRole::NAVY,           ColourRole::DEEP_NAVY,    ColourRole::MID_NAVY,
        ColourRole::GOLD,          ColourRole::DEEP_GOLD,      ColourRole::BG,           ColourRole::TEXT,
        ColourRole::MUTED,         ColourRole::WHITE,          ColourRole::SUCCESS,      ColourRole::DANGER,
        ColourRole::WARNING,       ColourRole::LIGHT_BLUE,     ColourRole::LIGHT_GOLD,   ColourRole::LIGHT_GREEN,
        ColourRole::LIGHT_RED,     ColourRole::BORDER,         ColourRole::SHADOW,       ColourRole::SOFT_NAVY,
        ColourRole::NEUTRAL_TRACK, ColourRole::PROGRESS_TRACK, ColourRole::ON_NAVY_TEXT, ColourRole::HERO_MOTTO};
    return roles;
}

} // namespace vantori::ui
