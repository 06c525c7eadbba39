#include "ui/pages/chat/send_bar/addons/bot_item_chat_bot.h"

#include "timing/durations.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QDateTime>
#include <QPainter>
#include <QTimer>

#include <optional>

namespace zeph {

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

} // namespace zeph
