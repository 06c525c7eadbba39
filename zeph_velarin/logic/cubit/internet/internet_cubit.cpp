#include "logic/cubit/internet/internet_cubit.h"

#include "etc/network/network_service.h"
#include "logging/logger.h"
#include "timing/durations.h"

#include <chrono>

namespace zeph {

namespace {
const logging::Logger kInternetLog(QStringLiteral("cubit.internet"));
} // namespace

InternetReachability::InternetReachability(InternetCubit &cubit)
    : ReachabilitySource(&cubit)
    , m_cubit(cubit)
{
}

bool InternetReachability::networkLost() const
{
    return m_cubit.state().networkLost;
}

InternetCubit::InternetCubit(QObject *parent)
    : Cubit(InternetState{}, parent)
    , m_reachability(new InternetReachability(*this))
{
    connect(this, &bloc::BlocBase::stateChanged, m_reachability,
            [this] { Q_EMIT m_reachability->changed(state().networkLost); });
    connect(&m_poll, &QTimer::timeout, this, &InternetCubit::onPoll);
}

void InternetCubit::init()
{
    kInternetLog.fine(QStringLiteral("init"));
    m_poll.start(timing::scaled(std::chrono::seconds(15)));
    checkInternet(); // started, not awaited
    registerEvents();
}

void InternetCubit::registerEvents()
{
    addSubscription(connect(&NetworkService::instance(), &NetworkService::status, this,
                            [this](const NetworkResult &result) { onNetworkChanged(result); }));
}

QCoro::Task<> InternetCubit::checkInternet()
{
    QPointer<InternetCubit> self = this;
    auto asking = NetworkService::instance().isNetworkLost();
    const bool lost = co_await std::move(asking);
    if (!self || self->isClosed()) {
        co_return;
    }
    InternetState next = self->state();
    next.networkLost = lost;
    self->emitState(next);
}

void InternetCubit::changeWindow(bool isVoiceFloatingWindow)
{
    InternetState next = state();
    next.isVoiceFloatingWindow = isVoiceFloatingWindow;
    emitState(next);
}

void InternetCubit::onPoll()
{
    if (isClosed()) {
        m_poll.stop();
        return;
    }
    // While the network is present the status stream reports a loss; no poll is needed.
    if (state().networkLost) {
        ++m_pollChecks;
        checkInternet();
    }
}

void InternetCubit::onNetworkChanged(const NetworkResult &result)
{
    if (isClosed()) {
        return;
    }
    const QString lost = result.lost ? QStringLiteral("true") : QStringLiteral("false");
    kInternetLog.fine(QStringLiteral("result ") + lost + QStringLiteral(" networkLost: ") + lost);
    InternetState next = state();
    next.networkLost = result.lost;
    emitState(next);
}

void InternetCubit::cancelRunning()
{
    m_poll.stop();
    unregisterEvents();
    Cubit::cancelRunning();
}

} // namespace zeph
