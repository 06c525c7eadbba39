#pragma once

#include "service/http_local_server/local_http_listener.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

/// What the server needs from the window and the sign-in, which live in layers above it; the
/// application installs them. A missing hook reads as "not full screen", "nobody signed in" and
/// "nothing to raise".
struct HttpLocalServerHooks {
    std::function<bool()> isFullScreen;
    std::function<void()> bringWindowToTop;
    std::function<bool()> isSignedIn;
    /// Serialised origins ("https://example.org") whose pages may use the server.
    QStringList allowedOrigins;
};

/// The loopback listener through which the service's own web pages, open in the person's
/// browser, learn that the client runs, bring its window to the front and hand it area invite
/// codes. Pages of other origins and requests under another host name are refused.
class HttpLocalServer final : public QObject {
    Q_OBJECT

public:
    static const QList<quint16> kDefaultPorts;

    /// The application's server, created on first use with the default ports; it stops
    /// listening when the application quits.
    [[nodiscard]] static HttpLocalServer &instance();

    explicit HttpLocalServer(QList<quint16> ports = kDefaultPorts, QObject *parent = nullptr);
    ~HttpLocalServer() override;

    void setHooks(HttpLocalServerHooks hooks);

    /// Closes a running server and the invite-code stream, binds the first free of the ports on
    /// 127.0.0.1 and serves; false when none binds. Failures are logged and reported, never thrown.
    QCoro::Task<bool> initServer();
    /// Ends the invite-code stream (its receivers are told and disconnected) and stops listening.
    void close();

    /// The bound port, 0 while not listening.
    [[nodiscard]] quint16 port() const;
    [[nodiscard]] bool lastReplyWasLogout() const { return m_lastReplyWasLogout; }
    /// Whether anyone listens to `inviteCodeReceived`.
    [[nodiscard]] bool hasInviteCodeListener() const;

    /// The origins of the service's web domains (https), plus the test service's origin when
    /// `localServiceUrl` is not empty.
    [[nodiscard]] static QStringList allowedOriginsFor(const QStringList &webDomains, const QString &localServiceUrl = {});

Q_SIGNALS:
    /// The invite-code stream: one emission per delivered code.
    void inviteCodeReceived(const QString &code);
    /// The stream ended (`close` or a new `initServer`); receivers are disconnected right after.
    void inviteCodeStreamEnded();

private:
    void handle(HttpRequest request, LocalHttpResponder responder);
    QCoro::Task<> handlePostRequest(HttpRequest request, LocalHttpResponder responder, QList<QPair<QByteArray, QByteArray>> cors);
    [[nodiscard]] bool hostAllowed(const HttpRequest &request) const;

    QList<quint16> m_ports;
    HttpLocalServerHooks m_hooks;
    LocalHttpListener *m_listener = nullptr;
    bool m_lastReplyWasLogout = false;
    /// Counts stream renewals, so a code that waited is not reported delivered into a stream
    /// that ended meanwhile.
    quint64 m_streamGeneration = 0;
};

} // namespace zeph
