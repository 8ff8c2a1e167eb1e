#pragma once

#include "ui/dialogs.h"

#include <QList>
#include <QStringList>

namespace vantori::ui {

// Dialogs for tests and screenshots: records every dialog and answers questions from a script.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind; // "question", "warning", "information", "error", "save_file"
        QString title;
        QString text;
    };

    // Answers for the next questions, in order; when they run out, `default_answer` is given.
    void answer_questions(QList<bool> answers) { m_answers = std::move(answers); }
    void set_default_answer(bool yes) { m_default_answer = yes; }
    void answer_save_file(QStringList paths) { m_paths = std::move(paths); }

    const QList<Shown>& shown() const { return m_shown; }
    const Shown* last() const { return m_shown.isEmpty() ? nullptr : &m_shown.back(); }
    void clear() { m_shown.clear(); }

    bool question(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    QString save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                      const QString& filter) override;

private:
    QList<Shown> m_shown;
    QList<bool> m_answers;
    QStringList m_paths;
    bool m_default_answer = false;
};

} // namespace vantori::ui
