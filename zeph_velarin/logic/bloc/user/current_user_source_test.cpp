#include "logic/bloc/user/current_user_source.h"

#include "data/data/account/settings_provider.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "service/account/auth_data_provider.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

namespace {

using namespace zeph;

class CurrentUserSourceTest : public testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
    }
    void TearDown() override
    {
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }
    timing::ScopedTimeScale m_scale{0.01};
    fake_service::FakeService m_service;
};

TEST_F(CurrentUserSourceTest, RefreshReadsTheOwnDetailAndSaysWhatChanged)
{
    struct Case {
        const char *uid;
        const char *phone;
        const char *name;
        bool vip;
    };
    const Case cases[] = {{"10001", "13800000001", "测试用户", true}, {"10002", "13800000002", "好友甲", false}};
    for (const Case &c : cases) {
        AuthDataProvider::instance().setup(c.uid, QStringLiteral("sig-") + c.uid);
        SettingsProvider settings;
        CurrentUserSource user(settings);
        EXPECT_TRUE(user.phone().isEmpty()) << c.uid;
        int changes = 0;
        QObject::connect(&user, &CurrentUserSource::changed, [&changes] { ++changes; });
        test_support::runTask(user.refresh());
        EXPECT_EQ(changes, 1) << c.uid;
        EXPECT_EQ(user.uid(), c.uid);
        EXPECT_EQ(user.phone(), c.phone);
        EXPECT_EQ(user.name(), c.name);
        EXPECT_EQ(user.isVip(), c.vip) << c.uid;
        EXPECT_EQ(user.animatedPreview(), c.vip) << c.uid;
        test_support::runTask(user.refresh());
        EXPECT_EQ(changes, 1) << "the same detail again is no change";
    }
}

} // namespace
