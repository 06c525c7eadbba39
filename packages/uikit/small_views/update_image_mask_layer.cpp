#include "uikit/small_views/update_image_mask_layer.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

/// The veil is a child above the picture, so it paints over whatever the picture draws.
class Veil final : public QWidget {
public:
    Veil(const UpdateImageMaskLayer::Props &props, UpdateImageMaskLayer *parent)
        : QWidget(parent)
        , m_owner(parent)
        , m_props(props)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(UpdateImageMaskLayer::veilShape(size(), m_props.radius, m_props.topOnly),
                         QColor::fromRgba(app_theme::AppColors::avatarShade));
        const QSizeF size = m_props.iconSize;
        const QRectF box(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        // The icon's normal look is white at half strength; hovered it brightens, pressed dims.
        const QRgb tint = m_owner->isPressed() ? app_theme::AppColors::textSecondary
                          : m_owner->isHovering() ? app_theme::AppColors::textBright
                                                  : app_theme::AppColors::textSecondary;
        IconPainter::paint(painter, box, m_props.icon, BoxFit::contain, QColor::fromRgba(tint));
    }

private:
    UpdateImageMaskLayer *m_owner;
    UpdateImageMaskLayer::Props m_props;
};

} // namespace

UpdateImageMaskLayer::UpdateImageMaskLayer(QWidget *child, Props props, QWidget *parent)
    : InteractiveView(parent)
    , m_child(child)
    , m_props(std::move(props))
{
    setCursor(Qt::PointingHandCursor);
    m_child->setParent(this);
    m_child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_child->installEventFilter(this);
    m_veil = new Veil(m_props, this);
    m_veil->hide();
}

QSize UpdateImageMaskLayer::sizeHint() const
{
    return m_child->sizeHint();
}

QPainterPath UpdateImageMaskLayer::veilShape(const QSizeF &size, qreal radius, bool topOnly)
{
    QPainterPath path;
    const QRectF box(QPointF(0, 0), size);
    path.addRoundedRect(box, radius, radius);
    if (topOnly) {
        // Square lower corners: the lower half is filled as a plain rectangle.
        path.addRect(box.adjusted(0, box.height() / 2, 0, 0));
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
    }
    return path;
}

void UpdateImageMaskLayer::tapped(const QPoint &)
{
    m_veil->update();
    if (auto tap = m_props.onTap) {
        tap();
    }
}

void UpdateImageMaskLayer::resizeEvent(QResizeEvent *event)
{
    InteractiveView::resizeEvent(event);
    m_child->setGeometry(rect());
    m_veil->setGeometry(rect());
}

void UpdateImageMaskLayer::pointerEntered()
{
    m_veil->raise();
    m_veil->show();
}

void UpdateImageMaskLayer::pointerExited()
{
    m_veil->hide();
}

bool UpdateImageMaskLayer::eventFilter(QObject *watched, QEvent *event)
{
    // The child's size hint is this view's.
    if (watched == m_child && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return InteractiveView::eventFilter(watched, event);
}

} // namespace ui
