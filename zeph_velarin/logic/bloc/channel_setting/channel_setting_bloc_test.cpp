#include "logic/bloc/channel_setting/channel_setting_bloc.h"

#include "env_service/env_table.h"
#include "etc/api/api_service.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace zeph;
using fake_service::Json;

const QString kInfo = QStringLiteral("/client/v1/area/v1/areaChannelSettings/v1/info");
const QString kEdit = QStringLiteral("/client/v1/area/v1/areaChannelSettings/v1/edit");
const QString kEditPrivilege = QStringLiteral("/client/v1/area/v1/areaChannelSettings/v1/editPrivilege");
const QString kQualityToast = QStringLiteral("已保存，更改语音质量/延迟将在成员重新进入频道后生效");

class RecordingPresenter final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { shown.append(request.message); }
    QStringList shown;
};

Channel listed(const char *id, const char *name, ChannelTypeDetail type)
{
    Channel channel;
    channel.id = QString::fromUtf8(id);
    channel.name = QString::fromUtf8(name);
    channel.tag = ChannelTag::common;
    channel.channelType = type;
    return channel;
}

const Channel kChat = listed("c2", "闲聊", ChannelTypeDetail::textChannel);
const Channel kVoice = listed("v1", "语音一", ChannelTypeDetail::voiceChannel);

class ChannelSettingBlocTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
        http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
        env_service::EnvMap switches;
        switches.set("ZEPH_DEV_ENABLE_MORE_ERROR", "true");
        env_service::EnvTable::instance().resetForTest(switches, m_dir.filePath("no-such-exe"));
        env_service::EnvTable::instance().ensureSync();
        ToastService::setAppStarted(true);
        ToastService::setPresenter(&m_toasts);
        signIn("10001");
        m_logs = QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_logContext,
                                  [this](const logging::LogRecord &record) { m_logLines.append(record.message + record.error); });
        logging::RootLogger::instance().setLevel(logging::Level::finest);
    }
    void TearDown() override
    {
        QObject::disconnect(m_logs);
        logging::RootLogger::instance().resetForTest();
        ToastService::resetForTest();
        http_api::ApiBase::resetForTest();
        AuthDataProvider::instance().clear();
        env_service::EnvTable::instance().resetForTest();
    }
    static void signIn(const QString &uid) { AuthDataProvider::instance().setup(uid, "sig-" + uid); }
    Json &settingsOf(const char *channel) { return m_service.data()["channelSettings"][channel]; }

    /// Opens the channel as the context menu does and waits for the permission and the choices.
    void open(ChannelSettingBloc &bloc, const Channel &channel, SelectChannelSettingMenu menu = SelectChannelSettingMenu::baseInfo)
    {
        bloc.add(SetChannelSettingName{channel.name});
        bloc.add(InitChannelSettingEvent{channel, QStringLiteral("20001"), menu});
        ASSERT_TRUE(test_support::waitFor([&] {
            return !bloc.isBusy() && bloc.state().channelPermission && !bloc.state().gapTextSelector.isEmpty();
        })) << bloc.state().toString().toStdString();
    }
    static void enterEdit(ChannelSettingBloc &bloc) { bloc.add(ChannelSettingEditChange{ChannelSettingMenus::baseInfo, true}); }
    Json lastBody(const QString &path) const
    {
        const auto request = m_service.lastRequest(path);
        return request ? request->json() : Json();
    }

    timing::ScopedTimeScale m_scale{0.01};
    QTemporaryDir m_dir;
    fake_service::FakeService m_service;
    RecordingPresenter m_toasts;
    QObject m_logContext;
    QMetaObject::Connection m_logs;
    QStringList m_logLines;
};

