#include "logic/bloc/sms/sms_bloc.h"

#include "data/data/provider_test_support.h"
#include "service/account/auth_data_provider.h"

#include <QDateTime>
#include <QTimer>

using namespace provider_test;
using namespace std::chrono_literals;

namespace {

class SmsBlocTest : public ProviderTest {
protected:
    SmsBlocTest() : ProviderTest(ProviderTestOptions{.timeScale = 0.02}) {}

    std::unique_ptr<zeph::SmsBloc> create()
    {
        zeph::SmsBloc::Services services;
        services.ensureWebView = [this] { ++m_ensured; };
        services.closeWebView = [this] { ++m_closedViews; };
        auto sms = std::make_unique<zeph::SmsBloc>(zeph::AuthDataProvider::instance(), std::move(services));
        sms->add(zeph::SmsInitialization{});
        return sms;
    }

    int m_ensured = 0;
    int m_closedViews = 0;
};

TEST_F(SmsBlocTest, CountsDownOnceAndRestartsOnASecondSend)
{
    auto sms = create();
    EXPECT_EQ(m_ensured, 1);
    QList<int> counts;
    QObject::connect(sms.get(), &zeph::SmsBloc::stateChanged, sms.get(), [&] { counts.append(sms->state().count); });
    sms->add(zeph::SmsSendSubmit{"13800000001", "r", "t", 1});
    ASSERT_TRUE(test_support::waitFor([&] { return sms->state().count >= 0 && sms->state().count < 50; }));
    sms->add(zeph::SmsSendSubmit{"13800000001", "r", "t", 2});
    ASSERT_TRUE(test_support::waitFor([&] { return sms->state().count >= 58; }));
    EXPECT_EQ(sms->findChildren<QTimer *>().size(), 1);
    ASSERT_TRUE(test_support::waitFor([&] { return !sms->countdownRunning(); }, 10s));
    EXPECT_EQ(sms->state().count, -1);
    // After the restart the count falls by exactly one each step down to -1.
    const qsizetype restart = counts.lastIndexOf(60);
    ASSERT_GT(restart, 0);
    for (qsizetype i = restart + 1; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i], counts[i - 1] - 1);
    }
    EXPECT_EQ(counts.last(), -1);
    EXPECT_EQ(requestsTo("/sms/v1/sendSmsCode").size(), 2);
}

TEST_F(SmsBlocTest, ClosedMidCountdownEndsItsTimerQuietly)
{
    auto sms = create();
    sms->add(zeph::SmsSendSubmit{"13800000001", "r", "t", 1});
    ASSERT_TRUE(test_support::waitFor([&] { return sms->state().count == 58; }));
    sms->close();
    EXPECT_EQ(m_closedViews, 1);
    ASSERT_TRUE(test_support::waitFor([&] { return !sms->countdownRunning(); }));
    EXPECT_EQ(sms->state().count, 58);
    EXPECT_TRUE(m_reports.isEmpty());
    // Destroyed while a request is on its way: the answer finds nobody.
    auto second = create();
    second->add(zeph::SmsSendSubmit{"13800000001", "r", "t", 2});
    second.reset();
    // A later request's answer is the sentinel: the earlier answer has come back before it.
    auto third = create();
    third->add(zeph::SmsSendSubmit{"13800000001", "r", "t", 3});
    ASSERT_TRUE(test_support::waitFor([&] { return third->state().count >= 58; }));
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(SmsBlocTest, VerifyAnswersAndRefusedSends)
{
    auto sms = create();
    struct Case {
        const char *name;
        Json data;
        bool status;
        QString message;
        QString expected;
    };
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + 600000;
    const QList<Case> cases = {
        {"accepted", Json::object(), true, "", ""},
        {"wrong", Json{{"type", "ERROR_CODE"}}, false, "验证码错误", "验证码错误"},
        {"locked", Json{{"type", "ERROR_RETRY_LIMIT"}, {"endTime", end}}, false, "尝试次数过多", "请于" + QDateTime::fromMSecsSinceEpoch(end).toString("HH:mm") + "后再来尝试"},
        {"locked, bad time", Json{{"type", "ERROR_RETRY_LIMIT"}, {"endTime", "soon"}}, false, "尝试次数过多", "尝试次数过多"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_service.route("POST", "/client/v1/sms/v1/verifySmsCode", [c](const RecordedRequest &) {
            return Reply::json(fake_service::envelope(c.data, c.status, c.message));
        });
        sms->add(zeph::SmsVerifyReset{});
        sms->add(zeph::SmsVerifySubmit{"13800000001", "111111"});
        ASSERT_TRUE(test_support::waitFor([&] { return sms->state().hasVerify; }));
        EXPECT_EQ(sms->state().verify, c.status);
        EXPECT_EQ(sms->state().sendSmsCodeMessage, c.expected);
    }
    EXPECT_EQ(requestsTo("/sms/v1/verifySmsCode").last().header("zeph_person"), "10001");
    sms->add(zeph::SmsVerifyReset{});
    EXPECT_FALSE(sms->state().hasVerify);
    EXPECT_TRUE(sms->state().sendSmsCodeMessage.isEmpty());

    m_service.route("POST", "/client/v1/sms/v1/sendSmsCode", [](const RecordedRequest &) {
        return Reply::json(fake_service::envelope(nullptr, false, QStringLiteral("发送太频繁")));
    });
    sms->add(zeph::SmsSendSubmit{"13800000001", "r", "t", 3});
    ASSERT_TRUE(test_support::waitFor([&] { return sms->state().sendSmsCodeMessage == "发送太频繁"; }));
    EXPECT_EQ(sms->state().count, -1);
    EXPECT_FALSE(sms->countdownRunning());
}

} // namespace
