#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"

#include "data/data/channel_data_provider.h"
#include "data/data/session_context.h"
#include "data/data/voice/screen_share_data_provider.h"
#include "data/models/channel.h"
#include "data/sdk/repository/im_repository.h"
#include "logging/logger.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace zeph {

namespace {

const logging::Logger &purchaseLog()
{
    static const logging::Logger log(QStringLiteral("screen_share_purchase_bloc"));
    return log;
}

bool isEmptyOrder(const ScreenSharePurchaseOrder &order)
{
    return order.orderNo.isEmpty() && order.qrCodeContent.isEmpty() && order.qrCodeExpireAt.isEmpty();
}

} // namespace

ScreenSharePurchaseBloc::Parts ScreenSharePurchaseBloc::partsOf(const SessionContext &session, ScreenShareDataProvider &server)
{
    Parts parts;
    parts.server = &server;
    parts.repository = &session.repository();
    parts.channels = &session.channels();
    return parts;
}

ScreenSharePurchaseBloc::ScreenSharePurchaseBloc(Parts parts, QObject *parent)
    : ScreenSharePurchaseBloc(std::move(parts), ScreenSharePurchaseState{}, parent)
{
}

ScreenSharePurchaseBloc::ScreenSharePurchaseBloc(Parts parts, ScreenSharePurchaseState initial, QObject *parent)
    : Bloc(std::move(initial), parent)
    , m_parts(std::move(parts))
{
    Q_ASSERT(m_parts.server && m_parts.repository && m_parts.channels);
    if (!m_parts.nowMs) {
        m_parts.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    m_expiry.setSingleShot(true);
    m_expiry.setTimerType(Qt::PreciseTimer);
    connect(&m_expiry, &QTimer::timeout, this, [this] {
        if (isClosed()) {
            return;
        }
        // A timer may fire a little early: the views test the expiry when told, so tell them
        // only once the code has really expired.
        if (!isEmptyOrder(state().currentPurchaseOrder) && !currentOrderExpired()) {
            m_expiry.start(1);
            return;
        }
        add(ScreenSharePurchaseQrCodeTimeout{});
    });
    registerHandlers();
}

ScreenSharePurchaseBloc::~ScreenSharePurchaseBloc()
{
    unregisterEvents();
}

void ScreenSharePurchaseBloc::closeHolder()
{
    if (isClosed()) {
        return;
    }
    unregisterEvents();
    m_expiry.stop();
    close();
}

bool ScreenSharePurchaseBloc::currentOrderExpired() const
{
    const ScreenSharePurchaseOrder &order = state().currentPurchaseOrder;
    return !isEmptyOrder(order) && order.expired(QDateTime::fromMSecsSinceEpoch(nowMs()));
}

void ScreenSharePurchaseBloc::registerHandlers()
{
    on<ScreenSharePurchaseDialogOpen>(&ScreenSharePurchaseBloc::onDialogOpen);
    on<ScreenSharePurchaseDialogClose>(&ScreenSharePurchaseBloc::onDialogClose);
    on<ScreenSharePurchaseResultDialogOpen>(&ScreenSharePurchaseBloc::onResultDialogOpen);
    on<ScreenSharePurchaseResultDialogClose>(&ScreenSharePurchaseBloc::onResultDialogClose);
    on<ScreenSharePurchasePlanSelect>(&ScreenSharePurchaseBloc::onPlanSelect);
    on<ScreenSharePurchasePayMethodSelect>(&ScreenSharePurchaseBloc::onPayMethodSelect);
    on<ScreenShareClearStateWhenPurchaseDialogClose>(&ScreenSharePurchaseBloc::onClearDialog);
    on<ScreenSharePurchasePayQrCodeRebuild>(&ScreenSharePurchaseBloc::onRebuild);
    on<ScreenSharePurchaseQrCodeTimeout>(&ScreenSharePurchaseBloc::onTimeout);
    on<ScreenSharePurchasePayResultCallback>(&ScreenSharePurchaseBloc::onPayResult);
    on<ScreenShareClearStateWhenPurchaseResultDialogClose>(&ScreenSharePurchaseBloc::onClearResult);
}

void ScreenSharePurchaseBloc::registerEvents()
{
    if (m_subscribed) {
        return;
    }
    m_subscribed = true;
    addSubscription(m_parts.repository->accountEvent(this, [this](const SocketPayload &payload) {
        const auto *payment = dynamic_cast<const StPaymentRet *>(payload.get());
        // Membership payments ("USER_VIP") belong to the membership purchase.
        if (isClosed() || payment == nullptr || !payment->isScreenShareVip()) {
            return;
        }
        add(ScreenSharePurchasePayResultCallback{*payment});
    }));
    addSubscription(connect(m_parts.channels, &ChannelDataProvider::onExitVoiceChannelStream, this,
                            [this](const Channel &channel, const QString &reason) {
                                purchaseLog().log(logging::Level::warning,
                                                  QStringLiteral("exit room, areaId:") + channel.areaId.value_or(QString())
                                                      + QStringLiteral(" channelId:") + channel.id + QStringLiteral(", reason is ")
                                                      + reason);
                                if (!isClosed()) {
                                    add(ScreenSharePurchaseDialogClose{});
                                    add(ScreenSharePurchaseResultDialogClose{});
                                }
                            }));
}

void ScreenSharePurchaseBloc::update(const Emitter &out, const std::function<void(ScreenSharePurchaseState &)> &change)
{
    if (out.isDone()) {
        return;
    }
    ScreenSharePurchaseState next = state();
    change(next);
    out(std::move(next));
}

QCoro::Task<> ScreenSharePurchaseBloc::showSelectedOrder(Emitter out, bool force)
{
    const qint64 goodsId = state().selectedPurchasePlanId;
    const QString payType = payMethodPayType(state().selectedPurchasePayMethod);
    const QString key = state().selectionKey();
    if (goodsId == -1) {
        // No plan, no order.
        update(out, [](ScreenSharePurchaseState &s) {
            s.currentPurchaseOrder = {};
            s.purchaseOrderFailed = false;
        });
        restartExpiryTimer();
        co_return;
    }
    if (!force) {
        if (const auto cached = m_cache.constFind(key); cached != m_cache.cend()) {
            const ScreenSharePurchaseOrder order = *cached;
            update(out, [&](ScreenSharePurchaseState &s) {
                s.currentPurchaseOrder = order;
                s.purchaseOrderFailed = false;
            });
            restartExpiryTimer();
            co_return;
        }
        // Until this pair's order comes, its box stays empty: never another pair's code.
        update(out, [](ScreenSharePurchaseState &s) {
            s.currentPurchaseOrder = {};
            s.purchaseOrderFailed = false;
        });
        restartExpiryTimer();
        if (m_pending.value(key) > 0) {
            co_return;
        }
        ++m_pending[key];
    }
    const quint64 opening = m_opening;
    ScreenShareDataProvider *server = m_parts.server;
    auto asking = server->generateScreenSharePurchasePayQrCode(goodsId, payType);
    const std::optional<ScreenSharePurchaseOrder> order = co_await std::move(asking);
    if (out.isDone() || opening != m_opening) {
        co_return; // closed, or an answer of an earlier opening
    }
    if (!force && --m_pending[key] <= 0) {
        m_pending.remove(key);
    }
    const bool shown = state().selectionKey() == key;
    if (order) {
        m_cache.insert(key, *order);
        if (shown) {
            update(out, [&](ScreenSharePurchaseState &s) {
                s.currentPurchaseOrder = *order;
                s.purchaseOrderFailed = false;
            });
            restartExpiryTimer();
        }
        co_return;
    }
    if (!shown) {
        co_return;
    }
    if (isEmptyOrder(state().currentPurchaseOrder)) {
        update(out, [](ScreenSharePurchaseState &s) { s.purchaseOrderFailed = true; });
    }
    // A failed rebuild keeps the order shown (and its cover).
    restartExpiryTimer();
}

void ScreenSharePurchaseBloc::restartExpiryTimer()
{
    m_expiry.stop();
    const ScreenSharePurchaseOrder &order = state().currentPurchaseOrder;
    if (isEmptyOrder(order) || isClosed()) {
        return;
    }
    bool readable = false;
    const qint64 expireSecs = order.qrCodeExpireAt.trimmed().toLongLong(&readable);
    // An unreadable expiry counts as passed; a far one is capped at what a timer takes.
    const qint64 remaining = readable ? expireSecs * 1000 - nowMs() : 0;
    m_expiry.start(int(std::clamp<qint64>(remaining, 0, std::numeric_limits<int>::max())));
}

QCoro::Task<> ScreenSharePurchaseBloc::onDialogOpen(ScreenSharePurchaseDialogOpen, Emitter out)
{
    update(out, [](ScreenSharePurchaseState &s) { s.openPurchaseDialogNotifier = !s.openPurchaseDialogNotifier; });
    add(ScreenShareClearStateWhenPurchaseResultDialogClose{});
    registerEvents();
    const quint64 opening = m_opening;
    ScreenShareDataProvider *server = m_parts.server;
    auto fetching = server->getScreenSharePurchasePlans();
    const QList<ScreenSharePurchasePlan> plans = co_await std::move(fetching);
    if (out.isDone() || opening != m_opening) {
        co_return; // closed while the plans were on their way
    }
    update(out, [&](ScreenSharePurchaseState &s) {
        s.purchasePlans = plans;
        // Without plans there is nothing to buy: no plan is chosen and no order asked for.
        s.selectedPurchasePlanId = plans.isEmpty() ? -1 : plans.first().goodsId;
    });
    auto showing = showSelectedOrder(out, false);
    co_await std::move(showing);
}

void ScreenSharePurchaseBloc::onDialogClose(ScreenSharePurchaseDialogClose, Emitter out)
{
    update(out, [](ScreenSharePurchaseState &s) { s.closePurchaseDialogNotifier = !s.closePurchaseDialogNotifier; });
    add(ScreenShareClearStateWhenPurchaseDialogClose{});
}

void ScreenSharePurchaseBloc::onResultDialogOpen(ScreenSharePurchaseResultDialogOpen, Emitter out)
{
    update(out, [](ScreenSharePurchaseState &s) { s.openPurchaseResultDialogNotifier = !s.openPurchaseResultDialogNotifier; });
}

void ScreenSharePurchaseBloc::onResultDialogClose(ScreenSharePurchaseResultDialogClose, Emitter out)
{
    update(out, [](ScreenSharePurchaseState &s) { s.closePurchaseResultDialogNotifier = !s.closePurchaseResultDialogNotifier; });
    add(ScreenShareClearStateWhenPurchaseResultDialogClose{});
}

QCoro::Task<> ScreenSharePurchaseBloc::onPlanSelect(ScreenSharePurchasePlanSelect event, Emitter out)
{
    update(out, [&](ScreenSharePurchaseState &s) { s.selectedPurchasePlanId = event.goodsId; });
    auto showing = showSelectedOrder(out, false);
    co_await std::move(showing);
}

QCoro::Task<> ScreenSharePurchaseBloc::onPayMethodSelect(ScreenSharePurchasePayMethodSelect event, Emitter out)
{
    update(out, [&](ScreenSharePurchaseState &s) { s.selectedPurchasePayMethod = event.method; });
    auto showing = showSelectedOrder(out, false);
    co_await std::move(showing);
}

void ScreenSharePurchaseBloc::onClearDialog(ScreenShareClearStateWhenPurchaseDialogClose, Emitter out)
{
    m_expiry.stop();
    ++m_opening;
    m_cache.clear();
    m_pending.clear();
    update(out, [](ScreenSharePurchaseState &s) {
        s.selectedPurchasePayMethod = ScreenSharePurchasePayMethod::wechat;
        s.selectedPurchasePlanId = s.purchasePlans.isEmpty() ? -1 : s.purchasePlans.first().goodsId;
        s.currentPurchaseOrder = {};
        s.purchaseOrderFailed = false;
    });
}

QCoro::Task<> ScreenSharePurchaseBloc::onRebuild(ScreenSharePurchasePayQrCodeRebuild, Emitter out)
{
    auto showing = showSelectedOrder(out, true);
    co_await std::move(showing);
}

void ScreenSharePurchaseBloc::onTimeout(ScreenSharePurchaseQrCodeTimeout, Emitter out)
{
    update(out, [](ScreenSharePurchaseState &s) { ++s.purchaseQrCodeExpireNotifier; });
}

void ScreenSharePurchaseBloc::onPayResult(ScreenSharePurchasePayResultCallback event, Emitter out)
{
    if (!event.record.success()) {
        return;
    }
    update(out, [&](ScreenSharePurchaseState &s) {
        s.purchasePaySuccess = true;
        s.purchasePlanPayName = event.record.goodsName;
        s.screenShareProEndTime = event.record.endTime;
        s.isScreenShareOrderType = event.record.isScreenShareVip();
    });
}

void ScreenSharePurchaseBloc::onClearResult(ScreenShareClearStateWhenPurchaseResultDialogClose, Emitter out)
{
    update(out, [](ScreenSharePurchaseState &s) {
        s.purchasePaySuccess = false;
        s.purchasePlanPayName.clear();
        s.screenShareProEndTime = 0;
        s.isScreenShareOrderType = false;
    });
}

} // namespace zeph
