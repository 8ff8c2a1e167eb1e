// The candidate profile screen and its save.
#include "core/candidate_profile.h"
#include "core/text.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::show_onboarding()
{
    const boost::json::value stored = m_store.get("profile");
    const boost::json::object* profile = profile_record(stored);
    const QString stored_year =
        profile && profile->contains("exam_year") ? qs(profile_text(profile, "exam_year")) : QStringLiteral("2026");

    show([=, this](QFrame* frame) {
        QVBoxLayout* page = body_layout(frame);
        header(frame, QStringLiteral("Candidate Profile"), QStringLiteral("WASSCE Practice Portal"), {}, false, true);

        auto* hero = make_frame(frame, ColourRole::NAVY);
        hero->setObjectName(QStringLiteral("hero"));
        QHBoxLayout* hero_row = hbox(hero);
        hero_row->setContentsMargins(24, 14, 24, 14);
        const QPixmap logo = _brand_logo_image(88);
        if (!logo.isNull()) {
            auto* logo_label = new QLabel(hero);
            logo_label->setPixmap(logo);
            hero_row->addWidget(logo_label);
            hero_row->addSpacing(18);
        }
        auto* lines = new QVBoxLayout;
        lines->setSpacing(2);
        lines->addWidget(make_label(hero, QStringLiteral("VANTORI"), ColourRole::WHITE, 19, true));
        lines->addWidget(
            make_label(hero, QStringLiteral("Candidate Registration and Profile Setup"), ColourRole::GOLD, 9, true));
        QLabel* motto = make_label(hero,
                                   QStringLiteral("Learn the syllabus. Practise every topic. Simulate the examination. "
                                                  "Track your progress."),
                                   ColourRole::HERO_MOTTO, 10);
        motto->setWordWrap(true);
        lines->addWidget(motto);
        hero_row->addLayout(lines, 1);
        page->addWidget(hero);
        page->addSpacing(16);

        auto* form = make_frame(frame, ColourRole::WHITE);
        form->setProperty("card", true);
        form->setObjectName(QStringLiteral("profile_form"));
        QVBoxLayout* form_layout = vbox(form, 26);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(6);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        const auto caption = [&](const QString& text, int row, int column) {
            QLabel* label = make_label(form, text, ColourRole::NAVY, 10, true);
            grid->addWidget(label, row, column);
            return label;
        };
        caption(QStringLiteral("Candidate Full Name"), 0, 0);
        caption(QStringLiteral("School Name"), 0, 1);
        auto* name = new QLineEdit(qs(profile_text(profile, "full_name")), form);
        name->setObjectName(QStringLiteral("full_name"));
        name->setAccessibleName(QStringLiteral("Candidate Full Name"));
        grid->addWidget(name, 1, 0);
        auto* school = new QLineEdit(qs(profile_text(profile, "school_name")), form);
        school->setObjectName(QStringLiteral("school_name"));
        school->setAccessibleName(QStringLiteral("School Name"));
        grid->addWidget(school, 1, 1);
        grid->setRowMinimumHeight(2, 12);
        caption(QStringLiteral("Examination Year"), 3, 0);
        caption(QStringLiteral("Candidate Type"), 3, 1);
        auto* year = new QComboBox(form);
        year->setObjectName(QStringLiteral("exam_year"));
        year->setAccessibleName(QStringLiteral("Examination Year"));
        year->addItems({QStringLiteral("2026"), QStringLiteral("2027")});
        // A stored year outside the list is shown and kept unless the candidate picks another.
        if (year->findText(stored_year) < 0)
            year->addItem(stored_year);
        year->setCurrentText(stored_year);
        grid->addWidget(year, 4, 0);
        auto* type = new QLineEdit(qs(CANDIDATE_TYPE), form);
        type->setEnabled(false);
        type->setAccessibleName(QStringLiteral("Candidate Type"));
        grid->addWidget(type, 4, 1);
        form_layout->addLayout(grid);
        form_layout->addSpacing(20);
        QPushButton* save = make_button(form, QStringLiteral("Save and Continue"), QStringLiteral("Primary"));
        form_layout->addWidget(save);
        page->addWidget(form);
        page->addStretch(1);
        footer(frame);
        // The candidate starts typing their name at once; the screen is shown after this builder
        // returns, so the focus is given on the next turn of the event loop.
        QTimer::singleShot(0, name, [name] { name->setFocus(Qt::OtherFocusReason); });

        on_click(save, [this, name, school, year] {
            const std::string full_name = name->text().toStdString();
            const std::string school_name = school->text().toStdString();
            if (auto refusal = profile_refusal(full_name, school_name)) {
                m_services.dialogs.warning(this, QStringLiteral("Candidate Profile"), qs(*refusal));
                return;
            }
            m_session_active = true;
            m_store.set("profile", make_profile_record(full_name, school_name, year->currentText().toStdString(),
                                                       local_timestamp(m_services.clock.now())));
            const std::size_t count = _selected_codes().size();
            if (count == 8 || count == 9)
                show_home();
            else
                show_subject_selection();
        });
    });
}

} // namespace vantori::ui
