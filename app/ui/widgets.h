#pragma once

#include "core/colour_role.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QAbstractButton;
class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vantori::ui {

QString qs(std::string_view text);

// Names the widget's colours through the style sheet's role properties and re-polishes it when it
// was already polished.
void set_background(QWidget* widget, ColourRole role);
void set_text_colour(QWidget* widget, ColourRole role);
void set_outline(QWidget* widget, ColourRole role);

// A frame with a background role (painted by the style sheet).
QFrame* make_frame(QWidget* parent, ColourRole background);

// A label in a colour role and font; `wrap` > 0 wraps it at that many pixels.
QLabel* make_label(QWidget* parent, const QString& text, ColourRole colour, int point_size, bool bold = false,
                   int wrap = 0);

// A themed or flat button (`vstyle`: "Primary", "Gold", "Secondary", "Compact", "Back", "Danger"...),
// with its text as accessible name and a hand cursor.
QPushButton* make_button(QWidget* parent, const QString& text, const QString& vstyle);

// Runs `action` on a click. An action that fails (a screen that cannot be built, a state file that
// cannot be written) ends there and leaves the screen as it was.
void on_click(QAbstractButton* button, std::function<void()> action);
// Runs `action` and swallows any failure, for the same reason.
void run_guarded(const std::function<void()>& action);

// Layouts without margins or spacing, installed on `widget`.
QVBoxLayout* vbox(QWidget* widget, int margin = 0, int spacing = 0);
QHBoxLayout* hbox(QWidget* widget, int margin = 0, int spacing = 0);

// The layout of a card body (every card body has a vertical layout).
QVBoxLayout* body_layout(QWidget* body);

} // namespace vantori::ui
