#include "ui/widgets/user/user_info_card_source.h"

#include "data/data/provider_test_support.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/user_info/user_info_bloc.h"
#include "uikit/loading/card_loading.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/info_detail_widget.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"

using namespace zeph;
using namespace provider_test;
using test_support::flushPosted;
using test_support::waitFor;

namespace {

const QString kSelf = QStringLiteral("/client/v1/person/v1/selfDetail");
const QString kDetail = QStringLiteral("/client/v1/person/v1/personDetail");
const QString kFriends = QStringLiteral("/client/v1/friendship/v1/mutual");
const QString kAreas = QStringLiteral("/client/v1/area/v1/mutual");

class UserInfoCardTest : public ProviderTest {
protected:
    [[nodiscard]] QStringList cardRequests() const
    {
        QStringList paths;
        for (const auto &request : m_service.requests()) {
            if (request.path == kSelf || request.path == kDetail || request.path == kFriends || request.path == kAreas) {
                paths.append(request.path);
            }
        }
        return paths;
    }
};

TEST_F(UserInfoCardTest, TheOwnCardAsksOnceAndAnotherUsersThreeTimesInOrderWithOneEmission)
{
    struct Case {
        const char *uid;
        QStringList requests;
        QStringList areas;
    };
    const Case cases[] = {
        {"10001", {kSelf}, {}},
        {"10002", {kDetail, kFriends, kAreas}, {QStringLiteral("测试区域")}},
    };
    for (const Case &c : cases) {
        m_service.clearRequests();
        UserInfoBloc bloc(SessionContext::application());
        int emitted = 0;
        QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &m_context, [&] { ++emitted; });
        bloc.add(UserInfoRequest{QString::fromLatin1(c.uid)});
        ASSERT_TRUE(waitFor([&] { return !bloc.isBusy(); })) << c.uid;
        EXPECT_EQ(cardRequests(), c.requests) << c.uid;
        EXPECT_EQ(emitted, 1) << c.uid;
        ASSERT_TRUE(bloc.state().userDetail) << c.uid;
        EXPECT_EQ(bloc.state().userDetail->uid, QString::fromLatin1(c.uid));
        QStringList areas;
        for (const AreaDetail &area : bloc.state().mutualAreas) {
            areas.append(area.name);
        }
        EXPECT_EQ(areas, c.areas) << c.uid;
        const UserPtr cached = UserDataProvider::instance().getUserSync(UserId::fromUid(QString::fromLatin1(c.uid)));
        ASSERT_TRUE(cached) << "the profile goes into the user cache";
        EXPECT_EQ(cached->name, bloc.state().userDetail->name);
    }
}

TEST_F(UserInfoCardTest, AFailedProfileEmitsNothingAndOddUidsTravelEncoded)
{
    const QString odd = QStringLiteral("&x=1/../");
    UserInfoBloc bloc(SessionContext::application());
    int emitted = 0;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &m_context, [&] { ++emitted; });
    bloc.add(UserInfoRequest{odd});
    ASSERT_TRUE(waitFor([&] { return count(kDetail) == 1 && !bloc.isBusy(); }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(emitted, 0);
    EXPECT_EQ(count(kFriends), 0);
    EXPECT_EQ(requestsTo(kDetail).first().query.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded), odd);
}

TEST_F(UserInfoCardTest, ACardClosedEarlyStillUpdatesTheUserCache)
{
    m_service.data()["users"]["10003"]["name"] = "改过的名字";
    auto bloc = std::make_unique<UserInfoBloc>(SessionContext::application());
    bloc->add(UserInfoRequest{QStringLiteral("10003")});
    bloc.reset();
    ASSERT_TRUE(waitFor([&] {
        const UserPtr cached = UserDataProvider::instance().getUserSync(UserId::fromUid(QStringLiteral("10003")));
        return cached && cached->name == QStringLiteral("改过的名字");
    }));
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(count(kFriends), 0) << "nothing more is asked for a closed card";
}

TEST_F(UserInfoCardTest, TheCardShowsTheProfileAndTheSharedAreasOrStaysOnItsPlaceholder)
{
    const ViewSources &installed = installApplicationViewSources(SessionContext::application());
    UserInfoCardSource source(SessionContext::application(), installed.cards);
    const ViewSources views{installed.users, installed.images, source, nullptr};
    QWidget window;
    window.resize(900, 700);
    window.show();
    {
        UserCardPresenter presenter(&window, views);
        presenter.showCard(QPointF(100, 100), QStringLiteral("10002"));
        ASSERT_TRUE(waitFor([&] { return presenter.card() != nullptr; }));
        EXPECT_EQ(presenter.card()->data().name, QStringLiteral("好友甲"));
        EXPECT_EQ(presenter.card()->data().mutualAreas, QStringList{QStringLiteral("测试区域")});
        EXPECT_NE(presenter.card()->findChild<QWidget *>(QStringLiteral("mutualAreas")), nullptr);
        EXPECT_EQ(presenter.card()->findChild<QWidget *>(QStringLiteral("mutualFriends")), nullptr) << "none shared";
        presenter.dismissCard();
    }
    {
        answer(QStringLiteral("GET"), kDetail, nullptr, false);
        UserCardPresenter presenter(&window, views);
        presenter.showCard(QPointF(100, 100), QStringLiteral("10003"));
        ASSERT_TRUE(waitFor([&] { return count(kDetail) == 2; }));
        ASSERT_TRUE(flushPosted());
        EXPECT_EQ(presenter.card(), nullptr);
        ASSERT_TRUE(presenter.entry());
        EXPECT_NE(presenter.entry()->findChild<ui::CardLoading *>(), nullptr);
    }
}

} // namespace
