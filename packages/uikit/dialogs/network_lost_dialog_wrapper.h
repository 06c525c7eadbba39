#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QTimer;

namespace ui {

class ReachabilitySource;

/// Closes the mask when the network is back: on every new reachability state that is not lost,
/// and on a 5-second check (which also catches a return before the listener was attached).
class NetworkLostDialogWrapper : public QWidget {
    Q_OBJECT
public:
    NetworkLostDialogWrapper(std::function<void()> close, ReachabilitySource &reachability, QWidget *parent = nullptr);

private:
    void checkInternet();
    std::function<void()> m_close;
    QPointer<ReachabilitySource> m_reachability;
    QTimer *m_timer = nullptr;
};

} // namespace ui
