#include "logic/bloc/setting/privacy_setting_bloc.h"

#include "data/data/account/settings_provider.h"
#include "data/data/provider_test_support.h"

#include <gtest/gtest.h>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

const QString kQuery = QStringLiteral("/client/v1/person/v1/privacy/v1/query");
const QString kEdit = QStringLiteral("/client/v1/person/v1/privacy/v1/edit");

class PrivacySettingBlocTest : public ProviderTest {
protected:
    PrivacySettingBlocTest()
        : ProviderTest(ProviderTestOptions{.defaultRoutes = true})
    {
    }
    SettingsProvider m_settings;
};

TEST_F(PrivacySettingBlocTest, AnEditSendsAllFourAndTheUidAndSticksForTheUser)
{
    PrivacySettingBloc bloc(m_settings); // the edit below goes in while the load is under way
    bloc.add(PrivacySettingUpdateRequest{UpdatePrivacyType::withFriendAdd, true});
    ASSERT_TRUE(waitFor([&] { return bloc.state().withFriendAdd; }));
    bloc.add(PrivacySettingUpdateRequest{UpdatePrivacyType::everyoneAdd, true});
    ASSERT_TRUE(waitFor([&] { return bloc.state().everyoneAdd; }));
    EXPECT_EQ(bloc.state(), (PrivacySettingState{false, true, true, false})) << "the others stayed";
    const QList<RecordedRequest> sent = requestsTo(kEdit);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].json(), (Json{{"areaMemberAdd", false}, {"notFriendChat", false}, {"everyoneAdd", true},
                                    {"withFriendAdd", true}, {"uid", "10001"}}));

    // A new window loads what the service kept for this user.
    PrivacySettingBloc again(m_settings);
    ASSERT_TRUE(waitFor([&] { return again.state().everyoneAdd; }));
    EXPECT_EQ(again.state(), bloc.state());
}

TEST_F(PrivacySettingBlocTest, ARefusedEditMovesNothingAndAMissingKeyKeepsItsValue)
{
    answer("GET", kQuery, Json{{"notFriendChat", true}, {"everyoneAdd", true}, {"withFriendAdd", true}, {"areaMemberAdd", true}});
    PrivacySettingBloc first(m_settings);
    ASSERT_TRUE(waitFor([&] { return first.state().areaMemberAdd; }));

    answer("GET", kQuery, Json{{"notFriendChat", false}, {"everyoneAdd", "no"}});
    PrivacySettingBloc bloc(m_settings);
    ASSERT_TRUE(waitFor([&] { return bloc.state().withFriendAdd; }));
    EXPECT_EQ(bloc.state(), (PrivacySettingState{false, true, true, true}));

    answer("PUT", kEdit, false, false);
    bloc.add(PrivacySettingUpdateRequest{UpdatePrivacyType::areaMemberAdd, false});
    ASSERT_TRUE(waitFor([&] { return count(kEdit) == 1; }));
    QCoreApplication::processEvents();
    bloc.add(PrivacySettingUpdateRequest{UpdatePrivacyType::notFriendChat, true});
    ASSERT_TRUE(waitFor([&] { return count(kEdit) == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(bloc.state(), (PrivacySettingState{false, true, true, true}));
    // The second edit was built from the unchanged state: areaMemberAdd still true.
    EXPECT_EQ(requestsTo(kEdit)[1].json()["areaMemberAdd"], true);
}

} // namespace
