#include "ui/pages/area/small_views/empty_area_avatar.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zeph {

EmptyAreaAvatar::EmptyAreaAvatar(qreal width, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EmptyAreaAvatar"));
    const QSizeF natural = ui::IconPainter::naturalSize(kPicture);
    const qreal height = natural.isEmpty() ? width : width * natural.height() / natural.width();
    setFixedSize(int(std::ceil(width)), int(std::ceil(height)));
}

void EmptyAreaAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ui::IconPainter::paint(painter, rect(), kPicture, ui::BoxFit::contain, std::nullopt);
}

EmptyAreaIcon::EmptyAreaIcon(qreal size, qreal radius, QWidget *parent)
    : QWidget(parent)
    , m_radius(radius)
{
    setObjectName(QStringLiteral("EmptyAreaIcon"));
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
}

void EmptyAreaIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.setClipPath(clip);
    painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::panel));
    ui::IconPainter::paint(painter, rect(), EmptyAreaAvatar::kPicture, ui::BoxFit::contain, std::nullopt);
}

} // namespace zeph
