#include "ui/pages/area/join_channel/channel_row_clicks.h"

#include "service/account/auth_data_provider.h"
#include "ui/pages/area/join_channel/join_channel_dialog.h"
#include "ui/pages/area/join_channel/join_voice_channel_listener.h"

#include "bloc/bloc_observer.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"
#include "etc/toast/recorded_toasts.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/cubit/join_channel/voice_join_services.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "platform/secret_sealer.h"
#include "service/store/store_service.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/channel_item_with_members.h"
#include "ui/pages/area/channel_list/fake_current_voice_channel.h"
#include "ui/pages/area/channel_list/fake_disturb.h"
#include "ui/pages/area/channel_list/fake_voice_detail.h"
#include "ui/pages/area/channel_list/fixed_channel_user_item.h"
#include "ui/pages/area/channel_list/channel_member_list.h"
#include "ui/pages/area/channel_list/channel_member_list_view.h"
#include "ui/pages/area/channel_list/channel_user_item.h"
#include "ui/pages/area/channel_list/channel_user_item_loaded.h"
#include "ui/pages/area/channel_list/channel_user_item_wrapper.h"
#include "ui/pages/area/channel_list/cached_self_user.h"
#include "ui/pages/area/channel_list/channel_item_wrapper.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <qcoro/qcorosignal.h>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace zeph;
using namespace provider_test;
using test_support::processEventsFor;
using test_support::waitFor;
using namespace std::chrono_literals;
using json_qt::Json;

