#pragma once

#include "core/colour_role.h"

#include <QFont>
#include <QString>

namespace vantori::ui {

// The one style sheet of the program, generated from the palette: the named styles (buttons by their
// `vstyle` property, cards, fields, scroll bars) and one rule per colour role for the `bg`, `fg` and
// `outline` properties that screens set to name their colours.
QString style_sheet();

// "Segoe UI" where the system has it, else DejaVu Sans at the same sizes.
QString font_family();
QFont font(int point_size, bool bold = false);

} // namespace vantori::ui
