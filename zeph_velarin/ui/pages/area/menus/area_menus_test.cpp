#include "ui/pages/area/menus/area_menus.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "etc/api/api_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "select/context_menu_mixin.h"
#include "timing/durations.h"
#include "timing/signal_within.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/channel_user_item_wrapper.h"
#include "ui/pages/area/channel_list/fixed_channel_user_item.h"
#include "fake_service/api_routes.h"
#include "ui/pages/area/menus/area_menu_services.h"
#include "ui/pages/area/menus/banned_post.h"
#include "ui/pages/area/menus/cancel_banned_post.h"
#include "ui/pages/area/menus/mute_dialogs.h"
#include "ui/pages/area/page/area_bar.h"
#include "ui/pages/area/page/area_setting_pages.h"
#include "ui/widgets/user/application_view_sources.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_fakes.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"

#include <QDateTime>
#include <QLabel>
#include <QTest>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

/// The later parts' side of the menus, recorded; the look-ups stay the application's unless a
/// test holds them back.
class RecordingServices final : public AreaMenuServices {
public:
    using AreaMenuServices::AreaMenuServices;
    QStringList calls;
    QString session;
    bool quitAnswer = false;
    std::optional<std::chrono::milliseconds> lookupDelay;
    std::pair<qint64, qint64> delayedEnds{0, 0};
    /// A held look-up answers `delayedEnds` once the test releases it: `lookupGate.start(0)`.
    bool holdLookup = false;
    QTimer lookupGate;

    QCoro::Task<std::pair<qint64, qint64>> memberBanEnds(QString uid, QString areaId) override
    {
        if (holdLookup) {
            lookupGate.setSingleShot(true);
            timing::SignalWithin released(&lookupGate, &QTimer::timeout);
            co_await released;
            co_return delayedEnds;
        }
        if (lookupDelay) {
            QTimer timer;
            timer.start(*lookupDelay);
            co_await timer;
            co_return delayedEnds;
        }
        auto task = AreaMenuServices::memberBanEnds(uid, areaId);
        co_return co_await std::move(task);
    }
    void navigate(const QString &route) override { calls << QStringLiteral("navigate ") + route; }
    QString currentRoute() const override { return QStringLiteral("/area/detail?areaId=20001"); }
    bool isAreaOwner(const QString &) const override { return false; }
    QCoro::Task<bool> quitArea(QString areaId) override
    {
        calls << QStringLiteral("quit ") + areaId;
        co_return quitAnswer;
    }
    void startSession(const QString &uid) override { calls << QStringLiteral("session ") + uid; }
    QString currentSession() const override { return session; }
    void setCurrent(const QString &uid)
    {
        session = uid;
        Q_EMIT currentSessionChanged(uid);
    }
};

class AreaMenusTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        installApplicationViewSources(SessionContext::application());
        AreaMenuServices::setFactory([this](SessionContext session, MainBlocsProvider *tree, QWidget *context,
                                            QObject *parent) {
            auto *services = new RecordingServices(session, tree, context, parent);
            m_services = services;
            return services;
        });
        m_window.resize(900, 700);
        m_window.show();
    }
    void TearDown() override
    {
        if (m_bloc) {
            m_bloc->close();
            m_bloc.reset();
        }
        AreaMenuServices::setFactory({});
        AreaDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }
    void openArea()
    {
        m_bloc = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
        m_bloc->add(AreaInit{});
        ASSERT_TRUE(waitFor([&] {
            return !m_bloc->state().channelList.isEmpty() && m_bloc->state().level > 1
                && !m_bloc->state().disableTextSelector.isEmpty();
        }));
        m_bar = new AreaBar(*m_bloc, nullptr, {}, nullptr, &m_window);
        m_bar->resize(230, 600);
        m_bar->show();
        QObject::connect(menus(), &AreaMenus::menuShown, &m_context, [this] { ++m_shown; });
    }
    AreaMenus *menus() { return AreaMenus::of(m_bar, m_bloc.get()); }
    /// Right-clicks a member as a voice member row does, and waits for the menu.
    QStringList openMemberMenu(const QString &uid, std::optional<int> level = std::nullopt)
    {
        auto user = std::make_shared<User>();
        user->uid = uid;
        user->name = QStringLiteral("好友甲");
        const int shown = m_shown;
        Q_EMIT m_bar->channelList()->memberMenuRequested(m_window.mapToGlobal(QPoint(100, 100)), user, level.value_or(0),
                                                         QString());
        if (!waitFor([&] { return m_shown > shown; })) {
            return {};
        }
        return entryNames(menus()->shownEntries());
    }
    void choose(const QString &name)
    {
        const auto *entry = findEntry(menus()->shownEntries(), name);
        ASSERT_NE(entry, nullptr) << name.toStdString();
        entry->onTap();
    }
    template <class T>
    T *shownDialog()
    {
        for (T *found : m_window.findChildren<T *>()) {
            if (auto *route = ui::DialogRoute::of(found); route && route->isOpen()) {
                return found;
            }
        }
        return nullptr;
    }
    void muteFor(const QString &uid, qint64 ms)
    {
        m_service.data()["memberStates"]["20001"][uid.toStdString()]["disableTextTo"] =
            QDateTime::currentMSecsSinceEpoch() + ms;
    }

    QWidget m_window;
    std::unique_ptr<AreaBloc> m_bloc;
    AreaBar *m_bar = nullptr;
    QPointer<RecordingServices> m_services;
    int m_shown = 0;
};

} // namespace