TEST(ChannelSettingInfoDecoding, LoadTable)
{
    struct Case {
        const char *name;
        Json data;
        VoiceQuality quality;
        VoiceLatency latency;
        int maxMembers;
    };
    const Json voice{{"channel", "v1"}, {"name", "语音一"}, {"type", "VOICE"}};
    auto with = [&](Json base, const char *key, Json value) {
        base[key] = std::move(value);
        return base;
    };
    const Case cases[] = {
        {"192k", with(with(voice, "voiceQuality", "192k"), "maxMember", 20), VoiceQuality::bitrate192, VoiceLatency::standard, 20},
        {"16k", with(voice, "voiceQuality", "16k"), VoiceQuality::bitrate16, VoiceLatency::standard, 50},
        {"unknown text", with(voice, "voiceQuality", "32k"), VoiceQuality::bitrate64, VoiceLatency::standard, 50},
        {"quality a number", with(voice, "voiceQuality", 128), VoiceQuality::bitrate64, VoiceLatency::standard, 50},
        {"LOW", with(voice, "voiceDelay", "LOW"), VoiceQuality::bitrate64, VoiceLatency::low, 50},
        {"low in lower case", with(voice, "voiceDelay", "low"), VoiceQuality::bitrate64, VoiceLatency::standard, 50},
        {"STANDARD", with(voice, "voiceDelay", "STANDARD"), VoiceQuality::bitrate64, VoiceLatency::standard, 50},
        {"capacity 0", with(voice, "maxMember", 0), VoiceQuality::bitrate64, VoiceLatency::standard, 50},
        {"capacity 101", with(voice, "maxMember", 101), VoiceQuality::bitrate64, VoiceLatency::standard, 50},
        {"capacity 100", with(voice, "maxMember", 100), VoiceQuality::bitrate64, VoiceLatency::standard, 100},
        {"capacity as text", with(voice, "maxMember", "8"), VoiceQuality::bitrate64, VoiceLatency::standard, 50},
        {"text channel ignores capacity", Json{{"channel", "c2"}, {"type", "TEXT"}, {"maxMember", 8}}, VoiceQuality::bitrate64,
         VoiceLatency::standard, 50},
    };
    for (const Case &c : cases) {
        const auto info = decodeChannelSettingInfo(ChannelTag::common, c.data);
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->voiceQuality, c.quality) << c.name;
        EXPECT_EQ(info->voiceLatency, c.latency) << c.name;
        EXPECT_EQ(info->maxMembers, c.maxMembers) << c.name;
    }
    EXPECT_FALSE(decodeChannelSettingInfo(ChannelTag::common, Json::array()));
    EXPECT_FALSE(decodeChannelSettingInfo(ChannelTag::common, Json{{"disableText", "8"}}));
    const auto text = decodeChannelSettingInfo(ChannelTag::homePage, Json{{"channel", "home"}, {"type", "TEXT"}, {"textGapSecond", 30}});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->channel.tag, ChannelTag::homePage);
    EXPECT_EQ(text->channel.channelType, ChannelTypeDetail::textChannel);
    EXPECT_EQ(text->channel.textGapSecond, 30);
}

TEST(ChannelSettingStateRules, CanSaveNameAndPassword)
{
    struct Case {
        const char *name;
        QString channelName;
        SelectChannelSettingMenu menu;
        std::optional<ChannelPermission> permission;
        bool canSave;
    };
    const auto withPassword = [](const char *password) {
        ChannelPermission permission;
        permission.hasPassword = true;
        permission.password = QString::fromUtf8(password);
        return permission;
    };
    const Case cases[] = {
        {"20 characters", QString(20, u'频'), SelectChannelSettingMenu::baseInfo, std::nullopt, true},
        {"21 characters", QString(21, u'频'), SelectChannelSettingMenu::baseInfo, std::nullopt, false},
        {"empty name", QString(), SelectChannelSettingMenu::baseInfo, std::nullopt, true},
        {"20 emoji are 20 characters", QString::fromUtf8("😀").repeated(20), SelectChannelSettingMenu::baseInfo, std::nullopt, true},
        {"password on, none typed", QStringLiteral("a"), SelectChannelSettingMenu::permission, withPassword(""), false},
        {"password of digits", QStringLiteral("a"), SelectChannelSettingMenu::permission, withPassword("1234"), true},
        {"password with a letter", QStringLiteral("a"), SelectChannelSettingMenu::permission, withPassword("12a"), false},
        {"password of 16 digits", QStringLiteral("a"), SelectChannelSettingMenu::permission, withPassword("1234567890123456"), false},
        {"password page rule only on its page", QStringLiteral("a"), SelectChannelSettingMenu::baseInfo, withPassword(""), true},
    };
    for (const Case &c : cases) {
        ChannelSettingState state;
        state.channel = listed("c", "", ChannelTypeDetail::voiceChannel);
        state.channel->name = c.channelName;
        state.selectChannelSettingMenu = c.menu;
        state.channelPermission = c.permission;
        EXPECT_EQ(state.canSave(), c.canSave) << c.name;
    }
}

