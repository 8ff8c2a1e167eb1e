#pragma once

#include "core/colour_role.h"

#include <QColor>
#include <QString>

#include <vector>

namespace vantori::ui {

// The colour value of a palette role ("#1246A3").
const char* colour_hex(ColourRole role);
QColor colour(ColourRole role);
// The role's name as used in widget properties and the style sheet ("ROYAL_BLUE").
const char* role_name(ColourRole role);
// Every role, in declaration order.
const std::vector<ColourRole>& all_roles();

} // namespace vantori::ui
