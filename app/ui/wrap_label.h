#pragma once

#include <QLabel>

namespace vantori::ui {

// A label that wraps its text at a fixed width (or narrower when its cell is narrower). QLabel alone
// reports the height for the full cell width, so a label capped below that width would be cut off.
class WrapLabel final : public QLabel {
public:
    WrapLabel(const QString& text, int wrap, QWidget* parent);
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_wrap;
};

} // namespace vantori::ui
