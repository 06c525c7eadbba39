#include "logic/bloc/vip/vip_bloc.h"

#include "data/data/account/settings_provider.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "service/account/auth_data_provider.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using json_qt::Json;
using zeph::PayChannel;
using zeph::VipBloc;
using zeph::VipState;

const QString kCreate = QStringLiteral("/client/v1/order/v1/create");
const QString kList = QStringLiteral("/client/v1/order/v1/vipList");
constexpr qint64 kDayMs = 86'400'000;

class VipBlocTest : public provider_test::ProviderTest {
protected:
    VipBlocTest()
        : ProviderTest(provider_test::ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        VipBloc::Parts parts;
        parts.identity = &zeph::AuthDataProvider::instance();
        parts.repository = &zeph::ImRepository::instance();
        parts.settings = &m_settings;
        zeph::SettingsProvider *settings = &m_settings;
        parts.readVipEndTime = [this, settings]() -> QCoro::Task<std::optional<qint64>> {
            if (m_failReads) {
                co_return std::nullopt;
            }
            auto fetch = settings->getSelfDetail();
            const auto detail = co_await std::move(fetch);
            co_return detail ? std::optional<qint64>(settings->vipEndTime()) : std::nullopt;
        };
        m_bloc = std::make_unique<VipBloc>(parts);
    }

    void TearDown() override
    {
        if (m_bloc) {
            m_bloc->closeHolder();
            m_bloc.reset();
        }
        ProviderTest::TearDown();
    }

    [[nodiscard]] const VipState &state() const { return m_bloc->state(); }
    [[nodiscard]] bool settle()
    {
        return test_support::waitFor([this] { return !m_bloc->isBusy() && !m_bloc->readingEndTime(); });
    }
    void add(zeph::VipEvent event) { m_bloc->add(std::move(event)); }

