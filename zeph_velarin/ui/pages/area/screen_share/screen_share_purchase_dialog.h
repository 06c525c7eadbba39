#pragma once

#include "data/models/screen_share_purchase.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "logic/bloc/screen_share/screen_share_purchase_state.h"
#include "logic/bloc/user/current_user_source.h"
#include "ui/interaction/interactive_view.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace ui {
class QrCodeView;
}

namespace zeph {

class ScreenShareBloc;
class Throttler;
class UserAvatar;

/// The holders the purchase dialogs talk to; the anchors hand theirs down.
struct ScreenSharePurchaseHolders {
    QPointer<ScreenSharePurchaseBloc> purchase;
    QPointer<ScreenShareBloc> share;
    QPointer<CurrentUserSource> user;
};

/// The user strip: avatar, name and Pro validity at the left, "当前版本：" and the level at the
/// right; a blue gradient while Pro. Follows the share holder only when the Pro test changes, and
/// the user only when the name or avatar does.
class ScreenShareUserVipInfo final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    ScreenShareUserVipInfo(QPointer<ScreenShareBloc> share, QPointer<CurrentUserSource> user, QWidget *parent = nullptr);
    [[nodiscard]] bool shownPro() const { return m_pro; }
    [[nodiscard]] QString levelText() const;
    [[nodiscard]] QString nameText() const { return m_name; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onShare();
    void onUser();
    void placeAvatar();

    QPointer<ScreenShareBloc> m_share;
    QPointer<CurrentUserSource> m_user;
    UserAvatar *m_avatar = nullptr;
    QString m_name;
    QString m_avatarSource;
    QString m_validity;
    bool m_pro = false;
};

/// One plan: name, month average (amount large, unit small), price with the original price
/// struck through, the discount badge in the corner; a blue frame when chosen.
class ScreenSharePurchasePlanCard final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kWidth = 136;
    static constexpr int kHeight = 150;

    ScreenSharePurchasePlanCard(ScreenSharePurchasePlan plan, bool selected, std::function<void()> select, QWidget *parent = nullptr);
    [[nodiscard]] const ScreenSharePurchasePlan &plan() const { return m_plan; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    /// The month average as shown: the amount large, the unit small.
    [[nodiscard]] QString shownAmount() const { return m_plan.monthAveragePriceAmount(); }
    [[nodiscard]] QString shownUnit() const { return m_plan.monthAveragePriceUnit(); }
    /// The discount badge's box (drawn also when the text is empty).
    [[nodiscard]] QRect badgeRect() const { return QRect(width() - 40, 0, 40, 22); }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenSharePurchasePlan m_plan;
    bool m_selected;
    std::function<void()> m_select;
};

/// The radio of a pay-method card: a ring, and a dot when chosen, hovered or pressed.
class ScreenSharePurchasePayMethodRadio final : public ui::InteractiveView {
    Q_OBJECT
public:
    ScreenSharePurchasePayMethodRadio(bool selected, std::function<void()> tap, QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected;
    std::function<void()> m_tap;
};

/// A pay method: its mark, its label and the radio; a tap anywhere chooses it.
class ScreenSharePurchasePayMethodCard final : public ui::InteractiveView {
    Q_OBJECT
public:
    ScreenSharePurchasePayMethodCard(ScreenSharePurchasePayMethod method, std::function<void(ScreenSharePurchasePayMethod)> select,
                                     QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] ScreenSharePurchasePayMethod method() const { return m_method; }
    [[nodiscard]] ScreenSharePurchasePayMethodRadio *radio() const { return m_radio; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenSharePurchasePayMethod m_method;
    std::function<void(ScreenSharePurchasePayMethod)> m_select;
    ScreenSharePurchasePayMethodRadio *m_radio;
};

/// Covers a code that cannot be paid (expired, or none came): a tap asks for a new one.
class ScreenSharePurchaseQrCover final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit ScreenSharePurchaseQrCover(std::function<void()> refresh, QWidget *parent = nullptr);

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_refresh;
};

/// The code box (100 by 100, white, black frame) with the order's QR code and, when it cannot be
/// paid, the refresh cover; beside it the amount and the agreement link. Refreshes go through a
/// 500 ms throttle. Follows the order shown and the expiry counter; on a successful payment it
/// reloads the share plan, closes the purchase dialog and opens the result dialog.
class ScreenSharePurchaseOrderCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kQrBox = 100;

    ScreenSharePurchaseOrderCard(ScreenSharePurchaseHolders holders, std::function<void(const QUrl &)> openUrl, QWidget *parent = nullptr);

    [[nodiscard]] ui::QrCodeView *qrCode() const { return m_qr; }
    [[nodiscard]] ScreenSharePurchaseQrCover *cover() const { return m_cover; }
    [[nodiscard]] QString amountText() const { return m_amount; }
    /// The store agreement page on the service's site.
    [[nodiscard]] static QUrl agreementUrl();
    /// Where the agreement link sits, in this card.
    [[nodiscard]] QRect agreementLinkRect() const;
    /// Asks for a new code through the throttle, as a tap on the cover does.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void onState();
    void render();

    ScreenSharePurchaseHolders m_holders;
    std::function<void(const QUrl &)> m_openUrl;
    Throttler *m_throttle;
    QWidget *m_box;
    ui::QrCodeView *m_qr;
    ScreenSharePurchaseQrCover *m_cover;
    ScreenSharePurchaseOrder m_order;
    int m_expireNotifier = 0;
    bool m_failed = false;
    bool m_paid = false;
    QString m_amount;
};

/// The pay methods at the left, the order card at the right.
class ScreenSharePurchasePayCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 148;

    ScreenSharePurchasePayCard(ScreenSharePurchaseHolders holders, std::function<void(const QUrl &)> openUrl, QWidget *parent = nullptr);
    [[nodiscard]] QList<ScreenSharePurchasePayMethodCard *> methodCards() const { return m_methods; }
    [[nodiscard]] ScreenSharePurchaseOrderCard *orderCard() const { return m_order; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onState();

    QPointer<ScreenSharePurchaseBloc> m_purchase;
    QList<ScreenSharePurchasePayMethodCard *> m_methods;
    ScreenSharePurchaseOrderCard *m_order;
    ScreenSharePurchasePayMethod m_method = ScreenSharePurchasePayMethod::wechat;
};

/// "购买屏幕共享": the header with its close mark, the user strip, the plan cards and the pay
/// card, on a light grey panel. Everything shown comes from the holders; every control sends an
/// event.
class ScreenSharePurchaseDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 612;

    struct Actions {
        std::function<void()> close;
        /// Opens a page in the default browser; the desktop's when empty.
        std::function<void(const QUrl &)> openUrl;
    };

    ScreenSharePurchaseDialog(ScreenSharePurchaseHolders holders, Actions actions, QWidget *parent = nullptr);

    [[nodiscard]] ScreenShareUserVipInfo *userInfo() const { return m_user; }
    [[nodiscard]] QList<ScreenSharePurchasePlanCard *> planCards() const;
    [[nodiscard]] ScreenSharePurchasePayCard *payCard() const { return m_pay; }
    [[nodiscard]] QWidget *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderPlans();

    ScreenSharePurchaseHolders m_holders;
    ScreenShareUserVipInfo *m_user;
    QWidget *m_plans;
    ScreenSharePurchasePayCard *m_pay;
    QWidget *m_close;
    QList<ScreenSharePurchasePlan> m_shownPlans;
    qint64 m_shownSelection = -2;
};

} // namespace zeph
