// The candidate access screen, shown after Logout.
#include "core/candidate_profile.h"
#include "core/shell_rules.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::show_login()
{
    const boost::json::value stored = m_store.get("profile");
    if (!has_profile(stored)) {
        show_onboarding();
        return;
    }
    const ProfileView profile = profile_view(stored);
    show([=, this](QFrame* frame) {
        const bool compact = _compact_ui();
        QVBoxLayout* page = body_layout(frame);
        header(frame, QStringLiteral("Candidate Access"),
               QStringLiteral("Resume your saved VANTORI practice environment"), {}, false, true);

        Card card = _ribbon_card(frame, QStringLiteral("CANDIDATE SESSION"), ColourRole::NAVY, ColourRole::WHITE,
                                 ColourRole::GOLD, compact ? 20 : 28);
        card.outer->setObjectName(QStringLiteral("access_card"));
        QVBoxLayout* body = body_layout(card.body);
        QLabel* name = make_label(card.body, qs(profile.full_name), ColourRole::NAVY, compact ? 18 : 22, true);
        name->setAlignment(Qt::AlignHCenter);
        body->addWidget(name);
        body->addSpacing(6);
        QLabel* line = make_label(card.body,
                                  qs(profile.school_name) + QStringLiteral("  \u2022  ") + qs(profile.exam_year) +
                                      QStringLiteral(" School Candidate"),
                                  ColourRole::MUTED, compact ? 9 : 10);
        line->setAlignment(Qt::AlignHCenter);
        body->addWidget(line);
        body->addSpacing(18);
        QPushButton* enter = make_button(card.body, QStringLiteral("Enter VANTORI"), QStringLiteral("Gold"));
        on_click(enter, [this] { _enter_portal(); });
        body->addWidget(enter);
        body->addSpacing(9);
        QPushButton* change =
            make_button(card.body, QStringLiteral("Change Candidate Profile"), QStringLiteral("Secondary"));
        on_click(change, [this] { show_onboarding(); });
        body->addWidget(change);
        body->addSpacing(9);
        QPushButton* exit = make_button(card.body, QStringLiteral("Exit Application"), QStringLiteral("Danger"));
        on_click(exit, [this] { _close_app(); });
        body->addWidget(exit);

        const int margin = access_card_margin(width());
        auto* row = new QHBoxLayout;
        row->setContentsMargins(margin, 0, margin, 0);
        row->addWidget(card.outer);
        page->addSpacing(8);
        page->addLayout(row);
        page->addSpacing(16);

        QLabel* note = make_label(frame,
                                  QStringLiteral("Logout protects the visible candidate session. Your attempts and "
                                                 "subject selections remain safely stored on this computer."),
                                  ColourRole::MUTED, compact ? 8 : 9, false, 760);
        note->setAlignment(Qt::AlignHCenter);
        page->addWidget(note, 0, Qt::AlignHCenter);
        page->addStretch(1);
        footer(frame);
    });
}

} // namespace vantori::ui
