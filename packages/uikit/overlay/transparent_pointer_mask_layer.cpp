#include "uikit/overlay/transparent_pointer_mask_layer.h"

#include "uikit/overlay/overlay_host.h"

#include <QApplication>
#include <QMouseEvent>

namespace ui {

TransparentPointerMaskLayer::TransparentPointerMaskLayer(QWidget *window, std::function<void()> onPress,
                                                         std::function<void()> onSecondaryPress, QObject *parent)
    : QObject(parent), m_window(window->window()), m_onPress(std::move(onPress)),
      m_onSecondaryPress(std::move(onSecondaryPress))
{
    qApp->installEventFilter(this);
}

TransparentPointerMaskLayer::~TransparentPointerMaskLayer()
{
    qApp->removeEventFilter(this);
}

bool TransparentPointerMaskLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() || !m_window) {
        return false;
    }
    auto *target = static_cast<QWidget *>(watched);
    if (target->window() != m_window) {
        return false;
    }
    auto *press = static_cast<QMouseEvent *>(event);
    if (event == m_lastPress && press->timestamp() == m_lastPressTime) {
        return false;
    }
    m_lastPress = event;
    m_lastPressTime = press->timestamp();
    if (auto *overlay = m_window->findChild<OverlayHost *>(QString(), Qt::FindDirectChildrenOnly);
        overlay != nullptr && overlay->contains(target)) {
        return false; // a press on a popup is not outside it
    }
    const Qt::MouseButtons buttons = press->buttons();
    // Keep the callbacks alive: a press action commonly deletes this layer with its popup.
    const auto onPress = m_onPress;
    const auto onSecondaryPress = m_onSecondaryPress;
    if (buttons == Qt::LeftButton || buttons == Qt::RightButton) {
        if (onPress) {
            onPress();
        }
    }
    if (buttons == Qt::RightButton && onSecondaryPress) {
        onSecondaryPress();
    }
    return false;
}

} // namespace ui
