#include "app_start.h"

#include "app_api/app_urls.h"
#include "bloc/bloc_observer.h"
#include "bloc/storage.h"
#include "service/account/auth_data_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/account/update_avatar_service.h"
#include "data/data/media_cache/image_data_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "env_service/env_service.h"
#include "etc/api/api_service.h"
#include "etc/crash/crash_service.h"
#include "etc/error/error_service.h"
#include "etc/log/log_service.h"
#include "etc/memory/memory_service.h"
#include "etc/network/network_detecter.h"
#include "etc/network/network_service.h"
#include "etc/toast/toast_service.h"
#include "etc/version/version_service.h"
#include "logging/logger.h"
#include "logic/bloc/top_message/top_message_holder.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/bloc/login/rtc_service_session.h"
#include "logic/bloc/login/screen_share_service_session.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/sdk/rtc/rtc_service.h"
#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/robots/process_music_bot.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/bloc/my_areas_code/my_areas_code_holder.h"
#include "logic/bloc/user/current_user_source.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "logic/bloc/screen_share/screen_share_holder.h"
#include "ui/pages/area/screen_share/screen_share_card_events.h"
#include "ui/pages/area/screen_share/screen_video_player.h"
#include "logic/bloc/screen_share/screen_share_purchase_holder.h"
#include "data/data/voice/screen_share_data_provider.h"
#include "logic/cubit/emojis/emojis_cubit.h"
#include "logic/cubit/reaction/reaction_cubit.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "logic/bloc/add_friend/add_friend_request_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "data/data/account/notification_data_provider.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/layered_card_data_source.h"
#include "ui/widgets/user/user_info_card_source.h"
#include "ui/pages/setting/voice/voice_setting_page.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_bloc_holder.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_install.h"
#include "ui/pages/chat/pages/chat_page.h"
#include "logic/bloc/mixer/mixer_bloc_holder.h"
#include "logic/bloc/voice_setting/voice_setting_holder.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "data/data/voice/voice_channel_detail_provider.h"
#include "ui/pages/area/voice_channel_detail/voice_band_context.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "logic/debug/app_bloc_observer.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_holder.h"
#include "ui/pages/area/channel_setting/channel_setting_install.h"
#include "logic/cubit/member_level/area_change_member_level_cubit.h"
#include "logic/cubit/disturb/disturb_cubit.h"
#include "logic/bloc/setting/notification_setting_bloc.h"
#include "logic/bloc/setting/privacy_setting_bloc.h"
#include "ui/pages/setting/notice/notice_setting_pages.h"
#include "logic/bloc/setting/setting_member_panel_flag.h"
#include "data/data/account/settings_provider.h"
#include "service/store/store_service.h"
#include "process_extend/process_runner.h"
#include "select/text_selection_toolbar.h"
#include "service/app_setting/app_setting_service.h"
#include "logic/app_window/app_window_service.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/app_window/qt_window_manager.h"
#include "logic/app_window/toolkit_window_bridge.h"
#include "service/http_local_server/http_local_server.h"
#include "service/path/path_service.h"
#include "service/platform/platform.h"
#include "service/platform/win32_service.h"
#include "service/webview/web_view_service_v2.h"
#include "start_marks/start_marks.h"
#include "start_warm_up.h"
#include "timing/durations.h"
#include "ui/nav/nav_route_source.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"
#include "ui/pages/invitation_rewards/invitation_rewards_install.h"
#include "ui/pages/discover/discover_install.h"
#include "ui/pages/home/create_area.h"
#include "ui/pages/setting/account/account_setting_install.h"
#include "ui/pages/setting/account/security/account_security_install.h"
#include "logic/bloc/sms/sms_holder.h"
#include "ui/pages/vip/vip_install.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"
#include "ui/pages/setting/settings_install.h"
#include "ui/pages/login/login_pages.h"
#include "ui/pages/user_onboard/edit_avatar_and_name.h"
#include "ui/pages/user_onboard/onboard_pages.h"
#include "ui/root/app.h"
#include "ui/routes/app_router.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/routes/bloc_session_source.h"
#include "ui/screens/main_window/main_window_content.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/screens/root_window.h"

#include "app_theme/app_palette.h"
#include "app_theme/theme_data_helper.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/inputs/caps_lock_source.h"
#include "ui/pages/area/page/area_page.h"
#include "ui/pages/area/area_setting/area_setting_install.h"
#include "ui/pages/area/voice_channel_detail/robot/robot_card_install.h"
#include "ui/pages/area/create_channel/create_channel_dialog.h"
#include "ui/pages/area_invitation/area_invitation_presenter.h"
#include "data/data/account/settings_provider.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/image_source.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <memory>

