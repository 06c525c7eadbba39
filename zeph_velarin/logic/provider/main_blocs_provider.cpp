#include "logic/provider/main_blocs_provider.h"

#include "bloc/observe.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/dialogs/dialog_presenters.h"

#include <QVBoxLayout>

namespace zeph {

namespace {
QPointer<MainBlocsProvider> g_current;
} // namespace

MainBlocsProvider::MainBlocsProvider(QString initArea, ChildBuilder child, QWidget *parent)
    : QWidget(parent)
    , m_initArea(std::move(initArea))
{
    createHolders();
    setChild(child ? child(*this) : nullptr);
    listenToInternet();
}

MainBlocsProvider::MainBlocsProvider(QString initArea, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_initArea(std::move(initArea))
{
    createHolders();
    setChild(child);
    listenToInternet();
}

MainBlocsProvider::~MainBlocsProvider()
{
    // Closed before the child goes, as the route leaves; they cancel their own subscriptions
    // and timers.
    m_appFocus->close();
    m_internet->close();
    m_nav->close();
}

void MainBlocsProvider::createHolders()
{
    g_current = this;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_nav = new NavBloc(this);
    m_nav->add(NavInitial{});
    m_nav->add(NavChanged{m_initArea.isEmpty() ? NavRoutes::discovery : NavRoutes::areaDetailOf(m_initArea)});

    m_internet = new InternetCubit(this);
    m_internet->init();

    m_appFocus = new AppFocusCubit(this);
}

void MainBlocsProvider::setChild(QWidget *child)
{
    m_child = child;
    if (child != nullptr) {
        layout()->addWidget(child);
    }
}

void MainBlocsProvider::listenToInternet()
{
    bloc::observe(*m_internet, this, [this](const InternetState &state) {
        if (state.networkLost && !NavService::instance().isVoiceFloatingWindow()) {
            auto shown = ui::showNetworkLostMask(this, m_internet->reachability()); // started, not awaited
        }
    });
}

MainBlocsProvider *MainBlocsProvider::maybeOf(const QWidget *view)
{
    for (const QWidget *at = view; at != nullptr; at = at->parentWidget()) {
        if (auto *provider = qobject_cast<MainBlocsProvider *>(const_cast<QWidget *>(at))) {
            return provider;
        }
    }
    return g_current.data();
}

MainBlocsProvider *MainBlocsProvider::of(const QWidget *view)
{
    MainBlocsProvider *provider = maybeOf(view);
    Q_ASSERT_X(provider != nullptr, "MainBlocsProvider::of", "no main window state holders above this view");
    return provider;
}

} // namespace zeph
