// The theme pieces every screen is built from: header, footer, cards, tiles, progress rows, the logo.
#include "core/candidate_profile.h"
#include "core/config.h"
#include "core/shell_rules.h"
#include "ui/palette.h"
#include "ui/theme.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace vantori::ui {

namespace {

QString asset_path(const char* file)
{
    const std::filesystem::path path = resource_path(ASSET_DIR) / file;
    return QString::fromStdString(path.string());
}

} // namespace

void VantoriDesktopApp::_configure_style()
{
    // Fusion is the toolkit's plain cross-platform theme, the one that honours every style-sheet setting.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(vantori::ui::font(10));
    qApp->setStyleSheet(style_sheet());
}

void VantoriDesktopApp::_apply_window_icon()
{
    m_brand_logo_cache.clear();
    m_brand_logo_source.reset();
    m_window_icon_image.reset();
    const QString ico = asset_path("VANTORI_ICON.ico");
    if (QFile::exists(ico))
        QApplication::setWindowIcon(QIcon(ico));
    const QString png = asset_path("VANTORI_ICON.png");
    if (QFile::exists(png)) {
        QImage image(png);
        if (!image.isNull()) {
            m_brand_logo_source = image;
            m_window_icon_image = image;
            const QIcon icon(QPixmap::fromImage(image));
            setWindowIcon(icon);
            QApplication::setWindowIcon(icon);
        }
    }
}

QPixmap VantoriDesktopApp::_brand_logo_image(int requested)
{
    if (!m_brand_logo_source) {
        QImage image(asset_path("VANTORI_ICON.png"));
        if (image.isNull())
            return {};
        m_brand_logo_source = image;
    }
    const QImage& source = *m_brand_logo_source;
    const int factor = logo_reduction_factor(std::max(source.width(), source.height()), requested);
    if (auto it = m_brand_logo_cache.find(factor); it != m_brand_logo_cache.end())
        return it->second;
    // Plain subsampling (every factor-th pixel, no smoothing), made once per factor.
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage reduced(subsampled_size(argb.width(), factor), subsampled_size(argb.height(), factor),
                   QImage::Format_ARGB32);
    for (int y = 0; y < reduced.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y * factor));
        auto* dst = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < reduced.width(); ++x)
            dst[x] = src[x * factor];
    }
    return m_brand_logo_cache.emplace(factor, QPixmap::fromImage(reduced)).first->second;
}