namespace zeph {

namespace {

using namespace std::chrono_literals;

QPointer<RootWindow> g_rootWindow;
// The sign-in holders of the running root view; the login window reads them.
QPointer<BlocSessionSource> g_session;

// The holders the subsystems supply to the main window's holder tree: filled by their install
// calls at start, handed to every main window built.
MainHolderSlots &holderSlots()
{
    static MainHolderSlots table;
    return table;
}

// The main window's pages, filled by the pages' install calls and handed to every main window.
MainWindowPages &mainWindowPages()
{
    static MainWindowPages table;
    return table;
}

// The cards views show, made once on the first call: others' cards with what both users share;
// own cards from the window's user holder while it lives.
LayeredCardDataSource &applicationCards(const SessionContext &session)
{
    static auto *cards = new LayeredCardDataSource(*new UserInfoCardSource(session, installApplicationViewSources(session).cards));
    return *cards;
}

// The sources the views show people, pictures and cards from, made once on the first call.
const ViewSources &applicationViews(const SessionContext &session)
{
    static const ViewSources views = [&session] {
        const ViewSources &installed = installApplicationViewSources(session);
        return ViewSources{installed.users, installed.images, applicationCards(session), installed.frames};
    }();
    return views;
}

logging::Logger initLog()
{
    return logging::Logger(QStringLiteral("init"));
}

// A later start's raise request and the service's web pages bring the window forward.
void raiseRootWindow()
{
    auto raise = AppWindowService::instance().bringWindowToTop(); // started, not awaited
}

// What the local HTTP server may ask of the window and the sign-in.
HttpLocalServerHooks localServerHooks()
{
    HttpLocalServerHooks hooks;
    hooks.isFullScreen = [] { return g_rootWindow != nullptr && g_rootWindow->isFullScreen(); };
    hooks.bringWindowToTop = [] { raiseRootWindow(); };
    hooks.isSignedIn = [] { return !AuthDataProvider::instance().signature().isEmpty(); };
    hooks.allowedOrigins = HttpLocalServer::allowedOriginsFor(
        StringForChannelInvitation::publicWebDomains(),
        env_service::EnvService::enabledLocal() ? app_api::AppUrls::apiHttpUrl() : QString());
    return hooks;
}

// The services every screen relies on, in their order. A failure ends the block (reported),
// and start-up goes on with what is up.
QCoro::Task<> startServices()
{
    // Filled before any await, so the main window's tree always finds them.
    const SessionContext session = SessionContext::application();
    const ViewSources &views = applicationViews(session);
    ChannelInvitationMainHolder::install(holderSlots(), views.images, areaInvitationPresenters());
    TopMessageHolder::install(holderSlots(), session.repository());
    installInvitationRewards(holderSlots(), mainWindowPages(), views);
    CardDataSource::setCurrent(&views.cards); // for the views not yet handed their sources
    installDiscoverPage(mainWindowPages(), views.images,
                        [&images = views.images](QWidget *context, MainBlocsProvider &tree) { (void)openCreateAreaDialog(context, tree, true, images); });
    installSettings(holderSlots(), mainWindowPages(), SettingsProvider::instance(), PlayStateDataProvider::instance(), applicationCards(session), [] {
        AreaBlocCache::instance().cleanAreaBlocCache();
        if (g_session) {
            g_session->login().add(LoginExit{true});
        }
    });
    AccountSecurityDialogs securityDialogs = makeAccountSecurityDialogs(session, [](const QString &phone) {
        if (g_session) {
            g_session->login().add(LoginChangedUserPhone{phone});
        }
    });
    fillSmsSlot(holderSlots(), session);
    const std::shared_ptr<MembershipDialog> membership = makeMembershipDialog(session, SettingsProvider::instance(), views);
    installAccountSettingPage(mainWindowPages(), views, std::move(securityDialogs),
        [] {
            if (g_session) {
                g_session->login().add(LoginUserDisable{});
            }
        },
        membership);
    installMembership(mainWindowPages(), views, membership);
    fillAreaJoinChannelSlot(holderSlots(), session, Win32Service::instance().sealFolder());
    fillMyAreasCodeSlot(holderSlots(), session);
    fillMentionSlot(holderSlots(), session);
    ScreenShareHolder::install(holderSlots(), session, ScreenShareService::instance(), ScreenShareDataProvider::instance());
    VoiceBandParts &voiceBand = mainWindowPages().voiceBand;
    ScreenVideoPlayer::install(voiceBand.places, session, views.users, views.images);
    ScreenShareCardEvents::install(voiceBand);
    ScreenSharePurchaseHolder::install(holderSlots(), session, ScreenShareDataProvider::instance(), SettingsProvider::instance());
    fillEmojisSlot(holderSlots(), session);
    fillReactionSlot(holderSlots(), session);
    fillStickersSlot(holderSlots(), session);
    fillMixerSlot(holderSlots(), session, NotificationDataProvider::instance(), HotkeySettingDataProvider::instance());
    fillVoiceSettingSlot(holderSlots());
    fillVoiceChannelDetailSlot(holderSlots(), session, VoiceChannelDetailProvider::instance(), &NotificationDataProvider::instance());
    voiceBand.useServices(NotificationDataProvider::instance(), VoiceChannelDetailProvider::instance());
    installVoiceSettingPage(mainWindowPages());
    installNoticeSettingPages(mainWindowPages());
    fillRelationshipsSlot(holderSlots(), session);
    fillAddFriendRequestSlot(holderSlots(), session);
    fillSessionsSlot(holderSlots(), session, NotificationDataProvider::instance());
    // The member panel's flag: the signed-in user's setting holder keeps it; the composer's emoji
    // panel opens beside the member panel while it shows.
    holderSlots().memberPanel = new SettingMemberPanelFlag(QCoreApplication::instance());
    // The composer's views, made once for the pages that build send bars and timelines.
    const SendBarExtras sendBar = sendBarExtras(session, holderSlots().memberPanel, membership, views.frames);
    // The chat page's lists drop their rows while another route shows.
    installChatPage(holderSlots(), mainWindowPages(), session, sendBar, views, new NavRouteSource(&NavService::instance()));
    AreaSettingPages settingPages;
    settingPages.areaSetting = areaSettingPage(SettingsProvider::instance(), views, membership);
    settingPages.channelSetting = channelSettingPage();
    installAreaPage(mainWindowPages(), sendBar, std::move(settingPages));
    fillMemberLevelSlot(holderSlots(), session);
    fillDisturbSlot(holderSlots(), session);
    NotificationSettingHolder::install(holderSlots(), NotificationDataProvider::instance());
    PrivacySettingHolder::install(holderSlots(), SettingsProvider::instance());
    installAreaMembersFactory(session, holderSlots().memberPanel);
    ChannelSettingHolder::install(holderSlots(), session.identity());
    fillLocalAccompanimentSlot(holderSlots());
    installLocalAccompanimentButton(voiceBand.places);
    installRobotCard(voiceBand.places, views.users, views.images);
    try {
        (void)NetworkService::instance(); // created first: the checks below publish on it
        NetworkDetecter::configure(QUrl(app_api::AppUrls::apiHttpUrl()));
        auto check = NetworkDetecter::checkNetworkToServer(); // started, not awaited
        NetworkService::instance().init();

        PathService paths;
        auto ensurePaths = paths.ensure();
        co_await std::move(ensurePaths);
        auto ensurePlatform = Platform::ensure();
        co_await std::move(ensurePlatform);
        auto ensureVersion = VersionService::ensure();
        co_await std::move(ensureVersion);
        auto initHttp = ApiService::initHttpApi();
        co_await std::move(initHttp);

        auto ensureLog = LogService::instance().ensure();
        co_await std::move(ensureLog);
        LogService::instance().writeEnter(false);
        auto push = PushManager::initPlatformState();
        co_await std::move(push);

        auto settings = AppSettingService::instance().getSetting(); // started, not awaited
        if (!env_service::EnvService::disableLocalHttpServer()) {
            HttpLocalServer::instance().setHooks(localServerHooks());
            auto serving = HttpLocalServer::instance().initServer(); // started, not awaited
        }
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("start-up services"));
    }
}

QCoro::Task<> openStateStore()
{
    try {
        PathService paths;
        auto folderTask = paths.hydratedStoreDir();
        const QString folder = co_await std::move(folderTask);
        std::shared_ptr<bloc::Storage> storage = bloc::Storage::open(folder);
        storage->setWriteFailed([](std::exception_ptr error) { ErrorService::error(error, QStringLiteral("persisted-state store")); });
        bloc::Storage::install(std::move(storage));
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("persisted-state store"));
        throw;
    }
}

