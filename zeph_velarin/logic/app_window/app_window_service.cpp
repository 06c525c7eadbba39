#include "logic/app_window/app_window_service.h"

#include "app_api/login_service.h"
#include "service/account/auth_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "json_qt/json_qt.h"
#include "logic/app_window/time_limit.h"
#include "logic/app_window/tray_service.h"
#include "service/store/store_service.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QCoreApplication>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const QString kDocument = QStringLiteral("app_window");

// A user who closes the window while the service hangs must not wait for it: the sign-out gets
// one second, so every later step still fits inside the watchdog.
constexpr auto kSignOutLimit = 1s;
constexpr auto kStickerFlushLimit = 200ms;
constexpr auto kWebViewLimit = 300ms;
constexpr auto kRtcLimit = 500ms;
constexpr auto kWindowCloseLimit = 500ms;
constexpr auto kWatchdog = 3s;

QString sizeText(QSizeF size)
{
    return QString::number(size.width()) + QLatin1Char(',') + QString::number(size.height());
}

QString sizeWords(QSizeF size)
{
    return QStringLiteral("Size(%1, %2)").arg(size.width(), 0, 'f', 1).arg(size.height(), 0, 'f', 1);
}

// Only real numbers count: an integer in the document is someone else's writing.
double realOr(const json_qt::Json &document, const char *key, double fallback)
{
    const auto found = document.find(key);
    if (found == document.end() || !found->is_number_float()) {
        return fallback;
    }
    return found->get<double>();
}

void writePendingDocuments()
{
    try {
        StoreService::instance().flushAll();
    } catch (...) {
        // The process ends either way; nothing can be done about a document that cannot be written.
    }
}

} // namespace

struct AppWindowService::CloseRun {
    time_limit_detail::Finish signal;
    bool done = false;
    std::exception_ptr error;
};

QString windowTypeText(WindowType type)
{
    switch (type) {
    case WindowType::init: return QStringLiteral("_WindowType.init");
    case WindowType::login: return QStringLiteral("_WindowType.login");
    case WindowType::main: return QStringLiteral("_WindowType.main");
    case WindowType::floating: return QStringLiteral("_WindowType.floating");
    }
    return {};
}

AppWindowService &AppWindowService::instance()
{
    static AppWindowService *service = new AppWindowService();
    return *service;
}

AppWindowService::AppWindowService()
    : m_logger(QStringLiteral("service.appWindow"))
{
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, [this] {
        log(QStringLiteral("close watchdog expired"));
        if (m_hooks.endProcessNow) {
            m_hooks.endProcessNow();
            return;
        }
        writePendingDocuments();
        std::fflush(nullptr);
        ::_exit(0);
    });
}

void AppWindowService::setWindowManager(WindowManager *manager)
{
    disconnect(m_managerEvents);
    m_manager = manager;
    m_focused = true;
    if (manager == nullptr) {
        return;
    }
    m_managerEvents = connect(manager, &WindowManager::windowEvent, this, [this](WindowEvent event) {
        switch (event) {
        case WindowEvent::focus:
        case WindowEvent::blur: {
            const bool focused = event == WindowEvent::focus;
            if (focused != m_focused) {
                m_focused = focused;
                Q_EMIT focusChanged(focused);
            }
            break;
        }
        case WindowEvent::resize: Q_EMIT resized(); break;
        default: break;
        }
    });
}

void AppWindowService::setHooks(Hooks hooks)
{
    m_hooks = std::move(hooks);
}

void AppWindowService::log(const QString &text) const
{
    m_logger.warning(QLatin1Char('[') + windowTypeText(m_type) + QStringLiteral("]:") + text);
}

QCoro::Task<> AppWindowService::appWaitUntilReadyToShow()
{
    if (!m_manager) {
        co_return;
    }
    m_manager->ensureInitialized();
    QPointer<WindowManager> manager = m_manager;
    m_manager->waitUntilReadyToShow(
        ReadyToShowOptions{.size = kLoginSize, .center = true, .backgroundColor = Qt::transparent,
                           .skipTaskbar = false, .titleBarStyle = TitleBarStyle::hidden},
        [manager] {
            if (manager) {
                manager->setAsFrameless();
            }
        });
    TrayService::instance().init();
    m_manager->setAsFrameless();
    m_manager->setTitle(QStringLiteral("Wendro"));
}

void AppWindowService::showWindow()
{
    log(QStringLiteral("_show"));
    if (m_manager) {
        m_manager->show();
    }
}

void AppWindowService::hideWindow()
{
    if (env_service::EnvService::disableHide()) {
        return;
    }
    log(QStringLiteral("_hide"));
    if (m_manager) {
        m_manager->hide();
    }
}

