#pragma once

#include "ui/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace ui {
class TooltipWrapper;
}

namespace zeph {

class SenderBloc;

/// One row of the add-on popup (180 x 34): the title on the left, the icon on the right, with
/// hovered, pressed and disabled looks. Releasing over it, unless disabled, calls `onTap` and
/// then `onTapUp` with the release position (global).
class SendBarOverlayItem : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 34;

    struct Props {
        std::function<void()> onTap;
        std::function<void(QPoint globalPosition)> onTapUp;
        QString title;
        QString icon;
        std::optional<QString> tooltip;
        bool ownColours = false;
        bool disabled = false;
    };

    explicit SendBarOverlayItem(Props props, QWidget *parent = nullptr);

    void setProps(Props props);
    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] ui::TooltipWrapper *tooltip() const { return m_tooltip; }

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &position) override;

    /// Paints the frame, title and icon; `trailing` (may be empty) is drawn after the title.
    void paintRow(QPainter &painter, bool disabled, const QString &trailing);

private:
    Props m_props;
    ui::TooltipWrapper *m_tooltip = nullptr;
};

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

/// The popup's frame: a dark rounded panel holding the items in a column.
class SendBarPopupArea final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarPopupArea(QList<QWidget *> items, QWidget *parent = nullptr);
    [[nodiscard]] const QList<QWidget *> &items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QWidget *> m_items;
};

} // namespace zeph