TEST_F(ChannelSettingBlocTest, LoadsTheChannelItsPermissionAndTheChoices)
{
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    EXPECT_TRUE(bloc.isNotModified()) << "nothing loaded: the page can be left";
    bloc.add(SetChannelSettingName{kVoice.name});
    EXPECT_EQ(bloc.state().channel->name, kVoice.name);
    EXPECT_TRUE(bloc.state().channel->id.isEmpty());
    EXPECT_EQ(bloc.state().channel->channelType, ChannelTypeDetail::unknownChannel);

    settingsOf("v1") = Json{{"voiceQuality", "192k"}, {"voiceDelay", "STANDARD"}, {"accessibles", {8, 4}}};
    open(bloc, kVoice);
    const ChannelSettingState &state = bloc.state();
    EXPECT_EQ(state.channel->id, "v1");
    EXPECT_EQ(state.channel->tag, ChannelTag::common) << "the list's tag is kept";
    EXPECT_EQ(state.voiceQuality, VoiceQuality::bitrate192);
    EXPECT_EQ(state.voiceLatency, VoiceLatency::standard);
    EXPECT_EQ(state.maxMembers, 50) << "no capacity on the record";
    EXPECT_EQ(state.channelPermission->identify, (QList<int>{8, 4}));
    EXPECT_EQ(state.gapTextSelector.size(), 6);
    EXPECT_FALSE(state.edit);
    EXPECT_FALSE(state.toastShow);
    EXPECT_TRUE(bloc.isNotModified());
    EXPECT_TRUE(m_logLines.join('\n').contains(QStringLiteral("频道权限可访问身份组返回值不包含域主")))
        << "the missing owner level is reported";

    settingsOf("c2") = Json{{"secret", false}};
    open(bloc, kChat);
    EXPECT_EQ(bloc.state().channelPermission->identify, QList<int>{16}) << "no \"accessibles\": the owner level";
    EXPECT_EQ(bloc.state().maxMembers, 50);
}

TEST_F(ChannelSettingBlocTest, AFailedPrivilegeLeavesNoPermissionAndThePageCanBeLeft)
{
    m_service.route("GET", "/client/v1/area/v1/areaChannelSettings/v1/privilege", [](const fake_service::RecordedRequest &) {
        return fake_service::Reply::json(fake_service::envelope(nullptr, false, QStringLiteral("失败")));
    });
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    bloc.add(InitChannelSettingEvent{kChat, QStringLiteral("20001"), SelectChannelSettingMenu::baseInfo});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy() && !bloc.state().gapTextSelector.isEmpty(); }));
    EXPECT_FALSE(bloc.state().channelPermission);
    EXPECT_TRUE(bloc.isNotModified());
    bloc.add(IsSecretChannel{true, true, true});
    EXPECT_FALSE(bloc.state().channelPermission) << "access events need a permission";
    enterEdit(bloc);
    bloc.add(ChangeChannelBaseInfo{.name = QStringLiteral("新名字")});
    EXPECT_FALSE(bloc.isNotModified()) << "base edits still count";
}

TEST_F(ChannelSettingBlocTest, AccessRules)
{
    struct Step {
        const char *name;
        ChannelSettingEvent event;
        QList<int> identify;
        QStringList members;
        bool secret, hasPassword, accessControlEnabled;
        QString password;
    };
    const Step steps[] = {
        {"owner turns access on", IsSecretChannel{true, true, true}, {16, 8, 4, 2}, {}, true, false, true, {}},
        {"non-owner turns it on", IsSecretChannel{true, false, true}, {16, 8, 4, 2}, {"10001"}, true, false, true, {}},
        {"tick an admitted level again", ChangeIdentityGroupNumber{4, true}, {16, 8, 4, 2, 4}, {"10001"}, true, false, true, {}},
        {"untick removes one", ChangeIdentityGroupNumber{4, false}, {16, 8, 2, 4}, {"10001"}, true, false, true, {}},
        {"members", AreaChangeMembers{{"10001", "10002"}}, {16, 8, 2, 4}, {"10001", "10002"}, true, false, true, {}},
        {"password on", IsHasPasswordChannel{true}, {16, 8, 2, 4}, {"10001", "10002"}, true, true, true, {}},
        {"typed", ChannelSettingsPassword{true, QStringLiteral("1234")}, {16, 8, 2, 4}, {"10001", "10002"}, true, true, true, "1234"},
        {"cleared", ChannelSettingsPassword{true, QString()}, {16, 8, 2, 4}, {"10001", "10002"}, false, true, true, {}},
        {"typed again", ChannelSettingsPassword{true, QStringLiteral("99")}, {16, 8, 2, 4}, {"10001", "10002"}, true, true, true, "99"},
        {"password off", IsHasPasswordChannel{false}, {16, 8, 2, 4}, {"10001", "10002"}, false, false, true, {}},
        {"access off resets", IsSecretChannel{false, true, false}, {16, 8, 4, 2}, {}, false, false, false, {}},
    };
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    open(bloc, kVoice);
    enterEdit(bloc);
    for (const Step &step : steps) {
        bloc.add(step.event);
        const ChannelPermission &p = *bloc.state().channelPermission;
        EXPECT_EQ(p.identify, step.identify) << step.name;
        EXPECT_EQ(p.members, step.members) << step.name;
        EXPECT_EQ(p.secret, step.secret) << step.name;
        EXPECT_EQ(p.hasPassword, step.hasPassword) << step.name;
        EXPECT_EQ(p.accessControlEnabled, step.accessControlEnabled) << step.name;
        EXPECT_EQ(p.password, step.password) << step.name;
    }
}