void AppWindowService::alignToCenter()
{
    log(QStringLiteral("_alignToCenter"));
    if (!m_manager) {
        return;
    }
    const QRectF area = m_manager->displayAreaAtPointer();
    const QSizeF size = m_manager->size();
    m_manager->setPosition(area.center() - QPointF(size.width() / 2, size.height() / 2));
}

void AppWindowService::setCurrentSize(QSizeF size, bool animate)
{
    log(QStringLiteral("_mainWindowSize _setCurrentSize ") + sizeText(size));
    if (m_manager) {
        m_manager->setSize(size, animate);
    }
}

void AppWindowService::setMinimumSize(QSizeF size)
{
    log(QStringLiteral("setMinimumSize ") + sizeWords(size));
    if (m_manager) {
        m_manager->setMinimumSize(size);
    }
}

void AppWindowService::setMaximumSize(QSizeF size)
{
    log(QStringLiteral("setMaxSize ") + sizeWords(size));
    if (m_manager) {
        m_manager->setMaximumSize(size);
    }
}

QCoro::Task<> AppWindowService::setSizeToLoginWindowSize()
{
    m_type = WindowType::login;
    log(QStringLiteral("setSizeToLoginWindowSize"));
    whenMaxRestore();
    hideWindow();
    if (m_manager) {
        m_manager->setResizable(false);
    }
    m_dragRestoreSize = kLoginSize;
    setMinimumSize(QSizeF(0, 0));
    setCurrentSize(kLoginSize);
    alignToCenter();
    showWindow();
    focus();
    co_return;
}

void AppWindowService::setSizeToMainWindowSize(bool animate)
{
    log(QStringLiteral("setSizeToMainWindowSize animate:") + (animate ? QStringLiteral("true") : QStringLiteral("false")));
    m_type = WindowType::main;
    hideWindow();
    setMinimumSize(kMainMinimumSize);
    setMaximumSize(kMainMaximumSize);
    setCurrentSize(m_mainWindowSize, animate);
    if (m_manager) {
        m_manager->setResizable(true);
    }
    m_dragRestoreSize.reset();
    alignToCenter();
    showWindow();
    focus();
}

QCoro::Task<> AppWindowService::setSizeToFloatingVoiceWindow()
{
    log(QStringLiteral("setSizeToFloatingVoiceWindow"));
    m_type = WindowType::floating;
    whenMaxRestore();
    hideWindow();
    // Keeps the top-right corner where it was: the floating window sits where the main
    // window's title bar buttons were.
    const QRectF old = getBounds();
    setMinimumSize(kFloatingSize);
    setMaximumSize(kFloatingSize);
    if (m_manager) {
        m_manager->setResizable(false);
    }
    m_dragRestoreSize.reset();
    showWindow();
    focus();
    if (m_manager && !old.isEmpty()) {
        m_manager->setBounds(QRectF(old.right() - kFloatingSize.width(), old.top(), kFloatingSize.width(),
                                    kFloatingSize.height()),
                             false);
    }
    co_return;
}

bool AppWindowService::startDragging()
{
    if (!m_manager) {
        return false;
    }
    if (m_dragRestoreSize) {
        m_manager->setMinimumSize(QSizeF(0, 0));
        m_manager->setSize(*m_dragRestoreSize, true);
    }
    return m_manager->startDragging();
}

void AppWindowService::loadUserSetting()
{
    const QString key = StoreService::instance().uid();
    if (key == m_loadedUserKey) {
        return;
    }
    m_loadedUserKey = key;
    m_mainWindowSize = kDefaultMainSize;
    m_position = QPointF(0, 0);
    std::optional<json_qt::Json> document;
    try {
        document = StoreService::instance().userStore().readCacheSync(kDocument);
    } catch (...) {
        document.reset();
    }
    if (!document || !document->is_object()) {
        return;
    }
    m_mainWindowSize = QSizeF(realOr(*document, "w", kDefaultMainSize.width()),
                              realOr(*document, "h", kDefaultMainSize.height()));
    m_position = QPointF(realOr(*document, "x", 0), realOr(*document, "y", 0));
    log(QStringLiteral("_mainWindowSize ") + sizeText(m_mainWindowSize));
}

void AppWindowService::memorizeSize()
{
    if (m_type != WindowType::main || !m_manager) {
        return;
    }
    const QSizeF size = m_manager->size();
    if (size == m_mainWindowSize) {
        return;
    }
    m_mainWindowSize = size;
    memorizeAppState();
}

