// The home dashboard: hero, four figures and six quick-access cards.
#include "core/candidate_profile.h"
#include "core/home_figures.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::_stat_card(QWidget* row, int column, const QString& value, const QString& label)
{
    QFrame* tile = _metric_tile(row, value, label, column == 0 ? ColourRole::GOLD : ColourRole::ROYAL_BLUE);
    tile->setObjectName(QStringLiteral("stat_%1").arg(column));
    auto* grid = qobject_cast<QGridLayout*>(row->layout());
    grid->addWidget(tile, 0, column);
}

void VantoriDesktopApp::_action_card(QWidget* grid_widget, int row, int column, const QString& title,
                                     const QString& subtitle, std::function<void()> action, const QString& ribbon)
{
    const bool compact = _compact_ui();
    Card card = _ribbon_card(grid_widget, ribbon, ColourRole::ROYAL_BLUE, ColourRole::WHITE, ColourRole::GOLD,
                             compact ? 10 : 14);
    auto* body_row = new QHBoxLayout;
    body_row->setSpacing(10);
    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    text->addStretch(1);
    text->addWidget(_card_title(card.body, title, compact ? 12 : 14));
    text->addSpacing(compact ? 3 : 6);
    text->addWidget(make_label(card.body, subtitle, ColourRole::MUTED, compact ? 8 : 9, false, compact ? 245 : 275));
    text->addStretch(1);
    body_row->addLayout(text, 1);
    QPushButton* open = make_button(card.body, QStringLiteral("OPEN  \u2192"),
                                    compact ? QStringLiteral("Compact") : QStringLiteral("Primary"));
    open->setAccessibleName(QStringLiteral("Open ") + title);
    open->setObjectName(QStringLiteral("open_%1_%2").arg(row).arg(column));
    on_click(open, std::move(action));
    body_row->addWidget(open, 0, Qt::AlignRight | Qt::AlignVCenter);
    body_layout(card.body)->addLayout(body_row);
    auto* grid = qobject_cast<QGridLayout*>(grid_widget->layout());
    grid->addWidget(card.outer, row, column);
}

