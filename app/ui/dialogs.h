#pragma once

#include <QString>

class QWidget;

namespace vantori::ui {

// Everything the candidate is told or asked goes through this, so that tests can answer it.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A Yes/No question; true for Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen path, or an empty text when the candidate cancels.
    virtual QString save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                              const QString& filter) = 0;
};

} // namespace vantori::ui
