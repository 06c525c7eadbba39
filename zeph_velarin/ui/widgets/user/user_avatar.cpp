#include "ui/widgets/user/user_avatar.h"

#include "uikit/badges/dot.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/empty_user_avatar.h"
#include "ui/widgets/user/user_avatar_parts.h"
#include "app_theme/app_colors.h"

#include <QPainter>

using app_theme::AppColors;

namespace zeph {

namespace {
using namespace user_avatar_parts;
constexpr QRgb kOnline = AppColors::positive;
constexpr QRgb kOffline = AppColors::midGrey;

class DotFrame final : public QWidget {
public:
    DotFrame(QRgb colour, qreal dotSize, qreal frame, QWidget *parent)
        : QWidget(parent)
        , m_colour(colour)
        , m_dotSize(dotSize)
        , m_frame(frame)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int side = int(dotSize + 4);
        setFixedSize(side, side);
    }
    QRgb m_colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kRing));
        const qreal radius = std::min<qreal>(m_dotSize + m_frame, width() / 2.0);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        ui::Dot::paint(painter, QPointF(2, 2), QColor::fromRgba(m_colour), m_dotSize, std::nullopt);
    }

private:
    qreal m_dotSize;
    qreal m_frame;
};

/// Always a circle: clipped with a corner radius of half the side.
CacheImageProps circle(CacheImageProps props)
{
    props.clipRadius = props.width.value_or(0) / 2;
    return props;
}
} // namespace

UserAvatar::UserAvatar(UserAvatarProps props, QWidget *parent, ImageSource &images, UserSource &users)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    const qreal size = m_props.size;
    m_picture = new CacheImage(circle(avatarCached(m_props.source, size, m_props.animated, [size] { return new EmptyUserAvatar(size); })),
                               this, images, users);
    applyLooks();
}

void UserAvatar::setProps(UserAvatarProps props)
{
    const bool pictureChanged = props.source != m_props.source || props.size != m_props.size
                                || props.animated != m_props.animated;
    m_props = std::move(props);
    if (pictureChanged) {
        const qreal size = m_props.size;
        m_picture->setProps(circle(avatarCached(m_props.source, size, m_props.animated, [size] { return new EmptyUserAvatar(size); })));
    }
    applyLooks();
}

std::optional<QRgb> UserAvatar::dotColor() const
{
    if (!m_props.showOnlineDot) {
        return std::nullopt;
    }
    return m_props.online.value_or(false) ? kOnline : kOffline;
}

void UserAvatar::applyLooks()
{
    const int side = int(std::ceil(m_props.size));
    const int extent = m_props.showOnlineDot ? side + 2 : side;
    setFixedSize(extent, extent);
    m_picture->setGeometry(0, 0, side, side);
    delete m_dot;
    m_dot = nullptr;
    if (auto colour = dotColor()) {
        auto *dot = new DotFrame(*colour, m_props.dotSize, m_props.dotFrame, this);
        dot->move(extent - dot->width(), extent - dot->height());
        dot->show();
        dot->raise();
        m_dot = dot;
    }
    const bool clickable = m_props.onTapUp || m_props.onSecondaryTapUp;
    if (clickable) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    // Without handlers the avatar leaves the pointer to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

void UserAvatar::tapped(const QPoint &position)
{
    if (m_props.onTapUp) {
        m_props.onTapUp(QPointF(mapTo(window(), position)));
    }
}

void UserAvatar::secondaryTapped(const QPoint &position)
{
    if (m_props.onSecondaryTapUp) {
        m_props.onSecondaryTapUp(QPointF(mapTo(window(), position)));
    }
}

void UserAvatar::paintEvent(QPaintEvent *) {}

} // namespace zeph
