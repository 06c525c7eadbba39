#include "ui/screens/main_window/main_window_page_view.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/mixin/page_focus_wrapper.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/changelog_holder.h"
#include "logic/provider/channel_invitation_holder.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/onboard/onboard_overlay.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <memory>

namespace zeph {

namespace {

// A page whose subsystem has not supplied it yet: its section's name.
class SectionPage final : public QWidget {
public:
    SectionPage(const QString &section, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_section(section)
    {
        setObjectName(QStringLiteral("sectionPage-") + section);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::pageEmpty));
        painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
        QFont font = painter.font();
        font.setPixelSize(20);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, m_section);
    }

private:
    QString m_section;
};

// The settings routes whose pages are supplied before the settings pages themselves: each
// built on its first route, the plain page for every other settings route.
class SettingRoutesPage final : public QStackedWidget {
public:
    SettingRoutesPage(MainBlocsProvider &provider, MainWindowPages::SettingRoutes routes)
        : m_provider(&provider)
        , m_routes(std::move(routes))
        , m_built(m_routes.size(), nullptr)
    {
        setObjectName(QStringLiteral("settingRoutesPage"));
        addWidget(new SectionPage(QStringLiteral("设置")));
        connect(&provider.navBloc(), &bloc::BlocBase::stateChanged, this, [this] { follow(); });
        follow();
    }

private:
    void follow()
    {
        if (!m_provider) {
            return;
        }
        const QString route = m_provider->navBloc().state().route;
        if (!route.startsWith(QLatin1String("/setting"))) {
            return;
        }
        for (int i = 0; i < m_routes.size(); ++i) {
            if (route.startsWith(m_routes[i].first)) {
                if (m_built[i] == nullptr && m_routes[i].second) {
                    m_built[i] = m_routes[i].second(*m_provider);
                    if (m_built[i] != nullptr) {
                        addWidget(m_built[i]);
                    }
                }
                if (m_built[i] != nullptr) {
                    setCurrentWidget(m_built[i]);
                    return;
                }
            }
        }
        setCurrentIndex(0);
    }

    QPointer<MainBlocsProvider> m_provider;
    MainWindowPages::SettingRoutes m_routes;
    QList<QWidget *> m_built;
};

// A user in the middle of the guide does not see the change log; the version counts as seen.
QCoro::Task<> changelogAfterGuide(QPointer<QWidget> self, QPointer<ChangelogHolder> holder, bool guideDone)
{
    if (guideDone) {
        auto asking = holder->needShowChangeLogDialog();
        const bool show = co_await std::move(asking);
        if (!self || !holder || !show) {
            co_return;
        }
        showChangelog(self, holder->buildChangelogView());
    }
    if (self && holder) {
        holder->setSeenVersionToFile();
    }
}

} // namespace

int MainWindowPageView::initialPage(const QString &route)
{
    if (route.startsWith(QLatin1String("/discovery"))) {
        return 0;
    }
    if (route.startsWith(QLatin1String("/area/detail"))) {
        return 3;
    }
    if (route.startsWith(QLatin1String("/chat"))) {
        return 1;
    }
    return 2;
}

std::optional<int> MainWindowPageView::pageForRoute(const QString &route)
{
    const bool flags[] = {route.startsWith(QLatin1String("/discovery")), route.startsWith(QLatin1String("/chat")),
                          route.startsWith(QLatin1String("/setting")), route.startsWith(QLatin1String("/area"))};
    for (int i = 0; i < 4; ++i) {
        if (flags[i]) {
            return i;
        }
    }
    return std::nullopt;
}

MainWindowPageView::MainWindowPageView(MainBlocsProvider &provider, const MainWindowPages &pages, QWidget *parent)
    : QStackedWidget(parent)
    , m_provider(&provider)
{
    setObjectName(kRestorationId);
    const MainWindowPages::Build settings = [&pages](MainBlocsProvider &tree) -> QWidget * {
        QWidget *content = pages.settings ? pages.settings(tree, pages.settingRoutes) : nullptr;
        if (content == nullptr && !pages.settingRoutes.isEmpty()) {
            content = new SettingRoutesPage(tree, pages.settingRoutes);
        }
        return content;
    };
    struct Page {
        const MainWindowPages::Build &build;
        QString prefix;
        QString section;
    };
    const Page list[] = {{pages.discovery, QStringLiteral("/discovery"), QStringLiteral("发现")},
                         {pages.chat, QStringLiteral("/chat"), QStringLiteral("私聊")},
                         {settings, QStringLiteral("/setting"), QStringLiteral("设置")},
                         {pages.area, QStringLiteral("/area/detail"), QStringLiteral("域")}};
    for (const Page &page : list) {
        QWidget *content = page.build ? page.build(provider) : nullptr;
        if (content == nullptr) {
            content = new SectionPage(page.section);
        }
        addWidget(new PageFocusWrapper(page.prefix, content, provider.navBloc()));
    }
    setCurrentIndex(initialPage(provider.navBloc().state().route));
    listen();
}

void MainWindowPageView::showEvent(QShowEvent *event)
{
    QStackedWidget::showEvent(event);
    // Watched at the window: a key no widget took ends there, also when the focus is outside
    // the pages (the navigation column) or on no widget at all.
    QWidget *top = window();
    if (top != m_keyWindow) {
        if (m_keyWindow) {
            m_keyWindow->removeEventFilter(this);
        }
        m_keyWindow = top;
        m_keyWindow->installEventFilter(this);
    }
}