TEST_F(ChannelSettingBlocTest, EveryEditCountsAsAModificationAndCancelRestores)
{
    struct Case {
        const char *name;
        ChannelSettingEvent event;
    };
    const Case cases[] = {
        {"name", ChangeChannelBaseInfo{.name = QStringLiteral("语音二号")}},
        {"slow mode", ChangeChannelBaseInfo{.textGapSecond = 30}},
        {"text mute", ChangeChannelBaseInfo{.disableText = QList<int>{1}}},
        {"voice mute", ChangeChannelBaseInfo{.disableVoice = QList<int>{2}}},
        {"quality", ChannelSettingVoiceQualityEdited{VoiceQuality::bitrate16}},
        {"latency", ChannelSettingVoiceLatencyEdited{VoiceLatency::standard}},
        {"capacity", ChannelSettingMaxMembersChanged{20}},
        {"access", IsSecretChannel{true, true, true}},
        {"password switch", IsHasPasswordChannel{true}},
        {"password", ChannelSettingsPassword{true, QStringLiteral("1")}},
        {"levels", ChangeIdentityGroupNumber{8, true}},
        {"members", AreaChangeMembers{{"10002"}}},
    };
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    settingsOf("v1") = Json{{"accessibles", {16, 8}}};
    m_service.data()["channelGroups"]["20001"][1]["channels"][0]["settings"]["disableVoiceLevels"] = Json::array({8, 1});
    open(bloc, kVoice);
    for (const Case &c : cases) {
        enterEdit(bloc);
        ASSERT_TRUE(bloc.isNotModified()) << c.name;
        bloc.add(c.event);
        EXPECT_FALSE(bloc.isNotModified()) << c.name;
        bloc.add(ChannelSettingsCancelEdit{});
        EXPECT_TRUE(bloc.isNotModified()) << c.name;
        EXPECT_FALSE(bloc.state().edit) << c.name;
    }
    // The same items in another order are no change, and the state keeps its own order.
    enterEdit(bloc);
    bloc.add(ChangeChannelBaseInfo{.disableVoice = QList<int>{1, 8}});
    EXPECT_TRUE(bloc.isNotModified());
    EXPECT_EQ(bloc.state().channel->disableVoice, (QList<int>{1, 8}));
    bloc.add(ChangeIdentityGroupNumber{16, false});
    bloc.add(ChangeIdentityGroupNumber{16, true});
    EXPECT_TRUE(bloc.isNotModified());
    EXPECT_EQ(bloc.state().channelPermission->identify, (QList<int>{8, 16}));
}

TEST_F(ChannelSettingBlocTest, PageSwitchAndDeleteGuards)
{
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    open(bloc, kChat);
    bloc.add(ChangeSettingPage{SelectChannelSettingMenu::permission});
    EXPECT_EQ(bloc.state().selectChannelSettingMenu, SelectChannelSettingMenu::permission) << "view mode switches";
    bloc.add(ChannelSettingsDeleteChannel{});
    EXPECT_FALSE(bloc.state().showHasNotSave);

    enterEdit(bloc);
    bloc.add(ChangeSettingPage{SelectChannelSettingMenu::baseInfo});
    EXPECT_EQ(bloc.state().selectChannelSettingMenu, SelectChannelSettingMenu::permission) << "edit mode keeps the page";
    EXPECT_TRUE(bloc.state().showHasNotSave);
    EXPECT_TRUE(bloc.state().edit);
    enterEdit(bloc);
    EXPECT_FALSE(bloc.state().showHasNotSave);
    bloc.add(ChannelSettingsDeleteChannel{});
    EXPECT_TRUE(bloc.state().showHasNotSave);
    bloc.add(ChannelSettingsCancelEdit{});
    bloc.add(ChangeSettingPage{SelectChannelSettingMenu::baseInfo});
    EXPECT_EQ(bloc.state().selectChannelSettingMenu, SelectChannelSettingMenu::baseInfo) << "after cancel it switches";
}

