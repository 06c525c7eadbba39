#include "ui/pages/setting/settings_install.h"

#include "etc/version/version_service.h"
#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/setting/setting_bloc.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/setting/change_log_page.h"
#include "ui/pages/setting/changelog_cubit_holder.h"
#include "ui/pages/setting/login_out_confirm.h"
#include "ui/pages/setting/settings_page.h"
#include "ui/pages/setting/system_setting_page.h"
#include "ui/pages/setting/user_card_source.h"
#include "ui/widgets/user/layered_card_data_source.h"
#include "ui/screens/main_window/main_window_page_view.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

namespace {

// The settings page is built the first time a settings route shows, on that route's page.
class LazySettingsPage final : public QWidget {
public:
    LazySettingsPage(MainBlocsProvider &provider, MainWindowPages::SettingRoutes routes, std::function<void()> signOut)
        : m_provider(&provider)
        , m_routes(std::move(routes))
        , m_signOut(std::move(signOut))
    {
        setObjectName(QStringLiteral("LazySettingsPage"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        connect(&provider.navBloc(), &bloc::BlocBase::stateChanged, this, [this] { buildWhenShown(); });
        buildWhenShown();
    }

private:
    void buildWhenShown()
    {
        if (m_built || !m_provider || !m_provider->navBloc().state().isSetting()) {
            return;
        }
        m_built = true;
        layout()->addWidget(new SettingsPage(scope(*m_provider)));
    }

    SettingsShellScope scope(MainBlocsProvider &provider) const
    {
        SettingsShellScope scope;
        scope.nav = &provider.navBloc();
        if (auto *user = provider.holderAs<UserHolder>(MainHolderRow::user)) {
            scope.user = &user->bloc();
        }
        QPointer<MainBlocsProvider> tree(&provider);
        scope.fetchRewards = [tree] {
            auto *rewards = tree ? tree->holderAs<InvitationRewardsHolder>(MainHolderRow::invitationRewards) : nullptr;
            if (rewards != nullptr && !rewards->bloc().isClosed()) {
                rewards->bloc().add(InvitationRewardsFetchData{});
            }
        };
        scope.signOut = [signOut = m_signOut](QWidget *context) {
            auto asking = showLoginOutConform(context, signOut); // started, not awaited
        };
        scope.versionLine = settingsVersionLine(QStringLiteral("1.1.7"), VersionService::commitId());
        // Pages supplied by other parts of the application for a settings route.
        const auto supplied = [this, tree](const QString &prefix) -> std::function<QWidget *()> {
            for (const auto &[route, build] : m_routes) {
                if (route == prefix && build) {
                    return [tree, build] { return tree ? build(*tree) : nullptr; };
                }
            }
            return {};
        };
        const auto at = [&scope](SelectSetting page) -> std::function<QWidget *()> & {
            return scope.pages[static_cast<std::size_t>(page)];
        };
        at(SelectSetting::account) = supplied(routeOf(SelectSetting::account));
        at(SelectSetting::invitationRewards) = supplied(routeOf(SelectSetting::invitationRewards));
        at(SelectSetting::voice) = supplied(routeOf(SelectSetting::voice));
        at(SelectSetting::privacy) = supplied(routeOf(SelectSetting::privacy));
        at(SelectSetting::notification) = supplied(routeOf(SelectSetting::notification));
        at(SelectSetting::vip) = supplied(routeOf(SelectSetting::vip));
        at(SelectSetting::system) = [tree]() -> QWidget * {
            auto *setting = tree ? tree->holderAs<SettingHolder>(MainHolderRow::setting) : nullptr;
            return setting != nullptr ? new SystemSettingPage(setting->bloc()) : nullptr;
        };
        at(SelectSetting::changeLog) = []() -> QWidget * { return new ChangeLogPage; };
        return scope;
    }

    QPointer<MainBlocsProvider> m_provider;
    MainWindowPages::SettingRoutes m_routes;
    std::function<void()> m_signOut;
    bool m_built = false;
};

} // namespace

void installSettings(MainHolderSlots &holderSlots, MainWindowPages &pages, SettingsProvider &settings,
                     PlayStateDataProvider &games, LayeredCardDataSource &cards, std::function<void()> signOut)
{
    UserHolder::install(holderSlots, settings, games);
    // While the window's user holder lives, own cards come from it.
    auto makeUser = holderSlots.factory(MainHolderRow::user);
    holderSlots.fill(MainHolderRow::user, [makeUser, cards = &cards](QObject *parent, const QString &initArea) -> MainHolder * {
        MainHolder *made = makeUser ? makeUser(parent, initArea) : nullptr;
        if (auto *user = qobject_cast<UserHolder *>(made)) {
            // The layer goes with the holder; own cards then come from the others' source again.
            auto *own = new UserBlocCardDataSource(user->bloc(), cards->others());
            QObject::connect(user, &QObject::destroyed, own, &QObject::deleteLater);
            cards->setOwn(own);
        }
        return made;
    });
    SettingHolder::install(holderSlots, settings);
    ChangelogCubitHolder::install(holderSlots);
    pages.settings = [signOut = std::move(signOut)](MainBlocsProvider &provider,
                                                    const MainWindowPages::SettingRoutes &routes) -> QWidget * {
        return new LazySettingsPage(provider, routes, signOut);
    };
}

void openSettingsAt(MainBlocsProvider &tree, SelectSetting page)
{
    if (page == SelectSetting::account || page == SelectSetting::vip) {
        if (UserHolder *user = UserHolder::of(&tree); user != nullptr && !user->bloc().isClosed()) {
            user->bloc().add(UserFetchInfo{});
        }
    }
    tree.navBloc().add(NavChanged{routeOf(page)});
}

} // namespace zeph
