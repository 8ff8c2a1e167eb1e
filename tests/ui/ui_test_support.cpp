#include "ui_test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTest>

namespace vantori::ui::testing {

Harness::Harness(const std::optional<boost::json::object>& state)
    : m_old_data_home(qgetenv("XDG_DATA_HOME")),
      // 1 March 2026, 13:05:09 UTC.
      m_clock(std::chrono::system_clock::time_point(std::chrono::seconds(1772370309)))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
    if (state)
        write_state(m_dir.path(), *state);
}

Harness::~Harness()
{
    m_window.reset();
    // Screens replaced by the last actions are deleted later; let that happen while the data folder exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("XDG_DATA_HOME", m_old_data_home);
}

bool Harness::start(const QString& content_dir)
{
    m_window = std::make_unique<VantoriDesktopApp>(AppServices{m_dialogs, m_clock, m_links, content_dir.toStdString()});
    if (!m_window->is_open())
        return false;
    return QTest::qWaitFor([this] { return m_window->current_frame() != nullptr; }, 5000);
}

bool Harness::state_file_exists() const
{
    return QFile::exists(m_dir.path() + QStringLiteral("/VANTORI/state.json"));
}

QString Harness::title() const
{
    QLabel* title = label(QStringLiteral("header_title"));
    return title ? title->text() : QString();
}

QAbstractButton* Harness::button(const QString& text) const
{
    if (!m_window || !m_window->current_frame())
        return nullptr;
    const auto buttons = m_window->current_frame()->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        if (button->text() == text || button->accessibleName() == text)
            return button;
    return nullptr;
}

bool Harness::click(const QString& text)
{
    QAbstractButton* target = button(text);
    if (!target || !target->isEnabled())
        return false;
    QTest::mouseClick(target, Qt::LeftButton);
    // A replaced screen is deleted on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

QLabel* Harness::label(const QString& object_name) const
{
    if (!m_window || !m_window->current_frame())
        return nullptr;
    return m_window->current_frame()->findChild<QLabel*>(object_name);
}

QStringList Harness::label_texts() const
{
    QStringList texts;
    if (!m_window || !m_window->current_frame())
        return texts;
    for (QLabel* label : m_window->current_frame()->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace vantori::ui::testing