QFrame* VantoriDesktopApp::header(QFrame* frame, const QString& title, const QString& subtitle,
                                  std::function<void()> back, bool session_actions, bool contact)
{
    const bool compact = _compact_ui();
    auto* shadow = make_frame(frame, ColourRole::SHADOW);
    shadow->setObjectName(QStringLiteral("header"));
    QVBoxLayout* shadow_layout = vbox(shadow);
    shadow_layout->setContentsMargins(1, 1, 1, 1);
    auto* bar = make_frame(shadow, ColourRole::NAVY);
    shadow_layout->addWidget(bar);
    auto* strip = make_frame(shadow, ColourRole::GOLD);
    strip->setFixedHeight(compact ? 3 : 4);
    shadow_layout->addWidget(strip);

    QHBoxLayout* row = hbox(bar);
    row->setContentsMargins(compact ? 16 : 18, compact ? 8 : 14, compact ? 16 : 18, compact ? 8 : 14);
    if (back) {
        QPushButton* back_button = make_button(bar, QStringLiteral("\u2190  Back"),
                                               compact ? QStringLiteral("BackSmall") : QStringLiteral("Back"));
        back_button->setAccessibleName(QStringLiteral("Back"));
        on_click(back_button, std::move(back));
        row->addWidget(back_button, 0, Qt::AlignVCenter);
        row->addSpacing(compact ? 13 : 16);
    }
    const QPixmap logo = _brand_logo_image(compact ? 48 : 60);
    if (!logo.isNull()) {
        auto* logo_label = new QLabel(bar);
        logo_label->setPixmap(logo);
        logo_label->setAccessibleName(QStringLiteral("VANTORI logo"));
        row->addWidget(logo_label, 0, Qt::AlignVCenter);
        row->addSpacing(compact ? 12 : 15);
    } else {
        auto* gold = make_frame(bar, ColourRole::GOLD);
        gold->setFixedSize(7, compact ? 42 : 52);
        row->addWidget(gold, 0, Qt::AlignVCenter);
        row->addSpacing(12);
    }

    auto* title_block = new QWidget(bar);
    QVBoxLayout* title_layout = vbox(title_block);
    QLabel* title_label = make_label(title_block, title, ColourRole::WHITE, compact ? 18 : 20, true);
    title_label->setObjectName(QStringLiteral("header_title"));
    title_label->setAccessibleName(title);
    title_layout->addWidget(title_label);
    if (!subtitle.isEmpty()) {
        title_layout->addSpacing(compact ? 2 : 4);
        QLabel* subtitle_label =
            make_label(title_block, subtitle, ColourRole::ON_NAVY_TEXT, compact ? 8 : 9, false, compact ? 720 : 820);
        subtitle_label->setObjectName(QStringLiteral("header_subtitle"));
        title_layout->addWidget(subtitle_label);
    }
    row->addWidget(title_block, 1, Qt::AlignVCenter);
    row->addSpacing(compact ? 10 : 14);

    auto* actions = new QWidget(bar);
    QVBoxLayout* actions_layout = vbox(actions);
    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch(1);
    const QString small = compact ? QStringLiteral("Small") : QString();
    if (contact) {
        QPushButton* contact_button = make_button(actions, QStringLiteral("Contact"), "Contact" + small);
        on_click(contact_button, [this] { show_contact(); });
        buttons->addWidget(contact_button);
        buttons->addSpacing(6);
    }
    if (session_actions && m_session_active && _has_profile()) {
        QPushButton* logout = make_button(actions, QStringLiteral("Logout"), "Logout" + small);
        on_click(logout, [this] { _logout(); });
        buttons->addWidget(logout);
        buttons->addSpacing(6);
    }
    if (session_actions) {
        QPushButton* exit = make_button(actions, QStringLiteral("Exit"), "Exit" + small);
        on_click(exit, [this] { _close_app(); });
        buttons->addWidget(exit);
        buttons->addSpacing(7);
    }
    QLabel* brand = make_label(actions, QStringLiteral("ORVALIS"), ColourRole::NAVY, compact ? 8 : 9, true);
    set_background(brand, ColourRole::GOLD);
    brand->setContentsMargins(compact ? 10 : 12, compact ? 4 : 5, compact ? 10 : 12, compact ? 4 : 5);
    buttons->addWidget(brand);
    actions_layout->addLayout(buttons);
    actions_layout->addSpacing(compact ? 3 : 5);
    actions_layout->addWidget(
        make_label(actions, QStringLiteral("Engine V2"), ColourRole::ON_NAVY_TEXT, compact ? 7 : 8), 0, Qt::AlignRight);
    row->addWidget(actions, 0, Qt::AlignVCenter);

    if (auto* layout = qobject_cast<QVBoxLayout*>(frame->layout())) {
        layout->addWidget(shadow);
        layout->addSpacing(compact ? 10 : 18);
    }
    return shadow;
}

void VantoriDesktopApp::footer(QFrame* frame)
{
    const bool compact = _compact_ui();
    auto* box = new QWidget(frame);
    box->setObjectName(QStringLiteral("footer"));
    QVBoxLayout* layout = vbox(box);
    auto* rule = make_frame(box, ColourRole::BORDER);
    rule->setFixedHeight(1);
    layout->addWidget(rule);
    layout->addSpacing(compact ? 4 : 9);
    layout->addWidget(
        make_label(box, "Developer & Mentor: " + qs(DEVELOPER_MENTOR), ColourRole::NAVY, compact ? 7 : 8, true), 0,
        Qt::AlignHCenter);
    layout->addSpacing(1);
    layout->addWidget(make_label(box,
                                 "An independent " + qs(PRODUCT_BRAND) + " practice product by " + qs(PRODUCT_OWNER) +
                                     QStringLiteral("  \u2022  Not an official WAEC application"),
                                 ColourRole::MUTED, compact ? 7 : 8),
                      0, Qt::AlignHCenter);
    if (auto* screen_layout = qobject_cast<QVBoxLayout*>(frame->layout())) {
        screen_layout->addSpacing(compact ? 5 : 14);
        screen_layout->addWidget(box);
    }
}

Card VantoriDesktopApp::_plain_card(QWidget* parent, int padding, ColourRole background)
{
    auto* outer = make_frame(parent, ColourRole::SHADOW);
    QVBoxLayout* outer_layout = vbox(outer);
    outer_layout->setContentsMargins(0, 0, 2, 2);
    auto* card = make_frame(outer, background);
    set_outline(card, ColourRole::BORDER);
    outer_layout->addWidget(card);
    QVBoxLayout* card_layout = vbox(card);
    card_layout->setContentsMargins(1, 1, 1, 1);
    auto* body = make_frame(card, background);
    card_layout->addWidget(body);
    vbox(body, padding);
    return {outer, body};
}

