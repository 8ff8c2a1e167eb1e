#include "ui/scripted_dialogs.h"

namespace vantori::ui {

bool ScriptedDialogs::question(QWidget*, const QString& title, const QString& text)
{
    m_shown.append({QStringLiteral("question"), title, text});
    return m_answers.isEmpty() ? m_default_answer : m_answers.takeFirst();
}

void ScriptedDialogs::warning(QWidget*, const QString& title, const QString& text)
{
    m_shown.append({QStringLiteral("warning"), title, text});
}

void ScriptedDialogs::information(QWidget*, const QString& title, const QString& text)
{
    m_shown.append({QStringLiteral("information"), title, text});
}

void ScriptedDialogs::error(QWidget*, const QString& title, const QString& text)
{
    m_shown.append({QStringLiteral("error"), title, text});
}

QString ScriptedDialogs::save_file(QWidget*, const QString& title, const QString& suggested_path, const QString&)
{
    m_shown.append({QStringLiteral("save_file"), title, suggested_path});
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

} // namespace vantori::ui
