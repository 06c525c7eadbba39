#include "ui/pages/chat/messages/message_decoration/message_action_entries.h"
#include "ui/pages/chat/messages/message_decoration/recording_file_message_actions.h"

#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "select/context_menu_mixin.h"
#include "ui/widgets/user/emoji_picker_presenter.h"
#include "ui/widgets/user/user_avatar.h"
#include "timing/durations.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "ui/pages/chat/messages/message_decoration/message_action_wiring.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include <QApplication>
#include <QContextMenuEvent>

#include <QTimer>
#include <QWidget>

#include <memory>

using namespace zeph;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

const QString kSelf = QStringLiteral("10001");
const QString kOther = QStringLiteral("10002");

template <typename T>
T common(T m, MessageStatus state, bool self, bool bot, bool area)
{
    m.id = QStringLiteral("m1");
    m.remoteId = QStringLiteral("R1");
    m.state = state;
    m.fromSelf = self;
    m.senderUid = self ? kSelf : kOther;
    m.isBot = bot;
    m.areaId = area ? QStringLiteral("20001") : QString();
    m.channelId = area ? QStringLiteral("c1") : QStringLiteral("s1");
    return m;
}

Message textMessage(MessageStatus state, bool self = false, bool bot = false, bool area = true,
                    QString content = QStringLiteral("hi (met)10003(met)"))
{
    TextMessage m;
    m.content = std::move(content);
    return Message(common(m, state, self, bot, area));
}

QStringList texts(const QList<MessageActionEntry> &entries)
{
    QStringList out;
    for (const auto &entry : entries) {
        out.append(entry.text);
    }
    return out;
}

MessageActionInput input(bool top, bool recall, bool pinned = false, QString selection = {})
{
    MessageActionInput in;
    in.privileges = {top, recall};
    in.pinned = pinned;
    in.selection = std::move(selection);
    in.nameOf = [](const QString &uid) -> std::optional<QString> {
        return uid == QStringLiteral("10003") ? std::optional(QStringLiteral("小明")) : std::nullopt;
    };
    return in;
}

} // namespace

