#include "data/data/area/area_data_provider.h"
#include "data/data/area/area_member_data_provider.h"
#include "data/data/area/invitation_channel_provider.h"

#include "app_api/area_service_v2.h"
#include "data/data/provider_support.h"
#include "data/data/provider_test_support.h"
#include "data/data/user_data_provider.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace provider_test;
using namespace zeph;

namespace {

Json channel(const QString &id, const QString &type, bool secret = false, Json settings = Json())
{
    if (settings.is_null())
        settings = Json{{"textGapSecond", 0}, {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array({1})}};
    return Json{{"id", id}, {"name", "n-" + id}, {"type", type}, {"secret", secret}, {"tag", "COMMON"}, {"settings", settings}};
}

class AreaDataTest : public BareServiceProviderTest {
protected:
    AreaDataProvider &areas = AreaDataProvider::instance();
    void TearDown() override
    {
        areas.resetForTest();
        ProviderTest::TearDown();
    }
};

TEST_F(AreaDataTest, ChannelListGroupsTextBeforeVoiceAndSkipsBadElements)
{
    const Json maxed{{"textGapSecond", 5}, {"disableVoiceLevels", Json::array({2})}, {"disableTextLevels", Json::array()},
                     {"maxMember", 8}};
    answer("GET", "/client/v1/area/v1/detail/v1/channels",
           Json::array({Json{{"id", "g1"},
                             {"name", "大厅"},
                             {"channels", Json::array({channel("t1", "TEXT", false, maxed), channel("v1", "VOICE", true, maxed),
                                                       channel("t2", "TEXT"), channel("", "TEXT"),
                                                       channel("bad", "TEXT", false, Json{{"disableVoiceLevels", Json::array()}}),
                                                       Json("not a channel")})}},
                        Json{{"id", 7}, {"name", "bad group"}},
                        Json{{"id", "g2"}, {"name", "空"}}}));
    const auto list = test_support::runTask(areas.fetchChannelList("a1"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->groups.size(), 2);
    EXPECT_EQ(list->groups[0], (ChannelGroup{"g1", "大厅", true, {"t1", "t2", "v1"}}));
    EXPECT_TRUE(list->groups[1].children.isEmpty());
    ASSERT_EQ(list->channels.size(), 3);
    EXPECT_EQ(list->channels[0].maxMembers, std::nullopt) << "a text channel's maxMember is ignored";
    EXPECT_EQ(list->channels[1].channelType, ChannelTypeDetail::privacyVoiceChannel);
    EXPECT_EQ(list->channels[1].maxMembers, 8);
    EXPECT_EQ(list->channels[1].disableVoice, QList<int>{2});
    EXPECT_EQ(list->channels[1].areaId, "a1");
    EXPECT_EQ(m_reportLabels.size(), 1) << "malformed elements are reported once";

    answer("GET", "/client/v1/area/v1/detail/v1/channels", Json::object());
    EXPECT_FALSE(test_support::runTask(areas.fetchChannelList("a1")));
    answer("GET", "/client/v1/area/v1/detail/v1/channels", nullptr, false);
    EXPECT_FALSE(test_support::runTask(areas.fetchChannelList("a1")));
}

TEST_F(AreaDataTest, ExpansionIsKeptPerAreaAndUserAcrossRestarts)
{
    EXPECT_TRUE(areas.groupExpandedByAreaId("a1").isEmpty());
    test_support::runTask(areas.setGroupExpandedToFile("a1", {{"g1", false}, {"g2", true}}));
    test_support::runTask(areas.setVoiceChannelExpandedToFile("a1", {{"v1", true}}));
    test_support::runTask(areas.setGroupExpandedToFile("../evil", {{"g", false}}));
    StoreService::instance().flushAll();

    const QString userDir = QDir(sandbox()).filePath("10001");
    EXPECT_TRUE(QFile::exists(userDir + "/groupExpanded/a1"));
    EXPECT_TRUE(QFile::exists(userDir + "/voiceChannelExpanded/a1"));
    EXPECT_TRUE(QFile::exists(userDir + "/groupExpanded/" + providers::md5Hex("../evil")));

    // A restart: memory is gone, the documents stay.
    areas.resetForTest();
    StoreService::instance().resetForTest();
    StoreService::instance().login("10001");
    test_support::runTask(areas.initGroupExpandedFromStore("a1"));
    test_support::runTask(areas.initChannelExpandedFromStore("a1"));
    EXPECT_EQ(areas.groupExpandedByAreaId("a1"), (AreaDataProvider::ExpandedMap{{"g1", false}, {"g2", true}}));
    EXPECT_EQ(areas.voiceChannelExpandedByAreaId("a1"), (AreaDataProvider::ExpandedMap{{"v1", true}}));

    // Another user has their own documents; a non-bool entry is dropped.
    signIn("20002");
    QDir().mkpath(QDir(sandbox()).filePath("20002/groupExpanded"));
    QFile doc(QDir(sandbox()).filePath("20002/groupExpanded/a1"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write(R"({"g1": true, "g2": "yes", "g3": 1})");
    doc.close();
    test_support::runTask(areas.initGroupExpandedFromStore("a1"));
    EXPECT_EQ(areas.groupExpandedByAreaId("a1"), (AreaDataProvider::ExpandedMap{{"g1", true}}));
    test_support::runTask(areas.initChannelExpandedFromStore("a1"));
    EXPECT_TRUE(areas.voiceChannelExpandedByAreaId("a1").isEmpty());
}

TEST_F(AreaDataTest, RecoverKeepsTheUserInWhenTheServerIsUnreachable)
{
    answer("PATCH", "/client/v1/area/v1/enter", Json::object(), false);
    EXPECT_FALSE(test_support::runTask(areas.recover("a1")));
    EXPECT_EQ(m_service.lastRequest("/client/v1/area/v1/enter")->json()["recover"], true);
    answer("PATCH", "/client/v1/area/v1/enter", Json::object());
    EXPECT_TRUE(test_support::runTask(areas.recover("a1")));
    m_service.route("PATCH", "/client/v1/area/v1/enter", [](const RecordedRequest &) { return Reply::withStatus(503); });
    EXPECT_TRUE(test_support::runTask(areas.recover("a1")));
    http_api::ApiBase::setApiBaseUrl("http://127.0.0.1:1");
    EXPECT_TRUE(test_support::runTask(areas.recover("a1")));
}

TEST_F(AreaDataTest, BansMentionsAndAvatarNotice)
{
    answer("GET", "/client/v1/area/v1/member/v1/checkMemberState", Json{{"disableVoiceTo", 1700}});
    EXPECT_EQ(test_support::runTask(areas.hadDisVoiceAndText("u2", "a1")), (std::pair<qint64, qint64>{1700, 0}));
    answer("GET", "/client/v1/area/v1/member/v1/checkMemberState", nullptr, false);
    EXPECT_EQ(test_support::runTask(areas.hadDisVoiceAndText("u2", "a1")), (std::pair<qint64, qint64>{0, 0}));

    answer("GET", "/client/v1/area/v1/searchAreaMember", Json::array({Json{{"uid", "u1"}}, Json{{"uid", 3}}, Json{{"uid", "u2"}}}));
    EXPECT_EQ(test_support::runTask(areas.mentionList("a1", "c1", "张")), (QList<MentionMember>{{"u1"}, {"u2"}}));
    EXPECT_EQ(m_service.lastRequest("/client/v1/area/v1/searchAreaMember")->query.queryItemValue("pageSize"), "20");

    QSignalSpy changed(&areas, &AreaDataProvider::areaInfoChanged);
    answer("PUT", "/client/v1/area/v1/avatar", false, false);
    EXPECT_FALSE(test_support::runTask(areas.updateAreaAvatar("a1", "path/a.webp")));
    ASSERT_TRUE(test_support::waitFor([&] { return changed.count() == 1; }));
    EXPECT_EQ(changed[0][0].toString(), "a1");
}

TEST_F(AreaDataTest, MemberPagesAskForOffsetsJoinGroupsAndFeedPlayingStates)
{
    EXPECT_EQ(app_api::AreaServiceV2::pageOffset({0, 2}), "0-49,100-149");
    EXPECT_EQ(app_api::AreaServiceV2::pageOffset({1, 3}), "50-99,150-199");
    answer("GET", "/area/v2/members",
           Json{{"userCount", 3},
                {"onlineCount", 1},
                {"members", Json::array({Json::array({Json{{"person", "m1"}, {"level", 16}, {"online", true}, {"playingState", "象棋"}},
                                                      Json{{"person", "m2"}}}),
                                         nullptr, Json::array({Json{{"person", "m3"}}, Json{{"level", 4}}})})}});
    User known;
    known.uid = "m1";
    known.name = "One";
    UserDataProvider::instance().putUser(std::make_shared<User>(known));
    const auto page = test_support::runTask(AreaMemberDataProvider::instance().getAreaMembers("a1", {0, 2}));
    ASSERT_TRUE(page);
    EXPECT_EQ(m_service.lastRequest("/area/v2/members")->query.queryItemValue("offset", QUrl::FullyDecoded), "0-49,100-149");
    EXPECT_EQ(page->members, (QList<Member>{{"m1", 16, true}, {"m2", 2, false}, {"m3", 2, false}}));
    EXPECT_EQ(page->userCount, 3);
    EXPECT_EQ(page->offlineCount, 0);
    const auto user = UserDataProvider::instance().assembleUser("m1");
    ASSERT_TRUE(user);
    ASSERT_TRUE(user->playingState);
    EXPECT_EQ(user->playingState->playingState, "象棋");

    answer("GET", "/area/v2/members", Json::array());
    EXPECT_FALSE(test_support::runTask(AreaMemberDataProvider::instance().getAreaMembers("a1", {})));
    EXPECT_EQ(m_service.lastRequest("/area/v2/members")->query.queryItemValue("offset", QUrl::FullyDecoded), "");
    AuthDataProvider::instance().clear();
    const int before = count("/area/v2/members");
    EXPECT_FALSE(test_support::runTask(AreaMemberDataProvider::instance().getAreaMembers("a1", {0})));
    EXPECT_EQ(count("/area/v2/members"), before) << "no request without a signed-in user";
    UserDataProvider::instance().resetForTest();
}

TEST_F(AreaDataTest, InvitationLinksAreRecognisedOnlyOnThePublicDomains)
{
    const QString host = StringForChannelInvitation::publicWebDomains().first();
    struct Case {
        QString text;
        std::optional<QString> code;
    };
    const QList<Case> cases = {
        {"https://" + host + "/s/abc123", QString("abc123")},
        {"http://" + host + "/i/abcdefghijk", QString("abcdefghijk")},
        {"https://" + host + "/s/abc123/", std::nullopt},
        {"https://" + host + "/x/abc123", std::nullopt},
        {"https://" + host + "/s/abc1234", std::nullopt},
        {"https://evil." + host + "/s/abc123", std::nullopt},
        {"https://other.invalid/s/abc123", std::nullopt},
        {"see https://" + host + "/s/abc123", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StringForChannelInvitation::inviteCode(c.text), c.code) << c.text.toStdString();
    EXPECT_EQ(StringForChannelInvitation::extractFirstLink("see HTTPS://" + host + "/s/abc123?x=1 ok"),
              "HTTPS://" + host + "/s/abc123?x=1");
    EXPECT_FALSE(StringForChannelInvitation::extractFirstLink("no link here"));
}

TEST_F(AreaDataTest, InvitationDetailsAreAskedOnceUntilSignOut)
{
    auto &invites = InvitationChannelProvider::instance();
    invites.clearCache();
    answer("GET", "/invite/v1/codeDetail", nullptr, false);
    EXPECT_FALSE(test_support::runTask(invites.getInvitationDetailsFromCode("abc123")));
    // A number where a text belongs, or a key left out, is refused and not remembered.
    answer("GET", "/invite/v1/codeDetail", Json{{"status", 1}, {"area", "a1"}, {"areaName", "区"}, {"channel", "c1"}});
    EXPECT_FALSE(test_support::runTask(invites.getInvitationDetailsFromCode("abc123")));
    const Json full{{"status", "INVITE_NORMAL"}, {"inviteUid", "10002"}, {"area", "a1"}, {"areaName", "区"},
                    {"areaAvatar", ""}, {"channel", "c1"}, {"channelName", "大厅"}, {"channelType", "TEXT"}};
    for (const char *key : {"status", "inviteUid", "area", "areaName", "areaAvatar", "channel", "channelName", "channelType"}) {
        Json partial = full;
        partial.erase(key);
        EXPECT_FALSE(ChannelInvitationDetailModel::fromJson(partial)) << key;
        partial[key] = Json::array();
        EXPECT_FALSE(ChannelInvitationDetailModel::fromJson(partial)) << key;
    }
    answer("GET", "/invite/v1/codeDetail", full);
    const auto detail = test_support::runTask(invites.getInvitationDetailsFromCode("abc123"));
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->legal());
    EXPECT_TRUE(detail->isTextChannel());
    EXPECT_EQ(detail->areaName, "区");
    EXPECT_EQ(test_support::runTask(invites.getInvitationDetailsFromCode("abc123")), detail);
    EXPECT_EQ(count("/invite/v1/codeDetail"), 3) << "failures are asked again, a success is not";

    answer("GET", "/invite/v1/tokenDetail", Json{{"area", "a2"}});
    test_support::runTask(invites.getInvitationDetailsFromToken("tok"));
    invites.clearCache();
    test_support::runTask(invites.getInvitationDetailsFromToken("tok"));
    EXPECT_EQ(count("/invite/v1/tokenDetail"), 2);

    answer("GET", "/invite/v1/inviteLink", Json{{"url", "https://x/s/abc123"}});
    EXPECT_EQ(test_support::runTask(invites.generateInvitationLink("a1", "c1")), "https://x/s/abc123");
    answer("GET", "/invite/v1/token", Json{{"token", 5}});
    EXPECT_EQ(test_support::runTask(invites.generateInvitationToken("a1")), "");
    invites.clearCache();
}

} // namespace
