// The area page's send bar on the real widgets, against the test service (area, channels) and
// the stand-in engine (messages): what a person types in a channel reaches the timeline.
#include "data/data/chat/last_edit_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/im/sdk_init.h"
#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/chat/send_bar/addons/send_bar_enabled_button.h"
#include "ui/pages/chat/send_bar/area_send_bar_wrapper.h"
#include "ui/pages/chat/send_bar/bars/speech_interval_bar.h"
#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"
#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"
#include "ui/pages/chat/send_bar/mention/send_mention_list.h"
#include "ui/pages/chat/send_bar/mention/send_mention_list_item.h"
#include "ui/pages/chat/send_bar/mention/show_mention_overlay.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/pages/chat/send_bar/rich_editor/send_bar_open_rich_editor_button_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "support/engine_control.h"
#include "ui/pages/area/page/area_chat_driver.h"
#include "ui/pages/area/page/area_chatting_page.h"
#include "ui/pages/area/page/main_area_bloc_provider.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/pages/chat/send_bar/counting_membership.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"
#include "ui/pages/chat/send_bar/send_bar_scroll_view.h"
#include "ui/pages/chat/send_bar/send_bar_slots.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_switcher.h"
#include "ui/pages/chat/send_bar/tags/robot_mode_tag.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_wrapper.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace provider_test;
using namespace zeph;
using test_support::processEventsFor;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

Json control(const Json &command)
{
    (void)IM::instance();
    return test_support::engineControl(CORVANE_LIBRARY_FILE, command);
}

class RecordingSendToasts final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { shown.append(request.message); }
    QStringList shown;
};

class SendBarEndToEnd : public ProviderTest {
protected:
    SendBarEndToEnd()
        : ProviderTest(ProviderTestOptions{.mockEngine = false, .defaultRoutes = true, .timeScale = 0.2})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        setCorvaneLibraryPathForTesting(QStringLiteral(CORVANE_LIBRARY_FILE));
        control({{"op", "reset"}});
        QFile seed(QStringLiteral(WENDRO_SOURCE_DIR "/scripts/seed/seed.json"));
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
        control({{"op", "seedDocument"},
                 {"document", Json::parse(seed.readAll().toStdString())},
                 {"baseDir", WENDRO_SOURCE_DIR "/scripts/seed"}});
        test_support::runTask(IM::instance().init());
        ASSERT_TRUE(waitFor([] { return IM::instance().databaseReady(); }));
        auto &repository = ImRepository::instance();
        ASSERT_TRUE(test_support::runTask(repository.init()));
        ASSERT_TRUE(waitFor([] { return IM::instance().databaseReady(); }));
        ASSERT_TRUE(test_support::runTask(repository.login(QStringLiteral("device-1"), QStringLiteral("sig"),
                                                           QStringLiteral("10001"))));
        ASSERT_TRUE(test_support::runTask(repository.ensureLoginSuccess()));
        AreaBlocCache::instance().resetForTest();
        AreaBlocCache::instance().useSession(SessionContext::application());
        LastEditDataProvider::instance().clear();
        LastSendTimestampDataProvider::instance().clear();
        ToastService::resetForTest();
        ToastService::setAppStarted(true);
        ToastService::setPresenter(&toasts);
        repository.messagesComing(&context, [this](const Message &message) {
            if (message.common().fromSelf || message.common().senderUid == QLatin1String("10001")) {
                sent.append(message);
            }
        });

