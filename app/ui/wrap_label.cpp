#include "ui/wrap_label.h"

#include <algorithm>

namespace vantori::ui {

WrapLabel::WrapLabel(const QString& text, int wrap, QWidget* parent) : QLabel(text, parent), m_wrap(wrap)
{
    setWordWrap(true);
    setMaximumWidth(wrap);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapLabel::heightForWidth(int width) const
{
    return QLabel::heightForWidth(std::min(width, m_wrap));
}

QSize WrapLabel::sizeHint() const
{
    const int width = std::min(m_wrap, fontMetrics().horizontalAdvance(text()) + contentsMargins().left() +
                                           contentsMargins().right() + 2);
    return {width, heightForWidth(width)};
}

QSize WrapLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    return {std::min(hint.width(), m_wrap), hint.height()};
}

} // namespace vantori::ui
