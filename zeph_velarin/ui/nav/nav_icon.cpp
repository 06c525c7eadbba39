#include "ui/nav/nav_icon.h"

#include "app_theme/app_colors.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_service.h"
#include "uikit/title_bar/window_operations.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QMouseEvent>
#include <QPainter>

namespace zeph {

QString NavIcon::tooltipText(NavIconTypes type)
{
    switch (type) {
    case NavIconTypes::discovery: return QStringLiteral("发现域");
    case NavIconTypes::people: return QStringLiteral("私聊");
    case NavIconTypes::more: return QStringLiteral("创建/加入域");
    }
    return {};
}

QString NavIcon::iconPath(NavIconTypes type)
{
    switch (type) {
    case NavIconTypes::discovery: return QStringLiteral("assets/vectors/framework/home.svg");
    case NavIconTypes::people: return QStringLiteral("assets/vectors/framework/people.svg");
    case NavIconTypes::more: return QStringLiteral("assets/vectors/framework/plus.svg");
    }
    return {};
}

NavIcon::NavIcon(NavIconTypes type, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_type(type)
{
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("navIcon-") + tooltipText(type));
    ui::TooltipWrapperProps props;
    props.text = tooltipText(type);
    props.offset = QPointF(10, 0);
    new ui::TooltipWrapper(this, props);
}

void NavIcon::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        update();
    }
}

void NavIcon::setDot(bool dot)
{
    if (m_dot != dot) {
        m_dot = dot;
        update();
    }
}

void NavIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rounded = m_type != NavIconTypes::more;
    const bool hover = isHovering();
    if (rounded && (m_selected || hover)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(m_selected ? app_theme::AppColors::navFillSelected : app_theme::AppColors::navFill));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
    const QColor tint = QColor::fromRgba(m_selected || hover ? app_theme::AppColors::textHighlight : (isPressed() ? app_theme::AppColors::midGrey : app_theme::AppColors::navIcon));
    ui::IconPainter::paint(painter, QRectF(rect()), iconPath(m_type), ui::BoxFit::none, tint);
    if (m_dot) {
        // An 8 px red dot in a 2 px frame of the background, 2 px outside the top right corner.
        const QRectF frame(kSize - 10, -2, 12, 12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::window));
        painter.drawRoundedRect(frame, 10, 10);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::error));
        painter.drawEllipse(frame.adjusted(2, 2, -2, -2));
    }
}

// ---- Banner -------------------------------------------------------------------------------

NavBanner::NavBanner(Type type, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("navBanner"));
    if (type == Type::defaultType) {
        setFixedSize(102, 46);
    } else {
        setFixedSize(72, 33);
    }
}

void NavBanner::setConnected(bool connected)
{
    if (m_connected != connected) {
        m_connected = connected;
        update();
    }
}

void NavBanner::followEngineWhenSwitched(ImRepository &im)
{
    if (!env_service::EnvService::getEnvironmentBool(QStringLiteral("ZEPH_DEV_SOCKET_BANNER"))) {
        return;
    }
    setConnected(im.streams().connected());
    im.networkStateChanged(this, [this](const NetworkChangedEvent &event) { setConnected(event.status); });
}

void NavBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::optional<QColor> tint = m_connected ? std::nullopt : std::optional<QColor>(QColor::fromRgba(app_theme::AppColors::textSecondary));
    ui::IconPainter::paint(painter, QRectF(rect()), QStringLiteral("assets/vectors/framework/logo.svg"), ui::BoxFit::contain, tint);
}

void NavBanner::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        ui::WindowOperations::instance().startDragging(window());
    }
}

void NavBanner::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept(); // a double click does nothing
}

} // namespace zeph