namespace {

class RecordingVoice final : public VoiceMuteDurationSink {
public:
    void fetchMuteDuration(const QString &areaId) override { fetched.append(areaId); }
    QStringList fetched;
};

/// A microphone check the test completes by hand.
class HeldMicrophone final : public MicrophonePermission {
public:
    QCoro::Task<bool> ensureMicrophonePermission() override
    {
        ++asked;
        co_await qCoro(&m_gate, &QObject::objectNameChanged);
        co_return true;
    }
    void grant() { m_gate.setObjectName(QString::number(asked)); }
    int asked = 0;

private:
    QObject m_gate;
};

const QString kPassword = QString::fromLatin1(fake_service::kProtectedVoicePassword);

class JoinChannelTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        fake_service::seedVoiceRooms(m_service);
        fake_service::seedProtectedVoiceChannel(m_service);
        UserSource::setCurrent(&m_users);
        for (const char *uid : {"10001", "10002", "10003"}) {
            m_users.put(user_widgets_test::person(QString::fromLatin1(uid), QStringLiteral("用户") + QString::fromLatin1(uid)));
        }
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             m_log.append(record.loggerName + QLatin1Char(' ') + record.message + QLatin1Char(' ') + record.error);
                         });
        m_toasts.emplace(); // after the base's reset of the toasts
        m_cubit = std::make_unique<AreaJoinChannelCubit>(SessionContext::application(), sealFolder());
        m_cubit->registerEvents();
    }
    void TearDown() override
    {
        m_window.reset();
        if (m_bloc) {
            m_bloc->close();
            m_bloc.reset();
        }
        m_cubit->close();
        m_cubit.reset();
        m_toasts.reset();
        UserSource::setCurrent(nullptr);
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }
    [[nodiscard]] QString sealFolder() const { return m_dir.filePath("config"); }

    /// The area holder, its channel list inside the listener, the clicks connected.
    void open(MicrophonePermission *microphone = nullptr, OnBoardCubit *onBoard = nullptr)
    {
        m_bloc = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_bloc->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] { return !m_bloc->state().channelList.isEmpty() && !m_bloc->state().privilegeKeys.isEmpty(); }));
        ASSERT_TRUE(waitFor([&] { return m_bloc->state().selectedTextChannelId == "home"; }));
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_list = new ChannelListWrapper(m_bloc.get(), ChannelListSources{.voice = &m_voiceSource, .detail = &m_detail,
                                                                          .disturb = &m_disturb, .self = &m_self});
        m_listener = new JoinVoiceChannelListener(*m_cubit, m_list);
        layout->addWidget(m_listener);
        connectChannelRowClicks(m_list, m_bloc.get(),
                                {.joinChannel = m_cubit.get(),
                                 .onBoard = onBoard,
                                 .microphone = microphone ? microphone : &m_granted,
                                 .voice = &m_voice});
        m_window->resize(270, 900);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        ASSERT_TRUE(test_support::flushPosted());
    }
    ChannelItemWithMembers *row(const QString &id) const { return m_list->channelRow(id); }
    /// Through the window, as the desktop sends it: press, release, press with the double click, release.
    void doubleClick(const QString &id)
    {
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, row(id)->row()->mapTo(m_window.get(), QPoint(40, 19)));
    }
    [[nodiscard]] bool inVoice(const QString &channel)
    {
        const Json &members = m_service.data()["voiceMembers"][channel.toStdString()];
        return std::find(members.begin(), members.end(), Json("10001")) != members.end();
    }
    [[nodiscard]] JoinChannelDialog *dialog() const
    {
        ui::DialogRoute *route = m_listener->dialog();
        return route ? route->findChild<JoinChannelDialog *>() : nullptr;
    }
    [[nodiscard]] QString title() const { return dialog()->title()->props().text; }
    /// The open voice guides over the window.
    [[nodiscard]] int openGuides() const
    {
        int open = 0;
        for (const ui::DialogRoute *route : m_window->findChildren<ui::DialogRoute *>()) {
            open += route->isOpen() && route->objectName() == "onboardRoute" ? 1 : 0;
        }
        return open;
    }
    /// The names of the members shown under a voice row.
    [[nodiscard]] QStringList shownMembers(const QString &channel) const
    {
        QStringList names;
        const ChannelMemberList *list = row(channel)->members()->fullList();
        for (const ChannelUserItem *item : list ? list->items() : QList<ChannelUserItem *>{}) {
            if (item->isVisible() && item->loaded() != nullptr) {
                names.append(item->loaded()->wrapper()->row()->shownName());
            }
        }
        return names;
    }
    void type(const QString &text)
    {
        dialog()->input()->field()->clear();
        QTest::keyClicks(dialog()->input()->field(), text);
    }
    [[nodiscard]] QStringList passwordsSent(const QString &channel) const
    {
        QStringList sent;
        for (const auto &request : requestsTo(QStringLiteral("/channel/v1/enter"))) {
            const Json body = request.json();
            if (request.query.queryItemValue("channel") == channel || body.value("channel", "") == channel.toStdString()) {
                sent.append(QString::fromStdString(body.is_object() ? body.value("password", "") : ""));
            }
        }
        return sent;
    }
    [[nodiscard]] QByteArray storeFile()
    {
        StoreService::instance().flushAll(); // and waits for the file
        QFile file(StoreService::instance().userStore().documentPath("channel", {"token"}));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    [[nodiscard]] std::optional<Json> storedDocument()
    {
        return StoreService::instance().userStore().readCacheSync("channel", {"token"});
    }
    /// The service's own route for a new channel password.
    void changePassword(const QString &channel, const QString &password)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_base + QStringLiteral("/__fake/channel/password")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network.post(
            request, QByteArray::fromStdString(Json{{"channel", channel.toStdString()}, {"password", password.toStdString()}}.dump()));
        ASSERT_TRUE(waitFor([&] { return reply->isFinished(); }));
        reply->deleteLater();
    }
    void enterFree(const QString &channel)
    {
        doubleClick(channel);
        ASSERT_TRUE(waitFor([&] { return ChannelDataProvider::instance().currentVoiceChannelId() == channel; }));
    }

    timing::ScopedTimeScale m_scale{0.01};
    // Shorter than the desktop's, so tests of single clicks on voice rows wait less.
    struct DoubleClickInterval {
        int kept = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        DoubleClickInterval() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(120); }
        ~DoubleClickInterval() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(kept); }
    } m_doubleClick;
    user_widgets_test::FakeUserSource m_users;
    FakeCurrentVoiceChannel m_voiceSource;
    FakeVoiceDetail m_detail;
    FakeDisturb m_disturb;
    CachedSelfUser m_self{SessionContext::application().identity(), m_users};
    std::optional<RecordedToasts> m_toasts;
    RecordingVoice m_voice;
    GrantedMicrophonePermission m_granted;
    QStringList m_log;
    std::unique_ptr<AreaJoinChannelCubit> m_cubit;
    std::unique_ptr<AreaBloc> m_bloc;
    std::unique_ptr<QWidget> m_window;
    ChannelListWrapper *m_list = nullptr;
    JoinVoiceChannelListener *m_listener = nullptr;
};

