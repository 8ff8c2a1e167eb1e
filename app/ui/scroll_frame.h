#pragma once

#include <QScrollArea>

namespace vantori::ui {

// The scroll container of long screens: content in `inner()`, as wide as the visible area, a vertical bar,
// keyboard scrolling while it has the focus, and the mouse wheel routed to it only while the pointer is
// over it, so the wheel never changes a drop-down or number field inside it and a replaced screen
// cannot go on catching the wheel.
class ScrollFrame final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int UNIT_PIXELS = 28;

    explicit ScrollFrame(QWidget* parent);
    ~ScrollFrame() override;

    QWidget* inner() const { return m_inner; }
    // Scrolls by whole units (positive: down).
    void scroll_units(int units);
    // True while the wheel of the whole application is routed here.
    bool routes_wheel() const { return m_routing; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start_routing();
    void stop_routing();

    QWidget* m_inner;
    bool m_routing = false;
};

} // namespace vantori::ui
