#include "ui/pages/area/screen_share/agora_layer_wrapper.h"

#include "app_theme/share_viewer_colors.h"
#include "ui/pages/area/screen_share/agora_local_layer.h"
#include "ui/pages/area/screen_share/agora_remote_layer.h"

#include <QPainter>

namespace zeph {

// ---- wrapper

AgoraLayerWrapper::AgoraLayerWrapper(ScreenVideoPlayerContext context, QString watchedUid, QString channelId, bool fullScreen, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (context.isSelf(watchedUid)) {
        m_local = new AgoraLocalLayer(std::move(context), fullScreen, this);
    } else {
        m_remote = new AgoraRemoteLayer(std::move(context), std::move(watchedUid), std::move(channelId), fullScreen, this);
    }
}

QRect AgoraLayerWrapper::box(QRect area)
{
    if (area.isEmpty()) {
        return {};
    }
    const QSize size = QSize(16, 9).scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
}

void AgoraLayerWrapper::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(app_theme::ShareViewerColors::backdrop));
}

void AgoraLayerWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QWidget *layer = m_local != nullptr ? static_cast<QWidget *>(m_local) : m_remote;
    layer->setGeometry(box(rect()));
}

} // namespace zeph
