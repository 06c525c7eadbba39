#include "ui/pages/chat/messages/blocks/image/message_image_container.h"

#include "uikit/loading/loading.h"
#include "uikit/loading/progress_bar.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"

#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zeph {

void paintFitted(QPainter &painter, const QRectF &box, const QImage &image, ImageFit fit)
{
    if (image.isNull() || box.isEmpty()) {
        return;
    }
    QRectF target = box;
    if (fit != ImageFit::fill) {
        const qreal scale = fit == ImageFit::fitWidth ? box.width() / image.width() : box.height() / image.height();
        const QSizeF size(image.width() * scale, image.height() * scale);
        target = QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height());
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawImage(target, image);
    painter.restore();
}

QSize MessageImageContainer::boxSize(const QSizeF &pixelSize)
{
    const QSizeF box = ImageSizeFitExt::layout(pixelSize);
    return {int(std::ceil(box.width() - 1e-9)), int(std::ceil(box.height() - 1e-9))};
}

MessageImageContainer::MessageImageContainer(MessageImageContainerProps props, QWidget *parent)
    : QWidget(parent)
{
    m_bar = new ui::ProgressBar(props.progress, ui::ProgressBarStyle::media(), this);
    setProps(std::move(props));
}

MessageImageContainer::~MessageImageContainer() = default;

bool MessageImageContainer::isLoadingShown() const
{
    return m_loading && !m_loading->isHidden();
}

void MessageImageContainer::setProps(MessageImageContainerProps props)
{
    const bool pathChanged = props.path != m_props.path || m_loadedPath != props.path;
    m_props = std::move(props);
    setFixedSize(boxSize(m_props.pixelSize));
    m_bar->setVisible(m_props.showProgressBar && !m_props.showErrorBar);
    m_bar->setValue(m_props.progress);
    if (m_props.path.isEmpty()) {
        if (!m_loading) {
            m_loading = new ui::Loading(50, this);
        }
        m_loading->show();
    } else if (m_loading) {
        m_loading->hide();
    }
    if (pathChanged) {
        load();
    }
    applyPointer();
    place();
    update();
}

void MessageImageContainer::setOverlay(QWidget *overlay)
{
    if (overlay == m_overlay) {
        return;
    }
    delete m_overlay;
    m_overlay = overlay;
    if (m_overlay) {
        m_overlay->setParent(this);
        m_overlay->show();
    }
    applyPointer();
    place();
}

void MessageImageContainer::applyPointer()
{
    // Ignoring the pointer covers the overlay too: a button under a dimmed picture is inert.
    setAttribute(Qt::WA_TransparentForMouseEvents, m_props.ignorePointer);
    if (m_overlay) {
        m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, m_props.ignorePointer);
    }
    if (!m_props.ignorePointer && m_props.onTap) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

void MessageImageContainer::load()
{
    const quint64 generation = ++m_generation;
    m_loadedPath = m_props.path;
    m_image = QImage();
    delete m_movie;
    m_movie = nullptr;
    if (m_props.path.isEmpty()) {
        return;
    }
    const QSize decodeSize = ImageSizeFitExt::cacheSize(m_props.pixelSize);
    const QString path = m_props.path;
    if (auto image = MediaImageCache::instance().cached(path, decodeSize)) {
        m_image = *image;
        return;
    }
    QPointer<MessageImageContainer> self(this);
    MediaImageCache::instance().request(path, decodeSize, this, [self, generation, path, decodeSize](const MediaImageCache::Result &r) {
        if (!self || self->m_generation != generation) {
            return;
        }
        switch (r.outcome) {
        case MediaImageCache::Outcome::image:
            self->m_image = r.image;
            break;
        case MediaImageCache::Outcome::animated: {
            self->m_movie = new QMovie(path, {}, self);
            self->m_movie->setScaledSize(decodeSize);
            connect(self->m_movie, &QMovie::frameChanged, self, [w = self.data()] { w->update(); });
            self->m_movie->start();
            break;
        }
        case MediaImageCache::Outcome::missing:
            if (MediaImageCache::instance().firstMissing(path) && self->m_props.onMissing) {
                self->m_props.onMissing();
            }
            break;
        case MediaImageCache::Outcome::failed:
            break; // the empty look: the background alone
        }
        self->update();
    });
}

void MessageImageContainer::place()
{
    m_bar->setGeometry(0, height() - 2, width(), 2);
    if (m_loading) {
        m_loading->setGeometry((width() - 50) / 2, (height() - 50) / 2, 50, 50);
    }
    if (m_overlay) {
        const QSize hint = m_overlay->sizeHint();
        m_overlay->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(), hint.height());
        m_overlay->raise();
    }
    m_bar->raise();
}

void MessageImageContainer::resizeEvent(QResizeEvent *)
{
    place();
}

void MessageImageContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 4, 4);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(clip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), QColor::fromRgba(media_palette::pictureBackground));
    const ImageFit fit = ImageSizeFitExt::boxFit(m_props.pixelSize);
    if (m_movie) {
        paintFitted(p, QRectF(rect()), m_movie->currentImage(), fit);
    } else if (!m_image.isNull()) {
        paintFitted(p, QRectF(rect()), m_image, fit);
    }
    if (m_props.showMask) {
        p.fillRect(rect(), QColor::fromRgba(media_palette::pictureMask));
    }
    if (m_props.showErrorBar) {
        // Over the progress strip: painted by the bar's parent, so the bar hides while it shows.
        p.fillRect(QRect(0, height() - 2, width(), 2), QColor::fromRgba(media_palette::errorBar));
    }
}

void MessageImageContainer::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(bool(m_props.onTap));
}

void MessageImageContainer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_props.onTap && rect().contains(event->position().toPoint())) {
        m_props.onTap();
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace zeph
