#include "ui/pages/chat/sessions/session_rows.h"

#include <gtest/gtest.h>

using namespace zeph;

namespace {

Session session(const QString &id, const QString &uid, bool mute = false)
{
    Session made;
    made.id = id;
    made.uid = uid;
    made.mute = mute;
    return made;
}

std::shared_ptr<const User> rowPerson(const QString &uid, const QString &name, UserTypes type = UserTypes::person)
{
    User made;
    made.uid = uid;
    made.name = name;
    made.type = type;
    return std::make_shared<const User>(made);
}

QStringList idsOf(const QList<SessionRow> &rows)
{
    QStringList ids;
    for (const SessionRow &row : rows) {
        ids.append(row.session.id + (row.self ? QStringLiteral("(self)") : QString())
                   + (row.selected ? QStringLiteral("*") : QString()));
    }
    return ids;
}

TEST(SessionRows, CachedPeersMatchingTheKeywordInEngineOrder)
{
    const QHash<QString, std::shared_ptr<const User>> cache{
        {"10001", rowPerson("10001", "Me")},    {"10002", rowPerson("10002", "Alice")},
        {"10003", rowPerson("10003", "bob")},   {"10005", rowPerson("10005", "Al Bo")},
    };
    auto cached = [&](const QString &uid) { return cache.value(uid); };
    const QList<Session> listed{session("s1", "10002"), session("s2", "10004"), session("s3", "10001"),
                                session("s4", "10003"), session("s5", "10005"), session("s6", "10002")};
    struct Case {
        const char *name;
        QList<Session> sessions;
        QString keyword;
        QString current;
        bool nothingCached;
        QStringList rows;
        SessionListContent content;
    };
    const Case cases[] = {
        {"no session", {}, {}, {}, false, {}, SessionListContent::empty},
        {"no session while searching", {}, "x", {}, false, {}, SessionListContent::searchEmpty},
        {"nothing cached yet", listed, {}, {}, true, {}, SessionListContent::nothing},
        {"nothing cached while searching", listed, "al", {}, true, {}, SessionListContent::searchEmpty},
        {"uncached left out, own row, a peer listed twice once, open chat selected", listed, {}, "10003", false,
         {"s1", "s3(self)", "s4*", "s5"}, SessionListContent::rows},
        {"case-insensitive keyword", listed, "AL", {}, false, {"s1", "s5"}, SessionListContent::rows},
        {"a blank filters by blanks", listed, " ", {}, false, {"s5"}, SessionListContent::rows},
        {"no match", listed, "zed", {}, false, {}, SessionListContent::searchEmpty},
    };
    for (const Case &c : cases) {
        SessionsState state;
        state.sessions = c.sessions;
        state.searchKeyword = c.keyword;
        state.current = c.current;
        const auto rows = c.nothingCached ? sessionRows(state, [](const QString &) { return std::shared_ptr<const User>(); }, "10001")
                                          : sessionRows(state, cached, "10001");
        EXPECT_EQ(idsOf(rows), c.rows) << c.name;
        EXPECT_EQ(sessionListContent(state, rows.size()), c.content) << c.name;
    }
}

TEST(SessionRows, OnlyTheOpenChatTheIdsOrTheKeywordRebuildTheList)
{
    SessionsState base;
    base.sessions = {session("s1", "10002"), session("s2", "10003")};
    base.sessionIdUnreadCountMap.set("s1", 0);
    struct Case {
        const char *name;
        std::function<void(SessionsState &)> change;
        bool rebuild;
    };
    const Case cases[] = {
        {"unread 0 to 100", [](SessionsState &s) { s.sessionIdUnreadCountMap.set("s1", 100); }, false},
        {"muted", [](SessionsState &s) { s.sessions[0].mute = true; }, false},
        {"open chat", [](SessionsState &s) { s.current = "10002"; }, true},
        {"order", [](SessionsState &s) { s.sessions.swapItemsAt(0, 1); }, true},
        {"removed", [](SessionsState &s) { s.sessions.removeLast(); }, true},
        {"keyword", [](SessionsState &s) { s.searchKeyword = "a"; }, true},
    };
    for (const Case &c : cases) {
        SessionsState after = base;
        c.change(after);
        EXPECT_EQ(sessionListNeedsRebuild(base, after), c.rebuild) << c.name;
    }
}

QStringList namesOf(const std::vector<select_ui::ContextMenuAction> &entries)
{
    QStringList names;
    for (const auto &entry : entries) {
        names.append(entry.isDivider ? QStringLiteral("—") : entry.name);
    }
    return names;
}

TEST(SessionMenu, EntriesFollowFriendshipBlockingTypeAndMute)
{
    struct Case {
        const char *name;
        bool isFriend;
        bool isBlocked;
        UserTypes type;
        bool mute;
        QStringList entries;
    };
    const Case cases[] = {
        {"friend", true, false, UserTypes::person, false,
         {"个人资料", "关闭私信", "—", "邀请至域", "删除好友", "加入黑名单", "—", "关闭消息通知"}},
        {"stranger, muted", false, false, UserTypes::person, true,
         {"个人资料", "关闭私信", "—", "邀请至域", "添加好友", "加入黑名单", "—", "开启消息通知"}},
        {"blocked non-friend", false, true, UserTypes::person, false, {"个人资料", "关闭私信", "—", "—", "移出黑名单"}},
        {"blocked friend", true, true, UserTypes::person, false, {"个人资料", "关闭私信", "—", "删除好友", "—", "移出黑名单"}},
        {"service friend", true, false, UserTypes::service, false, {"个人资料", "关闭私信", "—", "邀请至域", "—", "关闭消息通知"}},
    };
    for (const Case &c : cases) {
        SessionMenuFacts facts;
        facts.user = *rowPerson("10002", "Alice", c.type);
        facts.session = session("s1", "10002", c.mute);
        facts.isFriend = c.isFriend;
        facts.isBlocked = c.isBlocked;
        EXPECT_EQ(namesOf(sessionMenuEntries(facts, {})), c.entries) << c.name;
    }
}

TEST(SessionMenu, EntriesSendTheirActionsWithTheRowsSessionAndArea)
{
    SessionMenuFacts facts;
    facts.user = *rowPerson("10002", "Alice");
    facts.session = session("s1", "10002");
    facts.areas = {{"a1", "一号域"}, {"a2", "二号域"}};
    QStringList sent;
    SessionMenuHandlers handlers;
    handlers.closeSession = [&] { sent.append("close"); };
    handlers.inviteToArea = [&](const QString &id) { sent.append("invite " + id); };
    handlers.addFriend = [&] { sent.append("add"); };
    handlers.mute = [&](bool mute) { sent.append(mute ? "mute" : "unmute"); };
    auto entries = sessionMenuEntries(facts, handlers);
    for (auto &entry : entries) {
        if (entry.name == QStringLiteral("邀请至域")) {
            ASSERT_EQ(entry.children.size(), 2u);
            EXPECT_EQ(entry.children[1].name, QStringLiteral("二号域"));
            entry.children[1].onTap();
        } else if (!entry.isDivider && entry.onTap && entry.name != QStringLiteral("加入黑名单")) {
            entry.onTap();
        }
    }
    EXPECT_EQ(sent, (QStringList{"close", "invite a2", "add", "mute"}));
    facts.areas.clear();
    for (const auto &entry : sessionMenuEntries(facts, {})) {
        if (entry.name == QStringLiteral("邀请至域")) {
            ASSERT_EQ(entry.children.size(), 1u);
            EXPECT_EQ(entry.children[0].name, select_ui::ContextMenuAction::emptyArea().name) << "no joined area";
        }
    }
}

TEST(DirectChatAvatarMenu, EntriesFollowFriendshipBlockingTypeAndMute)
{
    const struct {
        const char *name;
        bool isFriend;
        bool isBlocked;
        UserTypes type;
        bool mute;
        QStringList entries;
    } cases[] = {
        {"friend", true, false, UserTypes::person, false, {"个人资料", "删除好友", "加入黑名单", "—", "邀请至域", "关闭消息通知"}},
        {"stranger, muted", false, false, UserTypes::person, true, {"个人资料", "添加好友", "加入黑名单", "—", "邀请至域", "开启消息通知"}},
        {"blocked: ends with the divider", false, true, UserTypes::person, false, {"个人资料", "移出黑名单", "—"}},
        {"service friend", true, false, UserTypes::service, false, {"个人资料", "删除好友", "—", "邀请至域", "关闭消息通知"}},
    };
    for (const auto &c : cases) {
        SessionMenuFacts facts;
        facts.user = *rowPerson("10002", "Alice", c.type);
        facts.session = session("s1", "10002", c.mute);
        facts.isFriend = c.isFriend;
        facts.isBlocked = c.isBlocked;
        EXPECT_EQ(namesOf(directChatAvatarMenuEntries(facts, {})), c.entries) << c.name;
    }
}

} // namespace
