#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace zeph {

class MixerTooltip;

/// The remaining time of a voice ban, "你已被静音，剩余 01分05秒", redrawn every 300 ms while shown.
class DisabledCountDown final : public QWidget {
    Q_OBJECT
public:
    /// `endTime` in ms since the epoch; `now` the clock (the system's when empty).
    explicit DisabledCountDown(qint64 endTime, std::function<qint64()> now = {}, QWidget *parent = nullptr);

    /// A new end time replaces the old one at once.
    void setEndTime(qint64 endTime);
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool ticking() const { return m_tick.isActive(); }
    /// The text for `msLeft` milliseconds left.
    [[nodiscard]] static QString textFor(qint64 msLeft);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();

    qint64 m_endTime;
    std::function<qint64()> m_now;
    MixerTooltip *m_tooltip;
    QTimer m_tick;
};

} // namespace zeph
