// Screens whose areas are still being built: practice setup, written items, history and performance.
// Their entry points and navigation are final; the screen says plainly that the area is not ready.
#include "core/subject_bundle.h"
#include "ui/vantori_desktop_app.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantori::ui {

void VantoriDesktopApp::show_quiz_setup(const std::string& code, const std::string& paper_id)
{
    _show_pending_screen(code, paper_id, QStringLiteral("Practice Setup"));
}

void VantoriDesktopApp::show_written_items(const std::string& code, const std::string& paper_id)
{
    _show_pending_screen(code, paper_id, QStringLiteral("Written Items"));
}

void VantoriDesktopApp::show_history()
{
    _show_pending_screen({}, {}, QStringLiteral("Attempt History"));
}

void VantoriDesktopApp::show_performance()
{
    _show_pending_screen({}, {}, QStringLiteral("Performance Analytics"));
}

void VantoriDesktopApp::_show_pending_screen(const std::string& code, const std::string& paper_id, const QString& area)
{
    QString subtitle;
    std::function<void()> back = [this] { show_home(); };
    if (!code.empty()) {
        const SubjectBundle& subject = m_content.subject(code);
        const PaperConfig* paper = subject.paper(paper_id);
        subtitle = qs(subject.name) + QStringLiteral("  \u2022  ") + (paper ? qs(paper->label) : qs(paper_id));
        back = [this, code] { show_subject_hub(code, true); };
    }
    show([=, this](QFrame* frame) {
        QVBoxLayout* page = body_layout(frame);
        header(frame, area, subtitle, back);
        Card card = _ribbon_card(frame, QStringLiteral("IN PRODUCTION"));
        QVBoxLayout* body = body_layout(card.body);
        body->addWidget(_card_title(card.body, area + QStringLiteral(" is not available yet")));
        body->addSpacing(8);
        body->addWidget(
            _card_text(card.body,
                       QStringLiteral("This part of VANTORI is still being prepared. Your profile, subjects "
                                      "and saved work are unaffected."),
                       760, true));
        page->addWidget(card.outer);
        page->addStretch(1);
        footer(frame);
    });
}

} // namespace vantori::ui
