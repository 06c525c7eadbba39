#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace zeph {

/// Runs the first action of a burst once, one duration after it was handed over; actions
/// handed over while that timer runs are dropped.
class Throttler final : public QObject {
    Q_OBJECT
public:
    explicit Throttler(std::chrono::milliseconds duration, QObject *parent = nullptr);

    void throttle(std::function<void()> action);
    [[nodiscard]] bool isPending() const { return m_timer.isActive(); }

private:
    std::chrono::milliseconds m_duration;
    QTimer m_timer;
    std::function<void()> m_action;
};

} // namespace zeph
