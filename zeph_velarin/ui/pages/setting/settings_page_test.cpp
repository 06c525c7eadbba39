#include "ui/pages/chat/send_bar/counting_membership.h"
#include "ui/widgets/user/layered_card_data_source.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "ui/pages/setting/settings_page.h"

#include "bloc/storage.h"
#include "data/data/account/settings_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/bloc/setting/setting_bloc.h"
#include "platform/auto_start.h"
#include "service/account/auth_data_provider.h"
#include "logic/app_window/app_window_service.h"
#include "uikit/boxed_rows/boxed_button_text_with_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/setting/change_log_page.h"
#include "ui/pages/setting/setting_bar.h"
#include "ui/pages/setting/setting_detail_pages.h"
#include "ui/pages/setting/system_setting_page.h"
#include "ui/pages/setting/login_out_confirm.h"
#include "ui/pages/setting/toggle_setting.h"
#include "ui/pages/setting/user_card_source.h"
#include "ui/widgets/user/user_info_card_source.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/provider_card_data_source.h"
#include "ui/pages/setting/settings_install.h"
#include "ui/pages/setting/account/account_setting_install.h"
#include "ui/pages/setting/account/account_setting_page.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"
#include "ui/pages/vip/vip_install.h"
#include "ui/pages/vip/vip_setting_page.h"
#include "ui/pages/setting/changelog_dialog.h"
#include "ui/pages/setting/changelog_cubit_holder.h"
#include "logic/cubit/changelog/changelog_cubit.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/store/store_service.h"
#include "uikit/buttons/button.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "logic/bloc/user/user_bloc.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "uikit/settings/setting_banner_wrapper.h"
#include "uikit/settings/setting_button_text.h"
#include "uikit/settings/text_title.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/customer_switch.h"
#include "support/widget_input.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

class SettingsShellTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        BareServiceProviderTest::SetUp();
        NavService::instance().resetForTest();
        m_window.resize(1000, 700);
    }
    void TearDown() override
    {
        delete m_page;
        NavService::instance().resetForTest();
        BareServiceProviderTest::TearDown();
    }
    void go(const QString &route)
    {
        m_nav.add(NavChanged{route});
        ASSERT_TRUE(waitFor([&] { return m_nav.state().route == route; }));
    }
    void build()
    {
        SettingsShellScope scope;
        scope.nav = &m_nav;
        scope.signOut = [this](QWidget *) { ++m_signOutAsked; };
        scope.versionLine = settingsVersionLine(QStringLiteral("1.1.7"), QStringLiteral("0123456789abcdef"));
        for (int i = 0; i < kSettingPages; ++i) {
            scope.pages[static_cast<std::size_t>(i)] = [i]() -> QWidget * {
                auto *page = new QWidget;
                page->setObjectName(QStringLiteral("page-%1").arg(i));
                return page;
            };
        }
        m_page = new SettingsPage(std::move(scope), &m_window);
        m_page->resize(m_window.size());
        m_window.show();
    }
    [[nodiscard]] bool selected(std::optional<SelectSetting> page) const
    {
        return m_page->bar()->entry(page)->button()->labelProps().selected;
    }
    [[nodiscard]] QString shown() const
    {
        QWidget *page = m_page->pages()->shownWidget();
        return page != nullptr ? page->objectName() : QString();
    }

    QWidget m_window;
    NavBloc m_nav{SessionContext::application()};
    SettingsPage *m_page = nullptr;
    int m_signOutAsked = 0;
};

