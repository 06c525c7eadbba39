#pragma once

#include "bloc/cubit.h"
#include "etc/network/network_records.h"
#include "logic/mixin/bloc_stream_mixin.h"
#include "uikit/dialogs/dialog_services.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

namespace zeph {

struct InternetState {
    bool networkLost = false;
    bool isVoiceFloatingWindow = false;
    friend bool operator==(const InternetState &, const InternetState &) = default;
};

class InternetCubit;

/// The network-lost dialog's view of the internet state holder.
class InternetReachability final : public ui::ReachabilitySource {
    Q_OBJECT
public:
    explicit InternetReachability(InternetCubit &cubit);
    [[nodiscard]] bool networkLost() const override;

private:
    InternetCubit &m_cubit;
};

/// Whether the network is lost and whether the floating voice window is the current form.
/// A loss reported by the network service starts a 15 s poll that runs only while the network
/// is lost; the first check that finds it ends the loss.
class InternetCubit final : public bloc::Cubit<InternetState>, public CubitStreamMixin {
public:
    explicit InternetCubit(QObject *parent = nullptr);

    /// Right after creation: the poll timer, a first check and the subscription.
    void init();
    void registerEvents();
    /// Asks the network service and publishes its verdict.
    QCoro::Task<> checkInternet();
    /// The window switch reports the current form.
    void changeWindow(bool isVoiceFloatingWindow);

    /// What the network-lost dialog follows.
    [[nodiscard]] ui::ReachabilitySource &reachability() { return *m_reachability; }
    /// Checks started by the poll so far.
    [[nodiscard]] int pollChecks() const { return m_pollChecks; }

protected:
    void cancelRunning() override;

private:
    void onNetworkChanged(const NetworkResult &result);
    void onPoll();
    QTimer m_poll;
    InternetReachability *m_reachability;
    int m_pollChecks = 0;
};

} // namespace zeph
