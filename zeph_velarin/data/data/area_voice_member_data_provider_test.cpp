#include "data/data/provider_test_support.h"

using namespace provider_test;
using namespace std::chrono_literals;
using zeph::AreaVoiceMemberDataProvider;
using zeph::VoiceChannelMembers;

namespace {

class AreaVoiceMemberDataProviderTest : public ProviderTest {};

TEST_F(AreaVoiceMemberDataProviderTest, RefreshedListsAreCachedBeforeListenersHearOfThem)
{
    auto &provider = AreaVoiceMemberDataProvider::instance();
    m_service.data()["voiceMembers"]["v1"] = Json::array({"10002", "10003"});
    QList<VoiceChannelMembers> heard;
    bool cachedWhenHeard = false;
    QObject::connect(&provider, &AreaVoiceMemberDataProvider::voiceMembersStream, &m_context,
                     [&](const VoiceChannelMembers &list) {
                         heard.append(list);
                         cachedWhenHeard = provider.getVoiceChannelMemberSync(list.areaId, list.channelId) == list;
                     });
    for (int index = 0; index < 5; ++index) {
        provider.updateChannelMemberWaitForEventCycle("20001", "v1");
    }
    ASSERT_TRUE(test_support::waitFor([&] { return !heard.isEmpty(); }, 3s));
    EXPECT_TRUE(cachedWhenHeard);
    // One more request afterwards is the sentinel: its fetch and list come behind the first ones.
    provider.updateChannelMemberWaitForEventCycle("20001", "v1");
    ASSERT_TRUE(test_support::waitFor([&] { return heard.size() >= 2; }, 3s));
    ASSERT_EQ(heard.size(), 2); // five requests, one fetch, one list; then the sentinel's
    EXPECT_EQ(requestsTo("/area/v2/channel/members").size(), 2);
    EXPECT_EQ(provider.inChannelUserIdList("v1"), (QStringList{"10002", "10003"}));
    EXPECT_EQ(heard[0].members[0].level, 2);
}

TEST_F(AreaVoiceMemberDataProviderTest, NobodySignedInMeansNoCall)
{
    zeph::AuthDataProvider::instance().clear();
    const auto list = test_support::runTask(AreaVoiceMemberDataProvider::fetchChannelMembers("20001", "v1"));
    EXPECT_FALSE(list);
    EXPECT_TRUE(requestsTo("/area/v2/channel/members").isEmpty());

    zeph::AuthDataProvider::instance().setup("10001", "sig-10001");
    m_service.route("GET", "/area/v2/channel/members", [](const RecordedRequest &) {
        return envelope(Json::array({Json{{"uid", "a"}, {"level", 4}}, Json{{"uid", 5}}, Json("x")}));
    });
    const auto members = test_support::runTask(AreaVoiceMemberDataProvider::fetchChannelMembers("20001", "v1"));
    ASSERT_TRUE(members);
    ASSERT_EQ(members->members.size(), 1); // elements that are not members are dropped
    EXPECT_EQ(members->members[0].level, 4);
    m_service.route("GET", "/area/v2/channel/members",
                    [](const RecordedRequest &) { return envelope(Json{{"not", "a list"}}); });
    EXPECT_FALSE(test_support::runTask(AreaVoiceMemberDataProvider::fetchChannelMembers("20001", "v1")));
}

} // namespace
