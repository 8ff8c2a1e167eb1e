// The subject hub: one card per paper with its figures and the way into practice.
#include "core/catalogue_views.h"
#include "core/subject_bundle.h"
#include "ui/scroll_frame.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::show_subject_hub(const std::string& code, bool selected_only)
{
    const SubjectBundle& subject = m_content.subject(code); // an unknown code fails here; the screen stays
    const SubjectBundle* s = &subject;

    show([=, this](QFrame* frame) {
        QVBoxLayout* page = body_layout(frame);
        header(frame, qs(s->name), qs(hub_subtitle(*s)), [this, selected_only] { show_subjects(selected_only); });

        auto* band = make_frame(frame, ColourRole::NAVY);
        band->setObjectName(QStringLiteral("hub_summary"));
        set_outline(band, ColourRole::GOLD);
        QVBoxLayout* band_layout = vbox(band);
        band_layout->setContentsMargins(18, 12, 18, 12);
        band_layout->setSpacing(4);
        QLabel* summary = make_label(band, qs(hub_summary_line(*s)), ColourRole::GOLD, 9, true);
        summary->setObjectName(QStringLiteral("hub_summary_line"));
        band_layout->addWidget(summary);
        QLabel* message = make_label(band, qs(hub_status_message(s->readiness_status())), ColourRole::ON_NAVY_TEXT, 9);
        message->setObjectName(QStringLiteral("hub_status_message"));
        message->setWordWrap(true);
        band_layout->addWidget(message);
        page->addWidget(band);
        page->addSpacing(12);

        auto* scroll = new ScrollFrame(frame);
        QVBoxLayout* inner = vbox(scroll->inner());
        inner->setContentsMargins(0, 0, 8, 6);
        inner->setSpacing(12);
        for (const PaperConfig& paper : s->papers) {
            const PaperReadiness readiness = s->paper_readiness(paper);
            Card card =
                _ribbon_card(scroll->inner(), qs(paper_ribbon_text(paper, readiness)), paper_ribbon_role(readiness));
            card.outer->setObjectName(qs("paper_card_" + paper.paper_id));
            auto* row = new QHBoxLayout;
            row->setSpacing(16);
            auto* left = new QVBoxLayout;
            left->setSpacing(0);
            left->addWidget(_card_title(card.body, qs(s->name) + QStringLiteral(" \u2014 ") + qs(paper.label)));
            left->addSpacing(5);
            QLabel* detail = _card_text(card.body, qs(paper_detail_line(paper, readiness)), 830, true);
            detail->setObjectName(QStringLiteral("paper_detail"));
            left->addWidget(detail);
            left->addSpacing(8);
            QLabel* badge = make_label(card.body, qs(paper_badge_text(readiness)), ColourRole::TEXT, 8, true);
            badge->setObjectName(QStringLiteral("paper_badge"));
            const ColourPair colours = paper_badge_colours(readiness);
            set_background(badge, colours.background);
            set_text_colour(badge, colours.text);
            badge->setContentsMargins(8, 4, 8, 4);
            left->addWidget(badge, 0, Qt::AlignLeft);
            row->addLayout(left, 1);

            const PracticeTarget target = practice_target(paper, readiness.item_count);
            QPushButton* action = nullptr;
            if (target == PracticeTarget::none) {
                action = make_button(card.body, QStringLiteral("Content in Production"), QStringLiteral("Primary"));
                action->setEnabled(false);
            } else {
                action = make_button(card.body, QStringLiteral("Start Practice"), QStringLiteral("Gold"));
                action->setAccessibleName(QStringLiteral("Start Practice ") + qs(paper.label));
                const std::string subject_code = s->code;
                const std::string paper_id = paper.paper_id;
                on_click(action, [this, target, subject_code, paper_id] {
                    if (target == PracticeTarget::quiz_setup)
                        show_quiz_setup(subject_code, paper_id);
                    else
                        show_written_items(subject_code, paper_id);
                });
            }
            row->addWidget(action, 0, Qt::AlignVCenter);
            body_layout(card.body)->addLayout(row);
            inner->addWidget(card.outer);
        }
        inner->addStretch(1);
        page->addWidget(scroll, 1);
    });
}

} // namespace vantori::ui
