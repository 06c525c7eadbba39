#include "uikit/dialogs/network_lost_dialog_wrapper.h"

#include "timing/durations.h"
#include "uikit/dialogs/dialog_services.h"
#include "uikit/dialogs/network_lost_dialog.h"

#include <QTimer>
#include <QVBoxLayout>

namespace ui {

NetworkLostDialogWrapper::NetworkLostDialogWrapper(std::function<void()> close, ReachabilitySource &reachability,
                                                   QWidget *parent)
    : QWidget(parent), m_close(std::move(close)), m_reachability(&reachability)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new NetworkLostDialog);
    m_timer = new QTimer(this);
    m_timer->setInterval(timing::scaled(std::chrono::seconds(5)));
    connect(m_timer, &QTimer::timeout, this, &NetworkLostDialogWrapper::checkInternet);
    m_timer->start();
    connect(&reachability, &ReachabilitySource::changed, this, [this](bool lost) {
        if (!lost && m_close) {
            m_close();
        }
    });
}

void NetworkLostDialogWrapper::checkInternet()
{
    if (m_reachability && !m_reachability->networkLost() && m_close) {
        m_close();
    }
}

} // namespace ui
