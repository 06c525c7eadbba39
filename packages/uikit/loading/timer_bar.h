#pragma once

#include <QDateTime>
#include <QWidget>

class QTimer;

namespace ui {

/// The debug clock: local date and time with milliseconds, redrawn every frame while shown.
/// The main window shows it only when its timer switch is on.
class TimerBar : public QWidget {
    Q_OBJECT
public:
    explicit TimerBar(QWidget *parent = nullptr);

    /// "2026-12-17 18:40:01.123" (six fractional digits when the microseconds are not zero).
    [[nodiscard]] static QString format(const QDateTime &time, int microseconds = 0);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_frames;
};

} // namespace ui
