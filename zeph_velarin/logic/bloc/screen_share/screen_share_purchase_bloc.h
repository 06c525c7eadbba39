#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/screen_share/screen_share_purchase_event.h"
#include "logic/bloc/screen_share/screen_share_purchase_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <QHash>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

class ChannelDataProvider;
class ImRepository;
class ScreenShareDataProvider;
class SessionContext;

/// The share-plan purchase of the main window: the plans, the chosen plan and pay method, the
/// payment code of the chosen pair, the pushed payment and the notifiers that open and close the
/// purchase and result dialogs.
///
/// Orders are cached per pair (goodsId and pay type) for one opening of the purchase dialog.
/// The code shown always belongs to the chosen pair: a change of choice shows the cached order at
/// once, or none until the service's answer for that pair; an answer for a pair no longer chosen
/// is cached, not shown. No order is asked while no plan is chosen, and one at a time per pair.
class ScreenSharePurchaseBloc final : public bloc::Bloc<ScreenSharePurchaseEvent, ScreenSharePurchaseState>,
                                      public BlocStreamMixin {
public:
    struct Parts {
        ScreenShareDataProvider *server = nullptr;
        ImRepository *repository = nullptr;
        ChannelDataProvider *channels = nullptr;
        /// The clock the expiry is measured with; the system's when empty.
        std::function<qint64()> nowMs;
    };

    [[nodiscard]] static Parts partsOf(const SessionContext &session, ScreenShareDataProvider &server);

    explicit ScreenSharePurchaseBloc(Parts parts, QObject *parent = nullptr);
    /// A holder that starts from a given state (for previews); events are handled as usual.
    ScreenSharePurchaseBloc(Parts parts, ScreenSharePurchaseState initial, QObject *parent = nullptr);
    ~ScreenSharePurchaseBloc() override;

    /// Cancels the subscriptions and the expiry timer, then closes.
    void closeHolder();

    [[nodiscard]] qint64 nowMs() const { return m_parts.nowMs(); }
    /// The order shown has passed its expiry (by this holder's clock); false while none shows.
    [[nodiscard]] bool currentOrderExpired() const;
    [[nodiscard]] qsizetype cachedOrderCount() const { return m_cache.size(); }
    [[nodiscard]] bool expiryTimerActive() const { return m_expiry.isActive(); }

private:
    void registerHandlers();
    void registerEvents();
    void update(const Emitter &out, const std::function<void(ScreenSharePurchaseState &)> &change);
    /// Shows the chosen pair's order: the cached one, or (forced, or none cached) a new one.
    QCoro::Task<> showSelectedOrder(Emitter out, bool force);
    void restartExpiryTimer();

    QCoro::Task<> onDialogOpen(ScreenSharePurchaseDialogOpen event, Emitter out);
    void onDialogClose(ScreenSharePurchaseDialogClose event, Emitter out);
    void onResultDialogOpen(ScreenSharePurchaseResultDialogOpen event, Emitter out);
    void onResultDialogClose(ScreenSharePurchaseResultDialogClose event, Emitter out);
    QCoro::Task<> onPlanSelect(ScreenSharePurchasePlanSelect event, Emitter out);
    QCoro::Task<> onPayMethodSelect(ScreenSharePurchasePayMethodSelect event, Emitter out);
    void onClearDialog(ScreenShareClearStateWhenPurchaseDialogClose event, Emitter out);
    QCoro::Task<> onRebuild(ScreenSharePurchasePayQrCodeRebuild event, Emitter out);
    void onTimeout(ScreenSharePurchaseQrCodeTimeout event, Emitter out);
    void onPayResult(ScreenSharePurchasePayResultCallback event, Emitter out);
    void onClearResult(ScreenShareClearStateWhenPurchaseResultDialogClose event, Emitter out);

    Parts m_parts;
    QHash<QString, ScreenSharePurchaseOrder> m_cache;
    /// Pairs with an unforced request on its way: asked once however often they are chosen.
    QHash<QString, int> m_pending;
    /// Raised at every closing of the purchase dialog: answers of an earlier opening are dropped.
    quint64 m_opening = 0;
    QTimer m_expiry;
    bool m_subscribed = false;
};

} // namespace zeph
