#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

/// The invisible full-window layer under a popup: a press anywhere in the window outside the
/// overlay's entries calls the press action (and, for a secondary press, the secondary-press
/// action) and then still reaches the view under the pointer. It watches presses instead of
/// catching them, so nothing beneath loses an event.
class TransparentPointerMaskLayer : public QObject {
    Q_OBJECT
public:
    TransparentPointerMaskLayer(QWidget *window, std::function<void()> onPress,
                                std::function<void()> onSecondaryPress = {}, QObject *parent = nullptr);
    ~TransparentPointerMaskLayer() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_onPress;
    std::function<void()> m_onSecondaryPress;
    // An ignored press travels up to the parents as the same event: act on its first delivery only.
    const QEvent *m_lastPress = nullptr;
    quint64 m_lastPressTime = 0;
};

} // namespace ui