        provider = std::make_unique<MainAreaBlocProvider>(SessionContext::application(), nav,
                                                          MainAreaBlocProvider::Invitations{}, holderTree, extras);
        provider->resize(1000, 700);
        nav.add(NavInitial{});
        nav.add(NavChanged{NavRoutes::areaDetailOf(QStringLiteral("20001"))});
        ASSERT_TRUE(waitFor([&] { return provider->detailPage() != nullptr; }));
        provider->show();
        area = dynamic_cast<AreaBloc *>(AreaBlocCache::instance().mainAreaBloc().get());
        ASSERT_NE(area, nullptr);
        // The area settles on its first channel (selected, and its join answered: recorded as the
        // last one) before another is chosen; tests then start from a quiet area.
        ASSERT_TRUE(waitFor([&] {
            return !area->state().channelList.isEmpty() && !area->state().selectedTextChannelId.isEmpty()
                   && LastTextChannelProvider::lastTextChannelId(area->areaId()) == area->state().selectedTextChannelId;
        }));
        select(QStringLiteral("c1"));
    }

    void TearDown() override
    {
        provider.reset();
        AreaBlocCache::instance().resetForTest();
        control({{"op", "failSends"}, {"value", false}});
        ToastService::resetForTest();
        EXPECT_TRUE(test_support::flushPosted());
        ProviderTest::TearDown();
    }

    void select(const QString &channel)
    {
        area->add(AreaJoinChannel{channel, false, true, false});
        ASSERT_TRUE(waitFor([&] {
            SenderBloc *sender = provider->driver()->sender();
            return area->state().selectedTextChannelId == channel && sender->state().sessionId == channel
                   && bar() != nullptr && bar()->isVisible();
        }));
        // The listener loads the draft after the first frame.
        ASSERT_TRUE(waitFor([&] { return controller().text() == provider->driver()->sender()->state().lastEditText; }));
        // Settled: the join answered (recorded as the area's last channel), so the test's next
        // steps do not overlap it.
        ASSERT_TRUE(waitFor([&] { return LastTextChannelProvider::lastTextChannelId(area->areaId()) == channel; }));
        ASSERT_TRUE(test_support::flushPosted());
        ASSERT_TRUE(waitFor([&] { return !provider->driver()->sender()->isBusy(); }));
    }

    /// Sends a marker text through the bar's sender and waits for it to come back: a send the
    /// steps before it made has come back first. Returns what was sent before the marker; the
    /// marker itself is forgotten.
    [[nodiscard]] QList<Message> sentBeforeMarker()
    {
        const QString marker = QStringLiteral("marker %1").arg(++m_markers);
        provider->driver()->sender()->add(SenderSendTextMessage{marker});
        const auto isMarker = [&marker](const Message &message) { return textOf(message) == marker; };
        EXPECT_TRUE(waitFor([&] { return std::any_of(sent.begin(), sent.end(), isMarker); })) << "the marker did not come back";
        const auto at = std::find_if(sent.begin(), sent.end(), isMarker);
        const QList<Message> before(sent.begin(), at);
        sent.removeIf(isMarker);
        return before;
    }

    [[nodiscard]] SendBar *bar() const
    {
        auto *wrapper = provider->findChild<AreaSendBarWrapper *>();
        return wrapper ? wrapper->sendBar() : nullptr;
    }
    [[nodiscard]] RichTextFieldBasic *field() const { return bar()->field(); }
    [[nodiscard]] RichEditingController &controller() const { return *field()->controller(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(field(), &event);
    }
    void preedit(const QString &text)
    {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(field(), &event);
    }
    [[nodiscard]] QList<Message> timeline() const
    {
        auto *list = provider->findChild<MessageList *>();
        if (list == nullptr || list->loading() || list->stack()->view() == nullptr) {
            return {};
        }
        return list->stack()->view()->model().messages();
    }
    [[nodiscard]] static QString textOf(const Message &message)
    {
        const auto *text = message.as<TextMessage>();
        return text ? text->content : QString();
    }
    [[nodiscard]] bool timelineShows(const QString &text, MessageStatus status) const
    {
        const QList<Message> rows = timeline();
        return std::any_of(rows.begin(), rows.end(),
                           [&](const Message &m) { return textOf(m) == text && m.state() == status; });
    }

    NavBloc nav{SessionContext::application()};
    std::unique_ptr<MainAreaBlocProvider> provider;
    MainBlocsProvider *holderTree = nullptr; // the main window's, when a test has one
    SendBarExtras extras;                     // the composer's views, when a test gives them
    AreaBloc *area = nullptr;
    RecordingSendToasts toasts;
    QObject context;
    QList<Message> sent;
    int m_markers = 0;
};

