#include "etc/toast/toast_service.h"

#include "env_service/env_table.h"
#include "etc/toast/recorded_toasts.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;

class ToastServiceTest : public ::testing::Test {
protected:
    void SetUp() override { useSwitches({}); }
    void TearDown() override { env_service::EnvTable::instance().resetForTest(); }
    static void useSwitches(env_service::EnvMap switches)
    {
        env_service::EnvTable::instance().resetForTest(std::move(switches), "/nonexistent/wendro");
        env_service::EnvTable::instance().ensureSync();
    }

    RecordedToasts m_toasts;
};

TEST_F(ToastServiceTest, DroppedBeforeStartWhileFloatingAndForEmptyText)
{
    ToastService::setAppStarted(false);
    ToastService::info("early");
    ToastService::setAppStarted(true);
    bool floating = true;
    ToastService::setFloatingWindowQuery([&floating] { return floating; });
    ToastService::positionToast({1, 2});
    ToastService::error("");
    EXPECT_TRUE(m_toasts.requests.isEmpty());
    floating = false;
    ToastService::error("failed");
    ASSERT_EQ(m_toasts.requests.size(), 1);
    const ToastRequest &shown = m_toasts.requests[0];
    EXPECT_EQ(shown.message, "failed");
    EXPECT_EQ(shown.type, ToastType::error);
    EXPECT_EQ(shown.duration, 3s);
    EXPECT_EQ(shown.anchor, ToastRequest::Anchor::topCenter);
    EXPECT_EQ(shown.offset, QPoint(0, 25));
    EXPECT_TRUE(shown.replaceOthers);
}

TEST_F(ToastServiceTest, RightInsetFollowsDiscoveryAndVoice)
{
    ToastService::info("a");
    ToastService::setDiscoveryPage(true);
    ToastService::setInVoiceChannel(true);
    ToastService::info("b");
    ToastService::setInVoiceChannel(false);
    ToastService::success("c");
    ASSERT_EQ(m_toasts.requests.size(), 3);
    EXPECT_EQ(m_toasts.requests[0].rightInset, 8);
    EXPECT_EQ(m_toasts.requests[1].rightInset, 174);
    EXPECT_EQ(m_toasts.requests[2].rightInset, 146);
}

TEST_F(ToastServiceTest, DebugToastsNeedTheSwitchAndKeepOthers)
{
    ToastService::debug("x");
    EXPECT_TRUE(m_toasts.requests.isEmpty());
    env_service::EnvMap switches;
    switches.set("ZEPH_DEV_DEBUG_TOAST", "true");
    useSwitches(switches);
    ToastService::debug("x");
    ToastService::socketDebug("frame");
    ASSERT_EQ(m_toasts.requests.size(), 2);
    EXPECT_EQ(m_toasts.requests[0].message, "debug:x");
    EXPECT_FALSE(m_toasts.requests[0].replaceOthers);
    EXPECT_EQ(m_toasts.requests[0].rightInset, 0);
    EXPECT_EQ(m_toasts.requests[1].anchor, ToastRequest::Anchor::topLeft);
    EXPECT_EQ(m_toasts.requests[1].message, "frame");
}

TEST_F(ToastServiceTest, PositionToastIsTheSmallHintAtThePoint)
{
    ToastService::positionToast({120, 300});
    ASSERT_EQ(m_toasts.requests.size(), 1);
    EXPECT_EQ(m_toasts.requests[0].message, "双击进入语音频道");
    EXPECT_EQ(m_toasts.requests[0].type, ToastType::small);
    EXPECT_EQ(m_toasts.requests[0].offset, QPoint(120, 300));
    EXPECT_EQ(m_toasts.requests[0].anchor, ToastRequest::Anchor::topLeft);
}

TEST_F(ToastServiceTest, CountersCountRepeatsOnceInARow)
{
    ToastService::sendCountTest("k");
    ToastService::receiveCountTest("k", "m1");
    ToastService::receiveCountTest("k", "m1");
    EXPECT_EQ(m_toasts.requests.last().message, "发送消息数:1, 接收消息数:1");
    ToastService::receiveCountTest("k", "m2");
    ToastService::receiveCountTest("k", "m1");
    EXPECT_EQ(m_toasts.requests.last().message, "发送消息数:1, 接收消息数:3");
    EXPECT_EQ(m_toasts.requests.last().duration, std::chrono::hours(72));
}

} // namespace
} // namespace zeph