TEST_F(AreaMenusTest, OwnerMutesAMemberForTheFirstDuration)
{
    fake_service::seedVoiceRooms(m_service); // 10002 and 10003 in voice channel v1
    openArea();
    // A real secondary click on a member row under the voice channel.
    ChannelUserItemWrapper *memberRow = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const auto rows = m_bar->findChildren<ChannelUserItemWrapper *>();
        memberRow = rows.isEmpty() ? nullptr : rows.first();
        return memberRow && memberRow->isVisible();
    }));
    QTest::mouseClick(memberRow->row(), Qt::RightButton, {}, memberRow->row()->rect().center());
    ASSERT_TRUE(waitFor([&] { return m_shown > 0; }));
    const QStringList names = entryNames(menus()->shownEntries());
    ASSERT_TRUE(names.contains("禁言")) << names.join(',').toStdString();
    EXPECT_TRUE(names.contains("移出语音频道"));
    EXPECT_TRUE(names.join(',').contains("调度到["));
    EXPECT_TRUE(names.contains("封禁"));
    choose(QStringLiteral("禁言"));
    BannedPost *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = shownDialog<BannedPost>()) != nullptr; }));
    EXPECT_FALSE(dialog->question()->text().isEmpty());
    dialog->confirm();
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/member/v1/disableText").isEmpty(); }));
    const Json sent = requestsTo("/member/v1/disableText").last().json();
    EXPECT_EQ(sent["intervalId"], "t10");
    EXPECT_TRUE(waitFor([&] { return shownDialog<BannedPost>() == nullptr; }));
    // The member state look-up now answers the mute: the menu offers its reversal.
    EXPECT_TRUE(openMemberMenu(QString::fromStdString(sent["target"].get<std::string>())).contains("取消禁言"));
}

TEST_F(AreaMenusTest, UnbanDialogCountsDownAndClosesWhenTheTimeRunsOut)
{
    timing::ScopedTimeScale scale(0.2);
    openArea();
    muteFor(QStringLiteral("10002"), 12'900);
    ASSERT_TRUE(openMemberMenu(QStringLiteral("10002")).contains("取消禁言"));
    choose(QStringLiteral("取消禁言"));
    CancelBannedPost *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = shownDialog<CancelBannedPost>()) && dialog->counting(); }));
    QPointer<CancelBannedPost> watched(dialog);
    // The mute ends at a wall-clock time, so the look-up shows what is left when it answers:
    // 12 s at once, less on a slow (sanitizer) run. From there the ticks count down and close.
    const int first = dialog->remainingText().chopped(1).toInt();
    ASSERT_TRUE(first >= 4 && first <= 12) << dialog->remainingText().toStdString();
    EXPECT_TRUE(dialog->text()->text().contains(dialog->remainingText()));
    const auto shown = [](int seconds) { return QStringLiteral("%1秒").arg(seconds, 2, 10, QLatin1Char('0')); };
    ASSERT_TRUE(waitFor([&] { return watched && watched->remainingText() == shown(first - 1); }));
    ASSERT_TRUE(waitFor([&] { return !watched || watched->remainingText() == shown(first - 3); }));
    EXPECT_TRUE(waitFor([&] { return shownDialog<CancelBannedPost>() == nullptr; }, 10s));
}

