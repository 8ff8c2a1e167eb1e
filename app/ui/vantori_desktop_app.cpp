#include "ui/vantori_desktop_app.h"

#include "core/candidate_profile.h"
#include "core/config.h"
#include "core/shell_rules.h"
#include "core/text.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/theme.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vantori::ui {

namespace {

ContentRepository make_repository(const std::filesystem::path& content_dir)
{
    return content_dir.empty() ? ContentRepository() : ContentRepository::for_content_dir(content_dir);
}

QSize screen_size(const QWidget* widget)
{
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1366, 768);
}

} // namespace

VantoriDesktopApp::VantoriDesktopApp(AppServices services, QWidget* parent)
    : QWidget(parent), m_services(services), m_content(make_repository(services.content_dir))
{
    setObjectName(QStringLiteral("VantoriDesktopApp"));
    setWindowTitle(qs(APP_NAME));
    _apply_window_icon();
    setAttribute(Qt::WA_StyledBackground, true);
    hide();
    const QSize screen = screen_size(this);
    const WindowSize initial = initial_window_size(screen.width(), screen.height());
    setGeometry(0, 0, initial.width, initial.height);
    setMinimumSize(900, 560);
    _configure_style();

    try {
        m_content.load();
    } catch (const std::exception& error) {
        m_services.dialogs.error(this, QStringLiteral("Content Error"), QString::fromUtf8(error.what()));
        m_open = false;
        return;
    }

    // The window's own key handling (F11, Escape) sees key presses before any field of the window does.
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { _launch_maximized(); });
    QTimer::singleShot(80, this, [this] { run_guarded([this] { bootstrap(); }); });
}

VantoriDesktopApp::~VantoriDesktopApp()
{
    qApp->removeEventFilter(this);
}

boost::json::value VantoriDesktopApp::_stored(std::string_view key) const
{
    return m_store.get(key);
}

bool VantoriDesktopApp::_has_profile() const
{
    return has_profile(_stored("profile"));
}

std::vector<std::string> VantoriDesktopApp::_selected_codes() const
{
    const auto& subjects = m_content.subjects();
    return stored_selection(_stored("selected_subjects"), [&](std::string_view code) {
        return std::any_of(subjects.begin(), subjects.end(), [&](const auto& s) { return s->code == code; });
    });
}

void VantoriDesktopApp::bootstrap()
{
    switch (startup_screen(_stored("profile"), m_session_active, _selected_codes())) {
    case StartupScreen::onboarding:
        show_onboarding();
        return;
    case StartupScreen::login:
        show_login();
        return;
    case StartupScreen::subject_selection:
        show_subject_selection();
        return;
    case StartupScreen::home:
        break;
    }
    if (!m_resume_checked) {
        m_resume_checked = true;
        if (_offer_resume())
            return;
    }
    show_home();
}

bool VantoriDesktopApp::_offer_resume()
{
    // Resuming a saved session belongs to the live-session screens, which are not part of this window
    // yet: nothing is offered and the saved session stays untouched for them.
    return false;
}

void VantoriDesktopApp::_enter_portal()
{
    m_session_active = true;
    if (is_complete_selection(_selected_codes()))
        show_home();
    else
        show_subject_selection();
}

bool VantoriDesktopApp::_compact_ui() const
{
    return compact_layout(screen_size(this).height(), width(), height());
}

void VantoriDesktopApp::show(const std::function<void(QFrame*)>& builder)
{
    _clear_screen_bindings();
    QFrame* old_frame = m_current_frame;

    // Built hidden, under the old screen, so nothing flickers and no blank frame is ever shown.
    auto* frame = new QFrame(this);
    frame->hide();
    frame->setObjectName(QStringLiteral("screen"));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    const FramePadding pad = screen_frame_padding(width(), _compact_ui());
    QVBoxLayout* layout = vbox(frame);
    layout->setContentsMargins(pad.left, pad.top, pad.right, pad.bottom);
    frame->setGeometry(rect());
    m_current_frame = frame;
    try {
        builder(frame);
        layout->activate();
    } catch (...) {
        m_current_frame = old_frame;
        delete frame;
        throw;
    }
    frame->show();
    frame->raise();
    if (old_frame) {
        // Hiding a frame that holds the focus hands it to the next control in the chain, which would be the
        // new screen's first button, drawn in its active colours as if under the pointer. The window keeps
        // the focus instead; the keyboard reaches the new screen's controls with Tab.
        if (QWidget* focused = QApplication::focusWidget(); focused && old_frame->isAncestorOf(focused))
            setFocus(Qt::OtherFocusReason);
        old_frame->hide();
        // Later, not now: the old screen's button that asked for this swap may still be on the stack.
        old_frame->deleteLater();
    }
}

