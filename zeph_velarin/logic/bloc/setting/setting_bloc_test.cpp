#include "logic/bloc/setting/setting_bloc.h"
#include "logic/bloc/setting/setting_member_panel_flag.h"
#include "data/data/session_context.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"

#include "bloc/storage.h"
#include "data/data/account/settings_provider.h"
#include "data/data/provider_test_support.h"
#include "platform/auto_start.h"
#include "service/account/auth_data_provider.h"
#include "logic/app_window/app_window_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

// A start-at-login registry whose writes fail, as a read-only autostart folder does.
class RefusingAutoStart final : public platform::AutoStart {
public:
    void initAutoStart(const QString &) override {}
    QCoro::Task<> setAutoStart(bool) override
    {
        throw std::runtime_error("autostart folder is read-only");
        co_return;
    }
    QCoro::Task<bool> autoStart() override { co_return false; }
};

class SettingBlocTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        BareServiceProviderTest::SetUp();
        ASSERT_TRUE(m_store.isValid());
        bloc::Storage::install(bloc::Storage::open(m_store.path()));
        AppWindowService::instance().resetForTest();
        auto xdg = std::make_unique<platform::XdgAutoStart>(QStringLiteral("zephChat"), m_config.path());
        xdg->initAutoStart(QStringLiteral("/opt/wendro/wendro"));
        m_settings.setAutoStartForTest(std::move(xdg));
    }
    void TearDown() override
    {
        bloc::Storage::install(nullptr);
        AppWindowService::instance().resetForTest();
        BareServiceProviderTest::TearDown();
    }
    [[nodiscard]] std::optional<bloc::Storage::Json> stored(const QString &uid) const
    {
        return bloc::Storage::installed()->read(QStringLiteral("SettingBloc") + uid);
    }
    [[nodiscard]] QString entryPath() const { return QDir(m_config.path()).filePath(QStringLiteral("autostart/zephChat.desktop")); }

    QTemporaryDir m_store;
    QTemporaryDir m_config;
    SettingsProvider m_settings;
};

TEST_F(SettingBlocTest, FirstStartWritesDefaultsMirrorsThemThenFollowsTheSystemRegistration)
{
    AppWindowService::instance().setMinimizeWhenExit(false);
    m_settings.setMemberPanelShown(false);
    SettingBloc setting(AuthDataProvider::instance(), m_settings);
    EXPECT_EQ(setting.state(), (SettingState{false, true, true}));
    EXPECT_TRUE(AppWindowService::instance().minimizeWhenExit());
    EXPECT_TRUE(m_settings.memberPanelShown());
    const auto document = stored(QStringLiteral("10001"));
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(*document, (bloc::Storage::Json{{"autoStart", false},
                                              {"minimizeWhenExit", true},
                                              {"popupMemberViewCache", {{"10001", true}}}}));

    // Registered outside the program: the first thing the holder asks shows it on.
    QDir().mkpath(QFileInfo(entryPath()).path());
    QFile entry(entryPath());
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(platform::XdgAutoStart::entryText(QStringLiteral("/opt/wendro/wendro")).toUtf8());
    entry.close();
    setting.add(SettingInitial{});
    ASSERT_TRUE(waitFor([&] { return setting.state().autoStart; }));
}

TEST_F(SettingBlocTest, SwitchesWriteTheEntryAndTheMirrorsAndPersist)
{
    SettingBloc setting(AuthDataProvider::instance(), m_settings);
    setting.add(SettingAutoStart{true});
    ASSERT_TRUE(waitFor([&] { return QFile::exists(entryPath()) && !setting.isBusy(); }));
    EXPECT_TRUE(setting.state().autoStart);
    setting.add(SettingAutoStart{false});
    ASSERT_TRUE(waitFor([&] { return !QFile::exists(entryPath()) && !setting.isBusy(); }));

    setting.add(SettingMinimizeWhenExit{false});
    EXPECT_FALSE(AppWindowService::instance().minimizeWhenExit());
    setting.add(SettingSwitchPopupMemberView{false});
    EXPECT_FALSE(m_settings.memberPanelShown());
    EXPECT_EQ(*stored(QStringLiteral("10001")), (bloc::Storage::Json{{"autoStart", false},
                                                                    {"minimizeWhenExit", false},
                                                                    {"popupMemberViewCache", {{"10001", false}}}}));
    // Restored by the next holder of the same user.
    SettingBloc again(AuthDataProvider::instance(), m_settings);
    EXPECT_EQ(again.state(), (SettingState{false, false, false}));
}

TEST_F(SettingBlocTest, TwoUsersKeepSeparateDocuments)
{
    {
        SettingBloc first(AuthDataProvider::instance(), m_settings);
        first.add(SettingSwitchPopupMemberView{false});
    }
    signIn(QStringLiteral("10002"));
    SettingBloc second(AuthDataProvider::instance(), m_settings);
    EXPECT_TRUE(second.state().isPopupMemberView);
    EXPECT_TRUE(m_settings.memberPanelShown());
    EXPECT_EQ((*stored(QStringLiteral("10001")))["popupMemberViewCache"], (bloc::Storage::Json{{"10001", false}}));
    EXPECT_EQ((*stored(QStringLiteral("10002")))["popupMemberViewCache"], (bloc::Storage::Json{{"10002", true}}));
}