TEST_F(SendBarEndToEnd, EnterSendsToTheTimelineAndClearsTheField)
{
    EXPECT_EQ(field()->hintText(), QStringLiteral("发送至频道 大厅"));
    QTest::keyClicks(field(), QStringLiteral("hello channel"));
    EXPECT_EQ(controller().text(), QStringLiteral("hello channel"));
    press(Qt::Key_Return);
    EXPECT_TRUE(controller().text().isEmpty());
    ASSERT_TRUE(waitFor([&] { return timelineShows(QStringLiteral("hello channel"), MessageStatus::success); }));
    // The list follows one's own message down to it.
    auto *view = provider->findChild<MessageList *>()->stack()->view();
    ASSERT_TRUE(waitFor([&] { return view->distanceToBottom() == 0; }));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().common().channelId, QStringLiteral("c1"));
    EXPECT_EQ(sent.first().common().areaId, QStringLiteral("20001"));
}

TEST_F(SendBarEndToEnd, EnterCommitsAComposition)
{
    QTest::keyClicks(field(), QStringLiteral("ab"));
    controller().setSelection(TextSelection::collapsed(1)); // composing in the middle keeps the rest
    preedit(QStringLiteral("ni'hao"));
    EXPECT_EQ(controller().text(), QStringLiteral("ani'haob"));
    press(Qt::Key_Return);
    EXPECT_EQ(controller().text(), QStringLiteral("anihaob"));
    EXPECT_FALSE(controller().value().composing.isValid());
    EXPECT_TRUE(sentBeforeMarker().isEmpty());
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
    EXPECT_EQ(textOf(sent.first()), QStringLiteral("anihaob"));
}

TEST_F(SendBarEndToEnd, NumpadEnterSendsWhileComposingAndAHeldEnterSendsOnce)
{
    preedit(QStringLiteral("pin'yin"));
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
    EXPECT_TRUE(controller().text().isEmpty());

    QTest::keyClicks(field(), QStringLiteral("held"));
    press(Qt::Key_Return);
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Return, Qt::NoModifier, true);
    }
    ASSERT_TRUE(waitFor([&] { return sent.size() == 2; }));
    EXPECT_EQ(sentBeforeMarker().size(), 2);
    EXPECT_TRUE(toasts.shown.isEmpty()) << toasts.shown.join(u'|').toStdString(); // no empty-message toast
}

TEST_F(SendBarEndToEnd, OverTwoThousandCharactersIsRefusedAndKept)
{
    const QString family = QStringLiteral("👨\u200D👩\u200D👧"); // one grapheme of several code points
    QString text;
    for (int i = 0; i < 2000; ++i) {
        text += (i % 2 == 0) ? family : QStringLiteral("字");
    }
    controller().setText(text + QStringLiteral("多"));
    press(Qt::Key_Return);
    EXPECT_TRUE(toasts.shown.contains(MessageActionsMixin::kTooLongToast)) << toasts.shown.join(u'|').toStdString();
    EXPECT_EQ(controller().text(), text + QStringLiteral("多"));
    EXPECT_TRUE(sentBeforeMarker().isEmpty());

    controller().setText(text); // exactly 2000
    press(Qt::Key_Return);
    // A long text takes its time through the engine and the list under load.
    ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }, 20s));
    EXPECT_TRUE(controller().text().isEmpty());
}