TEST_F(AreaMenusTest, UnbanDialogWaitsForASlowLookUp)
{
    timing::ScopedTimeScale scale(0.1);
    openArea();
    muteFor(QStringLiteral("10002"), 60'000);
    ASSERT_TRUE(openMemberMenu(QStringLiteral("10002")).contains("取消禁言"));
    // The dialog's own look-up answers only when released.
    m_services->holdLookup = true;
    m_services->delayedEnds = {0, QDateTime::currentMSecsSinceEpoch() + 30'000};
    choose(QStringLiteral("取消禁言"));
    CancelBannedPost *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = shownDialog<CancelBannedPost>()) != nullptr; }));
    QPointer<CancelBannedPost> watched(dialog);
    // Unanswered, the dialog neither counts nor closes: no tick runs that could close it.
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(watched);
    EXPECT_FALSE(watched->counting());
    EXPECT_NE(shownDialog<CancelBannedPost>(), nullptr);
    m_services->lookupGate.start(0);
    ASSERT_TRUE(waitFor([&] { return watched && watched->counting(); }));
    EXPECT_TRUE(watched->remainingText().endsWith("秒"));
    // "取消禁言" sends the unmute and closes at once.
    watched->confirm();
    EXPECT_EQ(shownDialog<CancelBannedPost>(), nullptr);
    EXPECT_TRUE(waitFor([&] { return !requestsTo("/member/v1/recoverText").isEmpty(); }));
}

TEST_F(AreaMenusTest, UnbanDialogOfALiftedMuteClosesAfterOneTick)
{
    timing::ScopedTimeScale scale(0.1);
    openArea();
    m_services->lookupDelay = 1ms;
    m_services->delayedEnds = {0, 0};
    auto *dialog = new CancelBannedPost(User{}, m_bloc.get(), [this](QString uid, QString area) {
        return m_services->memberBanEnds(uid, area);
    });
    ui::DialogRoute *route = ChannelListBasic::openFramed(&m_window, [dialog] { return dialog; });
    ASSERT_NE(route, nullptr);
    QPointer<ui::DialogRoute> open(route);
    EXPECT_TRUE(waitFor([&] { return !open || !open->isOpen(); }));
}

TEST_F(AreaMenusTest, DirectChatNavigatesOnlyWhenTheChatBecomesCurrentInTime)
{
    openArea();
    ASSERT_TRUE(openMemberMenu(QStringLiteral("10002"), 2).contains("私信"));
    const QString go = QStringLiteral("navigate /chat/session");
    // Current after 100 ms: navigates.
    QTimer::singleShot(100ms, m_services, [s = m_services] { s->setCurrent(QStringLiteral("10002")); });
    choose(QStringLiteral("私信"));
    EXPECT_TRUE(waitFor([&] { return m_services->calls.contains(go); }));
    EXPECT_TRUE(m_services->calls.contains("session 10002"));
    // Too late (once the wait has run out): no page change.
    m_services->calls.clear();
    m_services->session.clear();
    {
        const timing::ScopedTimeScale shorter(0.1);
        test_support::runTask(menus()->directChat(QStringLiteral("10002")));
    }
    m_services->setCurrent(QStringLiteral("10002"));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(m_services->calls.contains("session 10002"));
    EXPECT_FALSE(m_services->calls.contains(go));
}

