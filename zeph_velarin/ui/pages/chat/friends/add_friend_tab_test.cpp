// The add-friend page on its real widgets over the add-friend and relationships holders and the
// test service.
#include "ui/pages/chat/friends/add_friend_tab.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include "logic/bloc/add_friend/add_friend_request_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/relationships/social_test_support.h"
#include "ui/widgets/access_members/lazy_row_list.h"

using namespace zeph;
using namespace social_test;
using test_support::waitFor;

namespace {

class AddFriendTabTest : public SocialOverWebSocketTest {
protected:
    void SetUp() override
    {
        SocialOverWebSocketTest::SetUp();
        m_relationships = std::make_unique<RelationshipsBloc>(SessionContext::application());
        m_relationships->add(RelationshipsInitial{});
        ASSERT_TRUE(waitFor([&] { return m_relationships->state().friendsState() == ListStates::loaded && !m_relationships->isBusy(); }));
        m_search = std::make_unique<AddFriendRequestBloc>(SessionContext::application());
        m_tab = std::make_unique<AddFriendTab>(*m_search, FriendListDeps{.relationships = m_relationships.get()}, m_sources.views());
        m_tab->resize(240, 500);
        m_tab->show();
    }
    void TearDown() override
    {
        m_tab.reset();
        m_search.reset();
        m_relationships.reset();
        SocialOverWebSocketTest::TearDown();
    }
    void submit(const QString &text)
    {
        m_search->add(AddFriendSearchRequestSubmitEvent{text});
        ASSERT_TRUE(waitFor([&] { return !m_search->state().pending && m_search->state().searching && !m_search->isBusy(); }));
    }

    std::unique_ptr<RelationshipsBloc> m_relationships;
    std::unique_ptr<AddFriendRequestBloc> m_search;
    user_widgets_test::FakeViewSources m_sources;
    std::unique_ptr<AddFriendTab> m_tab;
};

TEST_F(AddFriendTabTest, EachSearchShowsItsOutcomeAndClearingResets)
{
    EXPECT_EQ(m_tab->list()->emptyCaption(), AddFriendTab::kEmptyText);
    const struct {
        const char *typed;
        const char *caption; // "" when the row shows
        const char *mark;
        int lookups;
    } cases[] = {
        {"12345", "未找到匹配结果", "", 0},   // 5 digits: no request
        {"1234567", "未找到匹配结果", "", 0}, // 7 digits: no request
        {"999999", "未找到匹配结果", "", 1},  // unknown after the answer
        {"100003", "", "add", 1},             // a stranger
        {"100002", "", "friend", 1},          // a friend
    };
    for (const auto &c : cases) {
        const qsizetype before = pathsUnder(QStringLiteral("/client/v1/friendship/v1/find")).size();
        submit(QString::fromLatin1(c.typed));
        ASSERT_TRUE(waitFor([&] { return m_tab->list()->emptyCaption() == QString::fromUtf8(c.caption); })) << c.typed;
        EXPECT_EQ(m_tab->shownMark(), QString::fromLatin1(c.mark)) << c.typed;
        EXPECT_EQ(pathsUnder(QStringLiteral("/client/v1/friendship/v1/find")).size() - before, c.lookups) << c.typed;
    }
    m_search->add(AddFriendSearchResetEvent{});
    ASSERT_TRUE(waitFor([&] { return m_tab->list()->emptyCaption() == AddFriendTab::kEmptyText; }));
}

TEST_F(AddFriendTabTest, TheAddIconSendsTheRequestAndABlockedUserGetsItsNote)
{
    submit(QStringLiteral("100003"));
    ASSERT_TRUE(waitFor([&] { return m_tab->list()->rows()->rowAt(0) != nullptr; }));
    RowIconButton *add = nullptr;
    for (auto *button : m_tab->list()->rows()->rowAt(0)->findChildren<RowIconButton *>()) {
        add = button->accessibleName() == QStringLiteral("添加好友") ? button : add;
    }
    ASSERT_NE(add, nullptr);
    add->click();
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("/client/v1/friendship/v1/request")) == 1; }));

    m_relationships->add(RelationshipsBlockFriendSubmit{QStringLiteral("10003")});
    ASSERT_TRUE(waitFor([&] { return m_tab->shownMark() == QStringLiteral("blocked"); }));
    EXPECT_EQ(m_tab->shownNote(), AddFriendTab::kBlockedNote);
}

} // namespace
