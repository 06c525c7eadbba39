#include "ui/widgets/user/user_avatar.h"

#include "ui/text_and_icons/asset_paths.h"
#include "ui/badges/dot.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/user_binders.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

using app_theme::AppColors;

namespace zeph {

namespace {
constexpr QRgb kOnline = AppColors::positive;
constexpr QRgb kOffline = AppColors::midGrey;
constexpr QRgb kRing = AppColors::window;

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

/// A circle ring around a centred avatar cell of the avatar row.
class RingCell final : public QWidget {
public:
    RingCell(qreal cell, QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(int(std::ceil(cell)), int(std::ceil(cell))); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kRing));
        painter.drawEllipse(QRectF(rect()));
    }
};
} // namespace

EmptyUserAvatar::EmptyUserAvatar(qreal size, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(int(size), int(size));
}

void EmptyUserAvatar::paint(QPainter &painter, const QRectF &box)
{
    const QString asset = QStringLiteral("assets/vectors/empty_avatar.svg");
    if (ui::AssetPaths::exists(asset)) {
        QSvgRenderer(ui::AssetPaths::resolve(asset)).render(&painter, box);
        return;
    }
    // Without the picture: a neutral disc with the person outline.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::avatarBack));
    painter.drawEllipse(box);
    const QString person = QStringLiteral("assets/vectors/person.svg");
    if (ui::AssetPaths::exists(person)) {
        QSvgRenderer(ui::AssetPaths::resolve(person)).render(&painter, box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2));
    }
    painter.restore();
}

void EmptyUserAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()));
}

UserAvatar::UserAvatar(UserAvatarProps props, QWidget *parent, ImageSource *images, UserSource *users)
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

AvatarRow::AvatarRow(AvatarRowProps props, QWidget *parent, UserSource *users, ImageSource *images)
    : QWidget(parent)
    , m_props(std::move(props))
{
    const qreal cell = m_props.avatarSize + 2 * m_props.ringWidth;
    setFixedSize(int(std::ceil(m_props.width)), int(std::ceil(cell)));
    // Right-aligned stack: positions are measured from the left of a box of the row's width.
    for (int i = 0; i < m_props.userIds.size() && i < kMaxShown; ++i) {
        auto *ring = new RingCell(cell, this);
        ring->move(int(m_props.leftOffset ? m_props.leftOffset(i) : i * m_props.endStep), 0);
        ring->hide();
        m_cells.append(ring);
        auto *avatar = new UserAvatar(UserAvatarProps{.size = m_props.avatarSize}, ring, images, users);
        avatar->move(int(std::round(m_props.ringWidth)), int(std::round(m_props.ringWidth)));
        auto *tip = new ui::TooltipWrapper(ring, ui::TooltipWrapperProps{.offset = QPointF(0, 10)});
        auto onTap = m_props.onTapUp;
        auto onSecondary = m_props.onSecondaryTapUp;
        new UserDataStreamBuilder(
            UserId::fromUid(m_props.userIds[i]),
            [ring, avatar, tip, onTap, onSecondary](const UserPtr &user) {
                ring->setVisible(user != nullptr);
                if (!user) {
                    return;
                }
                UserAvatarProps next = avatar->props();
                next.source = user->avatar;
                next.onTapUp = onTap ? std::function<void(QPointF)>([onTap, user](QPointF at) { onTap(at, user); }) : nullptr;
                next.onSecondaryTapUp = onSecondary ? std::function<void(QPointF)>([onSecondary, user](QPointF at) { onSecondary(at, user); }) : nullptr;
                avatar->setProps(std::move(next));
                auto tipProps = tip->props();
                tipProps.text = user->name;
                tip->setProps(tipProps);
            },
            ring, users);
    }
    if (m_props.showEnd && m_props.endView) {
        auto *ring = new RingCell(cell, this);
        ring->move(int(m_props.endStep * 11), 0);
        QWidget *end = m_props.endView();
        end->setParent(ring);
        end->move(int(std::round(m_props.ringWidth)), int(std::round(m_props.ringWidth)));
        m_cells.append(ring);
    }
    // Later cells are drawn over earlier ones.
    for (QWidget *cellWidget : m_cells) {
        cellWidget->raise();
    }
}

QWidget *AvatarRow::plusEnd(int members)
{
    class PlusEnd final : public QWidget {
    public:
        explicit PlusEnd(QString text) : m_text(std::move(text)) { setFixedSize(20, 20); }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(AppColors::panel));
            painter.drawRoundedRect(QRectF(rect()), 10, 10);
            ui::FixedText::paint(painter, QRectF(rect()),
                                 ui::FixedTextProps{.text = m_text,
                                                    .style = app_theme::AppTextStyle::of(10, std::nullopt, AppColors::textDisabled),
                                                    .width = 20.0, .height = 20.0, .centred = true});
        }

    private:
        QString m_text;
    };
    return new PlusEnd(QStringLiteral("+") + QString::number(members - 10));
}

TopContentWidget::TopContentWidget(QWidget *child, std::function<QWidget *()> hoverView, bool enabled,
                                   std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_child(child)
    , m_makeHover(std::move(hoverView))
    , m_enabled(enabled)
    , m_onTap(std::move(onTap))
{
    child->setParent(this);
    child->move(0, 0);
    resize(child->size());
    setMinimumSize(child->minimumSize());
    if (m_enabled) {
        setCursor(Qt::PointingHandCursor);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { applyState(); });
}

void TopContentWidget::applyState()
{
    const bool show = m_enabled && isHovering() && m_makeHover;
    if (show && !m_hover) {
        m_hover = m_makeHover();
        m_hover->setParent(this);
        m_hover->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_hover->adjustSize();
        m_hover->move((width() - m_hover->width()) / 2, (height() - m_hover->height()) / 2);
        m_hover->show();
    } else if (!show && m_hover) {
        m_hover->hide();
        m_hover->deleteLater();
        m_hover.clear();
    }
}

void TopContentWidget::tapped(const QPoint &)
{
    if (m_enabled && m_onTap) {
        m_onTap();
    }
}

void TopContentWidget::resizeEvent(QResizeEvent *)
{
    m_child->resize(size());
    if (m_hover) {
        m_hover->move((width() - m_hover->width()) / 2, (height() - m_hover->height()) / 2);
    }
}

} // namespace zeph
