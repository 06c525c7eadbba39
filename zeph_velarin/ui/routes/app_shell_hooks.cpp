#include "ui/routes/app_shell_hooks.h"

#include "ui/routes/router_session_source.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace zeph {

namespace {

QPointer<QWidget> g_root;

constexpr QSize kLoginSize(630, 380);
constexpr QSize kMainSize(1280, 800);

void fillDefaults(AppShellHooks &hooks)
{
    if (!hooks.waitUntilReadyToShow) {
        hooks.waitUntilReadyToShow = []() -> QCoro::Task<> { co_return; };
    }
    if (!hooks.forceClose) {
        hooks.forceClose = [] {
            if (g_root) {
                g_root->hide();
            }
            QCoreApplication::exit(0);
        };
    }
    if (!hooks.close) {
        hooks.close = [] { QCoreApplication::exit(0); };
    }
    if (!hooks.applyForm) {
        hooks.applyForm = [](WindowForm form) {
            if (g_root) {
                g_root->resize(form == WindowForm::login ? kLoginSize : kMainSize);
            }
        };
    }
    if (!hooks.makeSession) {
        hooks.makeSession = [] { return std::make_unique<SignedOutSession>(); };
    }
}

AppShellHooks &installed()
{
    static AppShellHooks hooks = [] {
        AppShellHooks filled;
        fillDefaults(filled);
        return filled;
    }();
    return hooks;
}

} // namespace

AppShellHooks &AppShellHooks::instance()
{
    return installed();
}

WindowForm windowFormOf(const QString &path)
{
    return path == QLatin1String("/") ? WindowForm::main : WindowForm::login;
}

void AppShellHooks::install(AppShellHooks hooks)
{
    fillDefaults(hooks);
    installed() = std::move(hooks);
}

void AppShellHooks::setRootWindow(QWidget *window)
{
    g_root = window;
}

QWidget *AppShellHooks::rootWindow()
{
    return g_root.data();
}

} // namespace zeph