    void post(const QString &path, const Json &body)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_base + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network.post(request, json_qt::dumpBytes(body));
        ASSERT_TRUE(test_support::waitFor([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }
    void control(const Json &body) { post(QStringLiteral("/__fake/membership"), body); }
    void setServerEnd(qint64 endMs) { post(QStringLiteral("/__fake/user/membership"), Json{{"uid", "10001"}, {"endTime", endMs}}); }

    /// Starts the holder and waits for the plans.
    void start()
    {
        add(zeph::VipInitial{});
        ASSERT_TRUE(test_support::waitFor([this] { return !state().vipRoles.isEmpty(); }));
        ASSERT_TRUE(settle());
    }
    /// Chooses plan `index` and `channel` and waits for the order's code.
    void order(int index = 0, PayChannel channel = PayChannel::weChatPay)
    {
        add(zeph::VipGetItemSelect{index});
        add(zeph::VipPayChanelSelect{channel});
        ASSERT_TRUE(test_support::waitFor([this] { return !state().qrContent.isEmpty(); }));
        ASSERT_TRUE(settle());
    }
    /// The transactionId of the last order answered.
    [[nodiscard]] QString lastTransactionId() const
    {
        return state().qrContent.section(QStringLiteral("order="), 1);
    }
    static void push(const QString &transactionId, const char *status, qint64 endMs, const char *orderType = "USER_VIP")
    {
        auto record = std::make_shared<zeph::StPaymentRet>();
        record->transactionId = transactionId;
        record->status = QString::fromLatin1(status);
        record->endTime = endMs;
        record->goodsName = QStringLiteral("月度公民");
        record->orderType = QString::fromLatin1(orderType);
        emit zeph::ImRepository::instance().streams().accountEvent(record);
    }
    static void connectionChanged() { emit zeph::ImRepository::instance().streams().networkStateChanged(zeph::NetworkChangedEvent{}); }

    zeph::SettingsProvider m_settings;
    bool m_failReads = false;
    std::unique_ptr<VipBloc> m_bloc;
};

TEST(VipTextTest, PricesAndStatusTexts)
{
    zeph::VipRole role;
    const std::pair<qint64, const char *> prices[] = {{3000, "30.0"}, {1990, "19.9"}, {5, "0.05"}, {0, "0.0"}};
    for (const auto &[fen, text] : prices) {
        role.price = fen;
        EXPECT_EQ(role.personRolePriceStr(), QString::fromLatin1(text)) << fen;
    }
    EXPECT_EQ(role.personRoleOriginalPriceStr(), QString());
    role.originalPrice = 9000;
    EXPECT_EQ(role.personRoleOriginalPriceStr(), QStringLiteral("90.0"));

    const qint64 now = QDateTime(QDate(2026, 3, 5), QTime(12, 0)).toMSecsSinceEpoch();
    EXPECT_EQ(zeph::vipStatusText(0, now), QStringLiteral("尚未认证公民"));
    EXPECT_EQ(zeph::vipStatusText(now - 1, now), QStringLiteral("会员已过期"));
    EXPECT_EQ(zeph::vipStatusText(QDateTime(QDate(2027, 1, 9), QTime(8, 0)).toMSecsSinceEpoch(), now),
              QStringLiteral("会员有效期至：2027 年 01 月 09 日"));
}

TEST_F(VipBlocTest, StepsFollowTheChoicesAndBackUndoesThemButNotAtTheStartOrWhenPaid)
{
    start();
    ASSERT_EQ(state().vipRoles.size(), 3);
    EXPECT_EQ(state().vipRoles[1].personRoleOriginalPriceStr(), QStringLiteral("90.0"));
    EXPECT_EQ(state().step(), 0);
    add(zeph::VipBackToPreviousStep{});
    EXPECT_EQ(state(), VipState{.vipRoles = state().vipRoles});

    add(zeph::VipGetItemSelect{1});
    EXPECT_EQ(state().step(), 1);
    EXPECT_EQ(state().itemSelecting()->name, QStringLiteral("季度公民"));
    add(zeph::VipPayChanelSelect{PayChannel::aliPay});
    EXPECT_EQ(state().step(), 2);
    ASSERT_TRUE(test_support::waitFor([this] { return !state().qrContent.isEmpty(); }));
    EXPECT_TRUE(state().qrContent.contains(QStringLiteral("/__fake/membership/pay?order=VIP")));
    EXPECT_GT(state().queryEndTime, QDateTime::currentMSecsSinceEpoch());
    EXPECT_TRUE(m_bloc->expiryActive());
    const Json body = requestsTo(kCreate).last().json();
    EXPECT_EQ(body["vipId"], 2);
    EXPECT_EQ(body["paymentType"], "ALIPAY");

    add(zeph::VipBackToPreviousStep{});
    EXPECT_EQ(state().step(), 1);
    EXPECT_FALSE(state().qrContent.isEmpty()); // kept until a new channel is chosen
    add(zeph::VipPayChanelSelect{PayChannel::weChatPay});
    EXPECT_TRUE(state().qrContent.isEmpty());
    ASSERT_TRUE(test_support::waitFor([this] { return !state().qrContent.isEmpty(); }));
    EXPECT_EQ(requestsTo(kCreate).last().json()["paymentType"], "WECHAT");
    add(zeph::VipBackToPreviousStep{});
    add(zeph::VipBackToPreviousStep{});
    EXPECT_EQ(state().step(), 0);
    EXPECT_FALSE(state().itemSelecting());

    order(0);
    push(lastTransactionId(), "SUCCESS", 1'900'000'000'000);
    ASSERT_TRUE(state().paySuccess);
    EXPECT_EQ(state().step(), 0);
    const VipState paid = state();
    add(zeph::VipBackToPreviousStep{});
    EXPECT_EQ(state(), paid);
    EXPECT_EQ(state().itemSelecting()->name, QStringLiteral("月度公民"));
}

TEST_F(VipBlocTest, AnExpiredCodeShowsAsOutdatedAndOrderingAgainReplacesIt)
{
    start();
    control(Json{{"queryWindowMs", 150}});
    order();
    const QString first = state().qrContent;
    ASSERT_TRUE(test_support::waitFor([this] { return state().outdated; }));
    EXPECT_FALSE(m_bloc->expiryActive());

    control(Json{{"queryWindowMs", 120'000}});
    add(zeph::VipPayToCreateOrder{});
    ASSERT_TRUE(test_support::waitFor([this, first] { return state().qrContent != first; }));
    EXPECT_FALSE(state().outdated);
    EXPECT_TRUE(m_bloc->expiryActive());

    // The timer of a replaced code changes nothing.
    add(zeph::VipQrCodeTimeout{first});
    EXPECT_FALSE(state().outdated);

    // Going back and waiting past the window marks the old code expired.
    control(Json{{"queryWindowMs", 150}});
    add(zeph::VipPayToCreateOrder{});
    ASSERT_TRUE(test_support::waitFor([this] { return state().queryEndTime - QDateTime::currentMSecsSinceEpoch() < 1000; }));
    add(zeph::VipBackToPreviousStep{});
    ASSERT_TRUE(test_support::waitFor([this] { return state().outdated; }));
    EXPECT_EQ(state().step(), 1);
}

TEST_F(VipBlocTest, FailedAnswersChangeNothingAndChoosingTheChannelAgainRetries)
{
    control(Json{{"listFail", true}});
    add(zeph::VipInitial{});
    ASSERT_TRUE(test_support::waitFor([this] { return requestsTo(kList).size() == 1; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(state(), VipState{});
    EXPECT_FALSE(m_bloc->referenceEndTime());

    control(Json{{"listFail", nullptr}});
    add(zeph::VipFetchInfo{});
    ASSERT_TRUE(test_support::waitFor([this] { return !state().vipRoles.isEmpty(); }));
    ASSERT_TRUE(settle());

    struct Case {
        const char *name;
        Json control;
    };
    const Case cases[] = {
        {"order fails", Json{{"orderFail", true}}},
        {"no queryEndTime", Json{{"omit", "queryEndTime"}}},
        {"window already past", Json{{"queryWindowMs", -5000}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        control(c.control);
        const qsizetype asked = requestsTo(kCreate).size();
        add(zeph::VipGetItemSelect{0});
        add(zeph::VipPayChanelSelect{PayChannel::weChatPay});
        ASSERT_TRUE(test_support::waitFor([&] { return requestsTo(kCreate).size() == asked + 1; }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(state().step(), 2);
        EXPECT_TRUE(state().qrContent.isEmpty());
        control(Json{{"orderFail", nullptr}, {"omit", nullptr}, {"queryWindowMs", nullptr}});
        add(zeph::VipBackToPreviousStep{});
        add(zeph::VipPayChanelSelect{PayChannel::weChatPay});
        ASSERT_TRUE(test_support::waitFor([this] { return !state().qrContent.isEmpty(); }));
        ASSERT_TRUE(settle());
        add(zeph::VipBackToPreviousStep{});
        add(zeph::VipBackToPreviousStep{});
    }

    // A plan id that is no decimal integer asks nothing.
    control(Json{{"plans", Json::array({Json{{"id", "m1"}, {"name", "月度公民"}, {"price", 3000}, {"content", ""}}})}});
    add(zeph::VipFetchInfo{});
    ASSERT_TRUE(test_support::waitFor([this] { return state().vipRoles.size() == 1; }));
    const qsizetype asked = requestsTo(kCreate).size();
    add(zeph::VipGetItemSelect{0});
    add(zeph::VipPayChanelSelect{PayChannel::weChatPay});
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo(kCreate).size(), asked);
    EXPECT_TRUE(state().qrContent.isEmpty());
}

TEST_F(VipBlocTest, OnlyOwnOrdersOrALaterServerEndTimeConfirmThePayment)
{
    const qint64 reference = QDateTime::currentMSecsSinceEpoch() + 10 * kDayMs;
    const qint64 later = reference + 30 * kDayMs;
    enum class Push { own, foreign, screenSharing, failedOwn };
    struct Case {
        const char *name;
        int step;           // where the push arrives: 1 after going back from an order, 2 at the code
        bool beforePlans;   // the push arrives before the plans loaded
        Push push;
        qint64 serverEnd;   // the account's end time on the service when the push arrives
        bool paid;
        qint64 des;
    };
    const Case cases[] = {
        {"own id at the code", 2, false, Push::own, reference, true, later},
        {"own id after going back", 1, false, Push::own, reference, true, later},
        {"foreign id, no later end", 2, false, Push::foreign, reference, false, 0},
        {"foreign id, later end", 2, false, Push::foreign, later + kDayMs, true, later + kDayMs},
        {"screen sharing", 2, false, Push::screenSharing, later, false, 0},
        {"failed own id", 2, false, Push::failedOwn, later, false, 0},
        {"before the plans load", 0, true, Push::foreign, later, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_bloc->closeHolder();
        VipBloc::Parts parts;
        parts.identity = &zeph::AuthDataProvider::instance();
        parts.repository = &zeph::ImRepository::instance();
        parts.settings = &m_settings;
        m_bloc = std::make_unique<VipBloc>(parts);
        setServerEnd(reference);
        if (!c.beforePlans) {
            start();
            ASSERT_EQ(m_bloc->referenceEndTime(), reference);
            order();
            if (c.step == 1) {
                add(zeph::VipBackToPreviousStep{});
            }
        } else {
            control(Json{{"listFail", true}});
            add(zeph::VipInitial{});
            ASSERT_TRUE(settle());
            control(Json{{"listFail", nullptr}});
        }
        setServerEnd(c.serverEnd);
        const QString own = lastTransactionId();
        switch (c.push) {
        case Push::own: push(own, "SUCCESS", later); break;
        case Push::foreign: push(QStringLiteral("VIP-FOREIGN"), "SUCCESS", later); break;
        case Push::screenSharing: push(own, "SUCCESS", later, "SCREEN_SHARING_VIP"); break;
        case Push::failedOwn: push(own, "FAILED", later); break;
        }
        ASSERT_TRUE(settle());
        EXPECT_EQ(state().paySuccess, c.paid);
        EXPECT_EQ(state().paySuccessDes, c.des);
        EXPECT_EQ(m_bloc->endTimeReads(), c.push == Push::foreign && !c.beforePlans ? 1 : 0);
        if (!c.paid && !c.beforePlans) {
            EXPECT_EQ(state().step(), c.step); // the code stays
        }
    }
}

TEST_F(VipBlocTest, ThePollReadsOnlyAfterAConnectionChangeWithAnOrderAndAReference)
{
    const qint64 reference = QDateTime::currentMSecsSinceEpoch() + 10 * kDayMs;
    setServerEnd(reference);
    struct Case {
        const char *name;
        bool failReference;
        bool withOrder;
        bool connectionChange;
        int reads; // at least, after three periods
    };
    const Case cases[] = {
        {"no connection change", false, true, false, 0},
        {"no order", false, false, true, 0},
        {"failed reference", true, true, true, 0},
        {"order and change", false, true, true, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_failReads = c.failReference;
        start();
        m_failReads = false;
        if (c.withOrder) {
            order();
        }
        if (c.connectionChange) {
            connectionChanged();
            ASSERT_TRUE(state().socketLost);
        }
        const int ticks = m_bloc->pollTicks();
        ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->pollTicks() >= ticks + 3 && m_bloc->endTimeReads() >= c.reads; }));
        ASSERT_TRUE(settle());
        if (c.reads == 0) {
            EXPECT_EQ(m_bloc->endTimeReads(), 0);
        }
        EXPECT_FALSE(state().paySuccess);
        m_bloc->closeHolder();
        VipBloc::Parts parts;
        parts.identity = &zeph::AuthDataProvider::instance();
        parts.repository = &zeph::ImRepository::instance();
        parts.settings = &m_settings;
        zeph::SettingsProvider *settings = &m_settings;
        parts.readVipEndTime = [this, settings]() -> QCoro::Task<std::optional<qint64>> {
            if (m_failReads) {
                co_return std::nullopt;
            }
            auto fetch = settings->getSelfDetail();
            const auto detail = co_await std::move(fetch);
            co_return detail ? std::optional<qint64>(settings->vipEndTime()) : std::nullopt;
        };
        m_bloc = std::make_unique<VipBloc>(parts);
    }

    // A later end time on the service turns the dialog paid without any push.
    start();
    order();
    connectionChanged();
    const qint64 later = reference + 30 * kDayMs;
    setServerEnd(later);
    ASSERT_TRUE(test_support::waitFor([this] { return state().paySuccess; }));
    EXPECT_EQ(state().paySuccessDes, later);
}

TEST_F(VipBlocTest, AConnectionChangeBeforeThePlansIsForgotten)
{
    add(zeph::VipInitial{});
    connectionChanged();
    ASSERT_TRUE(test_support::waitFor([this] { return !state().vipRoles.isEmpty(); }));
    EXPECT_FALSE(state().socketLost);
}

TEST_F(VipBlocTest, AfterCloseNoTimerSubscriptionOrRequestRemains)
{
    start();
    order();
    ASSERT_TRUE(m_bloc->pollActive());
    ASSERT_TRUE(m_bloc->expiryActive());
    m_bloc->closeHolder();
    EXPECT_FALSE(m_bloc->pollActive());
    EXPECT_FALSE(m_bloc->expiryActive());
    const qsizetype requests = requestsTo(QString()).size();
    push(lastTransactionId(), "SUCCESS", 1'900'000'000'000);
    push(QStringLiteral("VIP-FOREIGN"), "SUCCESS", 1'900'000'000'000);
    connectionChanged();
    EXPECT_FALSE(state().paySuccess);
    EXPECT_FALSE(state().socketLost);
    EXPECT_EQ(m_bloc->endTimeReads(), 0);
    EXPECT_EQ(requestsTo(QString()).size(), requests);
}

} // namespace
