#pragma once

#include "fixture_state.h"

#include "ui/clock.h"
#include "ui/link_opener.h"
#include "ui/scripted_dialogs.h"
#include "ui/vantori_desktop_app.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vantori::ui::testing {

// One running window on the fixture catalogue, with its own data folder (XDG_DATA_HOME), scripted dialogs,
// a fixed clock and a recording link opener.
class Harness final {
public:
    // Writes `state` (when given) before the window starts.
    explicit Harness(const std::optional<boost::json::object>& state = std::nullopt);
    ~Harness();

    // Writes the state as raw text before `start()`.
    void write_raw_state(const QByteArray& text) { write_state_text(m_dir.path(), text); }
    // Constructs the window and waits for the start-up routing to show its first screen.
    bool start(const QString& content_dir = fixture_catalogue_dir());

    VantoriDesktopApp& window() { return *m_window; }
    ScriptedDialogs& dialogs() { return m_dialogs; }
    RecordingLinkOpener& links() { return m_links; }
    boost::json::object state() const { return read_state(m_dir.path()); }
    bool state_file_exists() const;
    QString data_home() const { return m_dir.path(); }

    // The title of the screen on display.
    QString title() const;
    // The enabled or disabled button of the current screen whose text or accessible name is `text`.
    QAbstractButton* button(const QString& text) const;
    // Clicks that button; false when there is none. Waits until the click has had its effect.
    bool click(const QString& text);
    // The label of the current screen with this object name (the first one).
    QLabel* label(const QString& object_name) const;
    // Texts of every label of the current screen, in creation order.
    QStringList label_texts() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_old_data_home;
    ScriptedDialogs m_dialogs;
    FixedClock m_clock;
    RecordingLinkOpener m_links;
    std::unique_ptr<VantoriDesktopApp> m_window;
};

} // namespace vantori::ui::testing