void VantoriDesktopApp::show_home()
{
    const ProfileView profile = profile_view(m_store.get("profile"));
    const HomeFigures figures = home_figures(m_store.get("attempt_history"));
    const std::size_t selected = _selected_codes().size();
    const std::int64_t papers = m_content.paper_count();
    const std::int64_t connected = m_content.content_connected_subject_count();

    show([=, this](QFrame* frame) {
        const bool compact = _compact_ui();
        QVBoxLayout* page = body_layout(frame);
        header(frame, "Welcome, " + qs(profile.full_name),
               QStringLiteral("Your premium WASSCE practice and mock examination dashboard"));

        auto* shadow = make_frame(frame, ColourRole::SHADOW);
        QVBoxLayout* shadow_layout = vbox(shadow);
        shadow_layout->setContentsMargins(0, 0, 2, 2);
        auto* hero = make_frame(shadow, ColourRole::NAVY);
        hero->setObjectName(QStringLiteral("hero"));
        shadow_layout->addWidget(hero);
        QHBoxLayout* hero_row = hbox(hero);
        auto* bar = make_frame(hero, ColourRole::GOLD);
        bar->setFixedWidth(compact ? 7 : 8);
        hero_row->addWidget(bar);
        hero_row->setContentsMargins(0, 0, compact ? 22 : 26, 0);
        hero_row->addSpacing(compact ? 15 : 18);
        auto* text = new QVBoxLayout;
        text->setContentsMargins(0, compact ? 11 : 22, 0, compact ? 11 : 22);
        text->setSpacing(2);
        text->addWidget(make_label(hero, QStringLiteral("VANTORI"), ColourRole::WHITE, compact ? 20 : 23, true));
        text->addWidget(
            make_label(hero, QStringLiteral("WASSCE Practice Portal"), ColourRole::ON_NAVY_TEXT, compact ? 9 : 10));
        QLabel* school = make_label(hero,
                                    qs(profile.school_name) + QStringLiteral("  \u2022  ") + qs(profile.exam_year) +
                                        QStringLiteral(" School Candidate"),
                                    ColourRole::GOLD, compact ? 8 : 9, true);
        school->setObjectName(QStringLiteral("hero_school"));
        text->addWidget(school);
        hero_row->addLayout(text, 1);
        auto* box = make_frame(hero, ColourRole::ROYAL_BLUE);
        QVBoxLayout* box_layout = vbox(box);
        box_layout->setContentsMargins(compact ? 19 : 23, compact ? 7 : 13, compact ? 19 : 23, compact ? 7 : 13);
        QLabel* count = make_label(box, QString::number(selected), ColourRole::GOLD, compact ? 25 : 30, true);
        count->setObjectName(QStringLiteral("hero_selected"));
        box_layout->addWidget(count, 0, Qt::AlignHCenter);
        box_layout->addWidget(
            make_label(box, QStringLiteral("SELECTED SUBJECTS"), ColourRole::WHITE, compact ? 7 : 8, true), 0,
            Qt::AlignHCenter);
        QLabel* score = make_label(box, qs(hero_score_line(figures)), ColourRole::ON_NAVY_TEXT, compact ? 7 : 8);
        score->setObjectName(QStringLiteral("hero_score"));
        box_layout->addWidget(score, 0, Qt::AlignHCenter);
        hero_row->addWidget(box, 0, Qt::AlignVCenter);
        page->addWidget(shadow);
        page->addSpacing(compact ? 9 : 16);

        auto* tiles = new QWidget(frame);
        auto* tiles_grid = new QGridLayout(tiles);
        tiles_grid->setContentsMargins(0, 0, 0, 0);
        tiles_grid->setHorizontalSpacing(10);
        for (int column = 0; column < 4; ++column)
            tiles_grid->setColumnStretch(column, 1);
        _stat_card(tiles, 0, QStringLiteral("37"), QStringLiteral("WASSCE subjects"));
        _stat_card(tiles, 1, QString::number(papers), QStringLiteral("Configured papers"));
        _stat_card(tiles, 2, QString::number(connected), QStringLiteral("Content-connected subjects"));
        _stat_card(tiles, 3, QString::number(figures.attempt_count), QStringLiteral("Saved attempts"));
        page->addWidget(tiles);
        page->addSpacing(compact ? 6 : 11);

        auto* heading = new QHBoxLayout;
        heading->setSpacing(10);
        heading->addWidget(
            make_label(frame, QStringLiteral("QUICK ACCESS"), ColourRole::NAVY, compact ? 11 : 12, true));
        auto* gold = make_frame(frame, ColourRole::GOLD);
        gold->setFixedSize(compact ? 62 : 70, 3);
        heading->addWidget(gold, 0, Qt::AlignVCenter);
        heading->addStretch(1);
        page->addLayout(heading);
        page->addSpacing(compact ? 4 : 6);

        auto* cards = new QWidget(frame);
        auto* grid = new QGridLayout(cards);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(compact ? 10 : 12);
        grid->setVerticalSpacing(compact ? 8 : 12);
        for (int column = 0; column < 3; ++column)
            grid->setColumnStretch(column, 1);
        for (int row = 0; row < 2; ++row) {
            grid->setRowStretch(row, 1);
            grid->setRowMinimumHeight(row, compact ? 88 : 112);
        }
        _action_card(
            cards, 0, 0, QStringLiteral("My Subjects"), QStringLiteral("Open your selected WASSCE subject combination"),
            [this] { show_subjects(true); }, QStringLiteral("SUBJECT PRACTICE"));
        _action_card(
            cards, 0, 1, QStringLiteral("All 37 Subjects"),
            QStringLiteral("Browse papers, topic mapping and content readiness"), [this] { show_subjects(false); },
            QStringLiteral("FULL CATALOGUE"));
        _action_card(
            cards, 0, 2, QStringLiteral("Subject Combination"), QStringLiteral("Change your 8 or 9 selected subjects"),
            [this] { show_subject_selection(); }, QStringLiteral("CANDIDATE SETUP"));
        _action_card(
            cards, 1, 0, QStringLiteral("Attempt History"),
            QStringLiteral("Review previous scores, answers and explanations"), [this] { show_history(); },
            QStringLiteral("SESSION RECORDS"));
        _action_card(
            cards, 1, 1, QStringLiteral("Performance Analytics"),
            QStringLiteral("See trends, averages and weak-topic signals"), [this] { show_performance(); },
            QStringLiteral("SMART ANALYTICS"));
        _action_card(
            cards, 1, 2, QStringLiteral("Profile & Status"),
            QStringLiteral("View your candidate details and the product information"), [this] { show_status(); },
            QStringLiteral("ACCOUNT"));
        page->addWidget(cards, 1);
        footer(frame);
    });
}

} // namespace vantori::ui
