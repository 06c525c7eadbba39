#include "ui/nav/area_icon.h"
#include "ui/widgets/user/image_source.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/badges/framed_dot.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/cache_image.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

namespace zeph {

namespace {

const QString kEmptyAreaPicture = QStringLiteral("assets/rasters/error_area_avatar.webp");

// The empty-area picture on its dark square, when the avatar cannot be shown.
class EmptyAreaIcon final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(rect(), 10, 10);
        painter.setClipPath(clip);
        painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::panel));
        ui::IconPainter::paint(painter, rect(), kEmptyAreaPicture, ui::BoxFit::contain, std::nullopt);
    }
};

// The initial of an area without a picture, on the avatar plate.
class AreaInitialIcon final : public QWidget {
public:
    AreaInitialIcon(QString initial, QWidget *parent)
        : QWidget(parent)
        , m_initial(std::move(initial))
    {
        setObjectName(QStringLiteral("areaInitial"));
        setProperty("initial", m_initial);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::avatarBack));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        const auto style = app_theme::AppTextStyle::of(18, 500, app_theme::AppColors::textHighlight);
        painter.setFont(style.font());
        painter.setPen(style.color);
        painter.drawText(rect(), Qt::AlignCenter, m_initial);
    }

private:
    QString m_initial;
};

} // namespace

QString AreaIcon::initialOf(const QString &name)
{
    const QString trimmed = name.trimmed();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    return end <= 0 ? QString() : trimmed.left(end).toUpper();
}

AreaIcon::AreaIcon(AreaItemWithUnReadMessageStatus area, bool selected, bool notificationsAllowed, bool feedback, ImageSource &images,
                   QWidget *parent)
    : QWidget(parent)
    , m_area(std::move(area))
    , m_selected(selected)
    , m_notificationsAllowed(notificationsAllowed)
    , m_feedback(feedback)
    , m_images(images)
{
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    if (!m_feedback) {
        m_tooltip = new ui::TooltipWrapper(this, {});
    }
    update(m_area, selected, notificationsAllowed);
}

void AreaIcon::update(const AreaItemWithUnReadMessageStatus &area, bool selected, bool notificationsAllowed)
{
    m_area = area;
    m_selected = selected;
    m_notificationsAllowed = notificationsAllowed;
    // A picture says nothing to a screen reader.
    setAccessibleName(m_area.name);
    rebuildAvatar();
    rebuildBadge();
    if (m_tooltip) {
        // The name, with the muted mark when the area's notifications are off.
        ui::TooltipWrapperProps props;
        props.text = m_notificationsAllowed ? m_area.name : m_area.name + QStringLiteral(" 🔕");
        props.maxSize = QSizeF(144, 60);
        props.maxLines = 2;
        props.offset = QPointF(5, 0);
        m_tooltip->setProps(props);
    }
    QWidget::update();
}

void AreaIcon::rebuildAvatar()
{
    // An area without a picture shows its name's initial; a picture that cannot be shown, the
    // empty-area picture.
    const QString initial = m_area.avatar.isEmpty() ? initialOf(m_area.name) : QString();
    const QString shown = initial.isEmpty() ? m_area.avatar : QStringLiteral("initial:") + initial;
    if (m_avatar && m_avatarShown == shown) {
        return;
    }
    delete m_avatar;
    m_avatarShown = shown;
    if (!initial.isEmpty()) {
        m_avatar = new AreaInitialIcon(initial, this);
    } else {
        const auto empty = [] { return new EmptyAreaIcon; };
        CacheImageProps props;
        props.source = m_area.avatar;
        props.width = kAvatar;
        props.height = kAvatar;
        props.fit = ui::BoxFit::cover;
        props.clipRadius = 10;
        props.placeholder = empty;
        props.emptyView = empty;
        m_avatar = new CacheImage(props, this, m_images);
    }
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_avatar->setGeometry((kSize - kAvatar) / 2, (kSize - kAvatar) / 2, kAvatar, kAvatar);
    m_avatar->show();
    if (m_badge) {
        m_badge->raise();
    }
}

void AreaIcon::rebuildBadge()
{
    delete m_badge;
    m_badge = nullptr;
    m_badgeState.reset();
    const bool show = !m_selected && (m_area.hasUnread || m_area.mentionCount > 0);
    if (!show) {
        return;
    }
    const int count = static_cast<int>(std::min<qint64>(m_area.mentionCount, 999));
    m_badgeState = Badge{count, m_notificationsAllowed};
    m_badge = new ui::FramedDot(count, m_notificationsAllowed, this);
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_badge->adjustSize();
    const QSize size = m_badge->sizeHint().isValid() ? m_badge->sizeHint() : m_badge->size();
    // A count badge sits 2 px outside the corner, a plain dot inside it.
    const int shift = count > 0 ? 2 : 0;
    m_badge->setGeometry(kSize - size.width() + shift, -shift, size.width(), size.height());
    m_badge->show();
    m_badge->raise();
}

void AreaIcon::paintEvent(QPaintEvent *)
{
    if (!m_selected) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor::fromRgba(app_theme::AppColors::hoverVeil), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
}

void AreaIcon::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_pressAt = event->position().toPoint();
}

void AreaIcon::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && !m_feedback && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressed = false;
        Q_EMIT dragStartRequested(m_area.id);
    }
}

void AreaIcon::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || !rect().contains(event->position().toPoint())) {
        m_pressed = false;
        event->ignore();
        return;
    }
    m_pressed = false;
    if (event->button() == Qt::LeftButton) {
        Q_EMIT clicked(m_area.id);
    } else if (event->button() == Qt::RightButton) {
        Q_EMIT contextMenuRequested(m_area.id, event->globalPosition().toPoint());
    }
}

} // namespace zeph