void AppWindowService::memorizePosition()
{
    if (m_type != WindowType::floating || !m_manager) {
        return;
    }
    const QPointF position = m_manager->position();
    if (position == m_position) {
        return;
    }
    m_position = position;
    memorizeAppState();
}

void AppWindowService::memorizeAppState()
{
    json_qt::Json document = json_qt::Json::object();
    document["h"] = double(m_mainWindowSize.height());
    document["w"] = double(m_mainWindowSize.width());
    document["x"] = double(m_position.x());
    document["y"] = double(m_position.y());
    StoreService::instance().userStore().writeCacheSync(kDocument, document);
}

QCoro::Task<> AppWindowService::minimizeOrExit()
{
    // Minimising on close hands the client to the tray; where the desktop shows none (or has no
    // window manager to minimise with), the close button would do nothing, so it quits.
    if (!m_minimizeWhenExit || !TrayService::instance().hasVisibleTray()) {
        auto closing = close();
        co_await std::move(closing);
        co_return;
    }
    if (!m_manager) {
        co_return;
    }
    m_manager->setSkipTaskbar(false);
    // Owned by the service (like the raise's pauses): it ends with the service or the process's stop.
    timing::Pause settle(timing::scaled(100ms), this);
    if (!co_await settle || !m_manager) {
        co_return;
    }
    m_manager->minimize();
    m_manager->setSkipTaskbar(true);
}

QCoro::Task<> AppWindowService::close()
{
    if (m_closed) {
        co_return; // the process is already ending
    }
    if (!m_closeRun) {
        auto run = std::make_shared<CloseRun>();
        m_closeRun = run;
        driveClose(run);
    }
    auto run = m_closeRun;
    if (!run) {
        co_return; // finished at once
    }
    if (!run->done) {
        auto wait = qCoro(&run->signal, &time_limit_detail::Finish::finished);
        co_await std::move(wait);
    }
    if (run->error) {
        std::rethrow_exception(run->error);
    }
}

QCoro::Task<> AppWindowService::driveClose(std::shared_ptr<CloseRun> run)
{
    try {
        auto sequence = closeSequence();
        co_await std::move(sequence);
    } catch (...) {
        run->error = std::current_exception();
    }
    run->done = true;
    m_closed = true;
    if (m_closeRun == run) {
        m_closeRun.reset();
    }
    Q_EMIT run->signal.finished();
}

void AppWindowService::guarded(const QString &step, const std::function<void()> &run)
{
    try {
        run();
    } catch (...) {
        ErrorService::error(std::current_exception(), step);
    }
}

QCoro::Task<> AppWindowService::signOut()
{
    if (!m_session) {
        co_return;
    }
    // Taken before the first wait: the service may be reset while the request runs.
    const SessionContext session = *m_session;
    const QString uid = session.identity().uid();
    if (uid.isEmpty()) {
        co_return;
    }
    try {
        app_api::LoginService login;
        auto exitCall = login.exit(uid, session.identity().signature());
        auto exitWithin = awaitWithin(std::move(exitCall), timing::scaled(kSignOutLimit), "sign-out request timed out");
        co_await std::move(exitWithin);

        const ChannelDataProvider &channels = session.channels();
        auto flush = session.tracking().sendInteractionStickerTrack(channels.currentVoiceChannelId(),
                                                                    channels.currentVoiceChannelAreaId());
        auto flushWithin = awaitWithin(std::move(flush), timing::scaled(kStickerFlushLimit),
                                       "sticker usage flush timed out");
        co_await std::move(flushWithin);

        auto logout = session.repository().logout(); // started, not awaited
    } catch (...) {
        const auto error = std::current_exception();
        log(QStringLiteral("退出异常"));
        ToastService::debugError(QStringLiteral("退出异常"));
        ErrorService::error(error, QStringLiteral("退出异常"));
    }
}

QCoro::Task<> AppWindowService::closeSequence()
{
    log(QStringLiteral("close"));
    m_watchdog->start(timing::scaled(kWatchdog));

    auto signingOut = signOut();
    co_await std::move(signingOut);

    guarded(QStringLiteral("close file picker"), [this] {
        if (m_hooks.closeFilePicker) {
            m_hooks.closeFilePicker();
        }
    });
    try {
        if (m_hooks.killWebViews) {
            auto kill = awaitWithin(m_hooks.killWebViews(), timing::scaled(kWebViewLimit), "web views did not end");
            co_await std::move(kill);
        }
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("kill web views"));
    }
    try {
        if (m_hooks.closeRtc) {
            auto rtc = awaitWithin(m_hooks.closeRtc(), timing::scaled(kRtcLimit), "voice engine did not close");
            co_await std::move(rtc);
        }
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("close voice engine"));
    }
    guarded(QStringLiteral("dispose tray"), [] { TrayService::instance().dispose(); });

    try {
        if (m_manager) {
            m_manager->setPreventClose(false);
            m_manager->close();
        }
    } catch (...) {
        destroy();
        throw;
    }
    destroy();
}