TEST_F(SendBarEndToEnd, EachChannelKeepsItsDraftWithTheCaretAtItsEnd)
{
    QTest::keyClicks(field(), QStringLiteral("draft one"));
    controller().setSelection(TextSelection::collapsed(2));
    select(QStringLiteral("c2"));
    EXPECT_EQ(controller().text(), QString());
    EXPECT_EQ(field()->hintText(), QStringLiteral("发送至频道 闲聊"));
    QTest::keyClicks(field(), QStringLiteral("draft two"));
    select(QStringLiteral("c1"));
    EXPECT_EQ(controller().text(), QStringLiteral("draft one"));
    EXPECT_EQ(controller().selection(), TextSelection::collapsed(9));
    select(QStringLiteral("c2"));
    EXPECT_EQ(controller().text(), QStringLiteral("draft two"));
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(SendBarEndToEnd, AChannelChosenWhileTheFormerOnesJoinIsPendingKeepsTheWholeComposer)
{
    // 大厅 is chosen again and its join held at the service; 闲聊 is chosen and settles; then
    // 大厅's join answers: the area, the composer, the last-channel record and what is sent
    // stay on 闲聊.
    auto answerC1 = std::make_shared<std::function<void()>>();
    m_service.route("PATCH", "/client/v1/area/v1/channel/v1/enter", [answerC1](const RecordedRequest &request) {
        Reply reply = envelope(true);
        if (request.query.queryItemValue("channel") == QLatin1String("c1")) {
            reply.hold = [answerC1](std::function<void()> answer) { *answerC1 = std::move(answer); };
        }
        return reply;
    });
    area->add(AreaJoinChannel{QStringLiteral("c1"), false, true, false});
    ASSERT_TRUE(waitFor([&] { return bool(*answerC1); }));
    select(QStringLiteral("c2"));

    (*answerC1)();
    ASSERT_TRUE(waitFor([&] { return !area->isBusy(); })) << "大厅's join ends";
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(area->state().selectedTextChannelId, QStringLiteral("c2"));
    EXPECT_EQ(provider->driver()->sender()->state().sessionId, QStringLiteral("c2"));
    EXPECT_EQ(LastTextChannelProvider::lastTextChannelId(area->areaId()), QStringLiteral("c2"));
    EXPECT_EQ(field()->hintText(), QStringLiteral("发送至频道 闲聊"));
    QTest::keyClicks(field(), QStringLiteral("for the second"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.first().common().channelId, QStringLiteral("c2"));
}

TEST_F(SendBarEndToEnd, AChannelLeftWhileItsDraftsReplyIsLookedUpLeavesTheComposerOnTheNextOne)
{
    // 闲聊's draft answers a message, which the engine is asked for when 闲聊 opens; 大厅 is
    // chosen again before that answer comes.
    const auto latest = test_support::runTask(ImRepository::instance().getLatestMessage(QStringLiteral("c2"), area->areaId()));
    ASSERT_TRUE(latest);
    LastEditDataProvider::instance().setCache(area->areaId(), QStringLiteral("c2"),
                                              LastEditData{QStringLiteral("an answer"), false, false, false, {*latest}});
    area->add(AreaJoinChannel{QStringLiteral("c2"), false, true, true});
    area->add(AreaJoinChannel{QStringLiteral("c1"), false, true, true});
    SenderBloc *sender = provider->driver()->sender();
    ASSERT_TRUE(waitFor([&] { return !area->isBusy() && !sender->isBusy(); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(area->state().selectedTextChannelId, QStringLiteral("c1"));
    EXPECT_EQ(sender->state().sessionId, QStringLiteral("c1"));
    EXPECT_FALSE(sender->state().hasReplyMessage());
    EXPECT_EQ(field()->hintText(), QStringLiteral("发送至频道 大厅"));
    EXPECT_EQ(LastEditDataProvider::instance().getCache(area->areaId(), QStringLiteral("c2"))->lastText,
              QStringLiteral("an answer"));
}

TEST_F(SendBarEndToEnd, LinesGrowTheBarUpToItsLimitThenScroll)
{
    QWidget *slot = provider->findChild<AreaSendBarWrapper *>()->parentWidget();
    const int oneLine = slot->height();
    controller().setText(QStringLiteral("1\n2\n3"));
    ASSERT_TRUE(waitFor([&] { return slot->height() > oneLine; }));
    QString many;
    for (int i = 0; i < 12; ++i) {
        many += QStringLiteral("line %1\n").arg(i);
    }
    controller().setText(many);
    SendBarScrollView *scroll = bar()->scrollView();
    ASSERT_TRUE(waitFor([&] { return scroll->height() == SendBarScrollView::kLimit; }));
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    ASSERT_TRUE(waitFor([&] { return scroll->verticalScrollBar()->value() == scroll->verticalScrollBar()->maximum(); }));
    EXPECT_TRUE(bar()->dividerShown()); // the caret is below the first line

    controller().setText(QStringLiteral("short again"));
    ASSERT_TRUE(waitFor([&] { return slot->height() == oneLine; })) << slot->height() << " " << oneLine;
    ASSERT_TRUE(waitFor([&] { return !bar()->dividerShown(); }));
}

TEST_F(SendBarEndToEnd, ChordsRunTheBarsOwnActions)
{
    controller().setValue({QStringLiteral("ab"), TextSelection::collapsed(1), {}});
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(controller().text(), QStringLiteral("ab\n"));
    press(Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(controller().text(), QStringLiteral("ab\n\n"));
    EXPECT_EQ(controller().selection(), TextSelection::collapsed(4));

    const QString text = QStringLiteral("hi (met)All(met)!");
    controller().setValue({text, {0, int(text.size())}, {}});
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hi @全体成员!"));
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(controller().text().isEmpty());
    press(Qt::Key_V, Qt::ControlModifier, true); // a held Ctrl+V pastes nothing
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(controller().text().isEmpty());
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return controller().text() == QStringLiteral("hi @全体成员!"); }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(controller().text(), QStringLiteral("hi @全体成员!")) << "pasted once";
    EXPECT_TRUE(sentBeforeMarker().isEmpty());
}

TEST_F(SendBarEndToEnd, AFailedSendShowsFailedInTheTimeline)
{
    control({{"op", "failSends"}, {"value", true}});
    QTest::keyClicks(field(), QStringLiteral("will fail"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return timelineShows(QStringLiteral("will fail"), MessageStatus::failed); }));
    // The words stay with the failed message, from where they are sent again.
    EXPECT_TRUE(controller().text().isEmpty());
}

TEST_F(SendBarEndToEnd, ThreePastedFilesOfferOnlyTheFirst)
{
    QTemporaryDir files;
    QStringList paths;
    for (const char *name : {"a.txt", "b.png", "c.mp4"}) {
        QFile file(files.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        paths << file.fileName();
    }
    QStringList offered;
    MessageActionsContext context;
    context.sender = provider->driver()->sender();
    context.view = bar();
    context.readClipboard = [&] { return PasteboardData{std::nullopt, paths, std::nullopt}; };
    context.confirmFile = [&](QWidget *, QString path, QString) -> QCoro::Task<bool> {
        offered << path;
        co_return true;
    };
    MessageActionsMixin actions(context);
    test_support::runTask(actions.processPasteBoard(&controller()));
    EXPECT_EQ(offered, QStringList{paths.first()});
    ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.first().kind(), MessageKind::file);
}

// The same page with the application's tree of holders and the composer's views handed to it, as
// start-up does: what breaks here is the wiring between the pieces, not the pieces.
class SendBarWiredEndToEnd : public SendBarEndToEnd {
protected:
    void SetUp() override
    {
        MainHolderSlots holderSlots;
        fillMentionSlot(holderSlots, SessionContext::application());
        extras = sendBarExtras(SessionContext::application(), nullptr, membership);
        tree = std::make_unique<MainBlocsProvider>(SessionContext::application(), holderSlots, QString());
        holderTree = tree.get();
        SendBarEndToEnd::SetUp();
    }

    void TearDown() override
    {
        ShowMentionOverlay::closeMentionList();
        provider.reset();
        tree.reset();
        SendBarEndToEnd::TearDown();
    }

    [[nodiscard]] AreaChattingPage *page() const { return provider->findChild<AreaChattingPage *>(); }

    std::unique_ptr<MainBlocsProvider> tree;
    std::shared_ptr<CountingMembership> membership = std::make_shared<CountingMembership>();
};

TEST_F(SendBarWiredEndToEnd, TheChannelsBarHoldsTheInstalledViews)
{
    // The emoji button opens the composer's panel given to the page, with its sticker tab.
    auto *emoji = bar()->findChild<SendEmojiButton *>();
    ASSERT_NE(emoji, nullptr);
    emoji->open();
    auto *panel = qobject_cast<SendBarPanel *>(emoji->presenter()->entry());
    ASSERT_NE(panel, nullptr) << "the picker's plain panel instead of the composer's";
    EXPECT_NE(qobject_cast<StickerPanelSwitcher *>(panel->stickerTab()), nullptr);
    emoji->presenter()->dismissEmojiPanel();

    QList<SendBarButtonType> addons;
    for (const SendBarEnabledButton *button : bar()->findChildren<SendBarEnabledButton *>()) {
        addons << button->type();
        EXPECT_TRUE(button->inArea());
    }
    EXPECT_EQ(addons, (QList<SendBarButtonType>{SendBarButtonType::robot, SendBarButtonType::file}));
    EXPECT_NE(bar()->findChild<SendBarOpenRichEditorButtonWrapper *>(), nullptr);
    EXPECT_NE(bar()->findChild<SpeechIntervalBarWrapper *>(), nullptr);
    auto *tags = bar()->findChild<SendBarTagsWrapper *>();
    ASSERT_NE(tags, nullptr);

    // A bot chosen from the robot button's popup shows as a tag of this bar.
    provider->driver()->sender()->add(SenderModeChanged{SenderMode::chat});
    ASSERT_TRUE(waitFor([&] {
        return tags->container() != nullptr && tags->container()->tags().size() == 1
               && tags->container()->tags().first()->objectName() == QLatin1String("RobotModeTag");
    }));
    EXPECT_EQ(field()->hintText(), QStringLiteral("请输入问题"));

    // The large-file offer opens the membership dialog handed over with the views.
    EXPECT_EQ(bar()->actions().context().membership, membership.get());
}

TEST_F(SendBarWiredEndToEnd, AtThenEnterInsertsTheMemberAndTheSentMessageCarriesTheMention)
{
    QTest::keyClicks(field(), QStringLiteral("@"));
    // The members come from the test service's area.
    ASSERT_TRUE(waitFor([] {
        const SendMentionList *list = ShowMentionOverlay::list();
        if (list == nullptr) {
            return false;
        }
        const QList<MentionMember> &rows = list->dealMentionList();
        return std::any_of(rows.begin(), rows.end(), [](const MentionMember &m) { return m.uid == "10002"; });
    }));
    SendMentionList *list = ShowMentionOverlay::list();
    while (list->dealMentionList().at(list->selectedIndex()).uid != QLatin1String("10002")) {
        press(Qt::Key_Down);
    }
    press(Qt::Key_Return);
    // The list's Enter chooses; it never reaches the send bar's Enter, so nothing is sent yet.
    ASSERT_TRUE(waitFor([&] { return controller().text().contains(QStringLiteral("(met)10002(met)")); }))
        << controller().text().toStdString();
    ASSERT_TRUE(waitFor([] { return ShowMentionOverlay::list() == nullptr; }));
    EXPECT_TRUE(sentBeforeMarker().isEmpty());

    QTest::keyClicks(field(), QStringLiteral("hi"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !sent.isEmpty(); }));
    const Message &message = sent.last();
    ASSERT_EQ(message.common().mentions.size(), 1);
    EXPECT_EQ(message.common().mentions.first().uid, QStringLiteral("10002"));
    EXPECT_FALSE(message.common().isMentionAll);
    EXPECT_TRUE(controller().text().isEmpty());
}

TEST_F(SendBarWiredEndToEnd, AnEnterRightAfterAMemberIsClickedInTheListSends)
{
    installApplicationViewSources(SessionContext::application()); // the rows know their members
    QWidget *window = field()->window();
    QTest::mouseClick(field(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return window->focusWidget() == field(); }));
    QTest::keyClicks(field(), QStringLiteral("hi @"));
    SendMentionListItem *row = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const SendMentionList *list = ShowMentionOverlay::list();
        row = nullptr;
        for (SendMentionListItem *item : list ? list->findChildren<SendMentionListItem *>() : QList<SendMentionListItem *>{}) {
            if (item->uid() == QLatin1String("10002") && item->shownName() != QLatin1String("loading")) {
                row = item;
            }
        }
        return row != nullptr && row->isVisible();
    }));
    // A busy UI thread takes the click and the Enter after it from one batch of window events:
    // nothing runs between them.
    QTest::mouseClick(row, Qt::LeftButton);
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !sent.isEmpty(); })) << "the Enter was lost; the field holds \""
                                                          << controller().text().toStdString() << '"';
    ASSERT_EQ(sent.last().common().mentions.size(), 1);
    EXPECT_EQ(sent.last().common().mentions.first().uid, QStringLiteral("10002"));
    EXPECT_TRUE(controller().text().isEmpty());
    EXPECT_EQ(window->focusWidget(), field());
}

