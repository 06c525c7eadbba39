#include "logic/bloc/sender/sender_bloc.h"

#include "data/data/chat/last_edit_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_repository.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "service/video_frame/video_frame_source.h"

#include <QFile>
#include <QUuid>

using namespace provider_test;
using namespace zeph;
using namespace std::chrono_literals;

namespace {

class RecordingToasts final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { shown.append(request.message); }
    QStringList shown;
};

/// A bot whose answers are scripted in order ("PREPARE_SUCCESS" / "PREPARE_FAILED").
class ScriptedBot final : public MusicBotOperate {
public:
    [[nodiscard]] bool isMusicBotWorking() const override { return true; }
    void playMusic() override {}
    void pauseMusic() override {}
    QCoro::Task<> quitRoomAndKillBot() override { co_return; }
    void prepareMusic(const QString &, PrepareCallback callback, const QString &songId) override
    {
        prepared.append(songId);
        const std::string status = answers.isEmpty() ? "PREPARE_FAILED" : answers.takeFirst();
        callback(Json{{"status", status}});
    }
    QCoro::Task<> createMusic(QString, QString, QString, QString) override { co_return; }
    QList<std::string> answers;
    QStringList prepared;
};

class FakeFrames final : public VideoFrameSource {
public:
    explicit FakeFrames(QString frame) : m_frame(std::move(frame)) {}
    QString generateRandomTempPath() override { return QStringLiteral("/unused/out.jpg"); }
    QCoro::Task<QString> firstFrame(QString videoPath, QString) override
    {
        asked.append(videoPath);
        co_return m_frame;
    }
    QStringList asked;

private:
    QString m_frame;
};

class SenderBlocTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        setSwitches({{"ZEPH_DEV_ENABLED_MOCK_IM", "true"}});
        LastEditDataProvider::instance().clear();
        LastSendTimestampDataProvider::instance().clear();
        CommandDataProvider::instance().resetForTest();
        MusicRobotDataProvider::instance().setMusicBot(m_bot);
        ToastService::resetForTest();
        ToastService::setAppStarted(true);
        ToastService::setPresenter(&m_toasts);
        ImRepository::instance().messagesComing(&m_context, [this](const Message &message) { m_sent.append(message); });
        m_frames = std::make_shared<FakeFrames>(QString());
        m_bloc = std::make_unique<SenderBloc>(SessionContext::application(), nullptr, SenderBloc::Dependencies{
            [this] { return m_now; }, m_frames, [](QString, QString) -> QCoro::Task<QSizeF> { co_return QSizeF(64, 48); }});
        m_bloc->add(SenderInitial{});
        m_session = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    void TearDown() override
    {
        m_bloc.reset();
        MusicRobotDataProvider::instance().setMusicBot(nullptr);
        ToastService::resetForTest();
        ProviderTest::TearDown();
    }

    void open(const QString &session, int gap = 0, const QString &text = {}, const QString &area = QStringLiteral("a1"))
    {
        m_bloc->add(SenderSessionChanged{session, gap, std::nullopt, text, area});
        ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().sessionId == session; }));
        QCoreApplication::processEvents();
    }
    /// As the send bar submits: the target decided now.
    void sendText(const QString &text) { m_bloc->add(SenderSendTextMessage{text, false, {}, {}, m_bloc->sendTarget()}); }
    [[nodiscard]] int sentTo(const QString &session) const
    {
        return int(std::count_if(m_sent.begin(), m_sent.end(),
                                 [&](const Message &m) { return m.common().channelId == session; }));
    }
    /// A stored message of the mock engine in `session`, for replies.
    Message storedMessage(const QString &session, const QString &text)
    {
        TextMessage message;
        message.channelId = session;
        message.areaId = QStringLiteral("a1");
        message.senderUid = QStringLiteral("20002");
        message.content = text;
        test_support::runTask(ImRepository::instance().sendMessage(Message(message)));
        auto latest = test_support::runTask(ImRepository::instance().getLatestMessage(session, QStringLiteral("a1")));
        return *latest;
    }

    qint64 m_now = 1'700'000'000'000;
    QObject m_context;
    QList<Message> m_sent;
    RecordingToasts m_toasts;
    std::shared_ptr<ScriptedBot> m_bot = std::make_shared<ScriptedBot>();
    std::shared_ptr<FakeFrames> m_frames;
    std::unique_ptr<SenderBloc> m_bloc;
    QString m_session;
};