void AppWindowService::destroy()
{
    log(QStringLiteral("_destroy"));
    if (m_hooks.endApplication) {
        m_hooks.endApplication();
        return;
    }
    writePendingDocuments();
    if (QCoreApplication::instance()) {
        QCoreApplication::exit(0);
        return;
    }
    QPointer<WindowManager> manager = m_manager;
    QTimer::singleShot(timing::scaled(100ms), manager, [manager] {
        if (manager) {
            manager->destroy();
        }
    });
}

void AppWindowService::forceClose()
{
    TrayService::instance().dispose();
    destroy();
}

void AppWindowService::restart()
{
    if (m_hooks.startNewInstance) {
        guarded(QStringLiteral("restart"), m_hooks.startNewInstance);
    }
    auto closing = close(); // started, not awaited
}

QCoro::Task<> AppWindowService::bringWindowToTop()
{
    showWindow();
    timing::Pause shown(timing::scaled(50ms), this);
    if (!co_await shown || !m_manager) {
        co_return;
    }
    m_manager->setAlwaysOnTop(true);
    timing::Pause onTop(timing::scaled(50ms), this);
    if (!co_await onTop) {
        co_return;
    }
    // The floating window lives on top; raising it must not take that away.
    if (m_manager && m_type != WindowType::floating) {
        m_manager->setAlwaysOnTop(false);
    }
}

void AppWindowService::whenMaxRestore()
{
    if (m_manager && m_manager->isMaximized()) {
        m_manager->unmaximize();
    }
}

void AppWindowService::maximizeOrRestore()
{
    if (!m_manager) {
        return;
    }
    if (m_manager->isMaximized()) {
        m_manager->unmaximize();
    } else {
        m_manager->maximize();
    }
}

void AppWindowService::minimize()
{
    if (m_manager) {
        m_manager->minimize();
    }
}

void AppWindowService::restore()
{
    if (m_manager) {
        m_manager->restore();
    }
}

void AppWindowService::focus()
{
    log(QStringLiteral("focus"));
    if (m_manager) {
        m_manager->focus();
    }
}

bool AppWindowService::isMinimized() const
{
    return m_manager && m_manager->isMinimized();
}

bool AppWindowService::isMaximized() const
{
    return m_manager && m_manager->isMaximized();
}

QRectF AppWindowService::getBounds() const
{
    return m_manager ? m_manager->bounds() : QRectF();
}

void AppWindowService::setBounds(QRectF bounds)
{
    if (m_manager) {
        m_manager->setBounds(bounds, false);
    }
}

QSizeF AppWindowService::getWindowSize() const
{
    return m_manager ? m_manager->size() : QSizeF();
}

void AppWindowService::setWindowSize(QSizeF size)
{
    log(QStringLiteral("_mainWindowSize setWindowSize ") + sizeText(size));
    if (m_manager) {
        m_manager->setSize(size, false);
    }
}

void AppWindowService::setMaximizable(bool maximizable)
{
    if (m_manager) {
        m_manager->setMaximizable(maximizable);
    }
}

void AppWindowService::setSkipTaskbar(bool skip)
{
    if (m_manager) {
        m_manager->setSkipTaskbar(skip);
    }
}

void AppWindowService::setAlwaysOnTop(bool onTop)
{
    if (m_manager) {
        m_manager->setAlwaysOnTop(onTop);
    }
}

void AppWindowService::setFullScreen(bool on)
{
    if (!m_manager) {
        return;
    }
    if (on) {
        m_manager->setTitleBarStyle(TitleBarStyle::hidden, true);
    } else {
        m_manager->setAsFrameless();
    }
    m_manager->setFullScreen(on);
}

void AppWindowService::resetForTest()
{
    m_watchdog->stop();
    disconnect(m_managerEvents);
    m_manager = nullptr;
    m_focused = true;
    m_hooks = {};
    m_session.reset();
    m_type = WindowType::init;
    m_minimizeWhenExit = true;
    m_dragRestoreSize.reset();
    m_closeRun.reset();
    m_closed = false;
    m_mainWindowSize = kDefaultMainSize;
    m_position = QPointF();
    m_loadedUserKey.clear();
}

} // namespace zeph
