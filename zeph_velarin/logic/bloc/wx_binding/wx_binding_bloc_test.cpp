#include "logic/bloc/wx_binding/wx_binding_bloc.h"

#include "data/data/provider_test_support.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "service/account/auth_data_provider.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;
using test_support::waitFor;

namespace {

class WxBindingBlocTest : public provider_test::ProviderTest {
protected:
    WxBindingBlocTest()
        : ProviderTest(provider_test::ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01})
    {
    }

    // The service's requests as the application makes them, the runner and toasts noted here.
    WxBindingBloc::Services services()
    {
        WxBindingBloc::Services services = WxBindingBloc::Services::ofApplication();
        services.openWindow = [this](const QString &url) { m_opened.append(url); };
        services.hideWindow = [this] { ++m_hidden; };
        services.closeWebView = [this] { ++m_webViewClosed; };
        services.toastInfo = [this](const QString &text) { m_toasted.append(QStringLiteral("info ") + text); };
        services.toastError = [this](const QString &text) { m_toasted.append(QStringLiteral("error ") + text); };
        return services;
    }

    static void pushBinding(const QString &person, bool bound, const QString &message)
    {
        auto record = std::make_shared<SocketWxBindingResult>();
        record->person = person;
        record->name = QStringLiteral("微信测试");
        record->message = message;
        record->bindingStatus = bound;
        emit ImRepository::instance().streams().accountEvent(record);
    }

    QStringList m_opened;
    QStringList m_toasted;
    int m_hidden = 0;
    int m_webViewClosed = 0;
};

} // namespace

TEST_F(WxBindingBlocTest, OnlyTheOwnResultWhileOpenCounts)
{
    enum class Push { ownSuccess, ownFailure, otherPerson, otherKind, afterClose };
    struct Case {
        Push push;
        WxBindingResult result;
        QString toast;
        int hidden;
    };
    const Case cases[] = {
        {Push::ownSuccess, WxBindingResult::wxBindingSuccess, QStringLiteral("info 绑定成功"), 1},
        {Push::ownFailure, WxBindingResult::wxBindingFailed, QStringLiteral("error 绑定失败"), 0},
        {Push::otherPerson, WxBindingResult::wxBindingUnknown, QString(), 0},
        {Push::otherKind, WxBindingResult::wxBindingUnknown, QString(), 0},
        {Push::afterClose, WxBindingResult::wxBindingUnknown, QString(), 0},
    };
    for (const Case &c : cases) {
        m_toasted.clear();
        m_hidden = 0;
        WxBindingBloc bloc(AuthDataProvider::instance(), ImRepository::instance(), services());
        bloc.add(WxBindingInitEvent{});
        ASSERT_TRUE(waitFor([&] { return bloc.subscriptionCount() == 1; }));
        const QString own = AuthDataProvider::instance().uid();
        switch (c.push) {
        case Push::ownSuccess: pushBinding(own, true, QStringLiteral("绑定成功")); break;
        case Push::ownFailure: pushBinding(own, false, QStringLiteral("绑定失败")); break;
        case Push::otherPerson: pushBinding(QStringLiteral("10002"), true, QStringLiteral("绑定成功")); break;
        case Push::otherKind: {
            auto payment = std::make_shared<StPaymentRet>();
            payment->status = QStringLiteral("SUCCESS");
            emit ImRepository::instance().streams().accountEvent(payment);
            break;
        }
        case Push::afterClose:
            bloc.closeHolder();
            EXPECT_EQ(m_webViewClosed > 0, true) << "closing ends the runner connection";
            pushBinding(own, true, QStringLiteral("绑定成功"));
            break;
        }
        ASSERT_TRUE(test_support::flushPosted());
        if (c.result != WxBindingResult::wxBindingUnknown) {
            ASSERT_TRUE(waitFor([&] { return bloc.state().bindingResult == c.result; })) << int(c.push);
        }
        EXPECT_EQ(bloc.state().bindingResult, c.result) << int(c.push);
        EXPECT_EQ(m_toasted, c.toast.isEmpty() ? QStringList() : QStringList{c.toast}) << int(c.push);
        EXPECT_EQ(m_hidden, c.hidden) << int(c.push);
    }
}

TEST_F(WxBindingBlocTest, TheBindingAddressOpensTheWindowAndAFailedOneOpensNothing)
{
    {
        WxBindingBloc bloc(AuthDataProvider::instance(), ImRepository::instance(), services());
        bloc.add(WxBindingInitEvent{});
        bloc.add(WxBindingGetBindingUrlEvent{});
        ASSERT_TRUE(waitFor([&] { return m_opened.size() == 1; }));
        EXPECT_EQ(bloc.state().currentBindingUrl, m_opened.first());
        EXPECT_TRUE(m_opened.first().contains(QStringLiteral("redirect_uri")));
    }
    m_service.data()["wxBinding"]["urlFail"] = true;
    WxBindingBloc bloc(AuthDataProvider::instance(), ImRepository::instance(), services());
    bloc.add(WxBindingGetBindingUrlEvent{});
    ASSERT_TRUE(waitFor([&] { return !requestsTo(QStringLiteral("/person/v1/wxBindUrl")).isEmpty(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_opened.size(), 1) << "no address, no window";
    EXPECT_TRUE(bloc.state().currentBindingUrl.isEmpty());
}

TEST_F(WxBindingBlocTest, UnbindingReportsTheServicesAnswerAndEachDialogStartsUnknown)
{
    m_service.data()["users"]["10001"]["wxUnionId"] = "union-10001";
    m_service.data()["users"]["10001"]["wxNickname"] = "微信测试";
    for (const WxUnBindResult expected : {WxUnBindResult::wxUnBindSuccess, WxUnBindResult::wxUnBindFailed}) {
        WxBindingBloc bloc(AuthDataProvider::instance(), ImRepository::instance(), services());
        EXPECT_EQ(bloc.state().unBindResult, WxUnBindResult::wxUnBindUnknown);
        bloc.add(WxBindingUnBindEvent{});
        ASSERT_TRUE(waitFor([&] { return bloc.state().unBindResult != WxUnBindResult::wxUnBindUnknown; }));
        EXPECT_EQ(bloc.state().unBindResult, expected) << "the second finds nothing to unbind";
    }
    EXPECT_EQ(m_service.data()["users"]["10001"]["wxUnionId"], "");
}
