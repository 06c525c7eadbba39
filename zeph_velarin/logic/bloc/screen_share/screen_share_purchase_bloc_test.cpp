#include "logic/bloc/screen_share/screen_share_purchase_test_support.h"

#include "data/models/channel.h"

namespace {

using namespace screen_share_purchase_test;

class ScreenSharePurchaseBlocTest : public PurchaseFixture {};

TEST_F(ScreenSharePurchaseBlocTest, OpeningShowsTheFirstPlansWechatOrderAndSwitchingReusesEachPairsOrder)
{
    open();
    EXPECT_TRUE(state().openPurchaseDialogNotifier);
    ASSERT_EQ(state().purchasePlans.size(), 3);
    EXPECT_EQ(state().selectedPurchasePlanId, 1);
    EXPECT_EQ(state().selectedPurchasePayMethod, ScreenSharePurchasePayMethod::wechat);
    EXPECT_EQ(state().currentPurchasePlan()->price, QStringLiteral("¥25"));
    EXPECT_EQ(ordersAsked(), (QStringList{"1WECHATPAY"}));
    const zeph::ScreenSharePurchaseOrder wechat = state().currentPurchaseOrder;
    EXPECT_TRUE(wechat.qrCodeContent.endsWith(QStringLiteral("/__fake/screenShare/pay?order=") + wechat.orderNo));
    EXPECT_TRUE(m_bloc->expiryTimerActive());
    EXPECT_FALSE(m_bloc->currentOrderExpired());

    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    // The other pair's box is empty at once, never the previous code.
    EXPECT_TRUE(state().currentPurchaseOrder.orderNo.isEmpty());
    ASSERT_TRUE(test_support::waitFor([this] { return !state().currentPurchaseOrder.orderNo.isEmpty(); }));
    const zeph::ScreenSharePurchaseOrder alipay = state().currentPurchaseOrder;
    EXPECT_NE(alipay.orderNo, wechat.orderNo);

    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::wechat});
    EXPECT_EQ(state().currentPurchaseOrder, wechat); // from the cache, at once
    add(zeph::ScreenSharePurchasePlanSelect{3});
    ASSERT_TRUE(test_support::waitFor([this] { return !state().currentPurchaseOrder.orderNo.isEmpty(); }));
    EXPECT_EQ(state().currentPurchasePlan()->name, QStringLiteral("12个月"));
    add(zeph::ScreenSharePurchasePlanSelect{1});
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    EXPECT_EQ(state().currentPurchaseOrder, alipay);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ordersAsked(), (QStringList{"1WECHATPAY", "1ALIPAY", "3WECHATPAY"}));
    EXPECT_EQ(m_bloc->cachedOrderCount(), 3);
}

TEST_F(ScreenSharePurchaseBlocTest, AnExpiredOrderFiresTheExpiryAtOnceAlsoWhenItComesFromTheCache)
{
    control(Json{{"expireSeconds", -5}});
    open();
    ASSERT_TRUE(test_support::waitFor([this] { return state().purchaseQrCodeExpireNotifier == 1; }));
    EXPECT_TRUE(m_bloc->currentOrderExpired());
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    ASSERT_TRUE(test_support::waitFor([this] { return state().purchaseQrCodeExpireNotifier == 2; }));
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::wechat});
    ASSERT_TRUE(test_support::waitFor([this] { return state().purchaseQrCodeExpireNotifier == 3; }));
    EXPECT_EQ(ordersAsked().size(), 2);

    // A live order's timer follows the clock: two minutes on, it is due at once.
    control(Json{{"expireSeconds", 120}});
    add(zeph::ScreenSharePurchasePayQrCodeRebuild{});
    ASSERT_TRUE(test_support::waitFor([this] { return ordersAsked().size() == 3 && !m_bloc->isBusy(); }));
    EXPECT_FALSE(m_bloc->currentOrderExpired());
    EXPECT_TRUE(m_bloc->expiryTimerActive());
    m_clockAhead = 121 * 1000;
    EXPECT_TRUE(m_bloc->currentOrderExpired());
    add(zeph::ScreenSharePurchasePlanSelect{1}); // the same pair again: the cached order, the timer anew
    ASSERT_TRUE(test_support::waitFor([this] { return state().purchaseQrCodeExpireNotifier == 4; }));
}

