#include "ui/theme.h"

#include "ui/palette.h"

#include <QFontDatabase>

namespace vantori::ui {

namespace {

QString hex(ColourRole role)
{
    return QString::fromLatin1(colour_hex(role));
}

// A flat button style with its colours for the normal, hovered, pressed and disabled states.
QString button_rule(const QString& name, ColourRole bg, ColourRole fg, const QString& hover_bg, const QString& hover_fg,
                    const QString& pressed_bg, int point_size, int pad_x, int pad_y,
                    const QString& border = QStringLiteral("none"))
{
    const QString selector = QStringLiteral("QPushButton[vstyle=\"%1\"]").arg(name);
    return QStringLiteral("%1 { background-color: %2; color: %3; border: %4; padding: %5px %6px; "
                          "font-size: %7pt; font-weight: bold; }\n"
                          "%1:hover, %1:focus { background-color: %8; color: %9; }\n"
                          "%1:pressed { background-color: %10; }\n"
                          "%1:disabled { background-color: #A7B2C3; color: #EEF2F7; }\n")
        .arg(selector, hex(bg), hex(fg), border)
        .arg(pad_y)
        .arg(pad_x)
        .arg(point_size)
        .arg(hover_bg, hover_fg, pressed_bg);
}

} // namespace

QString style_sheet()
{
    using R = ColourRole;
    QString sheet;
    sheet += QStringLiteral("VantoriDesktopApp, QFrame#screen { background-color: %1; }\n").arg(hex(R::BG));
    sheet += QStringLiteral("QLabel { color: %1; background: transparent; }\n").arg(hex(R::TEXT));
    sheet += QStringLiteral("QFrame[card=\"true\"] { background-color: %1; }\n").arg(hex(R::WHITE));
    // Colour roles named by screens.
    for (ColourRole role : all_roles()) {
        const QString name = QString::fromLatin1(role_name(role));
        sheet += QStringLiteral("*[bg=\"%1\"] { background-color: %2; }\n").arg(name, hex(role));
        sheet += QStringLiteral("QLabel[fg=\"%1\"] { color: %2; }\n").arg(name, hex(role));
        sheet += QStringLiteral("*[outline=\"%1\"] { border: 1px solid %2; }\n").arg(name, hex(role));
    }
    // Themed buttons.
    sheet +=
        button_rule("Primary", R::ROYAL_BLUE, R::WHITE, hex(R::NAVY), hex(R::WHITE), hex(R::DEEP_NAVY), 10, 18, 10);
    sheet += button_rule("Compact", R::ROYAL_BLUE, R::WHITE, hex(R::NAVY), hex(R::WHITE), hex(R::DEEP_NAVY), 8, 12, 6);
    sheet += button_rule("Gold", R::GOLD, R::NAVY, hex(R::DEEP_GOLD), hex(R::NAVY), "#B98910", 10, 18, 10);
    sheet += button_rule("Secondary", R::WHITE, R::NAVY, hex(R::LIGHT_BLUE), hex(R::NAVY), hex(R::SOFT_NAVY), 10, 18,
                         10, QStringLiteral("1px solid %1").arg(hex(R::BORDER)));
    // Flat coloured buttons of the header and screens, full size and compact.
    for (const bool compact : {false, true}) {
        const QString suffix = compact ? QStringLiteral("Small") : QString();
        sheet += button_rule("Back" + suffix, R::ROYAL_BLUE, R::WHITE, hex(R::GOLD), hex(R::NAVY), hex(R::GOLD),
                             compact ? 8 : 9, compact ? 12 : 15, compact ? 6 : 8);
        sheet += button_rule("Contact" + suffix, R::ROYAL_BLUE, R::WHITE, hex(R::GOLD), hex(R::NAVY), hex(R::GOLD),
                             compact ? 7 : 8, compact ? 9 : 11, compact ? 4 : 5);
        sheet += button_rule("Logout" + suffix, R::MID_NAVY, R::WHITE, hex(R::ROYAL_BLUE), hex(R::WHITE),
                             hex(R::ROYAL_BLUE), compact ? 7 : 8, compact ? 9 : 11, compact ? 4 : 5);
        sheet += button_rule("Exit" + suffix, R::DANGER, R::WHITE, "#8F1D16", hex(R::WHITE), "#8F1D16", compact ? 7 : 8,
                             compact ? 9 : 11, compact ? 4 : 5);
    }
    sheet += button_rule("Danger", R::DANGER, R::WHITE, "#8F1D16", hex(R::WHITE), "#8F1D16", 9, 14, 9);
    sheet += QStringLiteral("QPushButton { outline: none; }\n");
    // Fields.
    sheet += QStringLiteral("QCheckBox { background-color: %1; color: %2; font-size: 10pt; spacing: 8px; }\n")
                 .arg(hex(R::WHITE), hex(R::TEXT));
    sheet += QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid %3; padding: 6px 9px; }\n"
                            "QLineEdit:focus { border: 1px solid %4; }\n"
                            "QLineEdit:disabled { background-color: %5; color: %6; }\n")
                 .arg(hex(R::WHITE), hex(R::TEXT), hex(R::BORDER), hex(R::ROYAL_BLUE), hex(R::BG), hex(R::MUTED));
    // Drop-down lists keep the theme's own drawing (it has the arrow); only their colours come from here.
    sheet += QStringLiteral("QComboBox { color: %1; min-height: 24px; }\n"
                            "QComboBox QAbstractItemView { background-color: %2; color: %1; "
                            "selection-background-color: %3; selection-color: %4; }\n")
                 .arg(hex(R::TEXT), hex(R::WHITE), hex(R::LIGHT_BLUE), hex(R::NAVY));
    sheet += QStringLiteral("QSpinBox { background-color: %1; border: 1px solid %2; padding: 5px 8px; }\n")
                 .arg(hex(R::WHITE), hex(R::BORDER));
    // The scroll container and its bar.
    sheet +=
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget#inner { background-color: %1; border: none; }\n")
            .arg(hex(R::BG));
    sheet +=
        // The arrow buttons are SOFT_NAVY like the handle, with NAVY arrows (images, since a style sheet draws
        // no arrow of its own on a styled scroll bar).
        QStringLiteral("QScrollBar:vertical { background: %1; width: 14px; margin: 14px 0 14px 0; }\n"
                       "QScrollBar::handle:vertical { background: %2; min-height: 32px; }\n"
                       "QScrollBar::add-line:vertical { background: %2; height: 14px; subcontrol-position: bottom; "
                       "subcontrol-origin: margin; }\n"
                       "QScrollBar::sub-line:vertical { background: %2; height: 14px; subcontrol-position: top; "
                       "subcontrol-origin: margin; }\n"
                       "QScrollBar::up-arrow:vertical { image: url(:/vantori/scroll_arrow_up.png); }\n"
                       "QScrollBar::down-arrow:vertical { image: url(:/vantori/scroll_arrow_down.png); }\n"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }\n")
            .arg(hex(R::BG), hex(R::SOFT_NAVY));
    return sheet;
}

QString font_family()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        return families.contains(QStringLiteral("Segoe UI")) ? QStringLiteral("Segoe UI")
                                                             : QStringLiteral("DejaVu Sans");
    }();
    return family;
}

QFont font(int point_size, bool bold)
{
    QFont f(font_family(), point_size);
    f.setBold(bold);
    return f;
}

} // namespace vantori::ui
