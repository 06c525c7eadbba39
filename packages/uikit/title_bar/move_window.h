#pragma once

#include <QWidget>

namespace ui {

/// The drag area of the title bar: dragging moves the window, a double click may toggle maximized.
/// It takes the pointer without hiding it from views under it.
class MoveWindow : public QWidget {
    Q_OBJECT
public:
    explicit MoveWindow(bool doubleClickMaximize, QWidget *child = nullptr, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_doubleClickMaximize;
    bool m_pressed = false;
    bool m_systemMove = false;
    QPoint m_pressGlobal;
    QPoint m_windowStart;
};

} // namespace ui
