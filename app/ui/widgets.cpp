#include "ui/widgets.h"

#include "ui/palette.h"
#include "ui/theme.h"
#include "ui/wrap_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>

namespace vantori::ui {

namespace {

void set_role_property(QWidget* widget, const char* property, ColourRole role)
{
    widget->setProperty(property, QString::fromLatin1(role_name(role)));
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

} // namespace

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void set_background(QWidget* widget, ColourRole role)
{
    widget->setAttribute(Qt::WA_StyledBackground, true);
    set_role_property(widget, "bg", role);
}

void set_text_colour(QWidget* widget, ColourRole role)
{
    set_role_property(widget, "fg", role);
}

void set_outline(QWidget* widget, ColourRole role)
{
    set_role_property(widget, "outline", role);
}

QFrame* make_frame(QWidget* parent, ColourRole background)
{
    auto* frame = new QFrame(parent);
    set_background(frame, background);
    return frame;
}

QLabel* make_label(QWidget* parent, const QString& text, ColourRole colour, int point_size, bool bold, int wrap)
{
    QLabel* label = wrap > 0 ? new WrapLabel(text, wrap, parent) : new QLabel(text, parent);
    label->setFont(font(point_size, bold));
    label->setTextFormat(Qt::PlainText);
    set_text_colour(label, colour);
    return label;
}

QPushButton* make_button(QWidget* parent, const QString& text, const QString& vstyle)
{
    auto* button = new QPushButton(text, parent);
    button->setProperty("vstyle", vstyle);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    // Reached with Tab, not taken by a click: a clicked button that keeps the focus would stay in its
    // active colours after the pointer has left it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void run_guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception&) {
        // The action ends here; the screen on display stays as it was.
    }
}

void on_click(QAbstractButton* button, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] { run_guarded(action); });
}

QVBoxLayout* vbox(QWidget* widget, int margin, int spacing)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* hbox(QWidget* widget, int margin, int spacing)
{
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout* body_layout(QWidget* body)
{
    return qobject_cast<QVBoxLayout*>(body->layout());
}

} // namespace vantori::ui
