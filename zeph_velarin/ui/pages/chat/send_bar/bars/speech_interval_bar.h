#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>

class QTimer;

namespace ui {
class TooltipWrapper;
}

namespace zeph {

class AreaBloc;
class SenderBloc;

/// The slow-mode bar: a clock, "发言间隔" and either the interval (idle) or the time left until
/// the next message may be sent followed by "后可发送信息" in the error colour (pending). It
/// reads the composer's gap and last send time on every tick (500 ms while pending) and on every
/// composer state. Hovering it explains the interval.
class SpeechIntervalBar final : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; ///< milliseconds since the epoch
    static inline const QString kLabel = QStringLiteral("发言间隔");
    static inline const QString kPendingSuffix = QStringLiteral("后可发送信息");

    /// `sender` is not owned; `nowMs` the system clock unless given.
    explicit SpeechIntervalBar(SenderBloc *sender, Clock nowMs = {}, QWidget *parent = nullptr);
    ~SpeechIntervalBar() override;

    [[nodiscard]] int gapSeconds() const { return m_gap; }
    /// Time left in milliseconds to the next allowed send (negative once it passed).
    [[nodiscard]] qint64 timeLeftMs() const;
    [[nodiscard]] bool pending() const { return timeLeftMs() >= 0; }
    /// The time text as drawn.
    [[nodiscard]] QString timeText() const;
    /// "已开启发言间隔，成员可以每" + the interval + "发送一条信息".
    [[nodiscard]] QString tooltipText() const;
    [[nodiscard]] bool counting() const;
    [[nodiscard]] ui::TooltipWrapper *tooltip() const { return m_tooltip; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void tick();
    void startCountdown();
    void stopCountdown();

    QPointer<SenderBloc> m_sender;
    Clock m_now;
    int m_gap = 0;
    qint64 m_lastSendMs = 0;
    QTimer *m_timer = nullptr;
    QMetaObject::Connection m_subscription;
    ui::TooltipWrapper *m_tooltip = nullptr;
};

/// Shows the slow-mode bar (10 px from the left, 4 px from the top) only where it applies: an
/// area channel in the area's list, the user not banned, the user's level not text-disabled in
/// the channel, and a slow-mode gap above 0. Rebuilt on the composer's and the area's state.
class SpeechIntervalBarWrapper final : public QWidget {
    Q_OBJECT
public:
    /// `area` may be null (a direct chat); neither is owned.
    SpeechIntervalBarWrapper(SenderBloc *sender, AreaBloc *area, SpeechIntervalBar::Clock nowMs = {},
                             QWidget *parent = nullptr);

    /// The bar while shown, else null.
    [[nodiscard]] SpeechIntervalBar *bar() const { return m_bar; }
    [[nodiscard]] bool applies() const;

private:
    void rebuild();

    QPointer<SenderBloc> m_sender;
    QPointer<AreaBloc> m_area;
    SpeechIntervalBar::Clock m_now;
    SpeechIntervalBar *m_bar = nullptr;
};

} // namespace zeph
