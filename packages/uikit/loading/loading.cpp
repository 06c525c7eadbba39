#include "uikit/loading/loading.h"

#include "uikit/text_and_icons/asset_paths.h"

#include <QMovie>
#include <QPainter>

namespace ui {

Loading::Loading(qreal size, QWidget *parent)
    : QWidget(parent), m_movie(new QMovie(AssetPaths::resolve(QStringLiteral("assets/rasters/loading.webp")), {}, this))
{
    setFixedSize(qCeil(size), qCeil(size));
    m_movie->setCacheMode(QMovie::CacheAll);
    connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
    m_movie->jumpToFrame(0);
}

void Loading::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_movie->start();
}

void Loading::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_movie->setPaused(true);
}

void Loading::paintEvent(QPaintEvent *)
{
    const QImage frame = m_movie->currentImage();
    if (frame.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF covered = QSizeF(frame.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
    const QRectF target(QPointF((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered);
    painter.drawImage(target, frame);
}

} // namespace ui
