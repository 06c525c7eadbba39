#include "ui/pages/login/login_pages.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/keyboard/keyboard_bloc.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "service/platform/platform.h"
#include "ui/pages/login/login_background.h"
#include "ui/pages/login/login_views.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

/// Black at alpha 136 over the whole window; a click asks to close what it covers.
class LoginMask final : public QWidget {
public:
    LoginMask(AuthBloc &auth, QWidget *parent)
        : QWidget(parent)
        , m_auth(auth)
    {
        setObjectName(QStringLiteral("loginMask"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath area;
        area.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(area, QColor::fromRgba(app_theme::AppColors::loginVeil));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_auth.add(AuthShowMask{false});
        }
    }

private:
    AuthBloc &m_auth;
};

} // namespace

QString LoginScope::defaultSiteUrl()
{
    const auto configured = Platform::getEnvironment(QStringLiteral("ZEPH_DEV_SITE_URL"));
    return configured && !configured->isEmpty() ? *configured : QStringLiteral("https://www.wendro.invalid");
}

LoginPages::LoginPages(const LoginScope &given, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(630, 380);
    LoginScope scope = given;
    if (scope.capsLock == nullptr) {
        m_keyboard = std::make_unique<KeyboardBloc>();
        scope.capsLock = m_keyboard->capsLockSource();
    }
    m_views = new LoginViews(scope);
    m_mask = new LoginMask(scope.auth, nullptr);
    auto *background = new LoginBackground(m_views, m_mask, true, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(background);
    bloc::observeSelect(scope.auth, this, [](const AuthState &s) { return s.showMask; }, [this](bool show) { m_mask->setVisible(show); });
}

LoginPages::~LoginPages()
{
    // The inputs read the keyboard holder's source: they go first.
    delete layout();
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    if (m_keyboard) {
        m_keyboard->close();
    }
}

} // namespace zeph