TEST_F(SenderBlocTest, SlowModeShakesUntilTheGapHasPassed)
{
    open(m_session, 30);
    sendText("first");
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().lastSendTimestamp == m_now; }))
        << "the own message coming back starts the interval";
    EXPECT_EQ(sentTo(m_session), 1);

    struct Step {
        const char *name;
        qint64 after;
        bool sends;
    };
    const std::vector<Step> steps{{"10 s later only shakes", 10'000, false}, {"at 31 s it sends", 31'000, true}};
    const qint64 start = m_now;
    for (const auto &step : steps) {
        m_now = start + step.after;
        const qint64 shakesBefore = m_bloc->state().lastVibratedTimestamp;
        const int before = sentTo(m_session);
        EXPECT_EQ(m_bloc->disabled(), !step.sends) << step.name;
        sendText(QStringLiteral("text at ") + QString::number(step.after));
        ASSERT_TRUE(test_support::waitFor([&] {
            return step.sends ? sentTo(m_session) == before + 1 : m_bloc->state().lastVibratedTimestamp == m_now;
        })) << step.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(sentTo(m_session), before + (step.sends ? 1 : 0)) << step.name;
        if (step.sends) {
            EXPECT_EQ(m_bloc->state().lastVibratedTimestamp, shakesBefore) << step.name;
        }
    }

    // A new gap always starts without a running interval.
    m_now += 1000;
    ASSERT_TRUE(m_bloc->disabled());
    m_bloc->add(SenderSetTextGap{60});
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().textGapSeconds == 60 && m_bloc->state().lastSendTimestamp == 0; }));
    EXPECT_FALSE(m_bloc->disabled());
    EXPECT_EQ(m_bloc->state().lastVibratedTimestamp, 0);
}

TEST_F(SenderBlocTest, OwnMessagesStartTheIntervalOnlyForThisConversation)
{
    open(m_session, 30);
    TextMessage elsewhere;
    elsewhere.channelId = QStringLiteral("another-session");
    elsewhere.senderUid = QStringLiteral("10001");
    elsewhere.content = QStringLiteral("x");
    test_support::runTask(ImRepository::instance().sendMessage(Message(elsewhere)));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_bloc->state().lastSendTimestamp, 0);
    EXPECT_FALSE(m_bloc->disabled());

    // Without a gap the interval is reset to 0 rather than started.
    open(m_session + "-nogap", 0);
    m_bloc->add(SenderSendMessageDone{m_now});
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().lastSendTimestamp == m_now; }));
    sendText("no gap");
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().lastSendTimestamp == 0; }));
}

TEST_F(SenderBlocTest, EverySubmittedTextIsSentWhereItWasTypedOrKeptWithAShake)
{
    open(m_session, 30);
    // Two sends allowed at the same instant: the second is queued behind the first, whose own
    // message starts slow mode, yet the bar already cleared the field for both.
    const SendTarget target = m_bloc->sendTarget();
    m_bloc->add(SenderSendTextMessage{"one", false, {}, {}, target});
    m_bloc->add(SenderSendTextMessage{"two", false, {}, {}, target});
    // A send decided in this conversation still goes here after another one is shown.
    m_bloc->add(SenderSendTextMessage{"three", false, {}, {}, target});
    open(m_session + "-b", 0);
    ASSERT_TRUE(test_support::waitFor([&] { return sentTo(m_session) == 3; }));
    EXPECT_EQ(sentTo(m_session + "-b"), 0);

    // Decided while disabled: shaken, never sent, whatever the state at its turn.
    SendTarget held = target;
    held.disabled = true;
    m_bloc->add(SenderSendTextMessage{"four", false, {}, {}, held});
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().lastVibratedTimestamp == m_now; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(sentTo(m_session), 3);
}

