#include "service/http_local_server/http_local_server.h"

#include "etc/error/error_service.h"
#include "json_qt/json_qt.h"
#include "logging/logger.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace zeph {

namespace {

using namespace std::chrono_literals;
using Headers = QList<QPair<QByteArray, QByteArray>>;

const QByteArray kInvitePath = QByteArrayLiteral("/invite/message_to_client");
const QByteArray kPlainText = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray kJson = QByteArrayLiteral("application/json; charset=utf-8");

logging::Logger httpLocalServerLog()
{
    return logging::Logger(QStringLiteral("http.local.server"));
}

QString portListText(const QList<quint16> &ports)
{
    QStringList texts;
    for (const quint16 port : ports) {
        texts.append(QString::number(port));
    }
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

LocalHttpResponse statusReply(const char *status)
{
    return LocalHttpResponse{200, kJson, QByteArray(R"({"status":")") + status + R"("})", {}};
}

LocalHttpResponse textReply(int status, const QByteArray &text, const Headers &headers = {})
{
    return LocalHttpResponse{status, kPlainText, text, headers};
}

LocalHttpResponse badRequest(const QString &why, const Headers &headers)
{
    return textReply(400, "Bad request: " + why.toUtf8(), headers);
}

// The code a page hands over; an error text when the body is not what a page sends.
struct CodeOrError {
    QString code;
    QString error;
};

CodeOrError readCode(const QByteArray &body)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        return {{}, QStringLiteral("the body is not UTF-8")};
    }
    const auto json = json_qt::parse(text);
    if (!json) {
        return {{}, QStringLiteral("the body is not JSON")};
    }
    if (!json->is_object()) {
        return {{}, QStringLiteral("the body is not a JSON object")};
    }
    const auto found = json->find("code");
    if (found == json->end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        return {{}, QStringLiteral("\"code\" is not text")};
    }
    return {QString::fromStdString(found->get<std::string>()), {}};
}

} // namespace

const QList<quint16> HttpLocalServer::kDefaultPorts = {49266, 49289, 49655, 49733};

HttpLocalServer &HttpLocalServer::instance()
{
    // Never destroyed: it must not outlive the application object in a static destructor.
    static HttpLocalServer *const server = [] {
        auto *created = new HttpLocalServer();
        if (auto *application = QCoreApplication::instance()) {
            connect(application, &QCoreApplication::aboutToQuit, created, &HttpLocalServer::close);
        }
        return created;
    }();
    return *server;
}

HttpLocalServer::HttpLocalServer(QList<quint16> ports, QObject *parent)
    : QObject(parent)
    , m_ports(std::move(ports))
{
}

HttpLocalServer::~HttpLocalServer() = default;

void HttpLocalServer::setHooks(HttpLocalServerHooks hooks)
{
    for (QString &origin : hooks.allowedOrigins) {
        origin = origin.toLower();
    }
    m_hooks = std::move(hooks);
}

QCoro::Task<bool> HttpLocalServer::initServer()
{
    close();
    LocalHttpListener::Limits limits;
    limits.requestTimeout = timing::scaledGuard(5s);
    limits.lingerTime = timing::scaledGuard(2s);

    for (const quint16 port : m_ports) {
        auto *listener = new LocalHttpListener(
            [this](HttpRequest request, LocalHttpResponder responder) { handle(std::move(request), std::move(responder)); },
            limits, this);
        if (listener->listen(QHostAddress(QHostAddress::LocalHost), port)) {
            m_listener = listener;
            httpLocalServerLog().warning(QStringLiteral("listening on 127.0.0.1:%1").arg(listener->serverPort()));
            break;
        }
        const QString failure = QStringLiteral("Failed to bind port %1: %2").arg(port).arg(listener->errorString());
        delete listener;
        httpLocalServerLog().warning(failure);
        ErrorService::error(std::runtime_error(failure.toStdString()));
    }
    if (m_listener == nullptr) {
        httpLocalServerLog().warning(QStringLiteral("Failed to start the server on any of the provided ports: ") + portListText(m_ports));
        ErrorService::error(std::runtime_error("Failed to start the server on any of the provided ports"), portListText(m_ports));
        co_return false;
    }
    co_return true;
}

void HttpLocalServer::close()
{
    ++m_streamGeneration;
    Q_EMIT inviteCodeStreamEnded();
    disconnect(this, &HttpLocalServer::inviteCodeReceived, nullptr, nullptr);
    disconnect(this, &HttpLocalServer::inviteCodeStreamEnded, nullptr, nullptr);
    if (m_listener != nullptr) {
        m_listener->close();
        // Requests already taken (a code waiting to be delivered) are still answered.
        QTimer::singleShot(timing::scaledGuard(10s), m_listener, &QObject::deleteLater);
        m_listener = nullptr;
    }
}

quint16 HttpLocalServer::port() const
{
    return m_listener != nullptr ? m_listener->serverPort() : 0;
}

bool HttpLocalServer::hasInviteCodeListener() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&HttpLocalServer::inviteCodeReceived));
}

