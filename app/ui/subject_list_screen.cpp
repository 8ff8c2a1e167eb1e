// The subject list: the candidate's subjects or the whole catalogue, with search and two filters.
#include "core/catalogue_views.h"
#include "core/subject_bundle.h"
#include "core/subject_selection.h"
#include "ui/scroll_frame.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vantori::ui {

namespace {

// The readiness bar of a subject card: a track with a fill from the left.
QFrame* readiness_bar(QWidget* parent, const SubjectBundle& subject)
{
    auto* track = make_frame(parent, ColourRole::NEUTRAL_TRACK);
    track->setFixedHeight(7);
    QHBoxLayout* layout = hbox(track);
    const int fill_share = static_cast<int>(subject_bar_fraction(subject.readiness_score()) * 1000.0 + 0.5);
    if (fill_share > 0) {
        auto* fill = make_frame(track, subject_bar_role(subject.readiness_status()));
        fill->setObjectName(QStringLiteral("readiness_fill"));
        layout->addWidget(fill, fill_share);
    }
    if (fill_share < 1000)
        layout->addStretch(1000 - fill_share);
    return track;
}

} // namespace

void VantoriDesktopApp::show_subjects(bool selected_only)
{
    std::vector<const SubjectBundle*> snapshot;
    const std::vector<std::string> chosen = selected_only ? _selected_codes() : std::vector<std::string>{};
    for (const auto& subject : m_content.subjects())
        if (!selected_only || std::find(chosen.begin(), chosen.end(), subject->code) != chosen.end())
            snapshot.push_back(subject.get());

    show([=, this](QFrame* frame) {
        QVBoxLayout* page = body_layout(frame);
        header(frame,
               selected_only ? QStringLiteral("My WASSCE Subjects")
                             : QStringLiteral("Complete WASSCE Subject Catalogue"),
               QStringLiteral("Select a subject to inspect papers, mapped topics and approved practice content."),
               [this] { show_home(); });

        Card controls = _plain_card(frame, 12);
        controls.outer->setObjectName(QStringLiteral("subject_controls"));
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        const auto caption = [&](const QString& text) {
            row->addWidget(make_label(controls.body, text, ColourRole::NAVY, 9, true));
        };
        caption(QStringLiteral("Search"));
        auto* search = new QLineEdit(controls.body);
        search->setObjectName(QStringLiteral("search"));
        search->setAccessibleName(QStringLiteral("Search"));
        search->setFixedWidth(search->fontMetrics().averageCharWidth() * 25 + 20);
        row->addWidget(search);
        row->addSpacing(10);
        caption(QStringLiteral("Category"));
        auto* category = new QComboBox(controls.body);
        category->setObjectName(QStringLiteral("category"));
        category->setAccessibleName(QStringLiteral("Category"));
        for (const std::string& value : category_filter_values(snapshot))
            category->addItem(qs(value));
        category->setMinimumWidth(category->fontMetrics().averageCharWidth() * 17 + 40);
        row->addWidget(category);
        row->addSpacing(10);
        caption(QStringLiteral("Readiness"));
        auto* readiness = new QComboBox(controls.body);
        readiness->setObjectName(QStringLiteral("readiness"));
        readiness->setAccessibleName(QStringLiteral("Readiness"));
        for (const std::string& value : readiness_filter_values())
            readiness->addItem(qs(value));
        readiness->setMinimumWidth(readiness->fontMetrics().averageCharWidth() * 20 + 40);
        row->addWidget(readiness);
        row->addStretch(1);
        QLabel* count = make_label(controls.body, {}, ColourRole::MUTED, 8, true);
        count->setObjectName(QStringLiteral("match_count"));
        row->addWidget(count);
        row->addSpacing(10);
        QPushButton* overview =
            make_button(controls.body, QStringLiteral("Readiness Overview"), QStringLiteral("Compact"));
        on_click(overview, [this] { show_content_readiness(); });
        row->addWidget(overview);
        body_layout(controls.body)->addLayout(row);
        page->addWidget(controls.outer);
        page->addSpacing(12);

        auto* scroll = new ScrollFrame(frame);
        scroll->setObjectName(QStringLiteral("subject_scroll"));
        QVBoxLayout* inner_layout = vbox(scroll->inner());
        inner_layout->addStretch(1);
        page->addWidget(scroll, 1);

        // The cards live in one grid widget that each change replaces whole.
        auto grid_host = std::make_shared<QPointer<QWidget>>();
        const auto rebuild = [=, this] {
            delete grid_host->data();
            QWidget* inner = new QWidget(scroll->inner());
            *grid_host = inner;
            auto* grid = new QGridLayout(inner);
            grid->setContentsMargins(0, 0, 8, 6);
            grid->setHorizontalSpacing(12);
            grid->setVerticalSpacing(12);
            grid->setColumnStretch(0, 1);
            grid->setColumnStretch(1, 1);
            const std::vector<const SubjectBundle*> kept =
                filter_subjects(snapshot, search->text().toStdString(), category->currentText().toStdString(),
                                readiness->currentText().toStdString());
            count->setText(qs(match_count_text(kept.size())));
            int index = 0;
            for (const SubjectBundle* subject : kept) {
                Card card =
                    _ribbon_card(inner, qs(subject_ribbon_text(subject->code)), subject_ribbon_role(subject->code));
                card.outer->setObjectName(qs("subject_card_" + subject->code));
                QVBoxLayout* body = body_layout(card.body);
                body->addWidget(_card_title(card.body, qs(subject->name)));
                body->addSpacing(4);
                body->addWidget(_card_text(card.body, qs(subject_card_line(*subject)), 485, true));
                body->addSpacing(10);
                body->addWidget(readiness_bar(card.body, *subject));
                body->addSpacing(10);
                auto* foot = new QHBoxLayout;
                QLabel* badge = make_label(card.body, qs(subject_badge_text(*subject)), ColourRole::TEXT, 8, true);
                const ColourPair colours = subject_badge_colours(subject->readiness_status());
                set_background(badge, colours.background);
                set_text_colour(badge, colours.text);
                badge->setContentsMargins(8, 4, 8, 4);
                foot->addWidget(badge, 0, Qt::AlignVCenter);
                foot->addStretch(1);
                QPushButton* open = make_button(card.body, QStringLiteral("Open Subject"), QStringLiteral("Primary"));
                open->setAccessibleName(QStringLiteral("Open Subject ") + qs(subject->name));
                const std::string code = subject->code;
                on_click(open, [this, code, selected_only] { show_subject_hub(code, selected_only); });
                foot->addWidget(open);
                body->addLayout(foot);
                grid->addWidget(card.outer, index / 2, index % 2);
                ++index;
            }
            if (kept.empty()) {
                QLabel* none =
                    make_label(inner, QStringLiteral("No subject matches this filter."), ColourRole::MUTED, 10);
                none->setObjectName(QStringLiteral("no_match"));
                none->setAlignment(Qt::AlignHCenter);
                grid->addWidget(none, 0, 0, 1, 2);
            }
            inner_layout->insertWidget(0, inner);
            inner->show();
        };
        rebuild();
        connect(search, &QLineEdit::textChanged, frame, [rebuild] { run_guarded(rebuild); });
        connect(category, &QComboBox::currentIndexChanged, frame, [rebuild] { run_guarded(rebuild); });
        connect(readiness, &QComboBox::currentIndexChanged, frame, [rebuild] { run_guarded(rebuild); });
    });
}

} // namespace vantori::ui