TEST_F(SenderBlocTest, RefusedTextsAndFaithfulContent)
{
    open(m_session);
    sendText("   \n ");
    ASSERT_TRUE(test_support::waitFor([&] { return !m_toasts.shown.isEmpty(); }));
    EXPECT_EQ(m_toasts.shown, QStringList{SenderBloc::kEmptyMessageToast});
    sendText("  leading spaces stay");
    ASSERT_TRUE(test_support::waitFor([&] { return sentTo(m_session) == 1; }));
    const auto *text = m_sent.last().as<TextMessage>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->content, "  leading spaces stay");
    EXPECT_EQ(text->senderUid, "10001");
    EXPECT_TRUE(text->fromSelf);
    EXPECT_EQ(text->areaId, "a1");
    EXPECT_EQ(text->timestamp, m_now * 1000);
}

TEST_F(SenderBlocTest, DraftsComeBackWithTheirConversation)
{
    const QString a = m_session + "-A";
    const QString b = m_session + "-B";
    open(a);
    const Message replied = storedMessage(a, "to be answered");

    struct Case {
        const char *name;
        std::function<void()> arrange;
        std::function<void(const SenderState &)> check;
    };
    const std::vector<Case> cases{
        {"text and reply",
         [&] { m_bloc->add(SenderReplyMessageUpdated{replied}); },
         [&](const SenderState &s) {
             ASSERT_TRUE(s.replyMessage());
             EXPECT_EQ(s.replyMessage()->id(), replied.id());
             EXPECT_EQ(s.mode, SenderMode::text);
         }},
        {"important tag",
         [&] { m_bloc->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, true}); },
         [](const SenderState &s) {
             EXPECT_TRUE(s.importantSelected());
             EXPECT_FALSE(s.hasReplyMessage());
         }},
        {"music mode", [&] { m_bloc->add(SenderModeChanged{SenderMode::music}); },
         [](const SenderState &s) { EXPECT_EQ(s.mode, SenderMode::music); }},
        {"chat mode comes back as text", [&] { m_bloc->add(SenderModeChanged{SenderMode::chat}); },
         [](const SenderState &s) { EXPECT_EQ(s.mode, SenderMode::text); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_bloc->add(SenderModeChanged{SenderMode::text});
        m_bloc->add(SenderReplyMessageUpdated{std::nullopt});
        m_bloc->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, false});
        c.arrange();
        QCoreApplication::processEvents();
        const QString typed = QStringLiteral("draft of ") + c.name;
        const QString other = b + c.name;
        open(other, 0, typed);
        EXPECT_EQ(m_bloc->state().lastEditText, "");
        EXPECT_EQ(m_bloc->state().mode, SenderMode::text);
        EXPECT_FALSE(m_bloc->state().hasReplyMessage());
        open(a, 0, QStringLiteral("draft of b"));
        EXPECT_EQ(LastEditDataProvider::instance().getCache("a1", other)->lastText, "draft of b");
        ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().lastEditText == typed; }));
        c.check(m_bloc->state());
    }

    // A stored draft may hold both tags.
    LastEditDataProvider::instance().setCache("a1", b, LastEditData{"both", true, true, false, {}});
    open(b);
    EXPECT_EQ(m_bloc->state().specialStyleList,
              (QList<RichEditorButtonType>{RichEditorButtonType::important, RichEditorButtonType::official}));
    // A reply that the engine no longer has is dropped on the way back.
    TextMessage gone;
    gone.id = QStringLiteral("no-such-id");
    gone.channelId = a;
    LastEditDataProvider::instance().setCache("a1", a, LastEditData{"x", false, false, false, {Message(gone)}});
    open(a);
    EXPECT_FALSE(m_bloc->state().hasReplyMessage());
}