// The session's steps that belong to the window, the area holders and the web views.
SessionHooks sessionHooks()
{
    SessionHooks hooks;
    hooks.loadUserSetting = [] { AppWindowService::instance().loadUserSetting(); };
    hooks.closeApplication = [] { auto closing = AppWindowService::instance().close(); }; // started, not awaited
    hooks.restartApplication = [] { AppWindowService::instance().restart(); };
    hooks.whenMaxRestore = []() -> QCoro::Task<> {
        AppWindowService::instance().whenMaxRestore();
        co_return;
    };
    hooks.cleanAreaBlocCache = [] { AreaBlocCache::instance().cleanAreaBlocCache(); };
    // Cleaning the cache closes its member-list holder too.
    hooks.closeAreaMembers = [] { AreaBlocCache::instance().cleanAreaBlocCache(); };
    hooks.ensureWebView = [] { auto ensuring = WebViewServiceV2::instance().ensure(); }; // started, not awaited
    return hooks;
}

std::unique_ptr<RouterSessionSource> makeSession(const SessionContext &context)
{
    static RtcServiceSession rtc; // the engines live for the whole process
    static ScreenShareServiceSession screenShare([]() -> ScreenShareService & { return ScreenShareService::instance(); });
    Login2Bloc::Services session;
    session.rtc = &rtc;
    session.screenShare = &screenShare;
    session.hooks = sessionHooks();
    auto source = std::make_unique<BlocSessionSource>(context, std::move(session), AuthBloc::Services::ofApplication());
    g_session = source.get();
    return source;
}

