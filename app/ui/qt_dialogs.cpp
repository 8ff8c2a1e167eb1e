#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace vantori::ui {

bool QtDialogs::question(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

void QtDialogs::error(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text);
}

QString QtDialogs::save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                             const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested_path, filter);
}

} // namespace vantori::ui