TEST_F(ScreenSharePurchaseBlocTest, ARebuildReplacesTheCachedOrderAndAFailedOneKeepsTheOldOrder)
{
    open();
    const QString first = state().currentPurchaseOrder.orderNo;
    add(zeph::ScreenSharePurchasePayQrCodeRebuild{});
    EXPECT_EQ(state().currentPurchaseOrder.orderNo, first); // shown until the new one comes
    ASSERT_TRUE(test_support::waitFor([&] { return state().currentPurchaseOrder.orderNo != first; }));
    const zeph::ScreenSharePurchaseOrder second = state().currentPurchaseOrder;

    control(Json{{"orderFail", true}});
    add(zeph::ScreenSharePurchasePayQrCodeRebuild{});
    ASSERT_TRUE(test_support::waitFor([this] { return ordersAsked().size() == 3 && !m_bloc->isBusy(); }));
    EXPECT_EQ(state().currentPurchaseOrder, second);
    EXPECT_FALSE(state().purchaseOrderFailed);
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::wechat});
    EXPECT_EQ(state().currentPurchaseOrder, second); // still the cached one

    // A pair without an order offers a new try, which a rebuild makes.
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    ASSERT_TRUE(test_support::waitFor([this] { return state().purchaseOrderFailed; }));
    EXPECT_TRUE(state().currentPurchaseOrder.orderNo.isEmpty());
    EXPECT_FALSE(m_bloc->expiryTimerActive());
    control(Json{{"orderFail", false}});
    add(zeph::ScreenSharePurchasePayQrCodeRebuild{});
    ASSERT_TRUE(test_support::waitFor([this] { return !state().currentPurchaseOrder.orderNo.isEmpty(); }));
    EXPECT_FALSE(state().purchaseOrderFailed);
}

TEST_F(ScreenSharePurchaseBlocTest, AnOrderAnswerMissingAKeyCountsAsFailed)
{
    for (const char *key : {"orderNo", "qrCodeContent", "qrCodeExpireAt"}) {
        SCOPED_TRACE(key);
        control(Json{{"omit", key}});
        open(false);
        EXPECT_TRUE(state().purchaseOrderFailed);
        EXPECT_TRUE(state().currentPurchaseOrder.qrCodeContent.isEmpty());
        EXPECT_EQ(m_bloc->cachedOrderCount(), 0);
        add(zeph::ScreenSharePurchaseDialogClose{});
        ASSERT_TRUE(settle());
        EXPECT_FALSE(state().purchaseOrderFailed);
    }
}

TEST_F(ScreenSharePurchaseBlocTest, ClosingForgetsTheOrdersAndChoicesSoReopeningAsksAgain)
{
    open();
    add(zeph::ScreenSharePurchasePlanSelect{2});
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    ASSERT_TRUE(settle());
    add(zeph::ScreenSharePurchaseDialogClose{});
    EXPECT_TRUE(state().closePurchaseDialogNotifier);
    EXPECT_EQ(state().selectedPurchasePlanId, 1);
    EXPECT_EQ(state().selectedPurchasePayMethod, ScreenSharePurchasePayMethod::wechat);
    EXPECT_TRUE(state().currentPurchaseOrder.orderNo.isEmpty());
    EXPECT_EQ(state().purchasePlans.size(), 3);
    EXPECT_EQ(m_bloc->cachedOrderCount(), 0);
    EXPECT_FALSE(m_bloc->expiryTimerActive());
    // The anchor's clear after the closing changes nothing more.
    const ScreenSharePurchaseState closed = state();
    add(zeph::ScreenShareClearStateWhenPurchaseDialogClose{});
    EXPECT_EQ(state(), closed);

    open();
    EXPECT_EQ(ordersAsked(), (QStringList{"1WECHATPAY", "2WECHATPAY", "2ALIPAY", "1WECHATPAY"}));
    EXPECT_EQ(count(kGoods), 2);
}

TEST_F(ScreenSharePurchaseBlocTest, AnswersOutOfOrderNeverShowAnUnchosenPairsCode)
{
    control(Json{{"delays", Json{{"1WECHATPAY", 400}}}});
    add(zeph::ScreenSharePurchaseDialogOpen{});
    ASSERT_TRUE(test_support::waitFor([this] { return ordersAsked().size() == 1; }));
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    ASSERT_TRUE(test_support::waitFor([this] { return !state().currentPurchaseOrder.orderNo.isEmpty(); }));
    const zeph::ScreenSharePurchaseOrder alipay = state().currentPurchaseOrder;
    // Back and forth while the slow answer is out: asked once, and not shown on the other pair.
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::wechat});
    EXPECT_TRUE(state().currentPurchaseOrder.orderNo.isEmpty());
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
    EXPECT_EQ(state().currentPurchaseOrder, alipay);
    ASSERT_TRUE(test_support::waitFor([this] { return m_bloc->cachedOrderCount() == 2; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().currentPurchaseOrder, alipay);
    EXPECT_EQ(ordersAsked(), (QStringList{"1WECHATPAY", "1ALIPAY"}));
    add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::wechat});
    EXPECT_FALSE(state().currentPurchaseOrder.orderNo.isEmpty());
    EXPECT_NE(state().currentPurchaseOrder, alipay);

    // An answer of an earlier opening is dropped.
    add(zeph::ScreenSharePurchasePlanSelect{2});
    control(Json{{"delays", Json{{"*", 300}}}});
    add(zeph::ScreenSharePurchasePlanSelect{3});
    ASSERT_TRUE(test_support::waitFor([this] { return ordersAsked().size() == 4; }));
    add(zeph::ScreenSharePurchaseDialogClose{});
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_bloc->cachedOrderCount(), 0);
    EXPECT_TRUE(state().currentPurchaseOrder.orderNo.isEmpty());
}