TEST_F(JoinChannelTest, AClickOnATextRowSelectsItAndAClickOnAVoiceRowOnlyHints)
{
    open();
    QTest::mouseClick(row("c2")->row(), Qt::LeftButton, {}, QPoint(40, 19));
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().selectedTextChannelId == "c2"; }));
    ASSERT_TRUE(waitFor([&] { return LastTextChannelProvider::lastTextChannelId("20001") == "c2"; }));
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));

    const int enters = requestsTo(QStringLiteral("/channel/v1/enter")).size();
    QTest::mouseClick(row("v1")->row(), Qt::LeftButton, {}, QPoint(40, 19));
    ASSERT_TRUE(waitFor([&] { return !m_toasts->requests.isEmpty(); }));
    const ToastRequest hint = m_toasts->requests.last();
    EXPECT_EQ(hint.message, "双击进入语音频道");
    EXPECT_EQ(hint.anchor, ToastRequest::Anchor::topLeft);
    EXPECT_EQ(hint.offset, row("v1")->mapTo(m_window.get(), QPoint(0, 0)) - QPoint(0, 30));
    EXPECT_EQ(m_bloc->state().selectedTextChannelId, "c2");
    // Entering another channel is the sentinel: once it is in, its enter is the only one sent.
    enterFree("v2");
    ASSERT_TRUE(waitFor([&] { return inVoice("v2"); }));
    EXPECT_EQ(requestsTo(QStringLiteral("/channel/v1/enter")).size(), enters + 1) << "a single click joins nothing";
}

TEST_F(JoinChannelTest, ADoubleClickOnAFreeVoiceChannelJoinsItAndTheRowShowsTheMember)
{
    open();
    ASSERT_TRUE(waitFor([&] { return row("v1")->members()->memberCount() == 2; })) << "10002 and 10003 sit there";
    doubleClick("v1");
    ASSERT_TRUE(waitFor([&] { return ChannelDataProvider::instance().currentVoiceChannelId() == "v1"; }));
    EXPECT_TRUE(inVoice("v1"));
    ASSERT_TRUE(waitFor([&] { return row("v1")->members()->memberCount() == 3; }));
    EXPECT_TRUE(waitFor([&] { return shownMembers("v1").contains("用户10001"); })) << shownMembers("v1").join(",").toStdString();
    EXPECT_EQ(m_voice.fetched, QStringList({"20001"}));
    EXPECT_EQ(m_cubit->state().step, AreaJoinChannelStep::processing) << "a join without a password stays processing";
    EXPECT_EQ(m_listener->dialog(), nullptr);
    // The first click of the double click was not taken for a single click: no hint. A single
    // click's hint waits out the double-click interval, so that time passing is what is tested.
    processEventsFor(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50));
    EXPECT_TRUE(m_toasts->requests.isEmpty()) << m_toasts->requests.size();
}

TEST_F(JoinChannelTest, MovingToAnotherVoiceChannelListsTheUserThereOnly)
{
    open();
    enterFree("v1");
    ASSERT_TRUE(waitFor([&] { return shownMembers("v1").contains("用户10001"); }));
    enterFree("v2");
    EXPECT_TRUE(waitFor([&] { return shownMembers("v2").contains("用户10001") && !shownMembers("v1").contains("用户10001"); }))
        << shownMembers("v1").join(",").toStdString() << " / " << shownMembers("v2").join(",").toStdString();
    EXPECT_FALSE(inVoice("v1"));
}

