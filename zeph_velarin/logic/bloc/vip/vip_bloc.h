#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/vip/vip_event.h"
#include "logic/bloc/vip/vip_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <QSet>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace zeph {

class AuthDataProvider;
class ImRepository;
class SettingsProvider;
struct StPaymentRet;

/// The membership purchase of one open membership dialog: the plans, the three steps, the order
/// and its QR code with its expiry, and the confirmation of the payment.
///
/// Only the service confirms a payment: a pushed "USER_VIP" success counts at once when it names
/// one of this holder's orders; any other such push only makes it read the account's end time,
/// and that counts when it is later than the one read when the plans loaded. After a messaging
/// connection-state change the same read runs every poll period as a fallback, once an order
/// exists and the reference was read.
class VipBloc final : public bloc::Bloc<VipEvent, VipState>, public BlocStreamMixin {
public:
    struct Parts {
        AuthDataProvider *identity = nullptr;
        ImRepository *repository = nullptr;
        SettingsProvider *settings = nullptr;
        /// The clock the QR expiry is measured with; the system's when empty.
        std::function<qint64()> nowMs;
        /// Reads the account's end time (epoch ms) from the service; none when the read failed.
        /// Defaults to the settings provider's own detail.
        std::function<QCoro::Task<std::optional<qint64>>()> readVipEndTime;
    };

    /// Unscaled; the holder scales it.
    static constexpr std::chrono::milliseconds kPollPeriod{15'000};

    explicit VipBloc(Parts parts, QObject *parent = nullptr);
    /// A holder that starts from a given state (for previews); nothing is fetched until `VipInitial`.
    VipBloc(Parts parts, VipState initial, QObject *parent = nullptr);
    ~VipBloc() override;

    /// Cancels the subscriptions and both timers, then closes.
    void closeHolder();

    /// The account's end time read fresh from the service; the last known one when the read fails.
    QCoro::Task<qint64> getVipEndTime();

    [[nodiscard]] bool pollActive() const { return m_poll.isActive(); }
    [[nodiscard]] bool expiryActive() const { return m_expiry.isActive(); }
    [[nodiscard]] std::optional<qint64> referenceEndTime() const { return m_reference; }
    /// End-time reads for confirming a payment (not the one at load), and whether one runs.
    [[nodiscard]] int endTimeReads() const { return m_reads; }
    [[nodiscard]] bool readingEndTime() const { return m_reading; }
    /// Poll periods that have passed.
    [[nodiscard]] int pollTicks() const { return m_ticks; }

private:
    void registerEvents();
    void onAccountEvent(const StPaymentRet &payment);
    void onPollTick();
    /// Reads the end time (one read at a time; a request during one reads once more after it)
    /// and turns paid when it is later than the reference.
    QCoro::Task<> confirmFromServer();

    void onVipInitial(VipInitial event, Emitter out);
    QCoro::Task<> onVipFetchInfo(VipFetchInfo event, Emitter out);
    void vipGetItemSelect(VipGetItemSelect event, Emitter out);
    void vipPayChanelSelect(VipPayChanelSelect event, Emitter out);
    QCoro::Task<> vipPayToCreateOrder(VipPayToCreateOrder event, Emitter out);
    void onQrCodeTimeout(VipQrCodeTimeout event, Emitter out);
    void vipPayResult(VipPayResult event, Emitter out);
    void onVipSocketLost(VipSocketLost event, Emitter out);
    void onVipBackToPreviousStep(VipBackToPreviousStep event, Emitter out);

    Parts m_parts;
    QTimer m_poll;
    QTimer m_expiry;
    QString m_expiryQr;
    /// The end time read when the plans loaded; none until that read succeeded.
    std::optional<qint64> m_reference;
    /// transactionIds of this holder's orders.
    QSet<QString> m_orders;
    bool m_reading = false;
    bool m_readAgain = false;
    int m_reads = 0;
    int m_ticks = 0;
};

} // namespace zeph
