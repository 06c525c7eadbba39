#include "logic/bloc/vip/vip_bloc.h"

#include "app_api/member_order_service.h"
#include "app_api/member_price_service.h"
#include "data/data/account/settings_provider.h"
#include "data/data/provider_support.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "etc/toast/toast_service.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zeph {

namespace {

/// A decimal integer, as JSON number or text; none otherwise.
std::optional<qint64> integerOf(const json_qt::Json &data, const char *key)
{
    if (!data.is_object() || !data.contains(key)) {
        return std::nullopt;
    }
    const json_qt::Json &value = data[key];
    if (value.is_number_integer()) {
        return value.get<qint64>();
    }
    if (value.is_string()) {
        bool ok = false;
        const qint64 parsed = QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&ok);
        if (ok) {
            return parsed;
        }
    }
    return std::nullopt;
}

} // namespace

VipBloc::VipBloc(Parts parts, QObject *parent)
    : VipBloc(std::move(parts), VipState{}, parent)
{
}

VipBloc::VipBloc(Parts parts, VipState initial, QObject *parent)
    : Bloc(std::move(initial), parent)
    , m_parts(std::move(parts))
{
    Q_ASSERT(m_parts.identity && m_parts.repository);
    if (!m_parts.nowMs) {
        m_parts.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    if (!m_parts.readVipEndTime) {
        SettingsProvider *settings = m_parts.settings;
        Q_ASSERT(settings);
        m_parts.readVipEndTime = [settings]() -> QCoro::Task<std::optional<qint64>> {
            auto fetch = settings->getSelfDetail();
            const auto detail = co_await std::move(fetch);
            if (!detail) {
                co_return std::nullopt;
            }
            co_return settings->vipEndTime();
        };
    }
    m_poll.setInterval(timing::scaled(kPollPeriod));
    connect(&m_poll, &QTimer::timeout, this, &VipBloc::onPollTick);
    m_expiry.setSingleShot(true);
    m_expiry.setTimerType(Qt::PreciseTimer);
    connect(&m_expiry, &QTimer::timeout, this, [this] {
        if (isClosed()) {
            return;
        }
        add(VipQrCodeTimeout{m_expiryQr});
    });

    on<VipInitial>(&VipBloc::onVipInitial);
    on<VipFetchInfo>(&VipBloc::onVipFetchInfo);
    on<VipGetItemSelect>(&VipBloc::vipGetItemSelect);
    on<VipPayChanelSelect>(&VipBloc::vipPayChanelSelect);
    on<VipPayToCreateOrder>(&VipBloc::vipPayToCreateOrder);
    on<VipQrCodeTimeout>(&VipBloc::onQrCodeTimeout);
    on<VipPayResult>(&VipBloc::vipPayResult);
    on<VipSocketLost>(&VipBloc::onVipSocketLost);
    on<VipBackToPreviousStep>(&VipBloc::onVipBackToPreviousStep);
}

VipBloc::~VipBloc()
{
    unregisterEvents();
}

void VipBloc::closeHolder()
{
    if (isClosed()) {
        return;
    }
    unregisterEvents();
    m_poll.stop();
    m_expiry.stop();
    close();
}

QCoro::Task<qint64> VipBloc::getVipEndTime()
{
    auto reading = m_parts.readVipEndTime();
    const std::optional<qint64> end = co_await std::move(reading);
    if (end) {
        co_return *end;
    }
    co_return m_parts.settings ? m_parts.settings->vipEndTime() : qint64(0);
}

void VipBloc::registerEvents()
{
    if (subscriptionCount() > 0) {
        return;
    }
    addSubscription(m_parts.repository->accountEvent(this, [this](const SocketPayload &payload) {
        if (const auto *payment = dynamic_cast<const StPaymentRet *>(payload.get())) {
            onAccountEvent(*payment);
        }
    }));
    addSubscription(m_parts.repository->networkStateChanged(this, [this](const NetworkChangedEvent &) {
        if (!isClosed()) {
            add(VipSocketLost{});
        }
    }));
}

void VipBloc::onAccountEvent(const StPaymentRet &payment)
{
    // Share-plan payments belong to the share purchase; only a success can confirm anything.
    if (isClosed() || !payment.isUserVip() || !payment.success()) {
        return;
    }
    if (!payment.transactionId.isEmpty() && m_orders.contains(payment.transactionId)) {
        add(VipPayResult{payment.status, payment.endTime});
        return;
    }
    // Not one of ours: a push alone never proves a payment, the service's end time does.
    auto confirming = confirmFromServer(); // started, not awaited
    Q_UNUSED(confirming);
}

void VipBloc::onPollTick()
{
    ++m_ticks;
    if (isClosed() || !state().socketLost || m_orders.isEmpty() || !m_reference) {
        return;
    }
    auto confirming = confirmFromServer(); // started, not awaited
    Q_UNUSED(confirming);
}

QCoro::Task<> VipBloc::confirmFromServer()
{
    if (!m_reference) {
        co_return; // nothing to compare with: never against 0
    }
    if (m_reading) {
        m_readAgain = true;
        co_return;
    }
    QPointer<VipBloc> self(this);
    m_reading = true;
    do {
        m_readAgain = false;
        ++m_reads;
        auto reading = m_parts.readVipEndTime();
        const std::optional<qint64> end = co_await std::move(reading);
        if (!self || isClosed()) {
            co_return;
        }
        if (end && m_reference && *end > *m_reference && !state().paySuccess) {
            VipState next = state();
            next.paySuccess = true;
            next.paySuccessDes = *end;
            emitState(std::move(next));
        }
    } while (m_readAgain && !state().paySuccess);
    m_reading = false;
}

void VipBloc::onVipInitial(VipInitial, Emitter)
{
    add(VipFetchInfo{});
    registerEvents();
    m_poll.start();
}

QCoro::Task<> VipBloc::onVipFetchInfo(VipFetchInfo, Emitter out)
{
    const QString uid = m_parts.identity->uid();
    const QString signature = m_parts.identity->signature();
    auto call = providers::guarded([=] { return app_api::MemberPriceService().list(uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone() || !response.status) {
        co_return;
    }
    const auto roles = VipRole::fromData(response.data.value_or(json_qt::Json::array()));
    if (!roles) {
        throw std::runtime_error("membership plans: an element misses a required key");
    }
    auto reading = m_parts.readVipEndTime();
    const std::optional<qint64> reference = co_await std::move(reading);
    if (out.isDone()) {
        co_return;
    }
    m_reference = reference;
    VipState fresh;
    fresh.vipRoles = *roles;
    out(std::move(fresh));
}

void VipBloc::vipGetItemSelect(VipGetItemSelect event, Emitter out)
{
    out(state().overwriteSelected(event.index));
}

void VipBloc::vipPayChanelSelect(VipPayChanelSelect event, Emitter out)
{
    if (!state().itemSelecting()) {
        throw std::logic_error("pay channel chosen without a plan");
    }
    VipState next = state();
    next.payType = event.channel;
    next.qrContent.clear();
    out(std::move(next));
    add(VipPayToCreateOrder{});
}

QCoro::Task<> VipBloc::vipPayToCreateOrder(VipPayToCreateOrder, Emitter out)
{
    const std::optional<VipRole> plan = state().itemSelecting();
    if (!plan) {
        throw std::logic_error("order asked without a plan");
    }
    bool decimal = false;
    const qint64 vipId = plan->id.toLongLong(&decimal);
    if (!decimal) {
        throw std::invalid_argument("membership plan id is not a decimal integer: " + plan->id.toStdString());
    }
    const QString paymentType = payChannelWireText(state().payType.value_or(PayChannel::weChatPay));
    const QString uid = m_parts.identity->uid();
    const QString signature = m_parts.identity->signature();
    auto call = providers::guarded([=] { return app_api::MemberOrderService().generate(paymentType, vipId, uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (out.isDone() || !response.status || !response.data) {
        co_return;
    }
    const json_qt::Json &data = *response.data;
    const std::optional<qint64> queryEndTime = integerOf(data, "queryEndTime");
    if (!queryEndTime) {
        throw std::runtime_error("membership order answer without an integer queryEndTime");
    }
    const qint64 qrCodeEndTime = integerOf(data, "qrCodeEndTime").value_or(0);
    const QString qrCode = json_qt::textOr(data, "qrCode");
    const QString transactionId = json_qt::textOr(data, "transactionId");
    if (!transactionId.isEmpty()) {
        m_orders.insert(transactionId); // a late payment of an earlier order is still ours
    }
    const qint64 now = m_parts.nowMs();
    if (*queryEndTime < now) {
        co_return;
    }
    m_expiry.stop();
    m_expiryQr = qrCode;
    m_expiry.start(int(std::clamp<qint64>(*queryEndTime - now, 0, std::numeric_limits<int>::max())));
    VipState next = state();
    next.qrContent = qrCode;
    next.outdated = false;
    next.qrCodeEndTime = qrCodeEndTime;
    next.queryEndTime = *queryEndTime;
    out(std::move(next));
}

void VipBloc::onQrCodeTimeout(VipQrCodeTimeout event, Emitter out)
{
    if (event.qrContent != state().qrContent) {
        return; // replaced meanwhile
    }
    VipState next = state();
    next.outdated = true;
    out(std::move(next));
}

void VipBloc::vipPayResult(VipPayResult event, Emitter out)
{
    if (event.status != QStringLiteral("SUCCESS")) {
        return;
    }
    VipState next = state();
    next.paySuccess = true;
    next.paySuccessDes = event.endTime;
    out(std::move(next));
}

void VipBloc::onVipSocketLost(VipSocketLost, Emitter out)
{
    ToastService::debug(QStringLiteral("socket lost? but we found vip "));
    VipState next = state();
    next.socketLost = true;
    out(std::move(next));
}

void VipBloc::onVipBackToPreviousStep(VipBackToPreviousStep, Emitter out)
{
    const int step = state().step();
    if (step == 1) {
        out(state().copyWithVipSelectToNull());
    } else if (step == 2) {
        out(state().copyWithPayTypeToNull());
    }
}

} // namespace zeph