TEST_F(SendBarWiredEndToEnd, ThePaneOpensWithTheBarsTextAndSendingFromItClosesIt)
{
    AreaChattingPage *chat = page();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->richEditor(), nullptr);
    RichEditorWrapper *pane = chat->richEditorPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isOpen());
    QTest::keyClicks(field(), QStringLiteral("from the pane"));

    // The bar's expand button is the one the slot installed.
    auto *open = bar()->findChild<SendBarOpenRichEditorButtonWrapper *>();
    ASSERT_NE(open, nullptr);
    open->click();
    ASSERT_TRUE(waitFor([&] { return pane->isOpen() && pane->editor() != nullptr; }));
    EXPECT_EQ(pane->panel()->width(), chat->sendBarWrapper()->width() - 1) << "as wide as the send bar";
    EXPECT_EQ(controller().text(), QStringLiteral("from the pane")) << "one text for the bar and the pane";

    ASSERT_NE(pane->bottomBar()->sendButton(), nullptr);
    QTest::mouseClick(pane->bottomBar()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !pane->isOpen(); }));
    ASSERT_TRUE(waitFor([&] { return timelineShows(QStringLiteral("from the pane"), MessageStatus::success); }));
    EXPECT_TRUE(controller().text().isEmpty());
    EXPECT_FALSE(chat->richEditor()->state().isOpenRichEditor);
}