void VantoriDesktopApp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_current_frame)
        m_current_frame->setGeometry(rect());
}

void VantoriDesktopApp::_bind_screen_key(const QKeySequence& sequence, std::function<void()> callback)
{
    const QString key = sequence.toString();
    if (auto it = m_screen_shortcuts.find(key); it != m_screen_shortcuts.end()) {
        delete it->second;
        m_screen_shortcuts.erase(it);
    } else {
        m_screen_bindings.push_back(sequence);
    }
    auto* shortcut = new QShortcut(sequence, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [callback = std::move(callback)] { run_guarded(callback); });
    m_screen_shortcuts[key] = shortcut;
}

void VantoriDesktopApp::_clear_screen_bindings()
{
    for (auto& [key, shortcut] : m_screen_shortcuts)
        delete shortcut;
    m_screen_shortcuts.clear();
    m_screen_bindings.clear();
}

void VantoriDesktopApp::_launch_maximized()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    QWidget::show();
    if (!(windowState() & Qt::WindowMaximized)) {
        // Some window managers refuse the maximised state: cover the screen instead.
        const QScreen* screen = this->screen();
        if (screen)
            setGeometry(screen->geometry());
    }
    raise();
    activateWindow();
    QTimer::singleShot(30, this, [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); });
}

void VantoriDesktopApp::_toggle_true_fullscreen()
{
    m_true_fullscreen = !m_true_fullscreen;
    if (m_true_fullscreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        if (!(windowState() & Qt::WindowFullScreen))
            m_true_fullscreen = false;
    } else {
        setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    }
}

bool VantoriDesktopApp::_leave_true_fullscreen()
{
    if (!m_true_fullscreen)
        return false;
    m_true_fullscreen = false;
    setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    return true;
}

bool VantoriDesktopApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F11 && key->modifiers() == Qt::NoModifier) {
            _toggle_true_fullscreen();
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && _leave_true_fullscreen())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VantoriDesktopApp::closeEvent(QCloseEvent* event)
{
    if (m_closing || !m_open) {
        event->accept();
        return;
    }
    // The window manager's close button asks like every other way out.
    bool confirmed = false;
    run_guarded([&] { confirmed = _confirm_close(); });
    if (confirmed) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool VantoriDesktopApp::_confirm_close()
{
    const QString text =
        m_current_quiz ? QStringLiteral("An examination is currently in progress. Your answers will be saved so you "
                                        "can resume later.\n\nAre you sure you want to exit the application?")
                       : QStringLiteral("Are you sure you want to close VANTORI?");
    if (!m_services.dialogs.question(this, QStringLiteral("Exit VANTORI"), text))
        return false;
    // A failed save ends the close like any action whose write fails: the window stays open with the session
    // still live, rather than closing on answers that never reached the state file.
    if (m_current_quiz)
        _flush_quiz_save();
    _clear_screen_bindings();
    return true;
}

void VantoriDesktopApp::_close_app()
{
    if (!_confirm_close())
        return;
    m_closing = true;
    close();
}

void VantoriDesktopApp::_logout()
{
    if (m_current_quiz) {
        if (!m_services.dialogs.question(
                this, QStringLiteral("Logout Candidate"),
                QStringLiteral("An examination is currently in progress. Your answers will "
                               "be saved for later resumption.\n\nDo you want to log out now?")))
            return;
        _flush_quiz_save();
        m_current_quiz.reset();
    } else if (!m_services.dialogs.question(this, QStringLiteral("Logout Candidate"),
                                            QStringLiteral("Log out of the current candidate session? Saved attempts "
                                                           "and subject selections will remain on this computer."))) {
        return;
    }
    _clear_screen_bindings();
    m_session_active = false;
    show_login();
}

boost::json::object VantoriDesktopApp::_serialize_quiz() const
{
    boost::json::object saved = *m_current_quiz;
    saved.erase("timer_id");
    if (const auto* flags = saved.if_contains("flags"); flags && flags->is_array()) {
        std::vector<std::int64_t> numbers;
        for (const auto& flag : flags->get_array())
            if (flag.is_number())
                numbers.push_back(flag.to_number<std::int64_t>());
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        saved["flags"] = boost::json::value_from(numbers);
    }
    saved["saved_at"] = local_timestamp(m_services.clock.now());
    return saved;
}

void VantoriDesktopApp::_flush_quiz_save()
{
    if (m_quiz_save_job) {
        m_quiz_save_job->stop();
        m_quiz_save_job->deleteLater();
        m_quiz_save_job = nullptr;
    }
    if (m_current_quiz)
        m_store.set("incomplete_session_v2", _serialize_quiz());
}

} // namespace vantori::ui