bool MainWindowPageView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyWindow && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat()) {
            if (auto *back = ui::BoxedTextWithIconBack::shownIn(currentWidget())) {
                back->press(); // may replace the page, and the control with it
                return true;
            }
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

void MainWindowPageView::listen()
{
    MainBlocsProvider &provider = *m_provider;
    NavBloc &nav = provider.navBloc();
    OnBoardCubit &onboard = provider.onBoardCubit();

    // 1 and 5 to 7: the route.
    auto lastRoute = std::make_shared<QString>(nav.state().route);
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this, lastRoute] {
        MainBlocsProvider *provider = m_provider;
        if (!provider) {
            return;
        }
        const NavState &state = provider->navBloc().state();
        const QString old = *lastRoute;
        *lastRoute = state.route;
        if (const auto page = pageForRoute(state.route); page && *page != currentIndex()) {
            setCurrentIndex(*page);
        }
        const OnBoardState &guide = provider->onBoardCubit().state();
        if (!old.startsWith(QLatin1String("/discovery")) && state.isDiscovery() && guide.discoverStep < 4) {
            openGuide(true);
        }
        if (!old.startsWith(QLatin1String("/area/detail")) && state.isAreaDetail() && guide.detailStep < 3) {
            openGuide(false);
        }
        if (old.startsWith(QLatin1String("/setting/voice")) && !state.isVoiceSetting()) {
            if (auto *mixer = provider->holderAs<MixerHolder>(MainHolderRow::mixer)) {
                mixer->stopMicTester();
            }
        }
    });

    // 2 to 4, 9 and 10: the guide's progress.
    auto lastGuide = std::make_shared<OnBoardState>(onboard.state());
    connect(&onboard, &bloc::BlocBase::stateChanged, this, [this, lastGuide] {
        MainBlocsProvider *provider = m_provider;
        if (!provider) {
            return;
        }
        const OnBoardState next = provider->onBoardCubit().state();
        const OnBoardState old = *lastGuide;
        *lastGuide = next;
        const NavState &route = provider->navBloc().state();
        if (old.discoverStep >= 4 && next.discoverStep <= 3 && route.isDiscovery()) {
            openGuide(true);
        }
        if (old.detailStep >= 3 && next.detailStep <= 2 && route.isAreaDetail()) {
            openGuide(false);
        }
        if ((old.discoverStep <= 3 && next.discoverStep > 3) || (old.detailStep < 3 && next.detailStep > 2)) {
            closeGuide();
        }
        if (old.discoverStep == OnBoardState::kNotLoaded && next.discoverStep != OnBoardState::kNotLoaded) {
            afterGuideLoaded(true);
        }
        if (old.detailStep == OnBoardState::kNotLoaded && next.detailStep != OnBoardState::kNotLoaded) {
            afterGuideLoaded(false);
        }
    });

    // 8: an invitation entered by a user with no area opens that area.
    if (auto *invitations = provider.holderAs<ChannelInvitationHolder>(MainHolderRow::channelInvitation)) {
        connect(invitations, &ChannelInvitationHolder::enterChannelPressed, this, [this](const QString &areaId) {
            if (m_provider && m_provider->myAreasBloc().state().subscribedAreaList.isEmpty()) {
                m_provider->myAreasBloc().add(MyAreasEnterAndJoinArea{areaId});
            }
        });
    }
}

void MainWindowPageView::openGuide(bool discovery)
{
    if (!m_provider) {
        return;
    }
    const OnboardGuide wanted = discovery ? OnboardGuide::discover : OnboardGuide::areaDetail;
    if (m_guide && m_guide->isOpen()) {
        // A guide waiting, hidden, for its controls gives way to the other page's guide.
        auto *open = qobject_cast<OnboardOverlay *>(m_guide->content());
        if (open == nullptr || open->guide() == wanted || open->shownStep() != 0) {
            return;
        }
        m_guide->pop();
    }
    m_guide = showOnboardDialog(this, wanted, m_provider->onBoardCubit(), &m_provider->navBloc());
}

void MainWindowPageView::closeGuide()
{
    // Closed by its own handle: a dialog opened above it stays.
    if (m_guide && m_guide->isOpen()) {
        m_guide->pop();
    }
    m_guide = nullptr;
}

void MainWindowPageView::afterGuideLoaded(bool discovery)
{
    MainBlocsProvider *provider = m_provider;
    if (!provider) {
        return;
    }
    const NavState &route = provider->navBloc().state();
    if (discovery ? !route.isDiscovery() : !route.isAreaDetail()) {
        return;
    }
    auto *changelog = provider->holderAs<ChangelogHolder>(MainHolderRow::changelog);
    if (changelog == nullptr) {
        return; // the change log stays off until its holder lands
    }
    const OnBoardState &guide = provider->onBoardCubit().state();
    const bool guideDone = discovery ? guide.discoverStep > 3 : guide.detailStep > 2;
    auto task = changelogAfterGuide(this, changelog, guideDone); // started, not awaited
}

void showChangelog(QWidget *context, QWidget *changelogView)
{
    auto shown = ui::showBasicDialog(context, [changelogView](ui::DialogRoute &) { return changelogView; }); // started, not awaited
}

} // namespace zeph
