#pragma once

#include <QPoint>
#include <QWidget>

namespace zeph {

/// The floating window's dark rounded panel; a press anywhere on it that no control takes
/// drags the window.
class VoiceFloatingWindowWrapper final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRadius = 8;

    explicit VoiceFloatingWindowWrapper(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_windowStart;
};

} // namespace zeph