QStringList HttpLocalServer::allowedOriginsFor(const QStringList &webDomains, const QString &localServiceUrl)
{
    QStringList origins;
    for (const QString &domain : webDomains) {
        if (!domain.trimmed().isEmpty()) {
            origins.append(QStringLiteral("https://") + domain.trimmed().toLower());
        }
    }
    const QUrl local(localServiceUrl.trimmed());
    if (local.isValid() && !local.host().isEmpty()
        && (local.scheme() == QLatin1String("http") || local.scheme() == QLatin1String("https"))) {
        const int defaultPort = local.scheme() == QLatin1String("https") ? 443 : 80;
        QString origin = local.scheme() + QStringLiteral("://") + local.host().toLower();
        if (local.port() != -1 && local.port() != defaultPort) {
            origin += QLatin1Char(':') + QString::number(local.port());
        }
        origins.append(origin);
    }
    return origins;
}

bool HttpLocalServer::hostAllowed(const HttpRequest &request) const
{
    // Only the loopback names with our own port: a page under a name rebound to 127.0.0.1
    // sends its own name and is refused.
    const auto host = request.header("Host");
    if (!host || request.localPort == 0) {
        return false;
    }
    const QByteArray port = ':' + QByteArray::number(request.localPort);
    return host->compare("127.0.0.1" + port, Qt::CaseInsensitive) == 0
        || host->compare("localhost" + port, Qt::CaseInsensitive) == 0;
}

void HttpLocalServer::handle(HttpRequest request, LocalHttpResponder responder)
{
    if (!hostAllowed(request)) {
        responder.send(textReply(403, "Forbidden"));
        return;
    }
    Headers cors;
    if (const auto origin = request.header("Origin")) {
        if (!m_hooks.allowedOrigins.contains(QString::fromUtf8(*origin))) {
            responder.send(textReply(403, "Forbidden"));
            return;
        }
        cors.append({QByteArrayLiteral("Access-Control-Allow-Origin"), *origin});
    } else if (request.method == "POST" && request.path == kInvitePath) {
        // Browsers always send an origin with a POST; without one it is no page of ours.
        responder.send(textReply(403, "Forbidden"));
        return;
    }
    cors.append({QByteArrayLiteral("Vary"), QByteArrayLiteral("Origin")});
    cors.append({QByteArrayLiteral("Access-Control-Allow-Methods"), QByteArrayLiteral("POST, GET, DELETE, PUT, OPTIONS")});
    cors.append({QByteArrayLiteral("Access-Control-Allow-Headers"),
                 QByteArrayLiteral("Origin, X-Requested-With, Content-Type, Accept")});

    if (m_hooks.isFullScreen && m_hooks.isFullScreen()) {
        responder.send(LocalHttpResponse{503, {}, {}, cors});
        return;
    }
    if (request.path == "/") {
        responder.send(LocalHttpResponse{200, QByteArrayLiteral("text/html; charset=utf-8"), R"({"status":"working"})", cors});
        if (m_hooks.bringWindowToTop) {
            m_hooks.bringWindowToTop();
        }
        return;
    }
    if (request.method == "GET") {
        httpLocalServerLog().warning(QStringLiteral("handleGetRequest not implement"));
        responder.send(textReply(404, "Not Found", cors));
    } else if (request.method == "POST") {
        auto task = handlePostRequest(std::move(request), responder, cors); // started, not awaited
    } else if (request.method == "OPTIONS") {
        responder.send(LocalHttpResponse{200, {}, {}, cors});
    } else {
        responder.send(textReply(405, "Unsupported request: " + request.method + '.', cors));
    }
}

QCoro::Task<> HttpLocalServer::handlePostRequest(HttpRequest request, LocalHttpResponder responder, Headers cors)
{
    if (request.path != kInvitePath) {
        responder.send(textReply(400, "path error", cors));
        co_return;
    }
    if (!m_hooks.isSignedIn || !m_hooks.isSignedIn()) {
        LocalHttpResponse reply = statusReply("logout");
        reply.headers = cors;
        responder.send(reply);
        m_lastReplyWasLogout = true;
        co_return;
    }
    const CodeOrError read = readCode(request.body);
    if (!read.error.isEmpty()) {
        responder.send(badRequest(read.error, cors));
        co_return;
    }

    bool delivered = !read.code.isEmpty() && hasInviteCodeListener();
    if (delivered) {
        const quint64 generation = m_streamGeneration;
        if (m_lastReplyWasLogout) {
            // The page was told to sign in a moment ago: give the new session time to settle.
            // Owned by the server, so a server gone (or the process stopped) meanwhile ends this.
            timing::Pause settle(timing::scaled(3s), this);
            if (!co_await settle) {
                co_return;
            }
        }
        // A stream that ended during the wait cannot take the code any more.
        delivered = generation == m_streamGeneration && hasInviteCodeListener();
        if (delivered) {
            m_lastReplyWasLogout = false;
            Q_EMIT inviteCodeReceived(read.code);
        }
    }
    LocalHttpResponse reply = statusReply(delivered ? "success" : "failed");
    reply.headers = cors;
    responder.send(reply);
}

} // namespace zeph
