#include "logic/bloc/login/rtc_service_session.h"

#include "data/sdk/rtc/agora.h"
#include "data/sdk/trtc/trtc.h"
#include "logging/logger.h"
#include "support/async_test.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(RtcServiceSession, StartsTheEnginesOnceAndFollowsTheUser)
{
    QObject context;
    QStringList logged;
    QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &context,
                     [&](const logging::LogRecord &record) {
                         if (record.loggerName == QLatin1String("rtc")) {
                             logged << record.message;
                         }
                     });
    zeph::RtcServiceSession session;
    test_support::runTask(session.init());
    const QRegularExpression took(QStringLiteral("^RTC TRTC take \\d+ ms$"));
    ASSERT_TRUE(test_support::waitFor([&] { return !logged.filter(took).isEmpty(); })) << logged.join('\n').toStdString();
    EXPECT_TRUE(zeph::TRTC::instance().initialised());
    EXPECT_NE(zeph::TRTC::instance().sdk(), nullptr);

    const std::array<const zeph::RTCMixin *, 2> engines{&zeph::TRTC::instance(), &zeph::Agora::instance()};
    session.setCurrentUid(QStringLiteral("10001"));
    test_support::runTask(session.login(QStringLiteral("sig-10001"), QStringLiteral("10001")));
    for (const zeph::RTCMixin *engine : engines) {
        EXPECT_EQ(engine->uid(), "10001");
        EXPECT_EQ(engine->signature(), "sig-10001");
    }
    session.logout();
    session.dispose();
    for (const zeph::RTCMixin *engine : engines) {
        EXPECT_TRUE(engine->uid().isEmpty());
        EXPECT_TRUE(engine->signature().isEmpty());
    }
    for (const QString &line : logged) {
        EXPECT_FALSE(line.contains(QLatin1String("sig-10001"))) << line.toStdString();
    }
}

} // namespace
