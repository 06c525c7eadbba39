#include "ui/root/app.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data_helper.h"
#include "etc/error/error_service.h"
#include "etc/helpers/clipboard_service.h"
#include "etc/toast/toast_service.h"
#include "etc/version/version_service.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/bloc/updater/updater_bloc.h"
#include "timing/durations.h"
#include "ui/routes/app_router.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/routes/router_session_source.h"
#include "ui/screens/shell/pending_window.h"
#include "ui/screens/shell/shell_screens.h"
#include "ui/widgets/toast/toast_overlay.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

namespace zeph {

namespace {

using namespace std::chrono_literals;

QWidget *errorView()
{
    auto *view = new QWidget();
    view->setObjectName(QStringLiteral("BuildErrorView"));
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *text = new QLabel(QString(), view);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(app_theme::cssColour(app_theme::AppColors::textBright)));
    layout->addWidget(text);
    return view;
}

QCoro::Task<> autoLoginWhenPassed(QPointer<App> app, QString phone, QString uid, QString signature)
{
    if (!VersionService::isPassed()) {
        auto gate = VersionService::whenPassed();
        co_await std::move(gate);
    }
    if (app) {
        app->session().authAutoLogin(phone, uid, signature);
    }
}

} // namespace

QWidget *App::guardedBuild(const std::function<QWidget *()> &build)
{
    try {
        return build();
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("view build"));
        return errorView();
    }
}

App::App(QWidget *parent)
    : QWidget(parent)
    , m_session(AppShellHooks::instance().makeSession())
{
    setObjectName(QStringLiteral("App"));
    app_theme::ThemeDataHelper::installAppTheme(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_empty = new QWidget(this);
    layout->addWidget(m_empty);

    m_session->loginSpeechSet();
    const bool autoLogin = m_session->autoLogin();
    m_session->authLoginInit(autoLogin);
    if (autoLogin) {
        startAutoLogin();
    }

    if (parent != nullptr) {
        m_toasts = new ToastOverlay(parent->window());
        ToastService::setPresenter(m_toasts);
        // A copy that asks for a notice ("复制成功", "复制失败") shows it as a toast.
        ClipboardService::setNotifier([](bool ok, const QString &text) {
            if (ok) {
                ToastService::success(text);
            } else {
                ToastService::error(text);
            }
        });
        connect(&NavService::instance(), &NavService::windowSwitched, this, &App::followFloatingWindow);
        followFloatingWindow(NavService::instance().isVoiceFloatingWindow());
    }

    QPointer<App> self(this);
    QTimer::singleShot(timing::scaled(240ms), this, [self] {
        if (self) {
            self->mountRouter();
        }
    });
    ToastService::setAppStarted(true);
}

App::~App()
{
    m_router.reset();
    if (m_toasts) {
        ToastService::setPresenter(nullptr);
        ClipboardService::setNotifier({});
        delete m_toasts.data();
    }
    if (m_updater) {
        m_updater->close();
    }
    m_session->close();
}

void App::startAutoLogin()
{
    // The saved sign-in is taken now; it is used once, when the version check first passes.
    auto waiting = autoLoginWhenPassed(QPointer<App>(this), m_session->phone(), m_session->uid(), m_session->signature());
    Q_UNUSED(waiting);
}

UpdaterBloc *App::updaterBloc()
{
    if (!m_updater) {
        UpdaterHooks hooks;
        hooks.forceClose = [] { AppShellHooks::instance().forceClose(); };
        m_updater = new UpdaterBloc(std::move(hooks), this);
    }
    return m_updater;
}

void App::mountRouter()
{
    QPointer<App> self(this);
    ShellContext context;
    context.go = [self](const QString &location) {
        if (self && self->m_router) {
            self->m_router->go(location);
        }
    };
    context.updater = [self]() -> UpdaterBloc * { return self ? self->updaterBloc() : nullptr; };
    m_router = AppRouter::generate(*m_session, [context](const QString &path, const QUrlQuery &query) {
        return guardedBuild([&] { return buildShellPage(path, query, context); });
    });
    delete layout()->replaceWidget(m_empty, m_router->view()); // the old layout item is ours to free
    m_router->view()->setParent(this);
    m_router->view()->show();
    delete m_empty;
    m_empty = nullptr;
}

void App::followFloatingWindow(bool floating)
{
    if (!m_toasts) {
        return;
    }
    m_toasts->setVisible(!floating);
    ToastService::setPresenter(floating ? nullptr : static_cast<ToastPresenter *>(m_toasts.data()));
}

} // namespace zeph
