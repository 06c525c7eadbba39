#include "ui/pages/vip/vip_dialog.h"
#include "ui/pages/vip/vip_setting_page.h"

#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "logic/bloc/user/user_bloc.h"
#include "service/account/auth_data_provider.h"
#include "uikit/small_views/qr_code_view.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using json_qt::Json;
using namespace zeph;

class VipDialogTest : public provider_test::ProviderTest {
protected:
    user_widgets_test::FakeViewSources m_sources;
    [[nodiscard]] ViewSources views() { return m_sources.views(); }
    VipDialogTest()
        : ProviderTest(provider_test::ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        UserBloc::Parts user;
        user.identity = &AuthDataProvider::instance();
        user.users = &UserDataProvider::instance();
        user.repository = &ImRepository::instance();
        user.settings = &m_settings;
        user.games = &PlayStateDataProvider::instance();
        user.uploads = &ImageUploadProvider::instance();
        user.avatarFromNet = [](QString) -> QCoro::Task<bool> { co_return false; };
        m_user = std::make_unique<UserBloc>(std::move(user));
        m_user->add(UserInfoInitial{});
        ASSERT_TRUE(test_support::waitFor([this] { return !m_user->state().uid.isEmpty(); }));

        VipBloc::Parts parts;
        parts.identity = &AuthDataProvider::instance();
        parts.repository = &ImRepository::instance();
        parts.settings = &m_settings;
        m_vip = std::make_unique<VipBloc>(parts);
    }

    void TearDown() override
    {
        m_view.reset();
        m_page.reset();
        m_vip->closeHolder();
        m_vip.reset();
        m_user->close();
        m_user.reset();
        ProviderTest::TearDown();
    }

    void openView()
    {
        m_view = std::make_unique<VipDialogView>(VipDialogView::Inputs{.vip = m_vip.get(), .user = m_user.get(), .close = [this] { ++m_closed; },
                                                                       .openUrl = [this](const QUrl &url) { m_opened = url; },
                                                                       .images = views().images, .users = views().users});
        m_view->show();
        m_vip->add(VipInitial{});
    }

    template <class T = QWidget>
    T *find(const QString &name) const
    {
        return m_view->findChild<T *>(name);
    }
    bool clickWhenShown(const QString &name)
    {
        QWidget *target = nullptr;
        if (!test_support::waitFor([&] {
                target = find(name);
                return target != nullptr && target->isVisible();
            })) {
            return false;
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        return true;
    }
    void get(const QString &address)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address)));
        ASSERT_TRUE(test_support::waitFor([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

    SettingsProvider m_settings;
    std::unique_ptr<UserBloc> m_user;
    std::unique_ptr<VipBloc> m_vip;
    std::unique_ptr<VipDialogView> m_view;
    std::unique_ptr<VipSettingPage> m_page;
    int m_closed = 0;
    QUrl m_opened;
};

TEST_F(VipDialogTest, APlanTheWechatRowAndThePayAddressEndInSuccessAndTheHeaderFollows)
{
    m_page = std::make_unique<VipSettingPage>(*m_user, [](QWidget *) {}, views().images, views().users);
    EXPECT_EQ(m_page->statusText(), QStringLiteral("尚未认证公民"));
    EXPECT_EQ(m_page->buttonText(), QStringLiteral("申请认证"));

    openView();
    EXPECT_EQ(m_view->height(), 0); // nothing until the plans are listed
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipPlan0")));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipChannelWechat")));
    ui::QrCodeView *code = nullptr;
    ASSERT_TRUE(test_support::waitFor([&] { return (code = find<ui::QrCodeView>(QStringLiteral("vipQrCode"))) != nullptr; }));
    EXPECT_TRUE(code->matrix().has_value());
    const QString address = code->content();
    EXPECT_TRUE(address.contains(QStringLiteral("/__fake/membership/pay?order=")));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipAgreement")));
    EXPECT_TRUE(m_opened.toString().endsWith(QStringLiteral("/agreement/vip")));

    get(address);
    // The service pushes the result on the user's connection; this test has none, so it hands
    // the record the service sent to the stream the connection feeds.
    const Json user = m_service.data()["users"]["10001"];
    const qint64 end = user["personVIPEndTime"].get<qint64>();
    auto record = std::make_shared<StPaymentRet>();
    record->transactionId = address.section(QStringLiteral("order="), 1);
    record->status = QStringLiteral("SUCCESS");
    record->endTime = end;
    record->goodsName = QStringLiteral("月度公民");
    record->orderType = QStringLiteral("USER_VIP");
    emit ImRepository::instance().streams().accountEvent(record);

    ASSERT_TRUE(test_support::waitFor([this] { return m_view->showsResult(); }));
    ASSERT_TRUE(test_support::waitFor([this, end] { return m_user->state().vipEndTime == end; }));
    EXPECT_TRUE(m_user->state().isVip());
    EXPECT_EQ(m_page->buttonText(), QStringLiteral("延续认证"));
    EXPECT_EQ(m_page->statusText(), vipStatusText(end));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipClose")));
    EXPECT_EQ(m_closed, 1);
}