TEST_F(JoinChannelTest, AProtectedChannelAsksOnceRemembersTheSealedPasswordAndForgetsItWhenChanged)
{
    open();
    doubleClick("v4");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    EXPECT_EQ(title(), "输入频道密码");
    EXPECT_TRUE(dialog()->confirmButton()->isUnavailable());
    // The input has the focus: keys typed into the window land there.
    EXPECT_EQ(m_window->focusWidget(), dialog()->input()->field());
    QTest::keyClick(m_window->windowHandle(), '7');
    EXPECT_EQ(dialog()->input()->text(), "7");
    dialog()->input()->field()->clear();
    // Enter on the empty input does nothing; letters are refused; 15 digits at most.
    QTest::keyClick(dialog()->input()->field(), Qt::Key_Return);
    QTest::keyClicks(dialog()->input()->field(), "ab");
    EXPECT_EQ(dialog()->input()->text(), "");
    QTest::keyClicks(dialog()->input()->field(), "12345678901234567");
    EXPECT_EQ(dialog()->input()->text(), "123456789012345");
    EXPECT_FALSE(dialog()->confirmButton()->isUnavailable());

    type("1111");
    QTest::mouseClick(dialog()->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_cubit->state().step == AreaJoinChannelStep::passwordError; }));
    EXPECT_EQ(title(), "密码错误");
    EXPECT_TRUE(dialog()->title()->props().error);
    EXPECT_FALSE(inVoice("v4"));

    type(kPassword);
    QTest::keyClick(dialog()->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return m_listener->dialog() == nullptr; }));
    EXPECT_TRUE(inVoice("v4"));
    EXPECT_TRUE(waitFor([&] { return shownMembers("v4").contains("用户10001"); })) << shownMembers("v4").join(",").toStdString();
    EXPECT_EQ(m_cubit->state().step, AreaJoinChannelStep::joined);
    EXPECT_EQ(m_cubit->passwords().getLocalPasswordFromChannel("v4", "20001"), kPassword);
    const std::optional<Json> document = storedDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["20001_v4"].get<std::string>().front(), '!');

    // Second time: the remembered password, no dialog.
    enterFree("v1");
    const int asked = passwordsSent("v4").size();
    doubleClick("v4");
    ASSERT_TRUE(waitFor([&] { return ChannelDataProvider::instance().currentVoiceChannelId() == "v4"; }));
    EXPECT_EQ(passwordsSent("v4").mid(asked), QStringList({"", kPassword}));
    EXPECT_EQ(m_listener->dialog(), nullptr);

    // The password changes on the service: the old one is tried, forgotten, and the dialog says so.
    changePassword("v4", "97531");
    ASSERT_EQ(m_service.data()["channelPasswords"]["v4"], "97531");
    enterFree("v1");
    doubleClick("v4");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    EXPECT_EQ(title(), "密码错误");
    EXPECT_EQ(m_cubit->passwords().getLocalPasswordFromChannel("v4", "20001"), "");
    type("97531");
    QTest::keyClick(dialog()->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return m_listener->dialog() == nullptr && inVoice("v4"); }));

    // Neither the store file nor any log line holds a password in clear (or plainly encoded).
    const QByteArray file = storeFile();
    ASSERT_FALSE(file.isEmpty());
    for (const QByteArray &secret : {kPassword.toUtf8(), QByteArray("97531"), QByteArray("1111")}) {
        EXPECT_FALSE(file.contains(secret)) << secret.constData();
        EXPECT_FALSE(file.contains(secret.toBase64())) << secret.constData();
        for (const QString &line : m_log) {
            EXPECT_FALSE(line.contains(QString::fromUtf8(secret))) << line.toStdString();
        }
    }
    EXPECT_TRUE(m_log.contains("join.voice.channel.listener AreaJoinChannelStep.waitingForPasswords "));
}

