#pragma once

#include "ui/dialogs.h"

namespace vantori::ui {

// Modal message boxes and the save-file dialog of the toolkit.
class QtDialogs final : public Dialogs {
public:
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    QString save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                      const QString& filter) override;
};

} // namespace vantori::ui