TEST_F(VipDialogTest, AFailedPushAndAFailedOrderKeepTheCodeStepAndTheExpiredPictureOrdersAgain)
{
    openView();
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipPlan1")));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipBack")));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipPlan1")));
    m_service.data()["membership"]["queryWindowMs"] = 150;
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipChannelAlipay")));
    ASSERT_TRUE(test_support::waitFor([this] { return m_vip->state().outdated; }));
    m_service.data()["membership"]["queryWindowMs"] = 120'000;
    const QString old = m_vip->state().qrContent;
    ASSERT_TRUE(clickWhenShown(QStringLiteral("vipQrOutdated")));
    ASSERT_TRUE(test_support::waitFor([&] {
        auto *code = find<ui::QrCodeView>(QStringLiteral("vipQrCode"));
        return code != nullptr && code->content() != old && !code->content().isEmpty();
    }));

    auto failed = std::make_shared<StPaymentRet>();
    failed->transactionId = m_vip->state().qrContent.section(QStringLiteral("order="), 1);
    failed->status = QStringLiteral("FAILED");
    failed->orderType = QStringLiteral("USER_VIP");
    emit ImRepository::instance().streams().accountEvent(failed);
    EXPECT_FALSE(m_view->showsResult());
    EXPECT_EQ(m_vip->state().step(), 2);
}

TEST_F(VipDialogTest, ThePageShowsMembersExpiredMembersAndOthers)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    struct Case {
        const char *name;
        qint64 end;
        const char *role;
        bool member;
        const char *button;
    };
    const Case cases[] = {
        {"member", now + 40 * 86'400'000LL, "VIP", true, "延续认证"},
        {"expired", now - 86'400'000LL, "VIP", false, "申请认证"},
        {"never", 0, "NORMAL", false, "申请认证"},
    };
    m_page = std::make_unique<VipSettingPage>(*m_user, [](QWidget *) {}, views().images, views().users);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_service.data()["users"]["10001"]["personVIPEndTime"] = c.end;
        m_service.data()["users"]["10001"]["personRole"] = c.role;
        m_user->add(UserFetchInfo{});
        ASSERT_TRUE(test_support::waitFor([&] { return m_user->state().vipEndTime == c.end; }));
        EXPECT_EQ(m_page->showsMember(), c.member);
        EXPECT_EQ(m_page->buttonText(), QString::fromUtf8(c.button));
        EXPECT_EQ(m_page->statusText(), vipStatusText(c.end));
    }
    EXPECT_EQ(VipPrivilege::all().size(), 9);
    EXPECT_EQ(VipPrivilege::all()[8].vipIcon, QStringLiteral("assets/vectors/setting/membership_vip_svg9.svg"));
}

} // namespace
