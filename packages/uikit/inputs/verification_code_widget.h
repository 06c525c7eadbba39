#pragma once

#include "uikit/inputs/web_view_host.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace ui {

/// The captcha's answer: `ret` 0 when passed, -1 when cancelled or not passed.
struct VerificationCodeRet {
    int ret = -1;
    QString ticket;
    QString randStr;

    [[nodiscard]] static VerificationCodeRet cancelled() { return {}; }
    friend bool operator==(const VerificationCodeRet &, const VerificationCodeRet &) = default;
};

/// Whether `address` is the captcha result page: the same scheme, host, port and path as
/// `redirect` (a prefix match would let other addresses through).
[[nodiscard]] bool isCaptchaResultAddress(const QUrl &address, const QUrl &redirect);
/// Reads "ret", "ticket" and "randStr"; `ret` is 0 only for exactly "0".
[[nodiscard]] VerificationCodeRet parseCaptchaResult(const QUrl &address);

/// The in-application side of the captcha: a transparent surface over the whole window that opens
/// the captcha window, waits for its result address and closes with the result. A click anywhere
/// cancels.
class VerificationCodeWidget : public QWidget {
    Q_OBJECT
public:
    VerificationCodeWidget(WebViewHost &service, QUrl redirect, QWidget *parent = nullptr);
    ~VerificationCodeWidget() override;
    [[nodiscard]] bool isRegistered() const { return m_callbackId != 0; }

signals:
    void finished(const ui::VerificationCodeRet &result);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QCoro::Task<> loadWebView();
    void requestCallBack(WebViewHost::RunnerId runner, const QUrl &address);
    void finish(const VerificationCodeRet &result);
    void unregister();
    QPointer<WebViewHost> m_service;
    QUrl m_redirect;
    std::optional<WebViewHost::RunnerId> m_runner;
    int m_callbackId = 0;
    bool m_started = false;
    bool m_open = true;
};

/// Shows the captcha view as a modal surface and completes with its result (cancelled when it
/// closed without one).
QCoro::Task<VerificationCodeRet> showVerificationCode(QWidget *context, WebViewHost &service, QUrl redirect);

} // namespace ui

Q_DECLARE_METATYPE(ui::VerificationCodeRet)
