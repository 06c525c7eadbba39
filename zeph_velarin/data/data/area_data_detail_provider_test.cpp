#include "data/data/provider_test_support.h"
#include "data/sdk/im/base_event.h"
#include "data/sdk/repository/im_mock.h"

using namespace provider_test;
using namespace std::chrono_literals;
using zeph::AreaDataDetailProvider;
using zeph::AreaDetailChange;
using zeph::AreaDetailUpdatedReason;

namespace {

class AreaDataDetailProviderTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_service.route("GET", "/client/v1/area/v1/detail/v1/info", [this](const RecordedRequest &request) {
            ++m_fetches;
            Json detail = m_detail;
            detail["id"] = request.query.queryItemValue("area").toStdString();
            return envelope(detail);
        });
        QObject::connect(&provider(), &AreaDataDetailProvider::areaDetailChanged, &m_context,
                         [this](const AreaDetailChange &change) { m_changes.append(change); });
    }
    static AreaDataDetailProvider &provider() { return AreaDataDetailProvider::instance(); }

    Json m_detail{{"id", ""}, {"name", "测试区域"}, {"banner", ""}, {"avatar", ""}, {"code", "ABC123"},
                  {"role", "owner"}, {"level", 16}, {"isPublic", true}, {"privilegeKeys", {"AREA_MANAGE"}},
                  {"privateChannels", Json::array()}, {"areaRoles", {{{"role", "r1"}, {"name", "Owner"}, {"level", 16}}}},
                  {"subscribed", true}, {"editCount", 0}};
    int m_fetches = 0;
    QList<AreaDetailChange> m_changes;
};

TEST_F(AreaDataDetailProviderTest, FetchesAreCachedAndAnnouncedWithTheirReason)
{
    EXPECT_FALSE(provider().getCacheById("20001"));
    const auto first = test_support::runTask(provider().fetchAreaDetailInfo("20001"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level, 16);
    EXPECT_EQ(first->areaRoles.size(), 1);
    m_detail["name"] = "renamed";
    test_support::runTask(provider().fetchAreaDetailInfo("20001", AreaDetailUpdatedReason::privilegeChanged));
    EXPECT_EQ(provider().getCacheById("20001")->name, "renamed");
    ASSERT_TRUE(test_support::waitFor([&] { return m_changes.size() == 2; }));
    EXPECT_EQ(m_changes[0].type, AreaDetailUpdatedReason::updateAreaDetails);
    EXPECT_EQ(m_changes[1].type, AreaDetailUpdatedReason::privilegeChanged);
    EXPECT_EQ(m_changes[1].detail.name, "renamed");
}

TEST_F(AreaDataDetailProviderTest, IncompleteRepliesChangeNothing)
{
    test_support::runTask(provider().fetchAreaDetailInfo("20001"));
    for (const char *key : {"editCount", "subscribed", "privilegeKeys", "level"}) {
        Json complete = m_detail;
        m_detail.erase(key);
        EXPECT_FALSE(test_support::runTask(provider().fetchAreaDetailInfo("20001"))) << key;
        m_detail = complete;
    }
    m_detail["areaRoles"] = Json::array({Json{{"role", 1}}});
    EXPECT_FALSE(test_support::runTask(provider().fetchAreaDetailInfo("20001")));
    EXPECT_EQ(provider().getCacheById("20001")->name, "测试区域");
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_changes.size(), 1);
    EXPECT_EQ(m_reports.size(), 1); // reported once per run

    m_service.route("GET", "/client/v1/area/v1/detail/v1/info",
                    [](const RecordedRequest &) { return envelope(nullptr, false, "区域不存在"); });
    EXPECT_FALSE(test_support::runTask(provider().fetchAreaDetailInfo("20001")));
    EXPECT_TRUE(provider().getCacheById("20001"));
}

TEST_F(AreaDataDetailProviderTest, PushedPrivilegeAndChannelSettingChangesRefetchTheArea)
{
    auto &streams = zeph::mock::IM::instance();
    streams.consumeBaseEvents(zeph::BaseEvent{14, R"({"area":"20001"})"}); // privileges changed
    ASSERT_TRUE(test_support::waitFor([&] { return m_changes.size() == 1; }));
    EXPECT_EQ(m_changes[0].type, AreaDetailUpdatedReason::privilegeChanged);
    EXPECT_EQ(m_changes[0].detail.id, "20001");

    streams.consumeBaseEvents(zeph::BaseEvent{
        18, R"({"area":"20002","name":"n","type":"VOICE","channel":"v1","secret":false,"memberPublic":false,)"
            R"("textGapSecond":0,"accessible":[],"disableVoice":[],"disableText":[]})"});
    ASSERT_TRUE(test_support::waitFor([&] { return m_changes.size() == 2; }));
    EXPECT_EQ(m_changes[1].type, AreaDetailUpdatedReason::privilegeChanged);
    EXPECT_TRUE(provider().getCacheById("20002"));

    // Other area events fetch nothing.
    streams.consumeBaseEvents(zeph::BaseEvent{13, R"({"area":"20001","from":"v1","to":"v2"})"});
    // A privilege change behind it is the sentinel: its fetch is the only new one.
    streams.consumeBaseEvents(zeph::BaseEvent{14, R"({"area":"20001"})"});
    ASSERT_TRUE(test_support::waitFor([&] { return m_changes.size() == 3; }));
    EXPECT_EQ(m_fetches, 3);
}

} // namespace
