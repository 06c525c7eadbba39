#include "constants/emoji_data_provider.h"
#include "data/data/chat/last_edit_data_provider.h"
#include "data/data/chat/chat_engine_relays.h"
#include "data/data/provider_session.h"
#include "data/data/chat/rich_editor_provider.h"
#include "service/store/store_service.h"
#include "env_service/env_table.h"

#include "support/async_test.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zeph;

TEST(ChatDrafts, KeptPerChatReplacedAndClearedAtSignIn)
{
    auto &drafts = LastEditDataProvider::instance();
    auto &times = LastSendTimestampDataProvider::instance();
    drafts.clear();
    times.clear();
    const LastEditData a{"hello **world**", true, false, true, {}};
    drafts.setCache("area", "chatA", a);
    drafts.setCache("area", "chatB", {"other", false, true, false, {}});
    drafts.setCache("", "area,chatA", {"direct", false, false, false, {}}); // a different key
    EXPECT_EQ(drafts.getCache("area", "chatA"), a);
    drafts.setCache("area", "chatA", {"second", false, false, false, {}});
    EXPECT_EQ(drafts.getCache("area", "chatA")->lastText, "second");
    EXPECT_FALSE(drafts.getCache("area", "never"));
    EXPECT_EQ(a.toString(), "LastEditData(lastText: hello **world**, importantMessagesEnabled: true, officialMessagesEnabled: false)");

    times.setCache("area", "chatA", 1700000000000);
    EXPECT_EQ(times.getCache("area", "chatA"), 1700000000000);
    EXPECT_EQ(times.getCache("area", "never"), 0);

    drafts.clear();
    times.clear();
    EXPECT_FALSE(drafts.getCache("area", "chatB"));
    EXPECT_EQ(times.getCache("area", "chatA"), 0);
}

TEST(ChatDrafts, SignInThroughTheProviderSessionForgetsThePreviousUsersDrafts)
{
    LastEditDataProvider::instance().setCache("a", "c", {"draft", false, false, false, {}});
    LastSendTimestampDataProvider::instance().setCache("a", "c", 5);
    ProviderSession::signIn("30003", "sig");
    EXPECT_FALSE(LastEditDataProvider::instance().getCache("a", "c"));
    EXPECT_EQ(LastSendTimestampDataProvider::instance().getCache("a", "c"), 0);
    ProviderSession::signOut(SignOutReason::byChoice);
    StoreService::instance().resetForTest();
}

TEST(EmojiTable, ShippedTableLoadsInIndexOrderAndLooksUpByCharacters)
{
    auto &emojis = EmojiDataProvider::instance();
    emojis.resetForTest();
    const QList<Emoji> all = test_support::runTask(emojis.loadEmojis());
    ASSERT_GT(all.size(), 1000);
    for (qsizetype i = 1; i < all.size(); ++i)
        ASSERT_LT(all[i - 1].index.toInt(), all[i].index.toInt());
    const QString thumbsUp = QString::fromUcs4(U"\U0001F44D");
    const QString grinning = QString::fromUcs4(U"\U0001F600");
    const QList<Emoji> found = test_support::runTask(emojis.getEmojisByChars({thumbsUp, "x", grinning}));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].character, grinning) << "table order, not request order";
    EXPECT_EQ(found[1].character, thumbsUp);
    EXPECT_FALSE(found[1].name.isEmpty());
    emojis.resetForTest();
}

TEST(RichEditorRelay, DeliversAfterTheCurrentStep)
{
    auto &relay = RichEditorProvider::instance();
    QSignalSpy clicks(&relay, &RichEditorProvider::richEditorClickedStreamController);
    QSignalSpy selections(&relay, &RichEditorProvider::richEditorOnSelectedChanged);
    relay.addClick({true, RichEditorButtonType::bold, "editor-1"});
    relay.addSelectionChanged("sel");
    EXPECT_EQ(clicks.count(), 0);
    ASSERT_TRUE(test_support::waitFor([&] { return clicks.count() == 1 && selections.count() == 1; }));
    EXPECT_EQ(clicks[0][0].value<RichEditorClickEvent>().editorName, "editor-1");
}

TEST(ChatEngineRelays, MockEngineReportsNoReactingUsers)
{
    env_service::EnvMap map;
    map.set("ZEPH_DEV_ENABLED_MOCK_IM", "true");
    env_service::EnvTable::instance().resetForTest(map, "/nonexistent/exe");
    env_service::EnvTable::instance().ensureSync();
    ReactionProvider::instance().setReaction("👍", false, "m1");
    EXPECT_TRUE(test_support::runTask(ReactionProvider::instance().getReactionDetail("👍", "m1")).isEmpty());
    env_service::EnvTable::instance().resetForTest();
}