TEST_F(JoinChannelTest, TheVoiceGuideFollowsTheJoinAndNeverSitsUnderThePasswordDialog)
{
    OnBoardCubit guide{AuthDataProvider::instance()}; // a new user: every guide at its first step
    auto loading = guide.onboardInit();
    ASSERT_TRUE(waitFor([&] { return guide.state().voiceChannelStep == 1; }));
    open(nullptr, &guide);
    // What the voice guide points at: the panel of the voice channel the user is in.
    auto *panel = new QWidget(m_window.get());
    panel->setObjectName("mixerPanel");
    panel->setGeometry(0, 0, 270, 40);
    panel->show();

    // A free channel: the guide comes once the channel is entered.
    doubleClick("v1");
    ASSERT_TRUE(waitFor([&] { return openGuides() == 1; }));
    EXPECT_EQ(ChannelDataProvider::instance().currentVoiceChannelId(), "v1");
    for (ui::DialogRoute *route : m_window->findChildren<ui::DialogRoute *>()) {
        route->pop();
    }

    // A protected channel: the password dialog alone; cancelled, no guide either.
    doubleClick("v4");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(openGuides(), 0);
    QTest::mouseClick(dialog()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_listener->dialog() == nullptr; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(openGuides(), 0);

    // Asked again and answered: the dialog closes and the guide follows.
    doubleClick("v4");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    EXPECT_EQ(openGuides(), 0);
    type(kPassword);
    QTest::keyClick(dialog()->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return m_listener->dialog() == nullptr && inVoice("v4"); }));
    EXPECT_TRUE(waitFor([&] { return openGuides() == 1; }));
}

TEST_F(JoinChannelTest, AnOlderClearEntryIsUsedAndSealedAgain)
{
    StoreService::instance().userStore().writeCacheSync(
        "channel", Json{{"20001_v4", kPassword.toUtf8().toBase64().toStdString()}}, {"token"});
    open();
    doubleClick("v4");
    ASSERT_TRUE(waitFor([&] { return inVoice("v4"); }));
    EXPECT_EQ(m_listener->dialog(), nullptr);
    const std::string stored = (*storedDocument())["20001_v4"].get<std::string>();
    ASSERT_EQ(stored.front(), '!');
    platform::SecretSealer sealer(sealFolder());
    EXPECT_EQ(sealer.unseal(QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(1)))), kPassword.toUtf8());
    EXPECT_FALSE(storeFile().contains(kPassword.toUtf8().toBase64()));
}

TEST_F(JoinChannelTest, StoredValuesThatCannotBeReadAreNoPassword)
{
    ChannelPasswordLocalCache cache(sealFolder());
    EXPECT_EQ(cache.getLocalPasswordFromChannel("v4", "20001"), "") << "no document";
    EXPECT_TRUE(cache.deleteLocalPasswordFromChannel("v4", "20001"));
    ASSERT_TRUE(cache.setLocalPasswordFromChannel("v4", "20001", "密码1"));
    EXPECT_EQ(cache.getLocalPasswordFromChannel("v4", "20001"), "密码1");
    EXPECT_EQ(cache.getLocalPasswordFromChannel("v1", "20001"), "") << "missing key";

    ChannelPasswordLocalCache otherUser(m_dir.filePath("other-config"));
    EXPECT_EQ(otherUser.getLocalPasswordFromChannel("v4", "20001"), "") << "sealed for someone else";

    auto &store = StoreService::instance().userStore();
    for (const auto &[name, value] : std::initializer_list<std::pair<const char *, Json>>{
             {"not text", Json(1234)},
             {"marker only", Json("!")},
             {"marker and no Base64", Json("!@@@")},
             {"marker and unsealed bytes", Json("!" + QByteArray("1234").toBase64().toStdString())},
             {"no Base64", Json("%%%")},
             {"empty", Json("")},
             {"Base64 of bad UTF-8", Json(QByteArray("\xff\xfe").toBase64().toStdString())}}) {
        store.writeCacheSync("channel", Json{{"20001_v4", value}}, {"token"});
        EXPECT_EQ(cache.getLocalPasswordFromChannel("v4", "20001"), "") << name;
    }
    store.writeCacheSync("channel", Json::array(), {"token"});
    EXPECT_EQ(cache.getLocalPasswordFromChannel("v4", "20001"), "") << "not an object";
    EXPECT_TRUE(cache.setLocalPasswordFromChannel("v4", "20001", "42"));
    EXPECT_EQ(cache.getLocalPasswordFromChannel("v4", "20001"), "42");
    EXPECT_TRUE(cache.deleteLocalPasswordFromChannel("v4", "20001"));
    EXPECT_FALSE(storedDocument()->contains("20001_v4"));
}

