#include "ui/routes/app_router.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/routes/customer_route_observer.h"
#include "ui/routes/router_session_source.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kRouterLog(QStringLiteral("router"));

/// Lays every page over the whole area, the newest on top.
class RouterView final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        for (QObject *child : children()) {
            if (auto *page = qobject_cast<QWidget *>(child)) {
                page->setGeometry(rect());
            }
        }
        QWidget::resizeEvent(event);
    }
};

} // namespace

std::unique_ptr<AppRouter> AppRouter::generate(RouterSessionSource &session, PageFactory pages)
{
    auto router = std::make_unique<AppRouter>(session, std::move(pages));
    CustomerRouteObserver::instance().setInitialRoute();
    router->go(QStringLiteral("/pending"));
    return router;
}

AppRouter::AppRouter(RouterSessionSource &session, PageFactory pages)
    : m_session(session)
    , m_pages(std::move(pages))
    , m_view(new RouterView())
{
    m_view->setObjectName(QStringLiteral("AppRouterView"));
    connect(&m_session, &RouterSessionSource::changed, this, [this] {
        if (!m_location.isEmpty()) {
            resolve(m_location, ++m_generation);
        }
    });
}

AppRouter::~AppRouter()
{
    if (m_view && m_view->parent() == nullptr) {
        delete m_view.data();
    }
}

void AppRouter::go(const QString &location)
{
    resolve(location, ++m_generation);
}

QCoro::Task<std::optional<QString>> AppRouter::redirect(QString location)
{
    const QString path = QUrl(location).path();
    if (path == QLatin1String("/")) {
        if (!m_session.loginSuccess()) {
            co_return QStringLiteral("/login");
        }
        if (m_session.username().isEmpty()) {
            co_return QStringLiteral("/userOnboard");
        }
        // A failing question yields "" (the session's part): the main window opens without an area.
        auto question = m_session.loginBefore();
        const QString area = co_await std::move(question);
        co_return QStringLiteral("/?initArea=") + QString::fromLatin1(QUrl::toPercentEncoding(area));
    }
    if (path == QLatin1String("/userOnboard")) {
        if (!m_session.loginSuccess()) {
            co_return QStringLiteral("/login");
        }
        co_return std::nullopt;
    }
    if (path == QLatin1String("/login")) {
        if (m_session.loginSuccess()) {
            co_return QStringLiteral("/");
        }
        if (!m_session.ejected()) {
            kRouterLog.info(QStringLiteral("pending auto login"));
        }
        co_return std::nullopt;
    }
    co_return std::nullopt;
}

QCoro::Task<> AppRouter::resolve(QString location, quint64 generation)
{
    QPointer<AppRouter> self(this);
    for (int step = 0; step <= kMaxRedirects; ++step) {
        const std::optional<QString> next = co_await redirect(location);
        if (!self || generation != m_generation) {
            co_return; // a newer navigation took over
        }
        if (!next || *next == location) {
            show(location);
            co_return;
        }
        location = *next;
    }
    kRouterLog.warning(QStringLiteral("redirect limit reached at ") + location);
    show(QStringLiteral("/__redirect-limit"));
}

QWidget *AppRouter::errorPage(const QString &text) const
{
    auto *page = new QWidget();
    auto *label = new QLabel(text, page);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(app_theme::cssColour(app_theme::AppColors::textBright)));
    (new QVBoxLayout(page))->addWidget(label);
    return page;
}

void AppRouter::show(const QString &location)
{
    if (location == m_location && m_page) {
        return;
    }
    const QUrl url(location);
    QWidget *page = nullptr;
    static const QStringList kRoutes = {"/", "/userOnboard", "/login", "/pending", "/update"};
    if (kRoutes.contains(url.path())) {
        page = m_pages ? m_pages(url.path(), QUrlQuery(url)) : nullptr;
    }
    if (page == nullptr) {
        page = errorPage(QStringLiteral("页面不存在: ") + location);
    }
    CustomerRouteObserver::instance().didPush(QString(), m_location);
    const QString previous = m_location;
    m_location = location;
    QPointer<QWidget> old = m_page;
    m_page = page;
    page->setParent(m_view);
    page->setGeometry(m_view->rect());
    page->show();
    page->raise();
    kRouterLog.info(QStringLiteral("location ") + previous + QStringLiteral(" -> ") + location);

    // A screen of another window form takes the window at once: the old one, stretched or cut to
    // the new size with its own title bar, must not show through a fade.
    if (old && windowFormOf(QUrl(previous).path()) != windowFormOf(url.path())) {
        old->hide();
        old->deleteLater();
        Q_EMIT locationChanged(location);
        return;
    }

    auto *effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0);
    page->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", page);
    fade->setDuration(int(timing::scaled(300ms).count()));
    fade->setEasingCurve(QEasingCurve::InOutCirc);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    QPointer<QWidget> shown = page;
    connect(fade, &QPropertyAnimation::finished, page, [shown, old] {
        if (shown) {
            shown->setGraphicsEffect(nullptr);
        }
        if (old) {
            old->deleteLater();
        }
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    Q_EMIT locationChanged(location);
}

} // namespace zeph