TEST_F(SenderBlocTest, ReplyAndTagsExcludeEachOtherAndFollowStatusChanges)
{
    open(m_session);
    const Message replied = storedMessage(m_session, "original");
    m_bloc->add(SenderModeChanged{SenderMode::music});
    m_bloc->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, true});
    EXPECT_EQ(m_bloc->state().mode, SenderMode::text);
    m_bloc->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::official, true});
    EXPECT_EQ(m_bloc->state().specialStyleList, QList<RichEditorButtonType>{RichEditorButtonType::official});
    m_bloc->add(SenderReplyMessageUpdated{replied});
    EXPECT_TRUE(m_bloc->state().specialStyleList.isEmpty());
    ASSERT_TRUE(m_bloc->state().hasReplyMessage());

    // A reply of another conversation is ignored.
    TextMessage other;
    other.channelId = QStringLiteral("elsewhere");
    m_bloc->add(SenderReplyMessageUpdated{Message(other)});
    EXPECT_EQ(m_bloc->state().replyMessage()->id(), replied.id());

    // Recalling the replied message reaches the reply; later changes no longer replace it.
    test_support::runTask(ImRepository::instance().recallMessage(replied));
    const auto recalled = test_support::runTask(ImRepository::instance().getMessageById("a1", m_session, replied.id()));
    ASSERT_TRUE(recalled);
    Q_EMIT ImRepository::instance().streams().messageStatusChanged(*recalled);
    EXPECT_EQ(m_bloc->state().replyMessage()->state(), MessageStatus::recall);
    const auto *original = replied.as<TextMessage>();
    Q_EMIT ImRepository::instance().streams().messageStatusChanged(Message(original->copyWith({.state = MessageStatus::success})));
    EXPECT_EQ(m_bloc->state().replyMessage()->state(), MessageStatus::recall);

    // The reply goes out with the next text and is then cleared.
    sendText("answer");
    ASSERT_TRUE(test_support::waitFor([&] { return !m_bloc->state().hasReplyMessage(); }));
}

