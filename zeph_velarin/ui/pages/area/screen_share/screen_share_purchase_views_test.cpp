#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "logic/bloc/screen_share/screen_share_test_support.h"
#include "logic/bloc/user/current_user_source.h"
#include "data/data/account/settings_provider.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/screen_share/screen_share_icon_listener.h"
#include "ui/pages/area/screen_share/screen_share_purchase_anchors.h"
#include "ui/pages/area/screen_share/screen_share_purchase_dialog.h"
#include "ui/pages/area/screen_share/screen_share_purchase_result_dialog.h"
#include "ui/pages/area/screen_share/screen_share_vip_info.h"
#include "ui/pages/area/screen_share/screen_share_vip_button.h"
#include "uikit/small_views/qr_code_view.h"
#include "timing/durations.h"

#include <QTest>

namespace {

using namespace screen_share_test;
using zeph::ScreenSharePurchaseBloc;
using zeph::ScreenSharePurchaseDialog;
using zeph::ScreenSharePurchasePayMethod;
using zeph::ScreenSharePurchaseResultDialog;

// The real purchase dialogs over a shown window, on the test service's purchase routes, beside
// the share holder they reload.
class ScreenSharePurchaseViewsTest : public ScreenShareFixture {
protected:
    void SetUp() override
    {
        ScreenShareFixture::SetUp();
        ScreenSharePurchaseBloc::Parts parts;
        parts.server = &zeph::ScreenShareDataProvider::instance();
        parts.repository = &zeph::ImRepository::instance();
        parts.channels = &zeph::ChannelDataProvider::instance();
        parts.nowMs = [this] { return QDateTime::currentMSecsSinceEpoch() + m_clockAhead; };
        m_purchase = std::make_unique<ScreenSharePurchaseBloc>(parts);
        m_user = std::make_unique<zeph::CurrentUserSource>(zeph::SettingsProvider::instance());
        m_window.resize(900, 760);
        m_window.show();
        m_button = new QWidget;
        m_button->setFixedSize(24, 24);
        m_anchor = zeph::ScreenSharePurchaseDialogAnchor::around(holders(), m_button, &m_window);
        m_anchor->show();
    }
    void TearDown() override
    {
        for (auto *route : m_window.findChildren<ui::DialogRoute *>()) {
            route->pop();
        }
        (void)test_support::flushPosted();
        m_purchase->closeHolder();
        m_purchase.reset();
        ScreenShareFixture::TearDown();
    }

    [[nodiscard]] zeph::ScreenSharePurchaseHolders holders() { return {m_purchase.get(), m_bloc.get(), m_user.get()}; }
    void control(const Json &body) { post(QStringLiteral("/__fake/screenShare/purchase"), body); }
    [[nodiscard]] const zeph::ScreenSharePurchaseState &purchase() const { return m_purchase->state(); }
    [[nodiscard]] bool settled() { return test_support::waitFor([this] { return !m_purchase->isBusy() && !m_bloc->isBusy(); }); }

