#include "ui/screens/shell/main_window_metal.h"

#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/screens/main_window/main_window_control.h"
#include "ui/screens/shell/bloc_main_window_nav.h"
#include "ui/screens/shell/shell_window_parts.h"

#include <QApplication>

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;
using zeph::shell_window_parts::applyFormBeforeFirstDraw;

} // namespace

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
    m_provider = contentHook ? contentHook(initArea) : new MainBlocsProvider(*session, MainHolderSlots(), initArea, [panels](MainBlocsProvider &provider) -> QWidget * {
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

} // namespace zeph