TEST_F(SenderBlocTest, ChatBotCommandsReportWhetherTheyWereTaken)
{
    open(m_session);
    struct Case {
        const char *name;
        bool serverTakes;
        bool accepted;
        QStringList toasts;
    };
    const std::vector<Case> cases{
        {"refused question", false, false, {SenderBloc::kChatBotRefusedToast}},
        {"taken question", true, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_toasts.shown.clear();
        answer("POST", "/robot/v1/interactions", Json(nullptr), c.serverTakes);
        m_bloc->add(SenderModeChanged{SenderMode::chat});
        std::optional<bool> result;
        m_bloc->add(SenderCommandSubmitted{"你好", "", "", m_bloc->sendTarget(), [&](bool taken) { result = taken; }});
        ASSERT_TRUE(test_support::waitFor([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.accepted);
        EXPECT_EQ(m_toasts.shown, c.toasts);
        EXPECT_EQ(m_bloc->state().mode, SenderMode::text);
        EXPECT_EQ(m_bloc->state().commandState, CommandState::idle);
        const auto body = m_service.lastRequest("/robot/v1/interactions")->json();
        EXPECT_EQ(body["type"], "CHAT_ROBOT");
    }
    // An empty command is refused before anything is sent.
    std::optional<bool> result;
    m_bloc->add(SenderCommandSubmitted{"  ", "", "", m_bloc->sendTarget(), [&](bool taken) { result = taken; }});
    ASSERT_TRUE(test_support::waitFor([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
}

TEST_F(SenderBlocTest, SongRequestsRetryTheBotOnceAndReportTheOutcome)
{
    open(m_session);
    answer("POST", "/robot/v1/clientMusicRobot/prepare",
           Json{{"songName", "晴天"}, {"singerName", "周"}, {"songTime", 240}, {"songId", "9"}, {"playToken", "tok"}});
    answer("POST", "/robot/v1/interactions", Json(nullptr), true);
    struct Case {
        const char *name;
        QList<std::string> answers;
        int prepares;
        std::string reported;
        bool toast;
    };
    const std::vector<Case> cases{
        {"first answer succeeds", {"PREPARE_SUCCESS"}, 1, "PREPARE_SUCCESS", false},
        {"second answer succeeds", {"PREPARE_FAILED", "PREPARE_SUCCESS"}, 2, "PREPARE_SUCCESS", false},
        {"both fail", {"PREPARE_FAILED", "PREPARE_FAILED", "PREPARE_SUCCESS"}, 2, "PREPARE_FAILED", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_bot->answers = c.answers;
        m_bot->prepared.clear();
        m_toasts.shown.clear();
        const int reportsBefore = count("/robot/v1/interactions");
        m_bloc->add(SenderModeChanged{SenderMode::music});
        m_bloc->add(SenderCommandSubmitted{"晴天;;周", "", "", m_bloc->sendTarget(), {}});
        ASSERT_TRUE(test_support::waitFor([&] { return count("/robot/v1/interactions") == reportsBefore + 1; }));
        // The service records the report before its answer reaches the holder, which then decides
        // on the toast: wait for the answer's effect, not only for the request.
        if (c.toast) {
            ASSERT_TRUE(test_support::waitFor([&] { return !m_toasts.shown.isEmpty(); }));
        } else {
            ASSERT_TRUE(test_support::waitFor([&] { return !m_bloc->isBusy(); }));
        }
        EXPECT_EQ(m_bot->prepared.size(), c.prepares);
        const auto body = m_service.lastRequest("/robot/v1/interactions")->json();
        EXPECT_EQ(body["type"], "CLIENT_MUSIC_ROBOT");
        const Json data = Json::parse(body["data"].get<std::string>());
        EXPECT_EQ(data["prepareStatus"], c.reported);
        EXPECT_EQ(data["songName"], "晴天");
        EXPECT_EQ(!m_toasts.shown.isEmpty(), c.toast);
        EXPECT_EQ(m_bloc->state().mode, SenderMode::text);
    }
    const Json prepared = m_service.lastRequest("/robot/v1/clientMusicRobot/prepare")->json();
    EXPECT_EQ(prepared["artist"], "周");

    // A preparation the server refuses is shown.
    m_toasts.shown.clear();
    answer("POST", "/robot/v1/clientMusicRobot/prepare", Json(nullptr), false);
    m_bloc->add(SenderModeChanged{SenderMode::music});
    m_bloc->add(SenderCommandSubmitted{"无歌手", "", "", m_bloc->sendTarget(), {}});
    ASSERT_TRUE(test_support::waitFor([&] { return m_toasts.shown.contains(SenderBloc::kSongFailedToast); }));
    EXPECT_EQ(m_service.lastRequest("/robot/v1/clientMusicRobot/prepare")->json()["songName"], "无歌手");
}

TEST_F(SenderBlocTest, VideoNeedsItsFirstFrame)
{
    open(m_session);
    const QString video = m_dir.filePath("clip.mp4");
    QFile file(video);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'v'));
    file.close();

    m_bloc->add(SenderSendVideoMessage{video, "clip.mp4", m_bloc->sendTarget()});
    ASSERT_TRUE(test_support::waitFor([&] { return m_toasts.shown.contains(SenderBloc::kFrameFailedToast); }));
    EXPECT_EQ(sentTo(m_session), 0);

    auto frames = std::make_shared<FakeFrames>(m_dir.filePath("frame.jpg"));
    SenderBloc bloc(SessionContext::application(), nullptr, {[this] { return m_now; }, frames,
                                                        [](QString, QString) -> QCoro::Task<QSizeF> { co_return QSizeF(320, 180); }});
    bloc.add(SenderInitial{});
    bloc.add(SenderSessionChanged{m_session, 0, std::nullopt, {}, "a1"});
    ASSERT_TRUE(test_support::waitFor([&] { return bloc.state().sessionId == m_session; }));
    bloc.add(SenderSendVideoMessage{video, "clip.mp4", bloc.sendTarget()});
    ASSERT_TRUE(test_support::waitFor([&] { return sentTo(m_session) == 1; }));
    const auto *sent = m_sent.last().as<VideoMessage>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->attachment.firstFramePath, m_dir.filePath("frame.jpg"));
    EXPECT_EQ(sent->attachment.fileSize, 1234);
    EXPECT_EQ(sent->attachment.width, 320);
    EXPECT_EQ(sent->name, "clip.mp4");
}

TEST_F(SenderBlocTest, SubmittedTextsCarryOnlyTheMentionsAndTagsTheUserMayUse)
{
    open(m_session);
    using Tag = RichEditorButtonType;
    using Style = MessageBackgroundStyle;
    const QString everybody = QStringLiteral("(met)All(met) (met)10002(met) look  \n");
    const QString sentEverybody = QStringLiteral("(met)All(met) (met)10002(met) look");
    const QList<Tag> bothTags{Tag::official, Tag::important};
    struct Case {
        const char *name;
        QString text;
        QList<Tag> tags;
        SendRights rights;
        QString content;
        bool mentionAll;
        QStringList mentioned;
        QList<Style> styles;
    };
    const std::vector<Case> cases{
        {"users, a repeated one kept", "hi (met)10002(met) (met)10003(met) (met)10002(met)", {}, {},
         "hi (met)10002(met) (met)10003(met) (met)10002(met)", false, {"10002", "10003", "10002"}, {}},
        {"everybody without the right stays text", everybody, {}, {false, true, true}, sentEverybody, false,
         {"10002"}, {}},
        {"everybody with the right", everybody, {}, {true, false, false}, sentEverybody, true, {"All", "10002"}, {}},
        {"a marker across a line break is no mention", "(met)100\n02(met) x", {}, {true, true, true},
         "(met)100\n02(met) x", false, {}, {}},
        {"both tags with their rights, important first", "tagged", bothTags, {false, true, true}, "tagged", false,
         {}, {Style::important, Style::official}},
        {"tags without the rights are dropped", "tagged", bothTags, {true, false, false}, "tagged", false, {}, {}},
        {"only the tag the user may use", "tagged", bothTags, {false, false, true}, "tagged", false, {},
         {Style::official}},
        {"a right without its tag adds nothing", "  leading stays\t\n", {}, {true, true, true}, "  leading stays",
         false, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_bloc->add(SenderChangeSpecialMessageTagState{Tag::important, true});
        const int before = sentTo(m_session);
        EXPECT_EQ(m_bloc->submitText({c.text, c.tags}, c.rights), SenderBloc::TextSubmission::sent);
        EXPECT_TRUE(m_bloc->state().specialStyleList.isEmpty()) << "the tags go with every submit";
        ASSERT_TRUE(test_support::waitFor([&] { return sentTo(m_session) == before + 1; }));
        const auto *text = m_sent.last().as<TextMessage>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->content, c.content);
        EXPECT_EQ(text->isMentionAll, c.mentionAll);
        QStringList mentioned;
        for (const Mention &mention : text->mentions) {
            mentioned.append(mention.uid);
        }
        EXPECT_EQ(mentioned, c.mentioned);
        EXPECT_EQ(text->styles, c.styles);
        EXPECT_EQ(text->senderUid, "10001");
        EXPECT_EQ(text->channelId, m_session);
    }
}

TEST_F(SenderBlocTest, SubmittedTextsThatDoNotGo)
{
    open(m_session, 30);
    using Tag = RichEditorButtonType;
    const QString family = QStringLiteral("👨‍👩‍👧"); // one user-perceived character of five code points
    const QString marker = QStringLiteral("(met)10002(met)");

    // Over the limit (markers count as typed): nothing happens, the tags stay.
    m_bloc->add(SenderChangeSpecialMessageTagState{Tag::important, true});
    for (const QString &text : {QString(2000, u'a') + family, QString(1990, u'a') + marker}) {
        EXPECT_EQ(m_bloc->submitText({text, {Tag::important}}, {true, true, true}), SenderBloc::TextSubmission::tooLong);
    }
    EXPECT_TRUE(m_bloc->state().importantSelected());

    // White space only: refused with a toast, the tags go all the same.
    EXPECT_EQ(m_bloc->submitText({QStringLiteral(" \n\t "), {Tag::important}}, {}), SenderBloc::TextSubmission::sent);
    ASSERT_TRUE(test_support::waitFor([&] { return m_toasts.shown == QStringList{SenderBloc::kEmptyMessageToast}; }));
    EXPECT_FALSE(m_bloc->state().importantSelected());

    // Exactly at the limit goes, and its own message starts slow mode.
    const QString atLimit = QString(1999, u'a') + family;
    EXPECT_EQ(m_bloc->submitText({atLimit, {}}, {}), SenderBloc::TextSubmission::sent);
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().lastSendTimestamp == m_now; }));
    EXPECT_EQ(m_sent.last().as<TextMessage>()->content, atLimit);

    // Held by slow mode: shaken, not sent, the tags cleared.
    m_bloc->add(SenderChangeSpecialMessageTagState{Tag::important, true});
    EXPECT_EQ(m_bloc->submitText({QStringLiteral("too soon"), {Tag::important}}, {}), SenderBloc::TextSubmission::held);
    ASSERT_TRUE(test_support::waitFor([&] { return m_bloc->state().lastVibratedTimestamp == m_now; }));
    EXPECT_FALSE(m_bloc->state().importantSelected());
    EXPECT_EQ(sentTo(m_session), 1);
}

TEST_F(SenderBlocTest, EveryKindGoesOutStampedAndOnlyATextTakesTheReply)
{
    open(m_session);
    const Message replied = storedMessage(m_session, "answered");
    const int stored = sentTo(m_session);
    const QString path = m_dir.filePath("thing.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    struct Case {
        const char *name;
        SenderEvent event;
        MessageKind kind;
        bool takesReply;
    };
    const std::vector<Case> cases{
        {"image", SenderSendImageMessage{path, "thing.png", std::nullopt}, MessageKind::image, false},
        {"audio", SenderSendAudioMessage{path, "thing.m4a", std::nullopt}, MessageKind::audio, false},
        {"file", SenderSendFileMessage{path, "thing.bin", std::nullopt}, MessageKind::file, false},
        {"sticker", SenderSendStickerMessage{Sticker{"s1", "https://stickers.test/s1.png", {}, false}, std::nullopt},
         MessageKind::sticker, false},
        {"text", SenderSendTextMessage{"answer", false, {}, {}, std::nullopt}, MessageKind::text, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_bloc->add(SenderReplyMessageUpdated{replied});
        ASSERT_TRUE(m_bloc->state().hasReplyMessage());
        const int before = sentTo(m_session);
        m_bloc->add(c.event);
        ASSERT_TRUE(test_support::waitFor([&] { return sentTo(m_session) == before + 1; }));
        const MessageCommon &sent = m_sent.last().common();
        EXPECT_EQ(m_sent.last().kind(), c.kind);
        EXPECT_EQ(sent.senderUid, "10001");
        EXPECT_EQ(sent.areaId, "a1");
        EXPECT_TRUE(sent.fromSelf);
        EXPECT_EQ(sent.timestamp, m_now * 1000);
        // A picked file carries its size from the start (the one byte written above).
        if (const auto *file = m_sent.last().as<FileMessage>()) {
            EXPECT_EQ(file->attachment.fileSize, 1);
        }
        if (const auto *audio = m_sent.last().as<AudioMessage>()) {
            EXPECT_EQ(audio->attachment.fileSize, 1);
        }
        // The engine hands the send back before its message comes, so the reply is settled.
        if (c.takesReply) {
            EXPECT_TRUE(test_support::waitFor([&] { return !m_bloc->state().hasReplyMessage(); }));
        } else {
            EXPECT_TRUE(m_bloc->state().hasReplyMessage());
        }
    }
    EXPECT_EQ(sentTo(m_session), stored + int(cases.size()));
}

TEST_F(SenderBlocTest, StateEqualityFollowsWhatTheViewsShow)
{
    SenderState a;
    SenderState b;
    b.receivedId = QStringLiteral("not shown");
    EXPECT_EQ(a, b);
    TextMessage reply;
    reply.id = QStringLiteral("m1");
    a.replyMessages = {Message(reply)};
    b.replyMessages = {Message(reply.copyWith({.state = MessageStatus::recall}))};
    EXPECT_NE(a, b) << "a status change of the replied message is a new state";
    b.replyMessages = {Message(reply)};
    EXPECT_EQ(a, b);
    b.specialStyleList = {RichEditorButtonType::official};
    EXPECT_NE(a, b);
    SenderState gap;
    gap.textGapSeconds = 0;
    gap.lastSendTimestamp = 100;
    EXPECT_FALSE(gap.disabledAt(100)) << "no gap never disables";
}

} // namespace