    template <class T>
    [[nodiscard]] T *shown() const
    {
        for (auto *route : m_window.findChildren<ui::DialogRoute *>()) {
            if (route->isOpen()) {
                if (auto *found = route->findChild<T *>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    [[nodiscard]] int openRoutes() const
    {
        int open = 0;
        for (auto *route : m_window.findChildren<ui::DialogRoute *>()) {
            open += route->isOpen() ? 1 : 0;
        }
        return open;
    }
    // Opens the dialog and waits for its first code.
    ScreenSharePurchaseDialog *openDialog(bool expectCode = true)
    {
        m_purchase->add(zeph::ScreenSharePurchaseDialogOpen{});
        EXPECT_TRUE(test_support::waitFor([&] {
            auto *dialog = shown<ScreenSharePurchaseDialog>();
            return dialog && (!expectCode || dialog->payCard()->orderCard()->qrCode()->matrix().has_value()) && !m_purchase->isBusy();
        }));
        return shown<ScreenSharePurchaseDialog>();
    }
    static void click(QWidget *widget, std::optional<QPoint> at = {})
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.value_or(widget->rect().center()));
    }
    [[nodiscard]] QStringList ordersAsked() const
    {
        QStringList asked;
        for (const auto &request : requestsTo(QStringLiteral("/screenSharing/v1/createOrder"))) {
            const Json body = request.json();
            asked << QString::number(body.value("goodsId", qint64(-1))) + QString::fromStdString(body.value("payType", ""));
        }
        return asked;
    }

    qint64 m_clockAhead = 0;
    std::unique_ptr<ScreenSharePurchaseBloc> m_purchase;
    std::unique_ptr<zeph::CurrentUserSource> m_user;
    QWidget m_window;
    QWidget *m_button = nullptr;
    zeph::ScreenSharePurchaseDialogAnchor *m_anchor = nullptr;
};

TEST_F(ScreenSharePurchaseViewsTest, TheDialogShowsTheFreeUserThePlansWechatAndTheFirstPlansCode)
{
    init();
    ScreenSharePurchaseDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width(), ScreenSharePurchaseDialog::kWidth);
    EXPECT_EQ(dialog->userInfo()->levelText(), QStringLiteral("当前版本：免费版"));
    const auto cards = dialog->planCards();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_TRUE(cards[0]->isSelected());
    EXPECT_FALSE(cards[1]->isSelected());
    const auto methods = dialog->payCard()->methodCards();
    ASSERT_EQ(methods.size(), 2);
    EXPECT_TRUE(methods[0]->radio()->isSelected());
    EXPECT_FALSE(methods[1]->radio()->isSelected());
    zeph::ScreenSharePurchaseOrderCard *order = dialog->payCard()->orderCard();
    EXPECT_EQ(order->amountText(), QStringLiteral("¥25"));
    EXPECT_EQ(order->qrCode()->content(), purchase().currentPurchaseOrder.qrCodeContent);
    EXPECT_FALSE(order->cover()->isVisible());
    const QString first = order->qrCode()->content();

    // Another pay method shows another code, and the first one again when chosen back.
    click(methods[1]);
    ASSERT_TRUE(test_support::waitFor([&] { return !order->qrCode()->content().isEmpty() && order->qrCode()->content() != first; }));
    EXPECT_TRUE(methods[1]->radio()->isSelected());
    click(methods[0]->radio());
    EXPECT_EQ(order->qrCode()->content(), first);
    // A plan: its card framed, its price, its code.
    click(dialog->planCards()[2]);
    ASSERT_TRUE(test_support::waitFor([&] { return order->amountText() == QStringLiteral("¥150") && order->qrCode()->matrix().has_value(); }));
    EXPECT_TRUE(dialog->planCards()[2]->isSelected());
    ASSERT_TRUE(settled());
    EXPECT_EQ(ordersAsked(), (QStringList{"1WECHATPAY", "1ALIPAY", "3WECHATPAY"}));

    // The close mark closes it; the holder hears the closing.
    click(dialog->closeButton());
    ASSERT_TRUE(test_support::waitFor([&] { return openRoutes() == 0; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(m_purchase->cachedOrderCount(), 0);
    EXPECT_EQ(purchase().selectedPurchasePlanId, 1);
}

TEST_F(ScreenSharePurchaseViewsTest, TheCoverAppearsAtExpiryAndTapsWithinTheThrottleSendOneRebuild)
{
    init();
    ScreenSharePurchaseDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    zeph::ScreenSharePurchaseOrderCard *order = dialog->payCard()->orderCard();
    EXPECT_FALSE(order->cover()->isVisible());
    // The clock moves to just before the expiry; the next choice starts the timer anew.
    const qint64 expireMs = purchase().currentPurchaseOrder.qrCodeExpireAt.toLongLong() * 1000;
    m_clockAhead = expireMs - QDateTime::currentMSecsSinceEpoch() - 100;
    m_purchase->add(zeph::ScreenSharePurchasePlanSelect{1});
    ASSERT_TRUE(test_support::waitFor([&] { return order->cover()->isVisible(); }));
    EXPECT_EQ(purchase().purchaseQrCodeExpireNotifier, 1);

    control(Json{{"expireSeconds", 600}}); // live by the moved clock too
    const int before = ordersAsked().size();
    {
        // The throttle at 100 ms: room for three clicks on a loaded machine.
        const timing::ScopedTimeScale scale(0.2);
        for (int i = 0; i < 3; ++i) {
            click(order->cover());
        }
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(ordersAsked().size(), before); // the rebuild goes at the throttle's end
    }
    ASSERT_TRUE(test_support::waitFor([&] { return ordersAsked().size() == before + 1 && !m_purchase->isBusy(); }));
    ASSERT_TRUE(test_support::waitFor([&] { return !order->cover()->isVisible(); }));
    // Nothing more was queued by the dropped taps.
    ASSERT_TRUE(test_support::waitFor([&] { return !m_purchase->isBusy(); }));
    EXPECT_EQ(ordersAsked().size(), before + 1);
}

TEST_F(ScreenSharePurchaseViewsTest, AFailedOrderShowsTheCoverOverTheEmptyBoxAndATapAsksAgain)
{
    init();
    control(Json{{"omit", "qrCodeContent"}});
    ScreenSharePurchaseDialog *dialog = openDialog(false);
    ASSERT_NE(dialog, nullptr);
    zeph::ScreenSharePurchaseOrderCard *order = dialog->payCard()->orderCard();
    ASSERT_TRUE(test_support::waitFor([&] { return order->cover()->isVisible(); }));
    EXPECT_FALSE(order->qrCode()->matrix().has_value());
    control(Json{{"omit", nullptr}});
    click(order->cover());
    ASSERT_TRUE(test_support::waitFor([&] { return order->qrCode()->matrix().has_value() && !order->cover()->isVisible(); }));
}

TEST_F(ScreenSharePurchaseViewsTest, PlanCardsShowTheServicesTextsAndAlwaysTheBadge)
{
    const struct {
        const char *monthAvg;
        const char *amount;
        const char *unit;
        const char *discount;
    } cases[] = {{"12.5元/月", "12", ".", "4.2折"}, {"25元/月", "25", "元/月", ""}, {"", "", "", ""}, {"免费", "", "免费", "送"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.monthAvg);
        zeph::ScreenSharePurchasePlan plan{7, QStringLiteral("1个月"), QStringLiteral("¥30"), QString::fromUtf8(c.monthAvg), QStringLiteral("¥25"),
                                           QString::fromUtf8(c.discount)};
        zeph::ScreenSharePurchasePlanCard card(plan, false, {});
        card.resize(zeph::ScreenSharePurchasePlanCard::kWidth, zeph::ScreenSharePurchasePlanCard::kHeight);
        EXPECT_EQ(card.shownAmount(), QString::fromUtf8(c.amount));
        EXPECT_EQ(card.shownUnit(), QString::fromUtf8(c.unit));
        QImage image(card.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        card.render(&image);
        // The badge's blue ground, with or without a text.
        const QColor badge = image.pixelColor(card.badgeRect().left() + 2, card.badgeRect().top() + 3);
        EXPECT_GT(badge.blue(), 200);
        EXPECT_LT(badge.red(), 150);
    }
}

TEST_F(ScreenSharePurchaseViewsTest, APaymentClosesTheDialogAndTheResultKeepsItsTextsUntilAClickOutsideClearsThem)
{
    init();
    ASSERT_NE(openDialog(), nullptr);
    const qint64 end = QDateTime(QDate(2027, 5, 6), QTime(9, 0)).toSecsSinceEpoch();
    auto record = std::make_shared<zeph::StPaymentRet>();
    record->status = QStringLiteral("SUCCESS");
    record->orderType = QStringLiteral("SCREEN_SHARING_VIP");
    record->goodsName = QStringLiteral("3个月");
    record->endTime = end;
    const int configs = count(QStringLiteral("/screenSharing/v1/vipStatus"));
    emit zeph::ImRepository::instance().streams().accountEvent(record);
    ASSERT_TRUE(test_support::waitFor([&] { return shown<ScreenSharePurchaseResultDialog>() != nullptr && shown<ScreenSharePurchaseDialog>() == nullptr; }));
    ScreenSharePurchaseResultDialog *result = shown<ScreenSharePurchaseResultDialog>();
    EXPECT_EQ(result->width(), ScreenSharePurchaseResultDialog::kWidth);
    EXPECT_EQ(result->goodsName(), QStringLiteral("3个月"));
    EXPECT_EQ(result->endTimeText(), QStringLiteral("Pro版有效期：2027-05-06"));
    ASSERT_TRUE(test_support::waitFor([&] { return count(QStringLiteral("/screenSharing/v1/vipStatus")) > configs; }));
    EXPECT_EQ(openRoutes(), 1);

    // A later payment changes the state, not the open dialog.
    record->goodsName = QStringLiteral("12个月");
    record->endTime = end + 86400 * 365;
    emit zeph::ImRepository::instance().streams().accountEvent(record);
    ASSERT_TRUE(test_support::waitFor([&] { return purchase().purchasePlanPayName == QStringLiteral("12个月"); }));
    EXPECT_EQ(result->goodsName(), QStringLiteral("3个月"));
    EXPECT_EQ(result->endTimeText(), QStringLiteral("Pro版有效期：2027-05-06"));

    // A click outside closes it and clears the payment fields.
    ui::DialogRoute *route = nullptr;
    for (auto *candidate : m_window.findChildren<ui::DialogRoute *>()) {
        route = candidate->isOpen() ? candidate : route;
    }
    ASSERT_NE(route, nullptr);
    QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, route->height() - 5));
    ASSERT_TRUE(test_support::waitFor([&] { return openRoutes() == 0 && !purchase().purchasePaySuccess; }));
    EXPECT_TRUE(purchase().purchasePlanPayName.isEmpty());
    EXPECT_EQ(purchase().screenShareProEndTime, 0);
}

TEST_F(ScreenSharePurchaseViewsTest, LeavingTheVoiceChannelClosesTheOpenDialog)
{
    init();
    ASSERT_NE(openDialog(), nullptr);
    zeph::Channel channel;
    channel.id = QStringLiteral("v1");
    channel.areaId = QStringLiteral("20001");
    emit zeph::ChannelDataProvider::instance().onExitVoiceChannelStream(channel, QStringLiteral("left"));
    ASSERT_TRUE(test_support::waitFor([&] { return openRoutes() == 0; }));

    // The result dialog too, and the "完成" button closes one the same way.
    m_purchase->add(zeph::ScreenSharePurchaseResultDialogOpen{});
    ASSERT_TRUE(test_support::waitFor([&] { return shown<ScreenSharePurchaseResultDialog>() != nullptr; }));
    emit zeph::ChannelDataProvider::instance().onExitVoiceChannelStream(channel, QStringLiteral("left"));
    ASSERT_TRUE(test_support::waitFor([&] { return openRoutes() == 0; }));
    m_purchase->add(zeph::ScreenSharePurchaseResultDialogOpen{});
    ASSERT_TRUE(test_support::waitFor([&] { return shown<ScreenSharePurchaseResultDialog>() != nullptr; }));
    click(shown<ScreenSharePurchaseResultDialog>()->doneButton());
    ASSERT_TRUE(test_support::waitFor([&] { return openRoutes() == 0; }));
}

TEST_F(ScreenSharePurchaseViewsTest, TwoPlacesOnOneHolderOpenOneDialogAndTheAgreementOpensTheStorePage)
{
    init();
    // The share button's listener nests the anchors around its button.
    zeph::ShareScreenActionMixin::Holders share;
    share.share = m_bloc.get();
    share.purchase = m_purchase.get();
    share.user = m_user.get();
    share.openPurchase = [this] { m_purchase->add(zeph::ScreenSharePurchaseDialogOpen{}); };
    auto *listener = zeph::ScreenShareIconListener::ownCardShareButton(share, &m_window);
    listener->show();
    auto *dialogAnchor = listener->findChild<zeph::ScreenSharePurchaseDialogAnchor *>();
    ASSERT_NE(dialogAnchor, nullptr);
    auto *resultAnchor = dialogAnchor->findChild<zeph::ScreenSharePurchaseResultDialogAnchor *>();
    ASSERT_NE(resultAnchor, nullptr);
    EXPECT_EQ(listener->child()->parentWidget(), resultAnchor);

    share.openPurchase();
    ASSERT_TRUE(test_support::waitFor([&] { return shown<ScreenSharePurchaseDialog>() != nullptr && !m_purchase->isBusy(); }));
    ScreenSharePurchaseDialog *dialog = shown<ScreenSharePurchaseDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(openRoutes(), 1);
    EXPECT_TRUE(zeph::ScreenSharePurchaseOrderCard::agreementUrl().toString().endsWith(QStringLiteral("/agreement/store")));
    click(dialog->closeButton());
    ASSERT_TRUE(test_support::waitFor([&] { return openRoutes() == 0; }));
}

} // namespace
