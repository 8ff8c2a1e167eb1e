#pragma once

#include "core/colour_role.h"
#include "core/content_repository.h"
#include "core/json_store.h"
#include "ui/app_services.h"

#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QWidget>

#include <boost/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QShortcut;
class QTimer;

namespace vantori::ui {

class ScrollFrame;

// A card's outer frame (placed by the caller) and its body (filled by the caller; it has a vertical layout
// whose margins are the card's inner padding).
struct Card {
    QFrame* outer;
    QFrame* body;
};

// The program's one top-level window. It owns the state store, the catalogue, the live session and the
// screen on display; every screen is one of its `show_…` operations.
class VantoriDesktopApp final : public QWidget {
    Q_OBJECT
public:
    explicit VantoriDesktopApp(AppServices services, QWidget* parent = nullptr);
    ~VantoriDesktopApp() override;

    // False when the catalogue failed to load: the window closed during construction and no event loop
    // should run.
    bool is_open() const { return m_open; }

    // Start-up routing, run once 80 ms after construction.
    void bootstrap();
    // Replaces the screen on display with the one `builder` fills; the old screen stays on display
    // while the new one is built and stays usable when the builder fails (the error is passed on).
    void show(const std::function<void(QFrame*)>& builder);
    bool _compact_ui() const;

    void _bind_screen_key(const QKeySequence& sequence, std::function<void()> callback);
    void _clear_screen_bindings();
    const std::vector<QKeySequence>& _screen_bindings() const { return m_screen_bindings; }

    void _launch_maximized();
    void _toggle_true_fullscreen();
    bool _leave_true_fullscreen();
    bool true_fullscreen() const { return m_true_fullscreen; }

    void _close_app();
    void _logout();
    void _enter_portal();
    std::vector<std::string> _selected_codes() const;
    bool session_active() const { return m_session_active; }

    // Screens.
    void show_onboarding();
    void show_login();
    void show_subject_selection();
    void show_home();
    void show_subjects(bool selected_only = true);
    void show_subject_hub(const std::string& code, bool selected_only = true);
    void show_quiz_setup(const std::string& code, const std::string& paper_id);
    void show_written_items(const std::string& code, const std::string& paper_id);
    void show_history();
    void show_performance();
    void show_contact();
    void show_status();
    void show_content_readiness();

    void _open_contact_link(const QString& uri, const QString& fallback);

    // The live practice session, none when no session is live.
    std::optional<boost::json::object>& current_quiz() { return m_current_quiz; }
    // Writes the live session to the store at once (nothing without one).
    void _flush_quiz_save();

    QFrame* current_frame() const { return m_current_frame; }
    const JsonStore& store() const { return m_store; }
    const ContentRepository& content() const { return m_content; }

    // Theme pieces shared by the screens.
    void _configure_style();
    void _apply_window_icon();
    QPixmap _brand_logo_image(int requested = 56);
    std::size_t logo_cache_size() const { return m_brand_logo_cache.size(); }
    QFrame* header(QFrame* frame, const QString& title, const QString& subtitle = {}, std::function<void()> back = {},
                   bool session_actions = true, bool contact = true);
    void footer(QFrame* frame);
    Card _plain_card(QWidget* parent, int padding = 18, ColourRole background = ColourRole::WHITE);
    Card _ribbon_card(QWidget* parent, const QString& ribbon, ColourRole ribbon_bg = ColourRole::NAVY,
                      ColourRole ribbon_fg = ColourRole::WHITE, ColourRole accent = ColourRole::GOLD, int padding = 18);
    QLabel* _card_title(QWidget* parent, const QString& text, int size = 14);
    QLabel* _card_text(QWidget* parent, const QString& text, int wrap = 760, bool muted = false);
    QFrame* _metric_tile(QWidget* parent, const QString& value, const QString& label,
                         ColourRole accent = ColourRole::ROYAL_BLUE);
    void _progress_row(QWidget* parent, const QString& label, double number, const QString& suffix = "%");

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The start-up offer to resume a saved session; true when a session was resumed and is on screen.
    virtual bool _offer_resume();

private:
    bool _has_profile() const;
    // Asks the exit question; on Yes saves a live session and clears the screen shortcuts. A failed save
    // throws before the shortcuts are touched, so the close ends there.
    bool _confirm_close();
    boost::json::value _stored(std::string_view key) const;
    void _stat_card(QWidget* row, int column, const QString& value, const QString& label);
    void _action_card(QWidget* grid, int row, int column, const QString& title, const QString& subtitle,
                      std::function<void()> action, const QString& ribbon = QStringLiteral("QUICK ACCESS"));
    void _show_pending_screen(const std::string& code, const std::string& paper_id, const QString& area);
    boost::json::object _serialize_quiz() const;

    AppServices m_services;
    JsonStore m_store;
    ContentRepository m_content;
    QFrame* m_current_frame = nullptr;
    std::optional<boost::json::object> m_current_quiz;
    bool m_resume_checked = false;
    QTimer* m_quiz_save_job = nullptr;
    std::vector<QKeySequence> m_screen_bindings;
    std::map<QString, QShortcut*> m_screen_shortcuts;
    bool m_true_fullscreen = false;
    bool m_session_active = true;
    bool m_open = true;
    bool m_closing = false;

    std::optional<QImage> m_brand_logo_source;
    std::map<int, QPixmap> m_brand_logo_cache;
    std::optional<QImage> m_window_icon_image;
};

} // namespace vantori::ui
