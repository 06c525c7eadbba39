#pragma once

#include "ui/pages/chat/send_bar/addons/send_bar_overlay_item.h"

#include <QWidget>

#include <functional>

class QTimer;

namespace zeph {

/// The chat bot's item: "Chat Bot(beta)", clickable once less than a second of the composer's
/// chat-bot cool-down is left; before that greyed with the whole seconds left. It reads the
/// cool-down after it is shown and every 500 ms.
class BotItemChatBot final : public SendBarOverlayItem {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; ///< milliseconds since the epoch
    static inline const QString kTitle = QStringLiteral("Chat Bot(beta)");

    /// `availableAtMs`: when the chat bot takes the next question (milliseconds since the
    /// epoch, the composer's `chatBotCommandTimestampAvailable`).
    BotItemChatBot(std::function<void()> onTap, std::function<qint64()> availableAtMs, Clock nowMs = {}, QWidget *parent = nullptr);

    /// The stored cool-down in whole seconds.
    [[nodiscard]] qint64 secondsLeft() const { return m_remainingMs / 1000; }
    [[nodiscard]] bool active() const { return secondsLeft() < 1; }
    void tick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::function<qint64()> m_availableAt;
    Clock m_now;
    qint64 m_remainingMs = 0;
    QTimer *m_timer = nullptr;
};

} // namespace zeph