TEST_F(ChannelSettingBlocTest, BaseInfoSaveBodies)
{
    struct Case {
        const char *name;
        Channel channel;
        QString typed;
        std::optional<int> capacity;
        Json sentName;
        Json sentMax;
    };
    const Case cases[] = {
        {"only spaces sends the loaded name", kChat, QStringLiteral("   "), std::nullopt, "闲聊", Json()},
        {"trailing spaces go, leading stay", kChat, QStringLiteral("  闲聊二  "), std::nullopt, "  闲聊二", Json()},
        {"voice capacity", kVoice, QStringLiteral("语音一"), 30, "语音一", 30},
    };
    for (const Case &c : cases) {
        ChannelSettingBloc bloc(AuthDataProvider::instance());
        open(bloc, c.channel);
        enterEdit(bloc);
        bloc.add(ChangeChannelBaseInfo{.name = c.typed, .textGapSecond = 30, .disableText = QList<int>{8, 1}});
        if (c.capacity) {
            bloc.add(ChannelSettingMaxMembersChanged{*c.capacity});
        }
        const int before = int(m_service.requests().size());
        bloc.add(ChannelSettingSubmit{QStringLiteral("20001")});
        ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy() && m_service.lastRequest(kEdit) && !bloc.state().edit; }))
            << c.name;
        ASSERT_GT(int(m_service.requests().size()), before);
        const Json body = lastBody(kEdit);
        EXPECT_EQ(body["name"], c.sentName) << c.name;
        EXPECT_EQ(body["disableText"], Json::array({8, 1})) << c.name;
        EXPECT_EQ(body["disableVoice"], Json::array()) << c.name;
        EXPECT_EQ(body["textGapSecond"], 30) << c.name;
        EXPECT_EQ(body["maxMember"], c.sentMax) << c.name;
        EXPECT_EQ(body["area"], "20001") << c.name;
        EXPECT_TRUE(m_toasts.shown.contains(QStringLiteral("保存成功"))) << c.name << ": the server's message";
        EXPECT_FALSE(m_toasts.shown.contains(kQualityToast)) << c.name;
        m_toasts.shown.clear();
    }
}

TEST_F(ChannelSettingBlocTest, AQualityChangeShowsTheRejoinToastAndReloads)
{
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    open(bloc, kVoice);
    enterEdit(bloc);
    bloc.add(ChannelSettingVoiceQualityEdited{VoiceQuality::bitrate192});
    bloc.add(ChannelSettingSubmit{QStringLiteral("20001")});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy() && !bloc.state().edit && bloc.state().channelPermission; }));
    EXPECT_EQ(m_toasts.shown, QStringList{kQualityToast});
    EXPECT_EQ(lastBody(kEdit)["voiceQuality"], "192k");
    EXPECT_EQ(lastBody(kEdit)["voiceDelay"], "LOW");
    EXPECT_EQ(bloc.state().voiceQuality, VoiceQuality::bitrate192) << "reloaded from the service";
    EXPECT_TRUE(bloc.isNotModified());
}

TEST_F(ChannelSettingBlocTest, PermissionSaveAppendsTheOwnerLevelToACopy)
{
    struct Case {
        const char *name;
        bool secret;
        Json sent;
    };
    const Case cases[] = {{"private", true, Json::array({8, 4, 16})}, {"not private", false, Json::array({8, 4})}};
    for (const Case &c : cases) {
        settingsOf("c2") = Json{{"secret", c.secret}, {"accessibles", {8, 4}}, {"accessControlEnabled", true}};
        ChannelSettingBloc bloc(AuthDataProvider::instance());
        open(bloc, kChat, SelectChannelSettingMenu::permission);
        enterEdit(bloc);
        bloc.add(AreaChangeMembers{{"10002"}});
        bloc.add(ChannelSettingSubmit{QStringLiteral("20001")});
        EXPECT_EQ(bloc.state().channelPermission->identify, (QList<int>{8, 4})) << c.name << ": the state's list stays";
        ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy() && !bloc.state().edit; })) << c.name;
        const Json body = lastBody(kEditPrivilege);
        EXPECT_EQ(body["accessible"], c.sent) << c.name;
        EXPECT_EQ(body["accessibleMember"], Json::array({"10002"})) << c.name;
        EXPECT_EQ(body["accessControlEnabled"], true) << c.name;
        EXPECT_EQ(bloc.state().selectChannelSettingMenu, SelectChannelSettingMenu::permission) << c.name;
        EXPECT_EQ(bloc.state().channelPermission->members, QStringList{"10002"}) << c.name << ": reloaded the same";
    }
}

