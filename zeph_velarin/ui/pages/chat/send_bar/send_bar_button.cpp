#include "ui/pages/chat/send_bar/send_bar_button.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QPainter>

namespace zeph {

using app_theme::AppColors;

SendBarButton::SendBarButton(SendBarButtonKind kind, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_kind(kind)
    , m_onTap(std::move(onTap))
{
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
    setToolTip(label(kind));
    setObjectName(QStringLiteral("SendBarButton_") + label(kind));
}

QString SendBarButton::label(SendBarButtonKind kind)
{
    switch (kind) {
    case SendBarButtonKind::file:
        return QStringLiteral("文件");
    case SendBarButtonKind::emoji:
        return QStringLiteral("表情");
    case SendBarButtonKind::send:
        return QStringLiteral("发送");
    case SendBarButtonKind::robot:
        return QStringLiteral("Music Bot");
    case SendBarButtonKind::openRichEditor:
        return QStringLiteral("展开");
    case SendBarButtonKind::closeRichEditor:
        return QStringLiteral("收起");
    }
    return {};
}

QString SendBarButton::icon(SendBarButtonKind kind)
{
    switch (kind) {
    case SendBarButtonKind::file:
        return QStringLiteral("assets/vectors/chat/add.svg");
    case SendBarButtonKind::emoji:
        return QStringLiteral("assets/vectors/chat/emoji.svg");
    case SendBarButtonKind::send:
        return QStringLiteral("assets/vectors/chat/enter.svg");
    case SendBarButtonKind::robot:
        return QStringLiteral("assets/vectors/chat/robot.svg");
    case SendBarButtonKind::openRichEditor:
        return QStringLiteral("assets/vectors/chat/arrow_maximize.svg");
    case SendBarButtonKind::closeRichEditor:
        return QStringLiteral("assets/vectors/chat/chat_bar/arrow_minimize.svg");
    }
    return {};
}

void SendBarButton::click()
{
    if (m_onTap) {
        m_onTap();
    }
}

void SendBarButton::tapped(const QPoint &)
{
    click();
}

void SendBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::FixedIconProps props;
    props.source = icon(m_kind);
    props.size = 24;
    props.hover = isHovering();
    props.pressed = isPressed();
    props.baseColor = QColor::fromRgba(m_kind == SendBarButtonKind::closeRichEditor ? AppColors::textDisabled
                                                                                     : AppColors::textSecondary);
    ui::FixedIcon::paint(painter, QPointF(0, 0), props);
}

} // namespace zeph