QWidget *makeLoginPages()
{
    if (!g_session) {
        return nullptr;
    }
    auto capsLock = ui::CapsLockSource::createPlatformSource();
    const ViewSources &views = installApplicationViewSources(SessionContext::application());
    auto *pages = new LoginPages(LoginScope{g_session->auth(), g_session->login(), capsLock.get(), LoginScope::defaultSiteUrl(),
                                            views.users, views.images});
    capsLock.release()->setParent(pages);
    return pages;
}

// The first-run pages end in the main window: the root route resolves to it once signed in
// with a name.
void goToMainWindow()
{
    App *app = g_rootWindow ? g_rootWindow->findChild<App *>() : nullptr;
    if (app != nullptr && app->router() != nullptr) {
        app->router()->go(QStringLiteral("/"));
    }
}

QWidget *makeOnboardPages(const SessionContext &context, ImageSource &images)
{
    if (!g_session) {
        return nullptr;
    }
    OnboardScope scope{g_session->login(), context.identity(), [] { goToMainWindow(); }, {}, context};
    scope.profileServices.cacheAvatar = [](QString url) -> QCoro::Task<QString> {
        auto caching = ImageDataProvider::instance().cache(ImageCacheType::avatar(), url);
        co_return co_await std::move(caching);
    };
    scope.profileServices.uploads = &ImageUploadProvider::instance();
    scope.profileServices.settings = &SettingsProvider::instance();
    scope.profileServices.avatars = &UpdateAvatarService::instance();
    scope.images = &images;
    return new OnboardPages(std::move(scope));
}

// The shell's screens reach the window service through these.
void installShellHooks()
{
    AppShellHooks hooks;
    const SessionContext session = SessionContext::application();
    hooks.makeSession = [session] { return makeSession(session); };
    hooks.loginPages = &makeLoginPages;
    hooks.onboardPages = [session, images = &installApplicationViewSources(session).images] {
        return makeOnboardPages(session, *images);
    };
    AreaBlocCache::instance().useSession(session);
    hooks.session = session;
    hooks.mainContent = [session](const QString &initArea) {
        return buildMainWindowContent(session, holderSlots(), mainWindowPages(), applicationViews(session), initArea);
    };
    hooks.waitUntilReadyToShow = [] { return AppWindowService::instance().appWaitUntilReadyToShow(); };
    hooks.forceClose = [] { AppWindowService::instance().forceClose(); };
    hooks.close = [] { auto closing = AppWindowService::instance().close(); }; // started, not awaited
    hooks.applyForm = [](WindowForm form) {
        AppWindowService &window = AppWindowService::instance();
        // Each form hides and shows the window again; a screen that keeps the form it finds (the
        // login window after the pending screen) leaves it alone rather than blank it for a moment.
        if (window.windowType() == (form == WindowForm::main ? WindowType::main : WindowType::login)) {
            return;
        }
        if (form == WindowForm::main) {
            window.setSizeToMainWindowSize(true);
        } else {
            auto applying = window.setSizeToLoginWindowSize(); // started, not awaited
        }
    };
    AppShellHooks::install(std::move(hooks));
}

