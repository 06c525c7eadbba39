#include "ui/pages/area/screen_share/layer_sizer.h"

#include "logic/app_window/app_window_service.h"
#include "timing/durations.h"

#include <QPainterPath>

#include <cmath>

namespace zeph {

// ---- LayerSizer

LayerSizer::LayerSizer(QWidget *layer, AppWindowService *window, bool rounded, QWidget *parent)
    : QWidget(parent)
    , m_layer(layer)
    , m_window(window)
    , m_rounded(rounded)
{
    m_layer->setParent(this);
    m_animation.setDuration(int(timing::scaled(kResize).count()));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { applyWidth(value.toInt()); });
    if (m_window) {
        connect(m_window, &AppWindowService::resized, this, [this] {
            if (isVisible()) {
                updateWidth();
            }
        });
    }
    applyWidth(m_width);
    // The width of the window as it is now; resizes follow.
    if (m_window && m_window->windowManager() != nullptr) {
        m_width = widthFor(int(m_window->getWindowSize().width()));
        applyWidth(m_width);
    }
}

int LayerSizer::widthFor(int windowWidth)
{
    if (windowWidth > 1080) {
        return kWidest;
    }
    if (windowWidth >= 972) {
        return int(std::floor(kNarrowest + (windowWidth - 972) / 108.0 * 106.0));
    }
    return kNarrowest;
}

void LayerSizer::updateWidth()
{
    if (!m_window) {
        return;
    }
    const int next = widthFor(int(m_window->getWindowSize().width()));
    if (next == m_width) {
        return;
    }
    m_width = next;
    m_animation.stop();
    m_animation.setDuration(int(timing::scaled(kResize).count()));
    m_animation.setStartValue(width());
    m_animation.setEndValue(next);
    m_animation.start();
}

void LayerSizer::applyWidth(int width)
{
    setFixedSize(width, int(std::lround(width * 9.0 / 16.0)));
}

void LayerSizer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layer->setGeometry(rect());
    if (m_rounded) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    } else {
        clearMask();
    }
    Q_EMIT sizeChanged();
}

} // namespace zeph
