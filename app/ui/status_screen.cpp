// The profile and product status screen.
#include "core/candidate_profile.h"
#include "core/config.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::show_status()
{
    const boost::json::value stored = m_store.get("profile");
    const boost::json::object* profile = profile_record(stored);
    const std::vector<std::pair<QString, QString>> rows{
        {QStringLiteral("Candidate"), qs(profile_text(profile, "full_name"))},
        {QStringLiteral("School"), qs(profile_text(profile, "school_name"))},
        {QStringLiteral("Scope"), qs(PRODUCT_SCOPE)},
        {QStringLiteral("Selected Subjects"), QString::number(_selected_codes().size())},
        {QStringLiteral("Version"), qs(APP_VERSION)},
        {QStringLiteral("Product Owner"), qs(PRODUCT_OWNER)},
        {QStringLiteral("Developer & Mentor"), qs(DEVELOPER_MENTOR)},
        {QStringLiteral("Contact Phone"), qs(CONTACT_PHONE)},
        {QStringLiteral("Contact Email"), qs(CONTACT_EMAIL)},
    };

    show([=, this](QFrame* frame) {
        QVBoxLayout* page = body_layout(frame);
        header(frame, QStringLiteral("Profile and Product Status"), {}, [this] { show_home(); });

        auto* card = make_frame(frame, ColourRole::WHITE);
        card->setProperty("card", true);
        card->setObjectName(QStringLiteral("status_card"));
        auto* grid = new QGridLayout(card);
        // Padding 25, and 6 pixels above and below every row (12 between two rows).
        grid->setContentsMargins(25, 31, 25, 31);
        grid->setHorizontalSpacing(28);
        grid->setVerticalSpacing(12);
        grid->setColumnStretch(1, 1);
        int index = 0;
        for (const auto& [key, value] : rows) {
            QLabel* key_label = _card_title(card, key);
            grid->addWidget(key_label, index, 0, Qt::AlignTop | Qt::AlignLeft);
            QLabel* value_label = make_label(card, value, ColourRole::TEXT, 10, false, 720);
            value_label->setObjectName(QStringLiteral("status_value"));
            value_label->setAccessibleName(key + ": " + value);
            grid->addWidget(value_label, index, 1, Qt::AlignTop | Qt::AlignLeft);
            ++index;
        }
        page->addWidget(card);
        page->addSpacing(15);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(10);
        QPushButton* edit_profile =
            make_button(frame, QStringLiteral("Edit Candidate Profile"), QStringLiteral("Secondary"));
        on_click(edit_profile, [this] { show_onboarding(); });
        buttons->addWidget(edit_profile);
        QPushButton* edit_subjects =
            make_button(frame, QStringLiteral("Edit Subject Combination"), QStringLiteral("Primary"));
        on_click(edit_subjects, [this] { show_subject_selection(); });
        buttons->addWidget(edit_subjects);
        buttons->addStretch(1);
        page->addLayout(buttons);
        page->addSpacing(15);
        page->addStretch(1);
    });
}

} // namespace vantori::ui
