#include "ui/pages/chat/messages/image_viewer/zooming_image_view.h"

#include "app_theme/app_text_style.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zeph {
namespace {

constexpr int kInsetLeft = 12, kInsetTop = 72, kInsetRight = 12, kInsetBottom = 12;
constexpr int kBarWidth = 110, kBarHeight = 56;
// The save and close plate at the top right: two 32-px buttons.
constexpr int kTopButton = 32, kTopPlateWidth = 2 * kTopButton + 3 * 8, kTopPlateHeight = kTopButton + 16;

QRectF topPlate(const QWidget *view)
{
    return QRectF(view->width() - kTopPlateWidth, 0, kTopPlateWidth, kTopPlateHeight);
}

} // namespace

const QList<qreal> &ZoomingImageView::steps()
{
    static const QList<qreal> list{0.1, 0.13, 0.16, 0.2, 0.26, 0.32, 0.4, 0.5, 0.64, 0.8,
                                   1.0, 1.2, 1.8, 2.0, 2.56, 3.0, 3.0, 3.6, 4.2, 5.0};
    return list;
}

ZoomingImageView::ZoomingImageView(QString path, QSizeF pixelSize, Message current, ChattingSink chatting,
                                   std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(path))
    , m_pixel(pixelSize)
    , m_current(std::move(current))
    , m_chatting(std::move(chatting))
    , m_close(std::move(close))
    , m_menu(new select_ui::ContextMenuMixin(this))
{
    // Decoded at its pixel width, whole: the viewer shows every pixel when zoomed in.
    const auto decoded = MediaImageCache::decode(m_path, QSize());
    m_image = decoded.image;
    if (m_pixel.width() <= 0 || m_pixel.height() <= 0) {
        m_pixel = m_image.isNull() ? QSizeF(10, 10) : QSizeF(m_image.size());
    }
    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, [this] {
        if (m_close) {
            m_close();
        }
    });
    m_zoomOut = new MediaIconButton(QStringLiteral("assets/vectors/previewer/scale_down.svg"), 50, media_palette::viewerButton,
                                    true, [this] { addScale(-1); }, this);
    m_zoomOut->setToolTip(QStringLiteral("缩小"));
    m_zoomIn = new MediaIconButton(QStringLiteral("assets/vectors/previewer/scale_up.svg"), 50, media_palette::viewerButton,
                                   true, [this] { addScale(1); }, this);
    m_zoomIn->setToolTip(QStringLiteral("放大"));
    m_save = new MediaIconButton(QStringLiteral("assets/vectors/chat/download.svg"), kTopButton, media_palette::viewerButton,
                                 true, [this] { runDetached(FileMessageActions::saveAs(m_chatting, m_current,
                                                                                       FileMessageActions::Place::viewer)); },
                                 this);
    m_save->setToolTip(QStringLiteral("另存为"));
    m_closeButton = new MediaIconButton(QStringLiteral("assets/vectors/chat/dismiss.svg"), kTopButton,
                                        media_palette::viewerButton, true, [this] {
                                            if (auto close = m_close) {
                                                close();
                                            }
                                        },
                                        this);
    m_closeButton->setToolTip(QStringLiteral("关闭"));
    if (parent) {
        setWindowSize(parent->window()->size());
    }
}

ZoomingImageView::~ZoomingImageView() = default;

void ZoomingImageView::setWindowSize(QSize window)
{
    m_window = window;
    setFixedSize(std::max(1, window.width() - kInsetLeft - kInsetRight), std::max(1, window.height() - kInsetTop - kInsetBottom));
    placeBar();
}

QSizeF ZoomingImageView::boxSize() const
{
    return QSizeF(m_window.width() - 24, m_window.height() - 84);
}

QPointF ZoomingImageView::calcCenterOffset(QSizeF size) const
{
    return QPointF(m_window.width() / 2.0 - 12 - size.width() / 2, m_window.height() / 2.0 - 42 - size.height() / 2);
}

void ZoomingImageView::calculateCenter()
{
    const qreal s = std::min({qreal(m_window.width()) / m_pixel.width(), qreal(m_window.height() - 84) / m_pixel.height(), 1.0});
    setTransform(calcCenterOffset(m_pixel * s), s);
}

void ZoomingImageView::setTransform(QPointF translation, qreal scale)
{
    m_translation = translation;
    const bool changed = scale != m_scale;
    m_scale = scale;
    if (changed || !m_lastScale) {
        onScaleUpdate();
    }
    update();
}

void ZoomingImageView::onScaleUpdate()
{
    const qreal s = m_scale;
    if (m_lastScale && *m_lastScale == s) {
        return;
    }
    const QSizeF scaled = m_pixel * s;
    const QSizeF box = boxSize();
    const bool taller = scaled.height() > box.height();
    const bool wider = scaled.width() > box.width();
    if (taller && wider) {
        m_panMode = PanMode::free;
    } else if (taller) {
        m_panMode = PanMode::vertical;
    } else if (wider) {
        m_panMode = PanMode::horizontal;
    } else {
        m_panMode.reset();
    }
    const int counter = ++m_labelCounter;
    if (m_lastScale) {
        m_scaleLabel = s; // the first fit shows no label
    }
    m_lastScale = s;
    QPointer<ZoomingImageView> self(this);
    QTimer::singleShot(timing::scaled(std::chrono::milliseconds(1000)), this, [self, counter] {
        if (self && self->m_labelCounter == counter) {
            self->m_scaleLabel.reset();
            self->update();
        }
    });
}

