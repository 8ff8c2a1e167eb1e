// The catalogue-wide readiness picture.
#include "core/catalogue_views.h"
#include "core/subject_bundle.h"
#include "ui/clock.h"
#include "ui/scroll_frame.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::show_content_readiness()
{
    const boost::json::object report = m_content.readiness_report(m_services.clock.now());
    const boost::json::value* totals_value = report.if_contains("totals");
    const boost::json::object totals =
        totals_value && totals_value->is_object() ? totals_value->get_object() : boost::json::object{};

    show([=, this](QFrame* frame) {
        QVBoxLayout* page = body_layout(frame);
        header(frame, QStringLiteral("Subject and Paper Readiness"),
               QStringLiteral("Phase 2A audit of approved content volume, syllabus mapping and answer support."),
               [this] { show_subjects(false); });

        auto* tiles = new QWidget(frame);
        auto* tiles_grid = new QGridLayout(tiles);
        tiles_grid->setContentsMargins(0, 0, 0, 0);
        tiles_grid->setHorizontalSpacing(10);
        int column = 0;
        for (const ReadinessTile& tile : readiness_tiles(totals)) {
            QFrame* widget = _metric_tile(tiles, qs(tile.value), qs(tile.label), tile.accent);
            widget->setObjectName(QStringLiteral("readiness_tile_%1").arg(column));
            tiles_grid->addWidget(widget, 0, column);
            tiles_grid->setColumnStretch(column, 1);
            ++column;
        }
        page->addWidget(tiles);
        page->addSpacing(12);

        Card standard = _ribbon_card(frame, QStringLiteral("READINESS STANDARD"), ColourRole::NAVY, ColourRole::WHITE,
                                     ColourRole::GOLD, _compact_ui() ? 12 : 16);
        body_layout(standard.body)
            ->addWidget(_card_text(standard.body,
                                   QStringLiteral("A paper becomes Practice Ready only after it reaches the moderated "
                                                  "volume target, maps at least 80% of items to the syllabus taxonomy, "
                                                  "and provides explanations or marking support for at least 80% of "
                                                  "items."),
                                   1120, true));
        page->addWidget(standard.outer);
        page->addSpacing(12);

        auto* scroll = new ScrollFrame(frame);
        QVBoxLayout* inner = vbox(scroll->inner());
        inner->setContentsMargins(0, 0, 8, 6);
        inner->setSpacing(10);
        for (const auto& subject : m_content.subjects()) {
            const std::string status = subject->readiness_status();
            Card card = _ribbon_card(scroll->inner(), qs(readiness_subject_ribbon(*subject)),
                                     readiness_subject_role(status), ColourRole::WHITE, ColourRole::GOLD, 14);
            card.outer->setObjectName(qs("readiness_card_" + subject->code));
            QVBoxLayout* body = body_layout(card.body);
            auto* heading = new QHBoxLayout;
            heading->addWidget(_card_title(card.body, qs(subject->name), 13));
            heading->addStretch(1);
            QPushButton* inspect = make_button(card.body, QStringLiteral("Inspect"), QStringLiteral("Compact"));
            inspect->setAccessibleName(QStringLiteral("Inspect ") + qs(subject->name));
            const std::string code = subject->code;
            on_click(inspect, [this, code] { show_subject_hub(code, false); });
            heading->addWidget(inspect);
            body->addLayout(heading);
            body->addSpacing(4);
            QLabel* line = _card_text(card.body, qs(readiness_paper_line(*subject)), 1120, true);
            line->setObjectName(QStringLiteral("paper_line"));
            body->addWidget(line);
            inner->addWidget(card.outer);
        }
        inner->addStretch(1);
        page->addWidget(scroll, 1);
    });
}

} // namespace vantori::ui
