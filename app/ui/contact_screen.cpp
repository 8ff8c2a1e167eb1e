// The contact screen and its links.
#include "core/candidate_profile.h"
#include "core/config.h"
#include "core/shell_rules.h"
#include "ui/dialogs.h"
#include "ui/link_opener.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::_open_contact_link(const QString& uri, const QString& fallback)
{
    bool opened = false;
    try {
        opened = m_services.links.open(QUrl(uri));
    } catch (const std::exception&) {
        opened = false;
    }
    if (!opened)
        m_services.dialogs.information(this, QStringLiteral("VANTORI Contact"), fallback);
}

void VantoriDesktopApp::show_contact()
{
    const bool profile = _has_profile();
    const ContactBack target = contact_back_target(profile, m_session_active);
    const bool session_actions = profile && m_session_active;

    show([=, this](QFrame* frame) {
        const bool compact = _compact_ui();
        QVBoxLayout* page = body_layout(frame);
        header(
            frame, QStringLiteral("Contact VANTORI"),
            QStringLiteral("Product enquiries, candidate support and technical assistance"),
            [this, target] {
                switch (target) {
                case ContactBack::home:
                    show_home();
                    break;
                case ContactBack::login:
                    show_login();
                    break;
                case ContactBack::onboarding:
                    show_onboarding();
                    break;
                }
            },
            session_actions, false);

        Card hero = _plain_card(frame, compact ? 18 : 24, ColourRole::NAVY);
        hero.outer->setObjectName(QStringLiteral("contact_hero"));
        auto* hero_row = new QHBoxLayout;
        hero_row->setSpacing(18);
        const QPixmap logo = _brand_logo_image(compact ? 70 : 88);
        if (!logo.isNull()) {
            auto* logo_label = new QLabel(hero.body);
            logo_label->setPixmap(logo);
            hero_row->addWidget(logo_label);
        }
        auto* hero_text = new QVBoxLayout;
        hero_text->setSpacing(5);
        hero_text->addStretch(1);
        hero_text->addWidget(
            make_label(hero.body, QStringLiteral("VANTORI Support"), ColourRole::WHITE, compact ? 18 : 22, true));
        hero_text->addWidget(make_label(hero.body, "Developer & Mentor: " + qs(DEVELOPER_MENTOR), ColourRole::GOLD,
                                        compact ? 9 : 10, true));
        hero_text->addStretch(1);
        hero_row->addLayout(hero_text, 1);
        body_layout(hero.body)->addLayout(hero_row);
        page->addWidget(hero.outer);
        page->addSpacing(compact ? 12 : 16);

        auto* cards = new QWidget(frame);
        auto* grid = new QGridLayout(cards);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(14);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        const auto channel = [&](int column, const QString& ribbon, ColourRole ribbon_bg, const QString& title,
                                 const QString& value, const QString& button_text, const QString& style,
                                 const QString& uri, const QString& fallback) {
            Card card = _ribbon_card(cards, ribbon, ribbon_bg, ColourRole::WHITE, ColourRole::GOLD, compact ? 18 : 24);
            QVBoxLayout* body = body_layout(card.body);
            body->addWidget(_card_title(card.body, title, compact ? 14 : 16));
            body->addSpacing(9);
            body->addWidget(_card_text(card.body, value));
            body->addSpacing(14);
            QPushButton* button = make_button(card.body, button_text, style);
            on_click(button, [this, uri, fallback] { _open_contact_link(uri, fallback); });
            body->addWidget(button, 0, Qt::AlignLeft);
            grid->addWidget(card.outer, 0, column, Qt::AlignTop);
        };
        channel(0, QStringLiteral("Call Support"), ColourRole::ROYAL_BLUE, QStringLiteral("Speak with VANTORI"),
                qs(CONTACT_PHONE), "Call " + qs(CONTACT_PHONE), QStringLiteral("Primary"), qs(contact_phone_link()),
                qs(contact_phone_fallback()));
        channel(1, QStringLiteral("Email Support"), ColourRole::NAVY, QStringLiteral("Send an email"),
                qs(CONTACT_EMAIL), QStringLiteral("Email VANTORI"), QStringLiteral("Gold"), qs(contact_email_link()),
                qs(contact_email_fallback()));
        page->addWidget(cards);
        page->addSpacing(12);
        page->addStretch(1);

        Card developer = _ribbon_card(frame, QStringLiteral("Developer Information"), ColourRole::DEEP_NAVY,
                                      ColourRole::WHITE, ColourRole::GOLD, compact ? 15 : 19);
        QVBoxLayout* dev = body_layout(developer.body);
        dev->addWidget(make_label(developer.body, "Developer & Mentor: " + qs(DEVELOPER_MENTOR), ColourRole::NAVY,
                                  compact ? 11 : 13, true));
        dev->addSpacing(4);
        dev->addWidget(make_label(
            developer.body, QStringLiteral("VANTORI is an independent Orvalis practice and mock examination product."),
            ColourRole::MUTED, compact ? 8 : 9));
        page->addWidget(developer.outer);
        footer(frame);
    });
}

} // namespace vantori::ui
