#include "logic/bloc/login/screen_share_service_session.h"

#include "data/data/screen_share/screen_share_service.h"
#include "data/sdk/agora/agora_base.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenShareServiceSession, SignInStartsTheShareEngineAndSignOutInAVoiceChannelReleasesIt)
{
    zeph::AgoraBase base(QStringLiteral("app-1"), [] { return share_rtc::createAgoraRtcEngine(); }, [] { return QStringLiteral("10001"); });
    zeph::ScreenShareService service(base);
    zeph::ScreenShareServiceSession session([&]() -> zeph::ScreenShareService & { return service; });
    session.init();
    ASSERT_TRUE(test_support::waitFor([&] { return base.isInitialized(); }));
    // Outside a voice channel the engine stays.
    session.dispose(QString(), QString());
    EXPECT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(base.isInitialized());
    session.dispose(QStringLiteral("a1"), QStringLiteral("v1"));
    ASSERT_TRUE(test_support::waitFor([&] { return base.engine() == nullptr; }));
    EXPECT_FALSE(base.isInitialized());
}

} // namespace