TEST_F(SettingsShellTest, EveryEntrySendsItsRouteIsHighlightedAndShowsItsPageAlone)
{
    go(QStringLiteral("/area/detail?areaId=20001"));
    go(QStringLiteral("/setting/accountSetting"));
    build();
    EXPECT_EQ(m_page->findChild<ui::FixedText *>(QStringLiteral("settingVersion"))->props().text, QStringLiteral("V1.1.7 (012345)"));
    const std::pair<SelectSetting, const char *> entries[] = {
        {SelectSetting::privacy, "/setting/privacy"},        {SelectSetting::invitationRewards, "/setting/invite"},
        {SelectSetting::vip, "/setting/vip"},                {SelectSetting::voice, "/setting/voice"},
        {SelectSetting::notification, "/setting/notification"}, {SelectSetting::changeLog, "/setting/changeLog"},
        {SelectSetting::system, "/setting/system"},          {SelectSetting::account, "/setting/accountSetting"},
    };
    for (const auto &[page, route] : entries) {
        QPointer<QWidget> before = m_page->pages()->shownWidget();
        test_support::clickCentre(m_page->bar()->entry(page)->button());
        ASSERT_TRUE(waitFor([&] { return m_nav.state().route == QLatin1String(route); })) << route;
        EXPECT_EQ(shown(), QStringLiteral("page-%1").arg(static_cast<int>(page))) << route;
        EXPECT_EQ(m_page->banner()->title()->title(), sectionNameOf(page)) << route;
        for (int other = 0; other < kSettingPages; ++other) {
            EXPECT_EQ(selected(static_cast<SelectSetting>(other)), other == static_cast<int>(page)) << route << " " << other;
        }
        EXPECT_FALSE(selected(std::nullopt)) << "the sign-out entry is never selected";
        // The page it left is gone once the click is over.
        ASSERT_TRUE(waitFor([&] { return before.isNull(); })) << route;
        EXPECT_EQ(m_page->pages()->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^page-"))).size(), 1);
    }

    // "返回" leads back to what was shown before the settings, past every settings page.
    test_support::clickCentre(m_page->bar()->findChild<ui::BoxedTextWithIconBack *>());
    ASSERT_TRUE(waitFor([&] { return m_nav.state().route == QLatin1String("/area/detail?areaId=20001"); }));
}

TEST_F(SettingsShellTest, RoutesPickTheFirstMatchingPageAndAnUnknownOneKeepsThePage)
{
    go(QStringLiteral("/setting/voice"));
    build();
    // Opened on the voice page at once, without the account page first.
    EXPECT_EQ(shown(), QStringLiteral("page-4"));
    EXPECT_EQ(m_page->pages()->builds(), 1);

    go(QStringLiteral("/setting"));
    EXPECT_EQ(shown(), QStringLiteral("page-4"));
    for (int i = 0; i < kSettingPages; ++i) {
        EXPECT_FALSE(selected(static_cast<SelectSetting>(i))) << i;
    }
    go(QStringLiteral("/setting/vip/pay?plan=1"));
    EXPECT_EQ(shown(), QStringLiteral("page-3"));
    EXPECT_TRUE(selected(SelectSetting::vip));
    EXPECT_EQ(m_page->pages()->builds(), 2);
    // The same page again, or a route outside the settings, changes nothing.
    go(QStringLiteral("/setting/vip"));
    go(QStringLiteral("/discovery"));
    EXPECT_EQ(shown(), QStringLiteral("page-3"));
    EXPECT_EQ(m_page->pages()->builds(), 2);
}

TEST_F(SettingsShellTest, TheFirstShowOfABareSettingsRouteIsTheAccountPage)
{
    go(QStringLiteral("/setting"));
    build();
    EXPECT_EQ(shown(), QStringLiteral("page-0"));
    EXPECT_EQ(m_page->banner()->title()->title(), QStringLiteral("账号设置"));
}

TEST_F(SettingsShellTest, TheSignOutEntryAsksThroughItsHook)
{
    go(QStringLiteral("/setting/system"));
    build();
    test_support::clickCentre(m_page->bar()->entry(std::nullopt)->button());
    EXPECT_EQ(m_signOutAsked, 1);
    EXPECT_EQ(m_nav.state().route, QStringLiteral("/setting/system"));
}

TEST_F(SettingsShellTest, AnEmptySlotShowsAPlainPageNamingTheSection)
{
    SettingsShellScope scope;
    scope.nav = &m_nav;
    go(QStringLiteral("/setting/notification"));
    SettingDetailPages pages(scope);
    ASSERT_NE(qobject_cast<SettingSectionPage *>(pages.shownWidget()), nullptr);
    EXPECT_EQ(pages.shownWidget()->objectName(), QStringLiteral("settingSectionPage-通知设置"));
}

QCoro::Task<> askSignOut(QWidget *context, int *signOuts, bool *finished)
{
    auto task = showLoginOutConform(context, [signOuts] { ++*signOuts; });
    co_await std::move(task);
    *finished = true;
}

class SignOutConfirmTest : public SettingsShellTest {
protected:
    ui::ConfirmWidget *shownConfirm()
    {
        for (auto *found : m_window.findChildren<ui::ConfirmWidget *>()) {
            if (auto *route = ui::DialogRoute::of(found); route && route->isOpen()) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(SignOutConfirmTest, OnlyAConfirmedDialogOverAVisibleViewSignsOut)
{
    struct Case {
        const char *name;
        bool confirm;
        bool hideContext;
        int signOuts;
    };
    const Case cases[] = {{"confirmed", true, false, 1}, {"cancelled", false, false, 0}, {"view gone meanwhile", true, true, 0}};
    for (const Case &c : cases) {
        auto *context = new QWidget(&m_window);
        m_window.show();
        context->show();
        int signOuts = 0;
        bool finished = false;
        auto asking = askSignOut(context, &signOuts, &finished);
        ui::ConfirmWidget *confirm = nullptr;
        ASSERT_TRUE(waitFor([&] { return (confirm = shownConfirm()) != nullptr; })) << c.name;
        if (c.hideContext) {
            context->hide();
        }
        test_support::clickCentre(c.confirm ? static_cast<QWidget *>(confirm->confirmButton()) : confirm->cancelButton());
        ASSERT_TRUE(waitFor([&] { return finished; })) << c.name;
        EXPECT_EQ(signOuts, c.signOuts) << c.name;
        delete context;
    }
}

class SystemSettingPageTest : public SettingsShellTest {
protected:
    void SetUp() override
    {
        SettingsShellTest::SetUp();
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
        SettingsShellTest::TearDown();
    }
    QTemporaryDir m_store;
    QTemporaryDir m_config;
    SettingsProvider m_settings;
};

TEST_F(SystemSettingPageTest, TheTwoSwitchesDriveStartAtLoginAndTheCloseButton)
{
    SettingBloc setting(AuthDataProvider::instance(), m_settings);
    SystemSettingPage page(setting, &m_window);
    page.resize(700, 300);
    m_window.show();
    const QString entry = QDir(m_config.path()).filePath(QStringLiteral("autostart/zephChat.desktop"));
    EXPECT_EQ(page.autoStartRow()->label()->props().text, QStringLiteral("开机自动启动"));
    EXPECT_FALSE(page.autoStartRow()->toggle()->props().value);

    test_support::clickCentre(page.autoStartRow()->toggle());
    ASSERT_TRUE(waitFor([&] { return QFile::exists(entry) && page.autoStartRow()->toggle()->props().value; }));
    test_support::clickCentre(page.autoStartRow()->toggle());
    ASSERT_TRUE(waitFor([&] { return !QFile::exists(entry) && !page.autoStartRow()->toggle()->props().value; }));

    EXPECT_TRUE(page.minimizeRow()->toggle()->props().value);
    test_support::clickCentre(page.minimizeRow()->toggle());
    EXPECT_FALSE(AppWindowService::instance().minimizeWhenExit());
    EXPECT_FALSE(page.minimizeRow()->toggle()->props().value);
    test_support::clickCentre(page.minimizeRow()->toggle());
    EXPECT_TRUE(AppWindowService::instance().minimizeWhenExit());
}

TEST(ToggleSettingRow, ALongLabelIsCutAndTheSwitchStaysWhole)
{
    QWidget window;
    ToggleSetting row({.label = QString(200, QChar(u'长')), .value = true, .onChange = {}, .maxWidth = 300}, &window);
    row.resize(300, 22);
    window.resize(400, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(row.height(), 22);
    const QRect toggle = row.toggle()->geometry();
    EXPECT_EQ(toggle.right(), row.rect().right());
    EXPECT_EQ(toggle.size(), row.toggle()->sizeHint());
    EXPECT_LT(row.label()->geometry().right(), toggle.left());
}

TEST(ChangeLogPageView, NotesKeepTheirOrderAndOnlyNotesWithContentDrawTheTimeLine)
{
    ChangeLogPage page;
    ASSERT_EQ(page.items().size(), 14);
    EXPECT_EQ(page.items().first()->model().title, QStringLiteral("版本更新 v1.1.7"));
    EXPECT_EQ(page.items().last()->model().title, QStringLiteral("写在公测前：有趣的语音软件自己会说话"));
    for (auto *item : page.items()) {
        EXPECT_TRUE(item->drawsTimeLine()) << item->model().title.toStdString();
    }
    ChangeLogItemWidget empty(ChangeLogModel::fromMap(json_qt::Json{{"title", "无内容"}}));
    EXPECT_FALSE(empty.drawsTimeLine());
    EXPECT_EQ(empty.model().dateTimestamp, 0);
}

} // namespace

namespace {

using zeph::UserBloc;

class OwnCardTest : public provider_test::ProviderTest {
protected:
    OwnCardTest() : ProviderTest(ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01}) {}
};

TEST_F(OwnCardTest, TheOwnCardFollowsTheUserHolderAndOthersComeFromTheReplacedSource)
{
    SettingsProvider settings;
    UserBloc::Parts parts;
    parts.identity = &AuthDataProvider::instance();
    parts.users = &UserDataProvider::instance();
    parts.repository = &ImRepository::instance();
    parts.settings = &settings;
    parts.games = &PlayStateDataProvider::instance();
    parts.uploads = &ImageUploadProvider::instance();
    UserBloc user(std::move(parts));
    ProviderCardDataSource others(UserDataProvider::instance(), AuthDataProvider::instance());
    UserBlocCardDataSource cards(user, others);
    int changes = 0;
    QObject::connect(&cards, &CardDataSource::selfChanged, [&] { ++changes; });

    m_service.data()["users"]["10001"]["stealth"] = false;
    cards.refreshSelf();
    ASSERT_TRUE(waitFor([&] { return cards.selfInfo().name == QStringLiteral("测试用户") && !user.isBusy(); }));
    EXPECT_GE(changes, 1);
    EXPECT_EQ(cards.selfInfo().displayId, QStringLiteral("100001"));
    EXPECT_TRUE(cards.selfInfo().online);
    EXPECT_FALSE(cards.selfInfo().member);

    std::optional<UserDetail> other;
    cards.requestDetail(QStringLiteral("10002"), &m_context, [&](const UserDetail &detail) { other = detail; });
    ASSERT_TRUE(waitFor([&] { return other.has_value(); }));
    EXPECT_EQ(other->name, QStringLiteral("好友甲"));

    // Another user's whole card still brings what both users share from the replaced source.
    UserInfoCardSource full(SessionContext::application(), others);
    UserBlocCardDataSource window(user, full);
    std::optional<CardDataSource::Shared> shared;
    window.requestCard(QStringLiteral("10002"), &m_context,
                       [&](const UserDetail &, const CardDataSource::Shared &both) { shared = both; });
    ASSERT_TRUE(waitFor([&] { return shared.has_value(); }));
    EXPECT_EQ(shared->areaNames, QStringList{QStringLiteral("测试区域")});
}

} // namespace

namespace {

class ChangelogOnceTest : public provider_test::ProviderTest {
protected:
    ChangelogOnceTest() : ProviderTest(ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01}) {}
    void SetUp() override
    {
        ProviderTest::SetUp();
        NavService::instance().resetForTest();
        NavService::instance().installHooks();
        ChangelogCubitHolder::install(m_holderSlots);
        m_window.resize(1200, 700);
    }
    void TearDown() override
    {
        delete m_provider;
        NavService::instance().resetForTest();
        ProviderTest::TearDown();
    }
    void build()
    {
        delete m_provider;
        m_provider = new MainBlocsProvider(
            SessionContext::application(), m_holderSlots, {},
            [this](MainBlocsProvider &provider) -> QWidget * { return new MainWindowPageView(provider, m_pages); },
            &m_window);
        m_provider->resize(m_window.size());
        m_window.show();
    }
    [[nodiscard]] bool dialogShown() const
    {
        for (auto *dialog : m_window.findChildren<ChangelogDialogLayout *>()) {
            if (auto *route = ui::DialogRoute::of(dialog); route && route->isOpen()) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::optional<json_qt::Json> seen() const
    {
        return StoreService::instance().systemStore().readCacheSync(ChangelogCubit::kCacheName);
    }

    QWidget m_window;
    MainHolderSlots m_holderSlots;
    MainWindowPages m_pages;
    MainBlocsProvider *m_provider = nullptr;
};

TEST_F(ChangelogOnceTest, TheUpdateDialogShowsOncePerMachineAndNeverInTheMiddleOfTheGuide)
{
    // In the middle of the discovery guide: nothing shows, and this version counts as seen.
    m_service.data()["noviceGuides"]["10001"] = R"({"discoverStep":1,"detailStep":3})";
    build();
    ASSERT_TRUE(waitFor([&] { return seen().has_value(); }));
    EXPECT_EQ(*seen(), (json_qt::Json{{"seenVersion", 11}}));
    EXPECT_FALSE(dialogShown());

    // With the guide done: shown for a machine that saw only the version before, then never again.
    StoreService::instance().systemStore().writeCacheSync(ChangelogCubit::kCacheName, json_qt::Json{{"seenVersion", 10}});
    m_service.data()["noviceGuides"]["10001"] = R"({"discoverStep":4,"detailStep":3})";
    build();
    ASSERT_TRUE(waitFor([&] { return dialogShown(); }));
    ASSERT_TRUE(waitFor([&] { return seen() == json_qt::Json{{"seenVersion", 11}}; }));
    auto *confirm = m_window.findChild<ui::Button *>(QStringLiteral("changelogConfirm"));
    ASSERT_NE(confirm, nullptr);
    test_support::clickCentre(confirm);
    ASSERT_TRUE(waitFor([&] { return !dialogShown(); }));

    build();
    ASSERT_TRUE(waitFor([&] { return m_provider->onBoardCubit().state().discoverStep == 4; }));
    ASSERT_TRUE(test_support::flushPosted()); // the store answers "is it due" from memory
    EXPECT_FALSE(dialogShown());
}

} // namespace

namespace {

// The installed settings over a real main window tree.
class InstalledSettingsTest : public ChangelogOnceTest {
protected:
    void SetUp() override
    {
        ChangelogOnceTest::SetUp();
        installSettings(m_holderSlots, m_pages, m_settings, PlayStateDataProvider::instance(), m_cards, [this] { ++m_signOuts; });
    }
    void TearDown() override { ChangelogOnceTest::TearDown(); }
    // The pages' requests can be answered after a test ends (the test main drains the event loop
    // before it exits); the product's provider lives for the process, so each test's provider
    // stays alive until then too.
    static SettingsProvider &keptProvider()
    {
        static std::vector<std::unique_ptr<SettingsProvider>> kept;
        kept.push_back(std::make_unique<SettingsProvider>());
        return *kept.back();
    }
    SettingsProvider &m_settings = keptProvider();
    user_widgets_test::FakeCardSource m_others;
    LayeredCardDataSource m_cards{m_others};
    user_widgets_test::FakeViewSources m_sources;
    int m_signOuts = 0;
};

TEST_F(InstalledSettingsTest, TheOwnAvatarsWayInOpensTheAccountPageWithAFreshProfile)
{
    build();
    EXPECT_EQ(m_window.findChild<SettingsPage *>(), nullptr) << "built on the first settings route only";
    const int fetches = count(QStringLiteral("/client/v1/person/v1/selfDetail"));
    openSettingsAt(*m_provider, SelectSetting::account);
    ASSERT_TRUE(waitFor([&] { return m_window.findChild<SettingsPage *>() != nullptr; }));
    auto *page = m_window.findChild<SettingsPage *>();
    EXPECT_EQ(page->pages()->shownPage(), SelectSetting::account);
    EXPECT_EQ(page->pages()->builds(), 1);
    ASSERT_TRUE(waitFor([&] { return count(QStringLiteral("/client/v1/person/v1/selfDetail")) > fetches; }));

    // The system page is the real one over the window's setting holder.
    openSettingsAt(*m_provider, SelectSetting::system);
    ASSERT_TRUE(waitFor([&] { return qobject_cast<SystemSettingPage *>(page->pages()->shownWidget()) != nullptr; }));
    // Own cards come from the window's user holder while it lives.
    ASSERT_TRUE(waitFor([&] { return m_cards.selfInfo().name == QStringLiteral("测试用户"); }));
}

// The account and membership pages open the security bodies and the offer their installs were handed.
TEST_F(InstalledSettingsTest, TheAccountAndMembershipPagesOpenWhatTheirInstallsWereHanded)
{
    auto membership = std::make_shared<CountingMembership>();
    int passwordBodies = 0;
    AccountSecurityDialogs security;
    security.updatePassword = [&passwordBodies](ui::DialogRoute &, UserBloc &, SmsBloc *) -> QWidget * {
        ++passwordBodies;
        return new QWidget;
    };
    installAccountSettingPage(m_pages, m_sources.views(), security, [] {});
    installMembership(m_pages, m_sources.views(), membership);
    build();

    openSettingsAt(*m_provider, SelectSetting::account);
    ASSERT_TRUE(waitFor([&] { return m_window.findChild<AccountSettingPage *>() != nullptr; }));
    AccountSettingActions &actions = m_window.findChild<AccountSettingPage *>()->list()->actions();
    EXPECT_FALSE(actions.hasSecurityBody(actions.services().security.updatePhone)) << "only the bodies handed over";
    QPointer<ui::DialogRoute> dialog = actions.showUpdatePassword();
    ASSERT_TRUE(waitFor([&] { return passwordBodies == 1; }));
    if (dialog) {
        dialog->pop();
    }

    openSettingsAt(*m_provider, SelectSetting::vip);
    ASSERT_TRUE(waitFor([&] { return m_window.findChild<VipSettingPage *>() != nullptr; }));
    m_window.findChild<VipSettingPage *>()->activate();
    ASSERT_TRUE(waitFor([&] { return membership->shown == 1; }));
}

TEST_F(InstalledSettingsTest, ARoutesPageComesFromThePageTableTheWindowWasGiven)
{
    QPointer<QWidget> supplied;
    m_pages.settingRoutes.append({routeOf(SelectSetting::notification), [&supplied](MainBlocsProvider &) -> QWidget * {
                                      supplied = new QWidget;
                                      supplied->setObjectName(QStringLiteral("suppliedNotificationPage"));
                                      return supplied;
                                  }});
    build();
    openSettingsAt(*m_provider, SelectSetting::notification);
    ASSERT_TRUE(waitFor([&] { return m_window.findChild<SettingsPage *>() != nullptr; }));
    auto *page = m_window.findChild<SettingsPage *>();
    ASSERT_TRUE(waitFor([&] { return supplied && page->pages()->shownWidget() == supplied; }));
    EXPECT_EQ(page->pages()->shownPage(), SelectSetting::notification);
}

} // namespace