TEST_F(ChannelSettingBlocTest, APasswordNeverReachesLogsOrReportsAndFeedsTheJoinCheck)
{
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    settingsOf("v1") = Json{{"accessibles", {8}}, {"hasPassword", true}, {"password", "86420"}};
    open(bloc, kVoice, SelectChannelSettingMenu::permission);
    EXPECT_EQ(bloc.state().channelPermission->password, "86420");
    enterEdit(bloc);
    bloc.add(IsHasPasswordChannel{true});
    bloc.add(ChannelSettingsPassword{true, QStringLiteral("97531")});
    bloc.add(ChannelSettingSubmit{QStringLiteral("20001")});
    ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy() && !bloc.state().edit && bloc.state().channelPermission; }));
    EXPECT_EQ(m_service.data()["channelPasswords"]["v1"], "97531");
    EXPECT_EQ(bloc.state().channelPermission->password, "97531");
    ASSERT_TRUE(test_support::flushPosted());
    const QString logs = m_logLines.join('\n');
    EXPECT_TRUE(logs.contains(QStringLiteral("ChannelSettingState"))) << "the console lines are there";
    EXPECT_FALSE(logs.contains(QStringLiteral("86420")));
    EXPECT_FALSE(logs.contains(QStringLiteral("97531")));
    EXPECT_FALSE(bloc.state().toString().contains(QStringLiteral("97531")));
}

TEST_F(ChannelSettingBlocTest, ASaveRefusedKeepsStateEditsAndShowsTheServersMessage)
{
    struct Case {
        const char *name;
        Channel channel;
        SelectChannelSettingMenu menu;
        ChannelSettingEvent edit;
        const char *path;
    };
    const Case cases[] = {
        {"base info", kChat, SelectChannelSettingMenu::baseInfo, ChangeChannelBaseInfo{.name = QStringLiteral("改名")}, "/edit"},
        {"quality", kVoice, SelectChannelSettingMenu::baseInfo, ChannelSettingVoiceQualityEdited{VoiceQuality::bitrate16}, "/edit"},
        {"permission", kChat, SelectChannelSettingMenu::permission, IsSecretChannel{true, false, true}, "/editPrivilege"},
    };
    for (const Case &c : cases) {
        signIn("10001");
        ChannelSettingBloc bloc(AuthDataProvider::instance());
        open(bloc, c.channel, c.menu);
        enterEdit(bloc);
        bloc.add(c.edit);
        const ChannelSettingState edited = bloc.state();
        // 10003 holds no "MANAGE_CHANNEL".
        signIn("10003");
        const QString path = QStringLiteral("/client/v1/area/v1/areaChannelSettings/v1") + QString::fromUtf8(c.path);
        const int before = int(m_service.requests().size());
        bloc.add(ChannelSettingSubmit{QStringLiteral("20001")});
        ASSERT_TRUE(test_support::waitFor([&] { return !bloc.isBusy() && int(m_service.requests().size()) > before; })) << c.name;
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(bloc.state(), edited) << c.name;
        EXPECT_FALSE(bloc.isNotModified()) << c.name;
        EXPECT_EQ(m_toasts.shown, QStringList{QStringLiteral("你没有管理频道的权限")}) << c.name;
        EXPECT_EQ(m_service.lastRequest(path)->path, path) << c.name;
        m_toasts.shown.clear();
    }
}

TEST_F(ChannelSettingBlocTest, OpeningAnotherChannelReplacesALoadInFlight)
{
    ChannelSettingBloc bloc(AuthDataProvider::instance());
    bloc.add(InitChannelSettingEvent{kVoice, QStringLiteral("20001"), SelectChannelSettingMenu::baseInfo});
    open(bloc, kChat);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(bloc.state().channel->id, "c2");
    EXPECT_EQ(bloc.previousChannelSettingState()->channel->id, "c2");
}

} // namespace
