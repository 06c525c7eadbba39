#include "ui/screens/shell/shell_screens.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/updater/updater_bloc.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/title_bar/app_bar_buttons.h"
#include "ui/title_bar/draggable_app_bar.h"
#include "ui/pages/pending/pending_switcher.h"
#include "ui/pages/update/downloading.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/routes/route_data_stream_builder.h"
#include "ui/screens/main_window/main_window_control.h"
#include "ui/screens/main_window/tray_wrapper.h"
#include "ui/screens/shell/bloc_main_window_nav.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {

QVBoxLayout *fill(QWidget *parent, QWidget *child)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child != nullptr) {
        layout->addWidget(child);
    }
    return layout;
}

// Gives the window the screen's form while the screen is being made: the router shows it in
// the same turn of the event loop, so its first drawing is already at the right size (applied
// later, the main window would first be drawn squeezed into the login window).
void applyFormBeforeFirstDraw(WindowForm form)
{
    AppShellHooks::instance().applyForm(form);
}

// The sign-in pages (or on-board pages) under the draggable title bar, with the tray menu.
QWidget *smallWindow(QWidget *pages, QWidget *parent)
{
    auto *stack = new QWidget();
    auto *grid = new QGridLayout(stack);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(pages != nullptr ? pages : new ShellBackground(nullptr), 0, 0);
    ui::AppBarProps props;
    props.showMaximize = false;
    props.doubleClickMaximize = false;
    props.closeExits = true; // the close button ends the client at once
    auto *bar = new ui::DraggableAppBar(35, props);
    bar->setObjectName(QStringLiteral("LoginTitleBar"));
    grid->addWidget(bar, 0, 0, Qt::AlignTop);
    return new TrayWrapper(false, stack, parent);
}

} // namespace

QWidget *buildShellPage(const QString &path, const QUrlQuery &query, const ShellContext &context)
{
    if (path == QLatin1String("/")) {
        return new MainWindowMetalWrapper(QStringLiteral("Wendro"), query.queryItemValue(QStringLiteral("initArea"), QUrl::FullyDecoded));
    }
    if (path == QLatin1String("/userOnboard")) {
        return new OnBoardWindow();
    }
    if (path == QLatin1String("/login")) {
        return new LoginWindow2Wrapper();
    }
    if (path == QLatin1String("/pending")) {
        return new PendingWindow(context);
    }
    if (path == QLatin1String("/update")) {
        return new UpdateWindow(context.updater ? context.updater() : nullptr);
    }
    return nullptr;
}

ShellBackground::ShellBackground(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShellBackground"));
    setMinimumSize(kSize);
    auto *layout = fill(this, nullptr);
    if (child != nullptr) {
        layout->addWidget(child, 0, Qt::AlignHCenter | Qt::AlignTop);
    }
}

void ShellBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor::fromRgba(app_theme::AppColors::pageEmpty));
    shade.setColorAt(1, QColor::fromRgba(app_theme::AppColors::window));
    painter.fillRect(rect(), shade);
}

PendingWindow::PendingWindow(const ShellContext &context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PendingWindow"));
    PendingActions actions;
    actions.go = context.go;
    auto updater = context.updater;
    actions.startUpdate = [updater](const QString &url, const QString &sha256) {
        if (UpdaterBloc *bloc = updater ? updater() : nullptr) {
            bloc->add(UpdaterStartUpdate{url, sha256});
        }
    };
    m_provider = new PendingProvider(std::move(actions));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/pending"), new ShellBackground(m_provider)));
}

UpdateWindow::UpdateWindow(UpdaterBloc *updater, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdateWindow"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/update"), new ShellBackground(new Downloading(updater))));
    applyFormBeforeFirstDraw(WindowForm::login);
}

LoginWindow2::LoginWindow2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginWindow2"));
    const auto &pages = AppShellHooks::instance().loginPages;
    fill(this, smallWindow(pages ? pages() : nullptr, this));
    applyFormBeforeFirstDraw(WindowForm::login);
}

LoginWindow2Wrapper::LoginWindow2Wrapper(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginWindow2Wrapper"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/login"), new LoginWindow2()));
}

OnBoardWrapper::OnBoardWrapper(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OnBoardWrapper"));
    const auto &pages = AppShellHooks::instance().onboardPages;
    fill(this, smallWindow(pages ? pages() : nullptr, this));
    applyFormBeforeFirstDraw(WindowForm::login);
}

OnBoardWindow::OnBoardWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OnBoardWindow"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/userOnboard"), new OnBoardWrapper()));
}

MainWindowMetal::MainWindowMetal(const QString &initArea, QWidget *parent)
    : QWidget(parent)
    , m_focusLogger(QStringLiteral("primaryFocus"))
{
    setObjectName(QStringLiteral("MainWindowMetal"));
    const auto &contentHook = AppShellHooks::instance().mainContent;
    const auto &slotsHook = AppShellHooks::instance().mainWindowSlots;
    MainWindowSlots panels = slotsHook ? slotsHook() : MainWindowSlots{};
    const auto &session = AppShellHooks::instance().session;
    Q_ASSERT(contentHook || session);
    m_provider = contentHook ? contentHook(initArea) : new MainBlocsProvider(*session, initArea, [panels](MainBlocsProvider &provider) -> QWidget * {
        MainWindowControl::Options options;
        options.panels = panels;
        QPointer<InternetCubit> internet(&provider.internetCubit());
        options.changeWindow = [internet](bool floating) {
            if (internet) {
                internet->changeWindow(floating);
            }
        };
        auto *nav = new BlocMainWindowNav(&provider.navBloc());
        auto *control = new MainWindowControl(nav, std::move(options));
        nav->setParent(control);
        return control;
    });
    fill(this, m_provider);
    m_focusLog = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        QString name;
        if (now != nullptr) {
            name = QString::fromLatin1(now->metaObject()->className())
                + (now->objectName().isEmpty() ? QString() : QStringLiteral("#") + now->objectName());
        }
        m_focusLogger.info(QStringLiteral("primaryFocus ") + name);
    });
    applyFormBeforeFirstDraw(WindowForm::main);
}

MainWindowMetal::~MainWindowMetal()
{
    disconnect(m_focusLog);
    // The session ended (sign-out, ejection): no area holder outlives it.
    AreaBlocCache::instance().cleanAreaBlocCache();
}

MainWindowMetalWrapper::MainWindowMetalWrapper(const QString &title, const QString &initArea, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_initArea(initArea)
{
    setObjectName(QStringLiteral("MainWindowMetalWrapper"));
    fill(this, new RouteDataStreamBuilder(QStringLiteral("/"), new MainWindowMetal(initArea)));
}

} // namespace zeph