TEST_F(AreaMenusTest, RefusedQuitStaysOnTheArea)
{
    signIn(QStringLiteral("10002"));
    openArea();
    menus()->showMoreMenu(m_window.mapToGlobal(QPoint(50, 50)));
    ASSERT_TRUE(entryNames(menus()->shownEntries()).contains("退出域"));
    for (const bool answer : {false, true}) {
        m_services->calls.clear();
        m_services->quitAnswer = answer;
        choose(QStringLiteral("退出域"));
        ui::ConfirmWidget *confirm = nullptr;
        ASSERT_TRUE(waitFor([&] { return (confirm = shownDialog<ui::ConfirmWidget>()) != nullptr; }));
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton, {}, confirm->confirmButton()->rect().center());
        ASSERT_TRUE(waitFor([&] { return m_services->calls.contains("quit 20001"); }));
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(m_services->calls.contains("navigate /discovery"), answer) << "quit answered " << answer;
    }
}

// A host outside any area (a discovery cell) quits through the same confirmation and hears of
// every answer, success or refusal.
TEST_F(AreaMenusTest, HostWithoutAreaQuitsAndHearsEveryAnswer)
{
    QWidget host(&m_window);
    host.show();
    AreaMenus *quitting = AreaMenus::withoutArea(&host, SessionContext::application(), nullptr);
    EXPECT_EQ(AreaMenus::withoutArea(&host, SessionContext::application(), nullptr), quitting);
    int answered = 0;
    int succeeded = 0;
    for (const bool answer : {false, true}) {
        m_services->quitAnswer = answer;
        auto task = quitting->quitArea(QStringLiteral("20003"), QStringLiteral("读书会"), [&] { ++succeeded; },
                                       [&] { ++answered; }); // started, not awaited
        ui::ConfirmWidget *confirm = nullptr;
        ASSERT_TRUE(waitFor([&] { return (confirm = shownDialog<ui::ConfirmWidget>()) != nullptr; }));
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton, {}, confirm->confirmButton()->rect().center());
        ASSERT_TRUE(waitFor([&] { return answered == (answer ? 2 : 1); }));
    }
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(m_services->calls.count(QStringLiteral("quit 20003")), 2);
}

TEST_F(AreaMenusTest, TheVoiceSessionLeavesTheQuitAreasChannelAndHearsOfVoiceJoins)
{
    NavService::instance().resetForTest();
    NavService::instance().installHooks();
    MainHolderSlots holderSlots;
    const auto log = test_fakes::fillFakes(holderSlots);
    fillAreaJoinChannelSlot(holderSlots, SessionContext::application(), m_dir.filePath(QStringLiteral("seal")));
    auto *tree = new MainBlocsProvider(SessionContext::application(), holderSlots, QString(), nullptr, &m_window);
    auto *mixer = dynamic_cast<test_fakes::FakeMixer *>(tree->holder(MainHolderRow::mixer));
    ASSERT_NE(mixer, nullptr);
    mixer->set(MixerView{QStringLiteral("v1"), QStringLiteral("20001"), true});
    signIn(QStringLiteral("10002"));
    m_bloc = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
    m_bloc->add(AreaInit{});
    ASSERT_TRUE(waitFor([&] { return !m_bloc->state().channelList.isEmpty(); }));
    m_bar = new AreaBar(*m_bloc, tree, {}, nullptr, &m_window);
    m_bar->show();

    // A double click on a voice row asks the session for the user's ban there.
    ASSERT_TRUE(waitFor([&] { return m_bar->channelList()->channelRow(QStringLiteral("v1")) != nullptr; }));
    const Channel voice = *m_bloc->state().findChannel(QStringLiteral("v1"));
    Q_EMIT m_bar->channelList()->channelDoubleTapped(voice);
    EXPECT_TRUE(waitFor([&] { return log->calls.contains(QStringLiteral("mixer.fetchMuteDuration(20001)")); }));

    AreaMenus *areaMenus = AreaMenus::of(m_bar, m_bloc.get(), tree);
    QObject::connect(areaMenus, &AreaMenus::menuShown, &m_context, [this] { ++m_shown; });
    areaMenus->showMoreMenu(m_window.mapToGlobal(QPoint(50, 50)));
    ASSERT_TRUE(waitFor([&] { return m_shown > 0; }));
    const auto *quit = findEntry(areaMenus->shownEntries(), QStringLiteral("退出域"));
    ASSERT_NE(quit, nullptr);
    quit->onTap();
    ui::ConfirmWidget *confirm = nullptr;
    ASSERT_TRUE(waitFor([&] { return (confirm = shownDialog<ui::ConfirmWidget>()) != nullptr; }));
    QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton, {}, confirm->confirmButton()->rect().center());
    ASSERT_TRUE(waitFor([&] { return m_services && m_services->calls.contains("quit 20001"); }));
    EXPECT_TRUE(log->calls.contains(QStringLiteral("mixer.exitVoice(exitArea)")));

    m_bar->deleteLater();
    m_bar = nullptr;
    m_bloc->close();
    m_bloc.reset();
    delete tree;
    NavService::instance().resetForTest();
}

