#include "logic/cubit/member_level/area_change_member_level_cubit.h"

#include "data/data/provider_test_support.h"
#include "fake_service/routes_area_members.h"

using namespace zeph;
using namespace provider_test;
using test_support::runTask;

namespace {

class MemberLevelTest : public ProviderTest {
protected:
    int level(const char *uid) { return fake_service::areaMemberLevel(m_service, "20001", uid); }
};

TEST_F(MemberLevelTest, ASuccessfulChangeMovesTheMarkAndARefusedOneKeepsItWithTheServersMessage)
{
    AreaChangeMemberLevelRow row(AuthDataProvider::instance(), nullptr);
    QList<MemberLevelView> views;
    QObject::connect(&row, &AreaChangeMemberLevelHolder::viewChanged, &m_context,
                     [&](const MemberLevelView &view) { views.append(view); });
    EXPECT_EQ(row.view(), (MemberLevelView{"IdentityType.unknown", "", ""}));

    row.memberLevelInitLevel(IdentityType::guest, "10002", "20001");
    row.memberLevelInitLevel(IdentityType::guest, "10002", "20001");
    ASSERT_EQ(views.size(), 1) << "the same member twice is the same state";
    EXPECT_EQ(row.heldIdentity(), IdentityType::guest);

    // The owner makes 好友甲 an admin.
    auto changed = runTask(row.memberLevelChangeIdentity("20001", IdentityType::admin, "admin", "10002"));
    EXPECT_EQ(changed, (MemberLevelChangeResult{true, ""}));
    ASSERT_EQ(views.size(), 2);
    EXPECT_EQ(views.last(), (MemberLevelView{"IdentityType.admin", "10002", "20001"}));
    EXPECT_EQ(level("10002"), 4);
    const QList<RecordedRequest> sent = requestsTo("/member/v1/updateMemberRole");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].json(), (Json{{"role", "admin"}, {"target", "10002"}, {"area", "20001"}}));

    // Choosing the role held already is sent all the same; an equal state announces nothing.
    auto same = runTask(row.memberLevelChangeIdentity("20001", IdentityType::admin, "admin", "10002"));
    EXPECT_TRUE(same.changed);
    EXPECT_EQ(views.size(), 2);

    // An admin may not give a level equal to their own: the server says no, nothing moves.
    signIn("10003");
    auto refused = runTask(row.memberLevelChangeIdentity("20001", IdentityType::admin, "admin", "10016"));
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(refused.message, "权限不足，无法操作该成员");
    EXPECT_EQ(views.size(), 2);
    EXPECT_EQ(row.heldIdentity(), IdentityType::admin);
    EXPECT_EQ(level("10016"), 1);

    // A level no identity has marks no role.
    row.memberLevelInitLevel(identityFromLevel(3), "10016", "20001");
    EXPECT_EQ(row.view().identity, "IdentityType.unknown");
    row.close();
    row.memberLevelInitLevel(IdentityType::guest, "10016", "20001");
    EXPECT_EQ(row.view().identity, "IdentityType.unknown") << "closed";
}

TEST_F(MemberLevelTest, TheServiceRefusesCallersWithoutTheKeyOrNotAboveBothLevels)
{
    struct Case {
        const char *caller;
        const char *target;
        const char *role;
        bool accepted;
    };
    fake_service::setAreaMemberLevel(m_service, "20001", "10002", 8); // a senior admin
    const QList<Case> cases{
        {"10002", "10003", "member", true},   // 8 over 4, to 2
        {"10002", "10003", "senior", false},  // not to the caller's own level
        {"10002", "10001", "member", false},  // not over the owner
        {"10003", "10016", "member", false},  // an admin holds no role key
        {"10016", "10003", "tourist", false}, // a tourist neither
        {"10001", "10016", "nonsense", false},
    };
    for (const Case &c : cases) {
        signIn(c.caller);
        AreaChangeMemberLevelCubit cubit(AuthDataProvider::instance());
        auto result = runTask(cubit.memberLevelChangeIdentity("20001", IdentityType::guest, c.role, c.target));
        EXPECT_EQ(result.changed, c.accepted) << c.caller << " " << c.target << " " << c.role;
        EXPECT_EQ(cubit.state().target, c.accepted ? c.target : "") << c.caller;
    }
}

} // namespace