TEST_F(ScreenSharePurchaseBlocTest, WithoutPlansNoPlanIsChosenAndNoOrderAsked)
{
    const Json unreadable = Json::array({Json{{"goodsId", "x"}, {"name", "坏"}}});
    // Failed, empty, and a list whose only plan does not read.
    for (const Json &setting : {Json{{"goodsFail", true}}, Json{{"goodsFail", nullptr}, {"goods", Json::array()}}, Json{{"goods", unreadable}}}) {
        SCOPED_TRACE(setting.dump());
        control(setting);
        open(false);
        EXPECT_TRUE(state().purchasePlans.isEmpty());
        EXPECT_EQ(state().selectedPurchasePlanId, -1);
        EXPECT_FALSE(state().currentPurchasePlan().has_value());
        EXPECT_FALSE(state().purchaseOrderFailed);
        EXPECT_FALSE(m_bloc->expiryTimerActive());
        add(zeph::ScreenSharePurchasePayQrCodeRebuild{});
        add(zeph::ScreenSharePurchasePayMethodSelect{ScreenSharePurchasePayMethod::alipay});
        ASSERT_TRUE(settle());
        EXPECT_TRUE(ordersAsked().isEmpty());
        add(zeph::ScreenSharePurchaseDialogClose{});
    }
}

TEST_F(ScreenSharePurchaseBlocTest, OnlyASuccessfulSharePaymentCountsAndOnlyAfterAnOpening)
{
    auto push = [](const std::shared_ptr<zeph::StPaymentRet> &record) {
        emit zeph::ImRepository::instance().streams().accountEvent(record);
        ASSERT_TRUE(test_support::flushPosted());
    };
    const qint64 end = QDateTime(QDate(2027, 3, 4), QTime(12, 0)).toSecsSinceEpoch();
    push(payment("SUCCESS", "SCREEN_SHARING_VIP", "3个月", end)); // not subscribed yet
    EXPECT_FALSE(state().purchasePaySuccess);

    open();
    const ScreenSharePurchaseState opened = state();
    const struct {
        const char *status;
        const char *type;
    } ignored[] = {{"SUCCESS", "USER_VIP"}, {"FAIL", "SCREEN_SHARING_VIP"}, {"success", "SCREEN_SHARING_VIP"}, {"SUCCESS", ""}};
    for (const auto &c : ignored) {
        push(payment(c.status, c.type, "3个月", end));
        ASSERT_TRUE(settle());
        EXPECT_EQ(state(), opened) << c.status << " " << c.type;
    }
    push(payment("SUCCESS", "SCREEN_SHARING_VIP", "3个月", end));
    ASSERT_TRUE(test_support::waitFor([this] { return state().purchasePaySuccess; }));
    EXPECT_EQ(state().purchasePlanPayName, QStringLiteral("3个月"));
    EXPECT_EQ(state().screenShareProEndTime, end);
    EXPECT_TRUE(state().isScreenShareOrderType);
    // Seconds, not milliseconds: the local day of the end.
    EXPECT_EQ(state().screenShareProEndTimeText(), QStringLiteral("Pro版有效期：2027-03-04"));

    // The next opening starts with the payment fields cleared.
    add(zeph::ScreenSharePurchaseDialogClose{});
    open();
    EXPECT_FALSE(state().purchasePaySuccess);
    EXPECT_TRUE(state().purchasePlanPayName.isEmpty());
    EXPECT_EQ(state().screenShareProEndTime, 0);
}

TEST_F(ScreenSharePurchaseBlocTest, LeavingTheVoiceChannelClosesBothDialogsOnceHoweverOftenOpened)
{
    int purchaseCloses = 0;
    int resultCloses = 0;
    bool lastPurchase = false;
    bool lastResult = false;
    QObject::connect(m_bloc.get(), &bloc::BlocBase::stateChanged, m_bloc.get(), [&] {
        purchaseCloses += state().closePurchaseDialogNotifier != lastPurchase ? 1 : 0;
        resultCloses += state().closePurchaseResultDialogNotifier != lastResult ? 1 : 0;
        lastPurchase = state().closePurchaseDialogNotifier;
        lastResult = state().closePurchaseResultDialogNotifier;
    });
    for (int i = 0; i < 3; ++i) {
        open();
    }
    EXPECT_EQ(m_bloc->subscriptionCount(), 2);
    zeph::Channel channel;
    channel.id = QStringLiteral("v1");
    channel.areaId = QStringLiteral("20001");
    emit zeph::ChannelDataProvider::instance().onExitVoiceChannelStream(channel, QStringLiteral("left"));
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(settle());
    EXPECT_EQ(purchaseCloses, 1);
    EXPECT_EQ(resultCloses, 1);
    EXPECT_EQ(m_bloc->cachedOrderCount(), 0);

    // Closed: nothing more is heard.
    m_bloc->closeHolder();
    emit zeph::ChannelDataProvider::instance().onExitVoiceChannelStream(channel, QStringLiteral("left"));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(purchaseCloses, 1);
}

} // namespace