TEST_F(SettingBlocTest, AnUnreadableDocumentGivesTheDefaultsAndIsRewritten)
{
    const bloc::Storage::Json unreadable[] = {
        bloc::Storage::Json{{"autoStart", true}, {"minimizeWhenExit", false}},                       // no cache
        bloc::Storage::Json{{"autoStart", "yes"}, {"popupMemberViewCache", bloc::Storage::Json::object()}},
        bloc::Storage::Json{{"minimizeWhenExit", false}, {"popupMemberViewCache", {{"10001", 1}}}},
        bloc::Storage::Json::array(),
    };
    for (const auto &document : unreadable) {
        bloc::Storage::installed()->write(QStringLiteral("SettingBloc10001"), document);
        AppWindowService::instance().setMinimizeWhenExit(false);
        SettingBloc setting(AuthDataProvider::instance(), m_settings);
        EXPECT_EQ(setting.state(), (SettingState{false, true, true})) << document.dump();
        EXPECT_TRUE(AppWindowService::instance().minimizeWhenExit());
        EXPECT_EQ((*stored(QStringLiteral("10001")))["popupMemberViewCache"], (bloc::Storage::Json{{"10001", true}}));
    }
    // Absent keys take their defaults; other users' entries are kept.
    bloc::Storage::installed()->write(QStringLiteral("SettingBloc10001"),
                                      bloc::Storage::Json{{"popupMemberViewCache", {{"10009", false}}}});
    SettingBloc setting(AuthDataProvider::instance(), m_settings);
    EXPECT_EQ(setting.state(), (SettingState{false, true, true}));
    EXPECT_EQ((*stored(QStringLiteral("10001")))["popupMemberViewCache"],
              (bloc::Storage::Json{{"10001", true}, {"10009", false}}));
}

TEST_F(SettingBlocTest, AFailedStartAtLoginChangeTurnsTheSwitchBackWithAMessage)
{
    m_settings.setAutoStartForTest(std::make_unique<RefusingAutoStart>());
    SettingBloc setting(AuthDataProvider::instance(), m_settings);
    setting.add(SettingAutoStart{true});
    ASSERT_TRUE(waitFor([&] { return !setting.isBusy(); }));
    EXPECT_FALSE(setting.state().autoStart);
    EXPECT_TRUE(m_toasts.contains(QStringLiteral("error 开机自动启动设置失败"))) << m_toasts.join(u'|').toStdString();
}

TEST_F(SettingBlocTest, HolderAnnouncesOnlyRealPanelChanges)
{
    SettingHolder holder(AuthDataProvider::instance(), m_settings);
    QList<bool> announced;
    QObject::connect(&holder, &SettingHolder::popupMemberViewChanged, [&](bool shown) { announced.append(shown); });
    holder.setPopupMemberView(true);
    holder.setPopupMemberView(false);
    holder.setPopupMemberView(false);
    EXPECT_EQ(announced, QList<bool>{false});
    EXPECT_FALSE(holder.isPopupMemberView());
    holder.close();
    holder.setPopupMemberView(true);
    EXPECT_FALSE(holder.isPopupMemberView());
}

// The flag the member panel follows is the window's setting holder: shown before a holder is
// attached, the holder's value after, kept for the user across a restart, shown again once the
// holder is gone.
TEST_F(SettingBlocTest, TheMemberPanelFlagFollowsTheAttachedHolder)
{
    SettingMemberPanelFlag flag;
    EXPECT_TRUE(flag.shown());
    flag.setShown(false); // nothing to keep it yet
    EXPECT_TRUE(flag.shown());
    QList<bool> changes;
    QObject::connect(&flag, &MemberPanelFlag::shownChanged, [&](bool shown) { changes.append(shown); });
    {
        SettingHolder holder(AuthDataProvider::instance(), m_settings);
        flag.attach(&holder);
        EXPECT_TRUE(changes.isEmpty()) << "a first start shows the panel";
        flag.setShown(false);
        flag.setShown(false);
        EXPECT_EQ(changes, QList<bool>{false});
        EXPECT_FALSE(m_settings.memberPanelShown());
        holder.close();
    }
    EXPECT_TRUE(flag.shown()) << "the holder is gone";

    SettingHolder restarted(AuthDataProvider::instance(), m_settings);
    flag.attach(&restarted);
    EXPECT_FALSE(flag.shown());
    EXPECT_EQ(changes, QList<bool>{false}) << "the kept value is the one last announced";
    restarted.close();
}

// A window's setting holder keeps the member panel flag of the slot table the window was given.
TEST_F(SettingBlocTest, AWindowsSettingHolderKeepsTheFlagItsSlotTableCarries)
{
    SettingMemberPanelFlag flag;
    MainHolderSlots holderSlots;
    SettingHolder::install(holderSlots, m_settings);
    holderSlots.memberPanel = &flag;
    MainBlocsProvider tree(SessionContext::application(), holderSlots, QString());
    auto *holder = tree.holderAs<SettingHolder>(MainHolderRow::setting);
    ASSERT_NE(holder, nullptr);
    flag.setShown(false);
    EXPECT_FALSE(holder->isPopupMemberView());
    EXPECT_FALSE(flag.shown());
}

} // namespace