TEST_F(JoinChannelTest, PasswordValidationCountsCharactersAndTheTextFormHidesThePassword)
{
    for (const auto &[text, valid] : std::initializer_list<std::pair<QString, bool>>{
             {"", false},
             {"1", true},
             {"123456789012345", true},
             {"1234567890123456", false},
             {QString::fromUtf8("👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽"), true}}) {
        m_cubit->passwordEdited(text);
        EXPECT_EQ(m_cubit->state().passwordValidated, valid) << text.toStdString();
    }
    m_cubit->passwordEdited("8642");
    const QString form = m_cubit->state().toString();
    EXPECT_FALSE(form.contains("8642")) << form.toStdString();
    EXPECT_TRUE(form.contains("<redacted>"));
    EXPECT_EQ(toString(AreaJoinChannelStep::waitingForPasswords), "AreaJoinChannelStep.waitingForPasswords");
    EXPECT_EQ(bloc::describe(m_cubit->state()), form);
}

TEST_F(JoinChannelTest, APushedMoveJoinsInTheCurrentAreaOnlyAndJoinRequestsJoin)
{
    open();
    enterFree("v1");
    auto moved = std::make_shared<StAreaPersonMoved>();
    moved->area = "20099";
    moved->from = "v1";
    moved->to = "v2";
    Q_EMIT ImRepository::instance().streams().areaEvent(moved);
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));
    EXPECT_EQ(ChannelDataProvider::instance().currentVoiceChannelId(), "v1") << "another area's move";
    EXPECT_FALSE(inVoice("v2")) << "another area's move";

    moved = std::make_shared<StAreaPersonMoved>();
    moved->area = "20001";
    moved->from = "v1";
    moved->to = "v2";
    Q_EMIT ImRepository::instance().streams().areaEvent(moved);
    ASSERT_TRUE(waitFor([&] { return ChannelDataProvider::instance().currentVoiceChannelId() == "v2"; }));
    EXPECT_TRUE(inVoice("v2"));

    ChannelDataProvider::instance().triggerJoinChannel("20001", "v3");
    ASSERT_TRUE(waitFor([&] { return ChannelDataProvider::instance().currentVoiceChannelId() == "v3"; }));
    EXPECT_EQ(m_cubit->state().channelId, "v3");
}

TEST_F(JoinChannelTest, ARowRemovedDuringTheMicrophoneCheckJoinsNothing)
{
    HeldMicrophone microphone;
    open(&microphone);
    doubleClick("v2");
    ASSERT_TRUE(waitFor([&] { return microphone.asked == 1; }));
    delete m_list; // the area's page went away meanwhile
    m_list = nullptr;
    ASSERT_TRUE(test_support::flushPosted());
    microphone.grant();
    // A join would name its channel to the holder and fetch the mute before any request leaves.
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_NE(m_cubit->state().channelId, "v2");
    EXPECT_FALSE(inVoice("v2"));
    EXPECT_TRUE(m_voice.fetched.isEmpty());
}

TEST_F(JoinChannelTest, TheMainTreeCreatesTheJoinOnFirstReadAndClosesItWithTheRoute)
{
    NavService::instance().resetForTest();
    NavService::instance().installHooks();
    MainHolderSlots holderSlots;
    fillAreaJoinChannelSlot(holderSlots, SessionContext::application(), sealFolder());
    QPointer<AreaJoinChannelHolder> holder;
    {
        MainBlocsProvider provider(SessionContext::application(), holderSlots, "");
        EXPECT_FALSE(provider.createdHolders().contains("AreaJoinChannelCubit")) << "created on first read";
        holder = provider.holderAs<AreaJoinChannelHolder>(MainHolderRow::areaJoinChannel);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->cubit().subscriptionCount(), 2) << "join requests and pushed moves";
        ChannelDataProvider::instance().triggerJoinChannel("20001", "v1");
        ASSERT_TRUE(waitFor([&] { return ChannelDataProvider::instance().currentVoiceChannelId() == "v1"; }));
        EXPECT_EQ(holder->cubit().state().channelId, "v1");
    }
    EXPECT_TRUE(holder.isNull());
    NavService::instance().resetForTest();
}

} // namespace