TEST(MessageActionEntries, TextMenuByStatusSenderBotAndPrivileges)
{
    struct Case {
        const char *name;
        Message message;
        MessageActionInput in;
        QStringList expected;
    };
    const QList<Case> cases{
        {"sending offers nothing", textMessage(MessageStatus::sending), input(true, true), {}},
        {"failed: copy and delete only", textMessage(MessageStatus::failed, true), input(true, true), {"复制", "删除"}},
        {"other's area message, no privileges", textMessage(MessageStatus::success), input(false, false),
         {"回复", "复制", "举报"}},
        {"other's area message, both privileges", textMessage(MessageStatus::success), input(true, true),
         {"回复", "置顶", "复制", "撤回", "举报"}},
        {"pinned shows unpin instead", textMessage(MessageStatus::success), input(true, false, true),
         {"回复", "取消置顶", "复制", "举报"}},
        {"own message: recall at any age, never report", textMessage(MessageStatus::success, true), input(false, false),
         {"回复", "复制", "撤回"}},
        {"bot: no reply", textMessage(MessageStatus::success, false, true), input(false, false), {"复制", "举报"}},
        {"direct chat: no pin or recall whatever the privileges", textMessage(MessageStatus::success, false, false, false),
         input(true, true), {"回复", "复制", "举报"}},
        {"own direct chat message recalls", textMessage(MessageStatus::success, true, false, false), input(false, false),
         {"回复", "复制", "撤回"}},
        {"unknown status: no reply, no report", textMessage(MessageStatus::unknown), input(true, true),
         {"置顶", "复制", "撤回"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(texts(messageActionEntries(c.message, c.in)), c.expected) << c.name;
    }
}

TEST(MessageActionEntries, MediaKindsFollowTheirTable)
{
    auto image = [](MessageStatus state, QString thumb) {
        ImageMessage m;
        m.attachment.thumbnailFilePath = std::move(thumb);
        return Message(common(m, state, false, false, true));
    };
    auto video = [](MessageStatus state, QString frame, QString origin) {
        VideoMessage m;
        m.attachment.firstFramePath = std::move(frame);
        m.attachment.originPath = std::move(origin);
        return Message(common(m, state, false, false, true));
    };
    auto file = [](MessageStatus state, QString origin, QString saveAs, bool self = false) {
        FileMessage m;
        m.attachment.originPath = std::move(origin);
        m.attachment.saveAsPath = std::move(saveAs);
        return Message(common(m, state, self, false, true));
    };
    auto sticker = [](MessageStatus state, QString path) {
        StickerMessage m;
        m.attachment.path = std::move(path);
        return Message(common(m, state, false, false, true));
    };
    auto invite = [](MessageStatus state, bool self) {
        InviteMessage m;
        return Message(common(m, state, self, false, true));
    };
    const MessageActionInput all = input(true, true);
    struct Case {
        const char *name;
        Message message;
        QStringList expected;
    };
    const QList<Case> cases{
        {"image without a local file opens no menu", image(MessageStatus::success, {}), {}},
        {"image", image(MessageStatus::success, QStringLiteral("/t.png")), {"回复", "置顶", "复制", "另存为", "撤回", "举报"}},
        {"failed image", image(MessageStatus::failed, {}), {"删除"}},
        {"video without first frame: only report", video(MessageStatus::success, {}, QStringLiteral("/v.mp4")), {"举报"}},
        {"video on disk", video(MessageStatus::success, QStringLiteral("/f.png"), QStringLiteral("/v.mp4")),
         {"回复", "置顶", "复制", "另存为", "打开文件夹", "撤回", "举报"}},
        {"video not on disk", video(MessageStatus::success, QStringLiteral("/f.png"), {}), {"回复", "置顶", "撤回", "举报"}},
        {"file saved elsewhere", file(MessageStatus::success, {}, QStringLiteral("/s.zip")),
         {"回复", "置顶", "复制", "另存为", "打开文件夹", "撤回", "举报"}},
        {"failed file", file(MessageStatus::failed, QStringLiteral("/a"), {}), {"删除"}},
        {"sending file", file(MessageStatus::sending, QStringLiteral("/a"), {}), {}},
        {"sticker not on disk", sticker(MessageStatus::success, {}), {}},
        {"sticker", sticker(MessageStatus::success, QStringLiteral("/s.gif")),
         {"回复", "置顶", "添加到表情", "复制", "另存为", "举报", "撤回"}},
        {"failed sticker offers delete", sticker(MessageStatus::failed, {}), {"删除"}},
        {"invite", invite(MessageStatus::success, false), {"回复", "置顶", "撤回"}},
        {"failed invite", invite(MessageStatus::failed, true), {"删除"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(texts(messageActionEntries(c.message, all)), c.expected) << c.name;
    }
    AudioMessage missing;
    missing.attachment.originPath = QStringLiteral("/gone.mp3");
    const Message audio(common(missing, MessageStatus::success, true, false, true));
    const bool missingState = missing.attachment.state() == MessageAttachmentState::missing;
    EXPECT_EQ(texts(messageActionEntries(audio, all)).contains(QStringLiteral("撤回")), !missingState);
}

TEST(MessageActionEntries, CopyTextTakesTheSelectionElseTheBody)
{
    const auto entryCopy = [](const Message &m, const MessageActionInput &in) {
        for (const auto &entry : messageActionEntries(m, in)) {
            if (entry.action == MessageAction::copy) {
                return entry.copyText;
            }
        }
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(entryCopy(textMessage(MessageStatus::success), input(false, false)), QStringLiteral("hi @小明"));
    EXPECT_EQ(entryCopy(textMessage(MessageStatus::failed), input(false, false)), QStringLiteral("hi (met)10003(met)"))
        << "a failed message copies its raw markers";
    EXPECT_EQ(entryCopy(textMessage(MessageStatus::success), input(false, false, false, QStringLiteral("另一行"))),
              QStringLiteral("另一行"));
    EXPECT_EQ(entryCopy(textMessage(MessageStatus::success, false, false, true, QStringLiteral("(met)42(met)")), input(false, false)),
              QStringLiteral("@unknown"));
    for (const auto &entry : messageActionEntries(textMessage(MessageStatus::success), input(true, true))) {
        EXPECT_FALSE(entry.icon.isEmpty()) << entry.text.toStdString();
    }
}

class MessageActionsTest : public provider_test::ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        MessageHoverNotifier::resetForTest();
        m_window.resize(800, 600);
        m_row = new QWidget(&m_window);
        m_row->setGeometry(0, 0, 600, 80);
        m_window.show();
    }
    void TearDown() override
    {
        MessageHoverNotifier::resetForTest();
        ProviderTest::TearDown();
    }

    /// Waits for a timer started now and due after the mention's: timers fire in the order they
    /// are due, so once it has fired, a mention that was going to come has come.
    [[nodiscard]] static bool waitForLaterTimer()
    {
        auto fired = std::make_shared<bool>(false);
        QTimer::singleShot(timing::scaled(MessageActions::kMentionDelay) * 2, [fired] { *fired = true; });
        return waitFor([&] { return *fired; });
    }

    QWidget m_window;
    QWidget *m_row = nullptr;
    timing::ScopedTimeScale m_fast{0.05};
};

TEST_F(MessageActionsTest, ReplyAddsTheAuthorsMentionOnceLaterAndOnlyInAreas)
{
    struct Case {
        const char *name;
        Message message;
        QString replyArea;
        int mentions;
    };
    const QList<Case> cases{
        {"area, another member", textMessage(MessageStatus::success), QStringLiteral("20001"), 1},
        {"area, own message", textMessage(MessageStatus::success, true), QStringLiteral("20001"), 0},
        {"direct chat", textMessage(MessageStatus::success, false, false, false), QString(), 0},
    };
    for (const auto &c : cases) {
        auto hooks = std::make_shared<MessageActionHooks>();
        QList<QString> replied;
        QList<QString> mentioned;
        hooks->reply = [&](const Message &m) { replied.append(m.id()); };
        hooks->replyAreaId = [area = c.replyArea] { return area; };
        hooks->mentionReply = [&](const QString &uid) { mentioned.append(uid); };
        hooks->isSelf = [](const QString &uid) { return SessionContext::application().identity().isCurrentUid(uid); };
        MessageActions actions(m_row, hooks);
        actions.replyMessage(c.message);
        EXPECT_EQ(replied, QList<QString>{QStringLiteral("m1")}) << c.name;
        EXPECT_TRUE(mentioned.isEmpty()) << c.name << ": the mention waits";
        if (c.mentions) {
            ASSERT_TRUE(waitFor([&] { return !mentioned.isEmpty(); })) << c.name;
            EXPECT_EQ(mentioned, QList<QString>{kOther}) << c.name;
        } else {
            ASSERT_TRUE(waitForLaterTimer()) << c.name;
            EXPECT_TRUE(mentioned.isEmpty()) << c.name;
        }
    }
    // The row going away first leaves the timer harmless.
    auto hooks = std::make_shared<MessageActionHooks>();
    int mentions = 0;
    hooks->replyAreaId = [] { return QStringLiteral("20001"); };
    hooks->mentionReply = [&](const QString &) { ++mentions; };
    auto *row = new QWidget(&m_window);
    auto *actions = new MessageActions(row, hooks);
    actions->replyMessage(textMessage(MessageStatus::success));
    delete row;
    ASSERT_TRUE(waitForLaterTimer());
    EXPECT_EQ(mentions, 0);
}

TEST_F(MessageActionsTest, AnAreaChannelsRepliesGoToTheComposerItsPageHandsOver)
{
    // Another view's composer lives in the same window, made first: it never gets the reply.
    const SessionContext session = SessionContext::application();
    auto *other = new SenderBloc(session, &m_window);
    auto *composer = new SenderBloc(session, &m_window);
    for (SenderBloc *sender : {other, composer}) {
        sender->add(SenderSessionChanged{QStringLiteral("c1"), 0, std::nullopt, QString(), QStringLiteral("20001")});
    }
    ASSERT_TRUE(waitFor([&] { return other->state().sessionId == "c1" && composer->state().sessionId == "c1"; }));
    AreaBloc area(session, QStringLiteral("20001"), 1);
    MessageRowHolders holders;
    holders.sender = composer;
    const auto hooks = areaMessageActionHooks(area, holders, session.repository());

    hooks->reply(textMessage(MessageStatus::success));
    EXPECT_TRUE(composer->state().hasReplyMessage());
    EXPECT_FALSE(other->state().hasReplyMessage());
    EXPECT_EQ(hooks->replyAreaId(), QStringLiteral("20001"));
    EXPECT_TRUE(hooks->isSelf(kSelf));
    EXPECT_FALSE(hooks->isSelf(kOther));

    // Without a composer or a tree the hooks do nothing and say so.
    const auto bare = areaMessageActionHooks(area, {}, session.repository());
    bare->reply(textMessage(MessageStatus::success));
    EXPECT_FALSE(bare->isSelf(kSelf));
    EXPECT_FALSE(bare->isPinned(QStringLiteral("m1")));
    EXPECT_EQ(bare->replyAreaId(), QStringLiteral("20001"));
}

TEST_F(MessageActionsTest, MenuOpensOnlyWithEntriesAndHoldsTheRowLitUntilDismissed)
{
    auto hooks = std::make_shared<MessageActionHooks>();
    MessageActions actions(m_row, hooks);
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::messageList);
    EXPECT_FALSE(actions.showContextMenu(textMessage(MessageStatus::sending), QPoint(10, 10)));
    EXPECT_FALSE(actions.menu()->isOpen());
    EXPECT_TRUE(scope.value().selecting.isEmpty());

    ASSERT_TRUE(actions.showContextMenu(textMessage(MessageStatus::success), m_row->mapToGlobal(QPoint(20, 20))));
    EXPECT_TRUE(actions.menu()->isOpen());
    EXPECT_EQ(actions.menu()->options().menuWidth, 180);
    EXPECT_EQ(scope.value().selecting, QStringLiteral("m1"));
    EXPECT_EQ(actions.menu()->allActions().size(), 3u);
    actions.dismissMenu();
    EXPECT_TRUE(scope.value().selecting.isEmpty());
}

TEST_F(MessageActionsTest, EntriesRunThroughTheirHooks)
{
    auto hooks = std::make_shared<MessageActionHooks>();
    QStringList calls;
    auto files = std::make_shared<RecordingFileMessageActions>();
    hooks->files = files;
    hooks->privileges = [] { return MessagePrivileges{true, true}; };
    hooks->togglePin = [&](const Message &m, bool top) { calls.append((top ? "pin " : "unpin ") + m.id()); };
    hooks->recall = [&](const Message &m) { calls.append("recall " + m.id()); };
    hooks->remove = [&](const Message &m) { calls.append("remove " + m.id()); };
    hooks->report = [&](QWidget *, const Message &m) { calls.append("report " + m.common().remoteId); };
    bool clipboardWorks = true;
    hooks->copy = [&](const QString &text) {
        calls.append("copy " + text);
        return clipboardWorks;
    };
    MessageActions actions(m_row, hooks);
    const Message text = textMessage(MessageStatus::success, false, false, true, QStringLiteral("**x**"));
    for (const auto &entry : actions.entries(text)) {
        if (entry.action != MessageAction::reply) {
            actions.run(text, entry);
        }
    }
    EXPECT_EQ(calls, (QStringList{"pin m1", "copy **x**", "recall m1", "report R1"}));
    EXPECT_EQ(m_toasts.last(), QStringLiteral("success 已复制"));
    clipboardWorks = false;
    actions.run(text, {MessageAction::copy, QStringLiteral("复制"), {}, QStringLiteral("y")});
    EXPECT_EQ(m_toasts.last(), QStringLiteral("error 复制失败")) << "copy tells the truth";

    FileMessage m;
    m.attachment.originPath = QStringLiteral("/a.zip");
    const Message file(common(m, MessageStatus::success, true, false, true));
    for (const auto &entry : actions.entries(file)) {
        if (entry.action != MessageAction::reply && entry.action != MessageAction::pin && entry.action != MessageAction::recall) {
            actions.run(file, entry);
        }
    }
    EXPECT_EQ(files->calls, (QStringList{"copyFile m1", "saveAs m1", "openFolder m1"}));
}

TEST_F(MessageActionsTest, ARightClickOnARowOpensItsMenuUnlessTheMessageIsSending)
{
    auto rowActions = std::make_shared<MessageRowActions>();
    rowActions->messageActions = std::make_shared<MessageActionHooks>();
    rowActions->messageActions->privileges = [] { return MessagePrivileges{true, true}; };
    struct Case {
        MessageStatus status;
        std::size_t entries; ///< 0: no menu
    };
    for (const Case c : {Case{MessageStatus::sending, 0}, Case{MessageStatus::failed, 2}, Case{MessageStatus::success, 5}}) {
        auto *row = new MessageRow(&m_window, MessageHoverScope::messageList, rowActions);
        row->resize(600, 100);
        row->bind(textMessage(c.status), MessageRowContext{true, false, false});
        row->show();
        const QPoint at = row->geometryNow().block.center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, row->mapToGlobal(at));
        QApplication::sendEvent(row, &event);
        MessageActions *actions = row->messageActions();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->menu()->isOpen(), c.entries > 0) << int(c.status);
        if (c.entries > 0) {
            EXPECT_EQ(actions->menu()->allActions().size(), c.entries) << int(c.status);
        }
        delete row; // closes its menu and lets the row go dark
        EXPECT_TRUE(MessageHoverNotifier::scope(MessageHoverScope::messageList).value().selecting.isEmpty());
    }
}

