#include "ui/pages/area/screen_share/video_player_layout.h"

#include "ui/pages/area/screen_share/layer_sizer.h"

#include "app_theme/share_viewer_colors.h"
#include "logic/app_window/app_window_service.h"
#include "timing/durations.h"

#include <QApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zeph {

// ---- VideoPlayerBar

VideoPlayerBar::VideoPlayerBar(QWidget *content, bool top, bool fullScreen, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_fade(new QGraphicsOpacityEffect(this))
    , m_top(top)
    , m_fullScreen(fullScreen)
{
    m_content->setParent(this);
    m_fade->setOpacity(1.0);
    m_content->setGraphicsEffect(m_fade);
}

void VideoPlayerBar::setShaded(bool shaded)
{
    if (shaded != m_shaded) {
        m_shaded = shaded;
        update();
    }
}

void VideoPlayerBar::setContentOpacity(qreal opacity)
{
    m_fade->setOpacity(opacity);
    // A faded-out bar lets the pointer through to the video, and its controls take no clicks.
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents, opacity <= 0.0);
}

qreal VideoPlayerBar::contentOpacity() const
{
    return m_fade->opacity();
}

void VideoPlayerBar::paintEvent(QPaintEvent *)
{
    if (!m_shaded) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height());
    const QColor dark = QColor::fromRgba(app_theme::ShareViewerColors::barShade);
    const QColor clear = QColor::fromRgba(app_theme::ShareViewerColors::barShadeClear);
    gradient.setColorAt(0, m_top ? dark : clear);
    gradient.setColorAt(1, m_top ? clear : dark);
    QPainterPath path;
    const QRectF box(rect());
    if (m_fullScreen) {
        path.addRect(box);
    } else {
        // Only the outer corners are round, as the video's.
        const qreal r = LayerSizer::kRadius;
        path.addRoundedRect(box, r, r);
        path.addRect(m_top ? box.adjusted(0, r, 0, 0) : box.adjusted(0, 0, 0, -r));
        path.setFillRule(Qt::WindingFill);
    }
    painter.fillPath(path.simplified(), gradient);
}

void VideoPlayerBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_content->setGeometry(rect());
}

// ---- VideoPlayerLayout

VideoPlayerLayout::VideoPlayerLayout(QWidget *title, QWidget *tools, QWidget *layer, bool fullScreen, AppWindowService *window,
                                     bool rounded, QWidget *parent)
    : QWidget(parent)
    , m_fullScreen(fullScreen)
{
    setObjectName(QStringLiteral("VideoPlayerLayout"));
    setMouseTracking(true);
    if (fullScreen) {
        m_video = layer;
        layer->setParent(this);
    } else {
        m_sizer = new LayerSizer(layer, window, rounded, this);
        m_video = m_sizer;
        connect(m_sizer, &LayerSizer::sizeChanged, this, [this] { setFixedSize(m_sizer->size()); });
        setFixedSize(m_sizer->size());
    }
    m_top = new VideoPlayerBar(title, true, fullScreen, this);
    m_bottom = new VideoPlayerBar(tools, false, fullScreen, this);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        if (isVisible() && m_shown) {
            setBarsShown(false);
        }
    });
    m_fade.setEasingCurve(QEasingCurve::InOutBounce);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_top->setContentOpacity(value.toReal());
        m_bottom->setContentOpacity(value.toReal());
    });
    qApp->installEventFilter(this);
    place();
}

bool VideoPlayerLayout::hidesAfterMoveAt(int windowY, int windowHeight)
{
    return windowY >= kEdge && windowY <= windowHeight - kEdge;
}

bool VideoPlayerLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == this || isAncestorOf(widget)) {
            pointerMoved(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
    } else if (event->type() == QEvent::Leave && watched == this) {
        pointerLeft(QCursor::pos());
    }
    return false;
}

void VideoPlayerLayout::pointerMoved(const QPoint &globalPos)
{
    if (!m_fullScreen) {
        if (!m_shown) {
            setBarsShown(true);
        }
        return;
    }
    m_hideTimer.stop();
    if (!isVisible()) {
        return;
    }
    if (!m_shown) {
        setBarsShown(true);
    }
    QWidget *frame = window();
    if (!hidesAfterMoveAt(frame->mapFromGlobal(globalPos).y(), frame->height())) {
        return;
    }
    m_hideTimer.start(timing::scaled(kHideDelay));
}

void VideoPlayerLayout::pointerLeft(const QPoint &globalPos)
{
    if (m_fullScreen || !m_shown || !isVisible()) {
        return;
    }
    const QRect onScreen(mapToGlobal(QPoint(0, 0)), size());
    // Strictly inside: the pointer went onto a bar, not out of the viewer.
    if (onScreen.adjusted(1, 1, -1, -1).contains(globalPos)) {
        return;
    }
    setBarsShown(false);
}

void VideoPlayerLayout::setBarsShown(bool shown)
{
    m_shown = shown;
    if (m_fullScreen) {
        m_top->setShaded(shown);
        m_bottom->setShaded(shown);
    }
    m_fade.stop();
    m_fade.setDuration(int(timing::scaled(kFade).count()));
    m_fade.setStartValue(m_top->contentOpacity());
    m_fade.setEndValue(shown ? 1.0 : 0.0);
    m_fade.start();
}

void VideoPlayerLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void VideoPlayerLayout::place()
{
    const int bar = m_fullScreen ? kFullBarHeight : kBarHeight;
    if (m_fullScreen) {
        m_video->setGeometry(rect());
    } else {
        m_video->move(0, 0);
    }
    m_top->setGeometry(0, 0, width(), bar);
    m_bottom->setGeometry(0, height() - bar, width(), bar);
    m_top->raise();
    m_bottom->raise();
}

} // namespace zeph
