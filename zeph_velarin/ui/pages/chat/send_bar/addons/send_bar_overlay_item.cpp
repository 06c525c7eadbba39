#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"

#include "app_theme/app_colors.h"
#include "timing/durations.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/tooltips/tooltip_wrapper.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

namespace {
constexpr int kPadding = 10;
constexpr int kIconSize = 20;
} // namespace

SendBarOverlayItem::SendBarOverlayItem(Props props, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("SendBarOverlayItem"));
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    m_tooltip = new ui::TooltipWrapper(this, {m_props.tooltip.value_or(QString()), std::nullopt, QPointF(0, 4), 1});
}

void SendBarOverlayItem::setProps(Props props)
{
    m_props = std::move(props);
    ui::TooltipWrapperProps tip = m_tooltip->props();
    tip.text = m_props.tooltip.value_or(QString());
    m_tooltip->setProps(tip);
    update();
}

void SendBarOverlayItem::tapped(const QPoint &position)
{
    // A disabled item still takes the press (the popup stays put) but acts on nothing.
    if (m_props.disabled) {
        return;
    }
    // Copies: an action may close the popup this item lives in.
    const auto onTap = m_props.onTap;
    const auto onTapUp = m_props.onTapUp;
    const QPoint global = mapToGlobal(position);
    if (onTap) {
        onTap();
    }
    if (onTapUp) {
        onTapUp(global);
    }
}

void SendBarOverlayItem::paintRow(QPainter &painter, bool disabled, const QString &trailing)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = isHovering();
    const bool pressed = isPressed();
    if (!disabled && (hovered || pressed)) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        painter.fillPath(path, QColor::fromRgba(pressed ? AppColors::pressVeil : AppColors::hoverVeil));
    }
    QRgb textColor = AppColors::textStandard;
    if (disabled) {
        textColor = AppColors::textDisabled;
    } else if (pressed) {
        textColor = AppColors::textSecondary;
    } else if (hovered) {
        textColor = AppColors::textBright;
    }
    QFont font = this->font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(textColor));
    const QFontMetrics metrics(font);
    const QRect titleBox(kPadding, 0, width() - 2 * kPadding - kIconSize - 4, height());
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(m_props.title, Qt::ElideRight, titleBox.width()));
    if (!trailing.isEmpty()) {
        const int x = kPadding + metrics.horizontalAdvance(m_props.title) + 2;
        painter.drawText(QRect(x, 0, 20, height()), Qt::AlignCenter, trailing);
    }
    if (!m_props.icon.isEmpty()) {
        ui::FixedIconProps icon;
        icon.source = m_props.icon;
        icon.size = kIconSize;
        icon.stateImages = m_props.ownColours;
        icon.hover = hovered && !disabled;
        icon.pressed = pressed && !disabled;
        icon.disabled = disabled;
        ui::FixedIcon::paint(painter, QPointF(width() - kPadding - kIconSize, (height() - kIconSize) / 2.0), icon);
    }
}

void SendBarOverlayItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRow(painter, m_props.disabled, {});
}

BotItemChatBot::BotItemChatBot(std::function<void()> onTap, std::function<qint64()> availableAtMs, Clock nowMs, QWidget *parent)
    : SendBarOverlayItem({std::move(onTap), {}, kTitle, QStringLiteral("assets/vectors/chat/chat_bot.svg"), std::nullopt, true, false},
                         parent)
    , m_availableAt(std::move(availableAtMs))
    , m_now(nowMs ? std::move(nowMs) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("BotItemChatBot"));
    m_timer->setInterval(timing::scaled(std::chrono::milliseconds(500)));
    connect(m_timer, &QTimer::timeout, this, &BotItemChatBot::tick);
    tick();
}

void BotItemChatBot::showEvent(QShowEvent *event)
{
    SendBarOverlayItem::showEvent(event);
    QTimer::singleShot(0, this, &BotItemChatBot::tick); // after the first frame
    m_timer->start();
}

void BotItemChatBot::tick()
{
    if (!m_availableAt) {
        return;
    }
    const qint64 remaining = m_availableAt() - m_now();
    // A passed cool-down clears what was stored, so a missed tick never leaves the item greyed.
    m_remainingMs = std::max<qint64>(0, remaining);
    Props next = props();
    next.disabled = !active();
    if (next.disabled != props().disabled) {
        setProps(next);
        setCursor(next.disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    update();
}

void BotItemChatBot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRow(painter, !active(), active() ? QString() : QString::number(secondsLeft()));
}

SendBarPopupArea::SendBarPopupArea(QList<QWidget *> items, QWidget *parent)
    : QWidget(parent)
    , m_items(std::move(items))
{
    setObjectName(QStringLiteral("SendBarPopupArea"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(2);
    for (QWidget *item : m_items) {
        column->addWidget(item);
    }
}

void SendBarPopupArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
    painter.setPen(QColor::fromRgba(AppColors::ruleStrong));
    painter.drawPath(path);
}

} // namespace zeph