TEST_F(SendBarWiredEndToEnd, LettersTypedRightAfterABoldShortcutStayAlsoWhileTheWindowIsNotActive)
{
    QWidget *window = field()->window();
    QTest::mouseClick(field(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return window->focusWidget() == field(); }));
    // As under a display without a window manager: another window is the active one, yet the
    // keys the system sends to this window still reach its focus widget.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &other; }));
    ASSERT_FALSE(field()->hasFocus());
    ASSERT_EQ(window->focusWidget(), field());

    const auto type = [&](const QString &letters) {
        for (QChar letter : letters) {
            QTest::keyClick(window->windowHandle(), letter.toLatin1());
        }
    };
    type(QStringLiteral("bold"));
    QTest::keyClick(window->windowHandle(), Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::processEvents(); // the click has gone round, the typing goes on at once
    type(QStringLiteral("xyz"));
    QTest::keyClick(window->windowHandle(), Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::processEvents();
    type(QStringLiteral("end"));
    ASSERT_TRUE(waitFor([&] { return controller().text() == QStringLiteral("bold**xyz**end"); }))
        << controller().text().toStdString();
    // A focus request would take the focus away and give it back after a delay: waiting that
    // delay out is what shows nothing moved it.
    processEventsFor(100ms);
    EXPECT_EQ(window->focusWidget(), field());
    EXPECT_TRUE(field()->holdsFocus()) << "drawn as focused";
}

TEST_F(SendBarWiredEndToEnd, ThePaneNamesTheChannelItSendsTo)
{
    // The bar was built for the area's first channel, then the test chose "大厅", then "闲聊".
    for (const auto &[channel, hint] : {std::pair(QStringLiteral("c1"), QStringLiteral("发送至频道 大厅")),
                                        std::pair(QStringLiteral("c2"), QStringLiteral("发送至频道 闲聊"))}) {
        SCOPED_TRACE(hint.toStdString());
        select(channel);
        RichEditorWrapper *pane = page()->richEditorPane();
        ASSERT_FALSE(pane->isOpen());
        bar()->findChild<SendBarOpenRichEditorButtonWrapper *>()->click();
        ASSERT_TRUE(waitFor([&] { return pane->isOpen() && pane->editor() != nullptr; }));
        EXPECT_EQ(pane->editor()->hint(), hint);
        EXPECT_EQ(pane->editor()->field()->hintText(), hint);
        pane->close();
        ASSERT_TRUE(waitFor([&] { return !pane->isOpen(); }));
    }
}

} // namespace