void prepareRootWindow()
{
    auto *window = new RootWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    app_theme::ThemeDataHelper::installAppTheme(window);
    MemoryService::instance().setMainWindow(window);
    AppShellHooks::setRootWindow(window);
    installShellHooks();
    g_rootWindow = window;

    // Every later change of the window goes through the window service; the login form shows it.
    AppWindowService::instance().setWindowManager(new QtWindowManager(window, window));
    AppWindowService::Hooks windowHooks;
    windowHooks.closeFilePicker = [] { Win32Service::instance().closeFilePicker(); };
    windowHooks.startNewInstance = [] { process_extend::ProcessRunner::restart(); };
    windowHooks.killWebViews = [] { return WebViewServiceV2::instance().killAllInstance(); };
    // The music bot is our child: it ends with the window's close, and at the latest on quit.
    auto musicBot = std::make_shared<ProcessMusicBot>(PathService().botPath());
    MusicRobotDataProvider::instance().setMusicBot(musicBot);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { MusicRobotDataProvider::instance().setMusicBot(nullptr); });
    windowHooks.closeRtc = [bot = std::weak_ptr<ProcessMusicBot>(musicBot)] {
        if (const auto running = bot.lock()) {
            running->killMusicBot();
        }
        return RTCService().close();
    };
    AppWindowService::instance().setHooks(std::move(windowHooks));
    AppWindowService::instance().setSession(SessionContext::application()); // its close signs out
    ToolkitWindowBridge::installOnce();
    // Runner windows are placed over the application window.
    WebViewServiceV2::instance().setBoundsProvider(
        [] { return g_rootWindow != nullptr ? g_rootWindow->frameGeometry() : QRect(); });
    auto ensuring = WebViewServiceV2::instance().ensure(); // started, not awaited
}

// The root view fills the window; the screens apply their own window forms.
void runApp()
{
    auto *layout = new QVBoxLayout(g_rootWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(App::guardedBuild([] { return new App(g_rootWindow); }));
}

} // namespace

QCoro::Task<> initApp()
{
    ui::accessibility::install();
    auto environment = Platform::ensureEnvironment();
    co_await std::move(environment);
    initLog().warning(QStringLiteral("starting..."));

    auto services = startServices();
    co_await std::move(services);
    start_marks::mark("services-ready");

    // A later start's raise request brings the root window forward.
    QObject::connect(&Win32Service::instance(), &Win32Service::raiseRequested, qApp, &raiseRootWindow);
    if (env_service::EnvService::disabledSingleInstanced()) {
        Win32Service::instance().claimInstanceWhenFree();
    } else {
        auto single = Win32Service::instance().ensureSingleInstanced();
        co_await std::move(single);
    }
    initLog().warning(QStringLiteral("ensureSingleInstanced PASSED"));
    // The pause is fixed; a precise timer keeps it at its length (a coarse one may run 5 % over),
    // and the idle UI thread loads meanwhile what the window needs anyway.
    QTimer pause;
    pause.setSingleShot(true);
    pause.setTimerType(Qt::PreciseTimer);
    pause.start(timing::scaled(500ms));
    QTimer::singleShot(0, qApp, [] { warmUpBeforeWindow(); });
    co_await pause;
    start_marks::mark("pause-done");

    auto store = openStateStore();
    co_await std::move(store);
    start_marks::mark("store-open");

    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        app_theme::AppPalette::apply(*application);
    }
    select_ui::CustomDesktopTextSelectionToolbar::installAsTextFieldMenu();
    prepareRootWindow();
    installCreateChannelEntry();
    {
        // A new area's picture may move for members and service accounts.
        QPointer<CurrentUserSource> user = new CurrentUserSource(SettingsProvider::instance(), QCoreApplication::instance());
        setCreateAreaAnimatedAvatars([user] {
            if (user) {
                user->reload();
            }
            return user && user->animatedPreview();
        });
    }
    auto ready = AppShellHooks::instance().waitUntilReadyToShow();
    co_await std::move(ready);
    start_marks::mark("window-ready");

    auto observer = std::make_shared<AppBlocObserver>();
    observer->init();
    bloc::setObserver(observer);
    initLog().warning(QStringLiteral("window ready, dump env: ") + env_service::EnvService::dump());
    initLog().warning(QStringLiteral("run app"));
    QTimer::singleShot(timing::scaled(30s), qApp, [] { auto reporting = CrashService::instance().report(); });
    initLog().warning(QStringLiteral("run MemoryService init done"));
    runApp();
    start_marks::mark("root-view");
    initLog().warning(QStringLiteral("after runApp..."));
    MemoryService::instance().startPeriodicMemoryClear();
    initLog().warning(QStringLiteral("after MemoryService start..."));
}

RootWindow *rootWindow()
{
    return g_rootWindow.data();
}

} // namespace zeph