void ZoomingImageView::addScale(int direction)
{
    const qreal c = m_scale;
    QList<qreal> list = steps();
    const qreal probe = c + 0.000001 * direction;
    list.append(probe);
    std::sort(list.begin(), list.end());
    const auto at = std::find(list.begin(), list.end(), probe) - list.begin();
    const qsizetype next = at + direction;
    if (next < 0 || next >= list.size()) {
        return;
    }
    const qreal n = std::clamp(list[next], kMinScale, kMaxScale);
    const qreal w = m_pixel.width(), h = m_pixel.height();
    setTransform(QPointF(m_translation.x() + w / 2 * c - w / 2 * n, m_translation.y() + h / 2 * c - h / 2 * n), n);
}

void ZoomingImageView::calibration()
{
    const QSizeF scaled = m_pixel * m_scale;
    const QSizeF box = boxSize();
    auto settle = [](qreal t, qreal boxExtent, qreal extent) {
        if (t > 0) {
            return qreal(0);
        }
        if (t < boxExtent - extent) {
            return boxExtent - extent;
        }
        return t;
    };
    qreal x = settle(m_translation.x(), box.width(), scaled.width());
    qreal y = settle(m_translation.y(), box.height(), scaled.height());
    const bool taller = scaled.height() > box.height();
    const bool wider = scaled.width() > box.width();
    if (!(taller && wider)) {
        const QPointF centre = calcCenterOffset(scaled);
        if (taller) {
            x = centre.x();
        } else if (wider) {
            y = centre.y();
        } else {
            x = centre.x();
            y = centre.y();
        }
    }
    setTransform(QPointF(x, y), m_scale);
}

void ZoomingImageView::showEvent(QShowEvent *)
{
    if (!m_ready) {
        calculateCenter();
        m_ready = true;
        update();
    }
}

void ZoomingImageView::resizeEvent(QResizeEvent *)
{
    placeBar();
}

void ZoomingImageView::placeBar()
{
    const int left = (width() - kBarWidth) / 2;
    const int top = height() - 12 - kBarHeight;
    m_zoomOut->move(left + 5, top + (kBarHeight - 50) / 2);
    m_zoomIn->move(left + kBarWidth - 5 - 50, top + (kBarHeight - 50) / 2);
    const QRectF plate = topPlate(this);
    m_save->move(int(plate.left()) + 8, 8);
    m_closeButton->move(int(plate.left()) + 16 + kTopButton, 8);
}

void ZoomingImageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_ready && !m_image.isNull()) {
        p.save();
        p.translate(m_translation);
        p.scale(m_scale, m_scale);
        p.drawImage(QRectF(QPointF(0, 0), m_pixel), m_image);
        p.restore();
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar((width() - kBarWidth) / 2.0, height() - 12 - kBarHeight, kBarWidth, kBarHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(media_palette::viewerPlate));
    p.drawRoundedRect(bar, 10, 10);
    p.drawRoundedRect(topPlate(this), 10, 10);
    if (m_scaleLabel) {
        const QRectF plate((width() - kBarWidth) / 2.0, (height() - kBarHeight) / 2.0, kBarWidth, kBarHeight);
        p.drawRoundedRect(plate, 10, 10);
        p.setFont(app_theme::AppTextStyle::of(20, 500, media_palette::viewerLabel).font());
        p.setPen(QColor::fromRgba(media_palette::viewerLabel));
        p.drawText(plate, Qt::AlignCenter, QString::number(std::round(*m_scaleLabel * 100), 'f', 0) + QLatin1Char('%'));
    }
}

void ZoomingImageView::wheelEvent(QWheelEvent *event)
{
    const qreal steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        return;
    }
    const qreal n = std::clamp(m_scale * std::pow(1.1, steps), kMinScale, kMaxScale);
    // Around the pointer: the picture point under it stays under it.
    const QPointF at = event->position();
    const QPointF picture = (at - m_translation) / m_scale;
    setTransform(at - picture * n, n);
    calibration();
    event->accept();
}

void ZoomingImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        showMenu(event->position().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_dragFrom = event->position();
        m_dragStartTranslation = m_translation;
        m_dragged = false;
    }
}

void ZoomingImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom) {
        return;
    }
    const QPointF delta = event->position() - *m_dragFrom;
    if (!m_dragged && delta.manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    m_dragged = true;
    if (!m_panMode) {
        return;
    }
    QPointF moved = m_dragStartTranslation;
    if (*m_panMode != PanMode::vertical) {
        moved.setX(moved.x() + delta.x());
    }
    if (*m_panMode != PanMode::horizontal) {
        moved.setY(moved.y() + delta.y());
    }
    setTransform(moved, m_scale);
}

void ZoomingImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragFrom) {
        return;
    }
    m_dragFrom.reset();
    if (m_dragged) {
        calibration();
        return;
    }
    // A click closes once it is clear no second click follows.
    m_clickTimer.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void ZoomingImageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_clickTimer.stop();
        m_dragFrom.reset();
        calculateCenter();
    }
}

void ZoomingImageView::showMenu(QPoint pos)
{
    QPointer<ZoomingImageView> self(this);
    select_ui::ContextMenuActionOptions copy;
    copy.onTap = [self] {
        if (self) {
            runDetached(FileMessageActions::copy(self->m_chatting, self->m_current, FileMessageActions::Place::viewer));
        }
    };
    select_ui::ContextMenuActionOptions save;
    save.onTap = [self] {
        if (self) {
            runDetached(FileMessageActions::saveAs(self->m_chatting, self->m_current, FileMessageActions::Place::viewer));
        }
    };
    m_menu->showContextMenu(QPointF(mapTo(window(), pos)),
                            {select_ui::ContextMenuAction::make(QStringLiteral("复制"), copy),
                             select_ui::ContextMenuAction::make(QStringLiteral("另存为"), save)});
}

} // namespace zeph
