#include "uikit/inputs/verification_code_widget.h"

#include "uikit/dialogs/dialog_presenters.h"

#include <QMouseEvent>
#include <QUrlQuery>

#include <qcoro/qcorosignal.h>

namespace ui {

namespace {

constexpr QSize kCaptchaWindow(300, 230);

// "https://h/x" and "https://h:443/x" name the same page.
int effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const int fallback = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    return url.port(fallback);
}

} // namespace

bool isCaptchaResultAddress(const QUrl &address, const QUrl &redirect)
{
    if (!address.isValid() || !redirect.isValid()) {
        return false;
    }
    return address.scheme().compare(redirect.scheme(), Qt::CaseInsensitive) == 0
           && address.host().compare(redirect.host(), Qt::CaseInsensitive) == 0
           && effectivePort(address) == effectivePort(redirect) && address.path() == redirect.path();
}

VerificationCodeRet parseCaptchaResult(const QUrl &address)
{
    const QUrlQuery query(address);
    VerificationCodeRet result;
    result.ret = query.queryItemValue(QStringLiteral("ret"), QUrl::FullyDecoded) == QLatin1String("0")
                         && query.hasQueryItem(QStringLiteral("ret"))
                     ? 0
                     : -1;
    result.ticket = query.queryItemValue(QStringLiteral("ticket"), QUrl::FullyDecoded);
    result.randStr = query.queryItemValue(QStringLiteral("randStr"), QUrl::FullyDecoded);
    return result;
}

VerificationCodeWidget::VerificationCodeWidget(WebViewHost &service, QUrl redirect, QWidget *parent)
    : QWidget(parent), m_service(&service), m_redirect(std::move(redirect))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

VerificationCodeWidget::~VerificationCodeWidget()
{
    unregister();
}

void VerificationCodeWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started) {
        m_started = true;
        loadWebView();
    }
}

QCoro::Task<> VerificationCodeWidget::loadWebView()
{
    QPointer<VerificationCodeWidget> self = this;
    QPointer<WebViewHost> service = m_service;
    if (!service) {
        co_return;
    }
    const QRect windowRect = window()->frameGeometry();
    QRect geometry(QPoint(0, 0), kCaptchaWindow);
    geometry.moveCenter(windowRect.center());
    const auto runner = co_await service->createCaptchaWindow(geometry);
    if (!self || !self->m_open) {
        // Cancelled while the window was opening: do not leave it behind.
        if (service && runner) {
            service->close();
        }
        co_return;
    }
    self->m_runner = runner;
    if (service) {
        self->m_callbackId = service->addOnUrlRequestCallback(
            [self](WebViewHost::RunnerId from, const QUrl &address) {
                if (self) {
                    self->requestCallBack(from, address);
                }
            });
    }
}

void VerificationCodeWidget::requestCallBack(WebViewHost::RunnerId runner, const QUrl &address)
{
    if (!m_open || !m_runner || runner != *m_runner || !isCaptchaResultAddress(address, m_redirect)) {
        return;
    }
    if (m_service) {
        m_service->close();
    }
    finish(parseCaptchaResult(address));
}

void VerificationCodeWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void VerificationCodeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_open) {
        return;
    }
    if (m_service) {
        m_service->showWebview(false);
    }
    finish(VerificationCodeRet::cancelled());
}

void VerificationCodeWidget::finish(const VerificationCodeRet &result)
{
    if (!m_open) {
        return;
    }
    m_open = false;
    unregister();
    emit finished(result);
    if (auto *route = DialogRoute::of(this)) {
        route->pop(QVariant::fromValue(result));
    }
}

void VerificationCodeWidget::unregister()
{
    if (m_callbackId != 0 && m_service) {
        m_service->removeOnUrlRequestCallback(m_callbackId);
    }
    m_callbackId = 0;
}

QCoro::Task<VerificationCodeRet> showVerificationCode(QWidget *context, WebViewHost &service, QUrl redirect)
{
    QPointer<WebViewHost> guard = &service;
    const PageBuilder builder = [guard, &redirect](DialogRoute &) -> QWidget * {
        return new VerificationCodeWidget(*guard, redirect);
    };
    DialogRoute *route = openFullWindowDialog(context, builder);
    if (!route) {
        co_return VerificationCodeRet::cancelled();
    }
    const auto value = co_await route->result();
    if (!value || !value->canConvert<VerificationCodeRet>()) {
        co_return VerificationCodeRet::cancelled();
    }
    co_return value->value<VerificationCodeRet>();
}

} // namespace ui
