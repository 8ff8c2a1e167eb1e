#include "ui/scroll_frame.h"

#include "core/shell_rules.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace vantori::ui {

ScrollFrame::ScrollFrame(QWidget* parent) : QScrollArea(parent), m_inner(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true); // `inner` takes the visible width, so content wraps and never scrolls sideways
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(UNIT_PIXELS);
    m_inner->setObjectName(QStringLiteral("inner"));
    set_background(m_inner, ColourRole::BG);
    setWidget(m_inner);
    viewport()->installEventFilter(this);
    setAccessibleName(QStringLiteral("Scrolling content"));
}

ScrollFrame::~ScrollFrame()
{
    stop_routing();
}

void ScrollFrame::scroll_units(int units)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + units * UNIT_PIXELS);
}

void ScrollFrame::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        scroll_units(-1);
        break;
    case Qt::Key_Down:
        scroll_units(1);
        break;
    case Qt::Key_PageUp:
        bar->setValue(bar->value() - bar->pageStep());
        break;
    case Qt::Key_PageDown:
        bar->setValue(bar->value() + bar->pageStep());
        break;
    case Qt::Key_Home:
        bar->setValue(bar->minimum());
        break;
    case Qt::Key_End:
        bar->setValue(bar->maximum());
        break;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScrollFrame::start_routing()
{
    if (!m_routing) {
        qApp->installEventFilter(this);
        m_routing = true;
    }
}

void ScrollFrame::stop_routing()
{
    if (m_routing) {
        qApp->removeEventFilter(this);
        m_routing = false;
    }
}

bool ScrollFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport()) {
        if (event->type() == QEvent::Enter) {
            setFocus(Qt::MouseFocusReason);
            start_routing();
        } else if (event->type() == QEvent::Leave) {
            stop_routing();
        }
    }
    if (m_routing && event->type() == QEvent::Wheel) {
        // Consumed where it is first seen, so it scrolls exactly once and reaches no field below the pointer.
        auto* wheel = static_cast<QWheelEvent*>(event);
        scroll_units(wheel_scroll_units(wheel->angleDelta().y()));
        wheel->accept();
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace vantori::ui