TEST_F(AreaMenusTest, GuestSeesNoModerationAndTheServiceRefusesADirectMute)
{
    // The application's request layer toasts a refusal's message.
    http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
    signIn(QStringLiteral("10002"));
    openArea();
    const QStringList names = openMemberMenu(QStringLiteral("10003"));
    ASSERT_FALSE(names.isEmpty());
    for (const char *moderation : {"禁言", "静音", "封禁", "移出语音频道", "调度到", "身份组"}) {
        EXPECT_FALSE(names.join(',').contains(QString::fromUtf8(moderation))) << moderation;
    }
    auto task = m_bloc->onAreaBannedPost(QStringLiteral("t10"), QStringLiteral("10003"), QStringLiteral("20001"));
    bool done = false;
    bool accepted = true;
    [](QCoro::Task<bool> t, bool &done, bool &accepted) -> QCoro::Task<> {
        accepted = co_await std::move(t);
        done = true;
    }(std::move(task), done, accepted);
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(waitFor([&] { return m_toasts.join(',').contains("权限不足"); })) << m_toasts.join(',').toStdString();
    EXPECT_FALSE(m_service.data()["memberStates"]["20001"].contains("10003"));
}

TEST_F(AreaMenusTest, MenusOpenFromTheHeaderAndTheChannelList)
{
    openArea();
    auto *more = m_bar->findChild<AreaMoreIcon *>();
    ASSERT_NE(more, nullptr);
    QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
    ASSERT_EQ(m_shown, 1);
    EXPECT_TRUE(menus()->menu()->isOpen());
    EXPECT_EQ(entryNames(menus()->shownEntries()).first(), "邀请其他人");
    menus()->menu()->dismissMenu();
    Q_EMIT m_bar->channelList()->channelMenuRequested(*m_bloc->state().getChannelById("c1"), QPoint(10, 10));
    EXPECT_TRUE(entryNames(menus()->shownEntries()).contains("删除频道"));
}

TEST_F(AreaMenusTest, SettingsEntriesSayNotYetUntilTheirPagesExist)
{
    openArea();
    struct Case {
        QString entry;
        bool fromChannel;
        AreaSettingPages::Build AreaSettingPages::*slot;
        QString route;
    };
    const Case cases[] = {
        {QStringLiteral("域设置"), false, &AreaSettingPages::areaSetting, QStringLiteral("navigate /area/setting?areaId=20001")},
        {QStringLiteral("编辑频道"), true, &AreaSettingPages::channelSetting,
         QStringLiteral("navigate /area/channel/setting?areaId=20001&&channelId=c1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        auto open = [&] {
            if (c.fromChannel) {
                menus()->showChannelMenu(*m_bloc->state().getChannelById("c1"), m_window.mapToGlobal(QPoint(10, 10)));
            } else {
                menus()->showMoreMenu(m_window.mapToGlobal(QPoint(10, 10)));
            }
        };
        AreaSettingPages pages;
        menus()->setSettingPages(pages);
        open();
        choose(c.entry);
        EXPECT_TRUE(waitFor([&] { return m_toasts.contains(QStringLiteral("info ") + c.entry + QStringLiteral("暂未开放")); }))
            << m_toasts.join(',').toStdString();
        EXPECT_FALSE(m_services->calls.contains(c.route)) << "an empty page must not be opened";
        pages.*c.slot = [](AreaBloc &, NavBloc &, const QString &, MainBlocsProvider *) { return new QWidget; };
        menus()->setSettingPages(pages);
        open();
        choose(c.entry);
        EXPECT_TRUE(m_services->calls.contains(c.route));
    }
}