TEST_F(MessageActionsTest, ASecondaryClickOnAKnownSendersAvatarOpensTheMenuThePageHandedTheRow)
{
    auto rowActions = std::make_shared<MessageRowActions>();
    QStringList opened;
    rowActions->avatarMenu = [&](const Message &m, QPoint) { opened.append(m.common().senderUid); };
    auto *row = new MessageRow(&m_window, MessageHoverScope::messageList, rowActions);
    row->resize(600, 100);
    const Message message = textMessage(MessageStatus::success);
    auto known = std::make_shared<User>();
    known->uid = kOther;
    known->name = QStringLiteral("B");
    MessageRowContext context{true, false, false};
    context.item = TimelineItem::of(message, [&](const Message &, const QString &uid) -> UserPtr {
        return uid == kOther ? UserPtr(known) : nullptr;
    });
    row->bind(message, context);
    row->show();
    ASSERT_NE(row->avatar(), nullptr);
    ASSERT_TRUE(bool(row->avatar()->props().onSecondaryTapUp));
    row->avatar()->props().onSecondaryTapUp(QPointF(10, 10));
    EXPECT_EQ(opened, QStringList{kOther});
    delete row;
}

TEST_F(MessageActionsTest, EmojiPanelHoldsTheRowLitOnceAndLetsGoWhenDismissed)
{
    auto hooks = std::make_shared<MessageActionHooks>();
    MessageActions actions(m_row, hooks);
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::messageList);
    actions.showEmojiPanel(textMessage(MessageStatus::success), m_row->mapToGlobal(QPoint(30, 30)));
    ASSERT_TRUE(actions.emoji()->isOpen());
    QWidget *first = actions.emoji()->entry();
    EXPECT_EQ(scope.value().selecting, QStringLiteral("m1"));
    actions.showEmojiPanel(textMessage(MessageStatus::success), m_row->mapToGlobal(QPoint(60, 30)));
    EXPECT_EQ(actions.emoji()->entry(), first) << "one panel per row";
    actions.dismissEmojiPanel();
    EXPECT_FALSE(actions.emoji()->isOpen());
    EXPECT_TRUE(scope.value().selecting.isEmpty());
}
