// The subject selection screen: ENG and MTH fixed, six or seven electives.
#include "core/subject_selection.h"
#include "core/text.h"
#include "ui/dialogs.h"
#include "ui/scroll_frame.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <set>

namespace vantori::ui {

void VantoriDesktopApp::show_subject_selection()
{
    const std::vector<std::string> stored = _selected_codes();
    std::vector<std::string> catalogue_codes;
    std::vector<std::string> categories;
    for (const auto& subject : m_content.subjects()) {
        catalogue_codes.push_back(subject->code);
        categories.push_back(subject->category);
    }
    const bool stored_complete = stored.size() == 8 || stored.size() == 9;

    show([=, this](QFrame* frame) {
        auto selection = std::make_shared<SubjectSelection>(catalogue_codes, stored);
        QVBoxLayout* page = body_layout(frame);
        header(frame, QStringLiteral("Select Your WASSCE Subjects"),
               QStringLiteral("English Language and General Mathematics are fixed. Select 6 or 7 additional subjects "
                              "for a total of 8 or 9."),
               [this, stored_complete] {
                   if (stored_complete)
                       show_home();
                   else
                       show_onboarding();
               });

        QLabel* status = make_label(frame, {}, ColourRole::NAVY, 10, true);
        status->setObjectName(QStringLiteral("selection_status"));
        status->setContentsMargins(16, 11, 16, 11);
        set_outline(status, ColourRole::GOLD);
        const auto refresh_status = [status, selection] {
            status->setText(qs(selection->status_text()));
            const ColourPair colours = selection->status_colours();
            set_background(status, colours.background);
            set_text_colour(status, colours.text);
        };
        refresh_status();
        page->addWidget(status);
        page->addSpacing(12);

        auto* scroll = new ScrollFrame(frame);
        QVBoxLayout* inner = vbox(scroll->inner());
        inner->setContentsMargins(0, 0, 8, 8);
        for (const std::string& category : selection_category_order(categories)) {
            inner->addSpacing(15);
            auto* heading = new QHBoxLayout;
            heading->setSpacing(10);
            heading->addWidget(make_label(scroll->inner(), qs(display_form(category)), ColourRole::NAVY, 14, true));
            auto* bar = make_frame(scroll->inner(), ColourRole::GOLD);
            bar->setFixedSize(70, 3);
            heading->addWidget(bar, 0, Qt::AlignVCenter);
            heading->addStretch(1);
            inner->addLayout(heading);
            inner->addSpacing(7);
            auto* grid = new QGridLayout;
            grid->setSpacing(12);
            grid->setColumnStretch(0, 1);
            grid->setColumnStretch(1, 1);
            int index = 0;
            for (const auto& subject : m_content.subjects()) {
                if (subject->category != category)
                    continue;
                Card card = _ribbon_card(scroll->inner(), qs(subject_ribbon_text(subject->code)),
                                         subject_ribbon_role(subject->code), ColourRole::WHITE, ColourRole::GOLD, 13);
                QVBoxLayout* body = body_layout(card.body);
                auto* box = new QCheckBox(qs(subject->name), card.body);
                box->setObjectName(qs("subject_" + subject->code));
                box->setAccessibleName(qs(subject->name));
                box->setChecked(selection->is_ticked(subject->code));
                if (is_compulsory(subject->code))
                    box->setEnabled(false);
                body->addWidget(box);
                body->addSpacing(4);
                body->addWidget(make_label(card.body,
                                           qs(display_form(subject->category)) + QStringLiteral("  \u2022  ") +
                                               QString::number(subject->papers.size()) +
                                               QStringLiteral(" configured papers"),
                                           ColourRole::MUTED, 8));
                const std::string code = subject->code;
                connect(box, &QCheckBox::toggled, box, [this, box, code, selection, refresh_status](bool ticked) {
                    if (ticked) {
                        if (auto refusal = selection->tick(code)) {
                            const QSignalBlocker block(box);
                            box->setChecked(false);
                            m_services.dialogs.warning(this, QStringLiteral("Subject Selection"), qs(*refusal));
                        }
                    } else {
                        selection->untick(code);
                    }
                    refresh_status();
                });
                grid->addWidget(card.outer, index / 2, index % 2);
                ++index;
            }
            inner->addLayout(grid);
        }
        inner->addStretch(1);
        page->addWidget(scroll, 1);

        page->addSpacing(10);
        QPushButton* save = make_button(frame, QStringLiteral("Save Subject Combination"), QStringLiteral("Gold"));
        page->addWidget(save, 0, Qt::AlignRight);
        on_click(save, [this, selection] {
            if (auto refusal = selection->save_refusal()) {
                m_services.dialogs.warning(this, QStringLiteral("Subject Selection"), qs(*refusal));
                return;
            }
            const std::vector<std::string> codes = selection->codes_to_store();
            m_store.set("selected_subjects", boost::json::value_from(codes));
            m_services.dialogs.information(this, QStringLiteral("Subjects Saved"),
                                           QString::number(codes.size()) +
                                               QStringLiteral(" WASSCE subjects have been saved."));
            show_home();
        });
    });
}

} // namespace vantori::ui