Card VantoriDesktopApp::_ribbon_card(QWidget* parent, const QString& ribbon, ColourRole ribbon_bg, ColourRole ribbon_fg,
                                     ColourRole accent, int padding)
{
    auto* outer = make_frame(parent, ColourRole::SHADOW);
    QVBoxLayout* outer_layout = vbox(outer);
    outer_layout->setContentsMargins(0, 0, 2, 2);
    auto* card = make_frame(outer, ColourRole::WHITE);
    set_outline(card, ColourRole::BORDER);
    outer_layout->addWidget(card);
    QVBoxLayout* card_layout = vbox(card);
    card_layout->setContentsMargins(1, 1, 1, 1);

    auto* band = make_frame(card, ribbon_bg);
    band->setFixedHeight(_compact_ui() ? 30 : 34);
    QHBoxLayout* band_layout = hbox(band);
    band_layout->setContentsMargins(14, 0, 14, 0);
    QLabel* ribbon_label = make_label(band, ribbon.toUpper(), ribbon_fg, 8, true);
    ribbon_label->setObjectName(QStringLiteral("ribbon"));
    band_layout->addWidget(ribbon_label, 1, Qt::AlignVCenter | Qt::AlignLeft);
    card_layout->addWidget(band);
    auto* strip = make_frame(card, accent);
    strip->setFixedHeight(3);
    card_layout->addWidget(strip);

    auto* body = make_frame(card, ColourRole::WHITE);
    card_layout->addWidget(body, 1);
    vbox(body, padding);
    return {outer, body};
}

QLabel* VantoriDesktopApp::_card_title(QWidget* parent, const QString& text, int size)
{
    QLabel* label = make_label(parent, text, ColourRole::NAVY, size, true);
    label->setObjectName(QStringLiteral("card_title"));
    label->setAccessibleName(text);
    return label;
}

QLabel* VantoriDesktopApp::_card_text(QWidget* parent, const QString& text, int wrap, bool muted)
{
    return make_label(parent, text, muted ? ColourRole::MUTED : ColourRole::TEXT, muted ? 9 : 10, false, wrap);
}

QFrame* VantoriDesktopApp::_metric_tile(QWidget* parent, const QString& value, const QString& label, ColourRole accent)
{
    const bool compact = _compact_ui();
    Card card = _plain_card(parent, compact ? 9 : 14);
    QVBoxLayout* layout = body_layout(card.body);
    auto* strip = make_frame(card.body, accent);
    strip->setFixedHeight(compact ? 3 : 4);
    layout->addWidget(strip);
    layout->addSpacing(compact ? 6 : 10);
    QLabel* value_label = make_label(card.body, value, ColourRole::NAVY, compact ? 18 : 21, true);
    value_label->setObjectName(QStringLiteral("tile_value"));
    layout->addWidget(value_label, 0, Qt::AlignHCenter);
    layout->addSpacing(compact ? 1 : 3);
    QLabel* label_label = make_label(card.body, label, ColourRole::MUTED, 8);
    label_label->setObjectName(QStringLiteral("tile_label"));
    layout->addWidget(label_label, 0, Qt::AlignHCenter);
    card.outer->setAccessibleName(label + ": " + value);
    return card.outer;
}

void VantoriDesktopApp::_progress_row(QWidget* parent, const QString& label, double number, const QString& suffix)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("progress_row"));
    QVBoxLayout* layout = vbox(row);
    auto* line = new QHBoxLayout;
    line->addWidget(make_label(row, label, ColourRole::TEXT, 9, true));
    line->addStretch(1);
    QLabel* figure = make_label(row, qs(progress_row_text(number, suffix.toStdString())), ColourRole::NAVY, 9, true);
    figure->setObjectName(QStringLiteral("progress_figure"));
    line->addWidget(figure);
    layout->addLayout(line);
    layout->addSpacing(5);
    auto* track = make_frame(row, ColourRole::PROGRESS_TRACK);
    track->setFixedHeight(8);
    QHBoxLayout* track_layout = hbox(track);
    auto* fill = make_frame(track, progress_row_role(number));
    fill->setObjectName(QStringLiteral("progress_fill"));
    const int fill_share = static_cast<int>(progress_row_fraction(number) * 1000.0 + 0.5);
    track_layout->addWidget(fill, fill_share);
    if (fill_share < 1000)
        track_layout->addStretch(1000 - fill_share);
    layout->addWidget(track);
    if (auto* parent_layout = qobject_cast<QBoxLayout*>(parent->layout())) {
        parent_layout->addSpacing(6);
        parent_layout->addWidget(row);
        parent_layout->addSpacing(6);
    }
}

} // namespace vantori::ui
