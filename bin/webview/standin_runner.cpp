#include "standin_runner.h"

#include "standin_window.h"

#include "electron_webview_runner/webview_runner_event.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTextStream>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace standin {

namespace {

using Json = json_qt::Json;
using webview_runner::WebviewRunnerEvent;
using webview_runner::WebviewRunnerEventType;

Json message(const char *type, Json data)
{
    Json message = Json::object();
    message["event_type"] = type;
    message["data"] = std::move(data);
    return message;
}

void say(const QString &line)
{
    QTextStream(stdout) << line << "\r\n";
    QTextStream(stdout).flush();
}

} // namespace

StandinRunner::StandinRunner(const QProcessEnvironment &environment, StandinScript script, QObject *parent)
    : QObject(parent), m_environment(environment), m_script(std::move(script)),
      m_token(environment.value(QString::fromLatin1(webview_runner::kTokenVariable))),
      m_network(new QNetworkAccessManager(this))
{
    m_network->setProxy(QNetworkProxy::NoProxy);
}

bool StandinRunner::start()
{
    if (m_script.exitAfterMs >= 0) {
        QTimer::singleShot(m_script.exitAfterMs, qApp, [] { QCoreApplication::exit(0); });
    }
    m_fileMode = m_environment.value(QStringLiteral("WR_ENABLED_FILE")) == QLatin1String("true");
    if (m_fileMode) {
        return startFiles();
    }
    if (m_script.noListen) {
        say(QStringLiteral("not listening (script)"));
        return true;
    }
    QTimer::singleShot(m_script.listenDelayMs, this, &StandinRunner::listen);
    return true;
}

bool StandinRunner::startFiles()
{
    m_inPath = m_environment.value(QStringLiteral("WR_DART_TO_NODE"));
    m_out.setFileName(m_environment.value(QStringLiteral("WR_NODE_TO_DART")));
    if (m_inPath.isEmpty() || !m_out.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QTextStream(stderr) << "cannot open the exchange files\n";
        return false;
    }
    say(QStringLiteral("file mode ") + m_inPath);
    auto *poll = new QTimer(this);
    poll->setInterval(20);
    connect(poll, &QTimer::timeout, this, &StandinRunner::readFile);
    poll->start();
    QTimer::singleShot(m_script.helloDelayMs, this, &StandinRunner::sayHello);
    return true;
}

void StandinRunner::listen()
{
    const int port = m_environment.value(QStringLiteral("WR_WEBSOCKET_PORT")).toInt();
    m_server = new QWebSocketServer(QStringLiteral("standin"), QWebSocketServer::NonSecureMode, this);
    if (!m_server->listen(QHostAddress::LocalHost, quint16(port))) {
        QTextStream(stderr) << "cannot listen on " << port << ": " << m_server->errorString() << "\n";
        QCoreApplication::exit(3);
        return;
    }
    say(QStringLiteral("listening on %1").arg(port));
    connect(m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_server->nextPendingConnection()) {
            if (m_client) {
                socket->close(); // one application per runner
                socket->deleteLater();
                continue;
            }
            m_client = socket;
            socket->setParent(this);
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this](const QString &text) { handleMessage(text.toUtf8()); });
            connect(socket, &QWebSocket::disconnected, this, [this] { m_client = nullptr; });
            QTimer::singleShot(m_script.helloDelayMs, this, &StandinRunner::sayHello);
        }
    });
}

void StandinRunner::sayHello()
{
    Json data = Json::object();
    if (!m_script.noToken) {
        data[webview_runner::kTokenKey] = m_token;
    }
    data["version"] = "standin";
    report({message("READY", data)});
}

void StandinRunner::readFile()
{
    QFile in(m_inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        return;
    }
    if (in.size() < m_inOffset) {
        m_inOffset = 0;
        m_lines.clear();
    }
    in.seek(m_inOffset);
    const QByteArray bytes = in.readAll();
    m_inOffset += bytes.size();
    for (const auto &line : m_lines.feed(bytes)) {
        handleMessage(line);
    }
}

void StandinRunner::handleMessage(const QByteArray &utf8)
{
    const auto message = WebviewRunnerEvent::parse(utf8);
    if (!message) {
        say(QStringLiteral("dropped ") + QString::fromUtf8(utf8.left(200)));
        return;
    }
    say(QStringLiteral("received ") + webview_runner::wireName(message->type));
    switch (message->type) {
    case WebviewRunnerEventType::createWindow:
        if (m_script.exitOnCreate) {
            QCoreApplication::exit(0);
            return;
        }
        createWindow(message->data);
        break;
    case WebviewRunnerEventType::hideWindow:
        for (const auto &window : m_windows) {
            if (window) {
                window->hide();
            }
        }
        break;
    case WebviewRunnerEventType::close:
        for (const auto &window : m_windows) {
            if (window) {
                window->close();
            }
        }
        QCoreApplication::exit(0);
        break;
    default:
        break;
    }
}

void StandinRunner::createWindow(const Json &data)
{
    WindowCommand command;
    command.url = json_qt::textOr(data, "url");
    command.left = int(json_qt::intOr(data, "left"));
    command.top = int(json_qt::intOr(data, "top"));
    command.width = std::clamp(int(json_qt::intOr(data, "width", 300)), 1, 8192);
    command.height = std::clamp(int(json_qt::intOr(data, "height", 200)), 1, 8192);
    command.frame = json_qt::boolOr(data, "frame");
    command.titleBarColor = json_qt::textOr(data, "titleBarColor");
    auto *window = new StandinWindow(command);
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    connect(window, &StandinWindow::navigationRequested, this, [this](const QString &url, bool load) {
        Json data = Json::object();
        data["url"] = url;
        report({message("URL_WILL_CHANGE", data)});
        if (load) {
            QNetworkReply *reply = m_network->get(QNetworkRequest(QUrl(url)));
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        }
    });
    window->show();
    window->raise();

    const QRect shown = window->geometry();
    Json geometry = Json::object();
    geometry["left"] = shown.x();
    geometry["top"] = shown.y();
    geometry["width"] = shown.width();
    geometry["height"] = shown.height();
    geometry["alwaysOnTop"] = (window->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
    geometry["page"] = window->isCaptcha() ? "captcha" : "qr";
    geometry["windows"] = int(m_windows.size());
    Json changed = Json::object();
    changed["url"] = command.url;
    report({message("UPDATE_WINDOW", geometry), message("URL_CHANGED", changed)});

    if (!m_script.autoAction.isEmpty()) {
        QPointer<StandinWindow> target = window;
        const QString action = m_script.autoAction;
        QTimer::singleShot(m_script.autoDelayMs, this, [target, action] {
            if (target) {
                target->act(action);
            }
        });
    }
}

void StandinRunner::report(QList<Json> messages)
{
    if (m_script.badMessages) {
        QList<Json> bad;
        Json numberType = Json::object();
        numberType["event_type"] = 5;
        numberType["data"] = Json::object();
        bad.append(numberType);
        bad.append(message("URL_WILL_CHANGE", Json::array()));
        Json numberUrl = Json::object();
        numberUrl["url"] = 42;
        bad.append(message("URL_WILL_CHANGE", numberUrl));
        bad.append(message("SOMETHING_NEW", Json::object()));
        // The token message must stay first: the bad ones follow it.
        if (!messages.isEmpty() && json_qt::textOr(messages.first(), "event_type") == QLatin1String("READY")) {
            messages = QList<Json>{messages.first()} + bad + messages.mid(1);
        } else {
            messages = bad + messages;
        }
    }
    QList<QByteArray> texts;
    for (const auto &message : messages) {
        texts.append(json_qt::dumpBytes(message));
    }
    if (m_script.badMessages && texts.size() > 1) {
        texts.insert(1, QByteArrayLiteral("this is {not json"));
    }
    auto send = [this, texts] {
        if (!m_fileMode) {
            for (const auto &text : texts) {
                if (m_client) {
                    m_client->sendTextMessage(QString::fromUtf8(text));
                }
            }
            return;
        }
        if (m_script.pairLines) {
            write(texts.join("\r\n") + "\r\n");
        } else {
            for (const auto &text : texts) {
                write(text + "\r\n");
            }
        }
    };
    if (m_script.replyDelayMs > 0) {
        QTimer::singleShot(m_script.replyDelayMs, this, send);
    } else {
        send();
    }
}

void StandinRunner::write(const QByteArray &bytes)
{
    if (m_script.splitLines && bytes.size() > 1) {
        // Cut inside the terminator when possible: the hardest place for a reader.
        const qsizetype cut = bytes.endsWith("\r\n") ? bytes.size() - 1 : bytes.size() / 2;
        m_writeQueue.append(bytes.left(cut));
        m_writeQueue.append(bytes.mid(cut));
    } else {
        m_writeQueue.append(bytes);
    }
    pumpWrites();
}

void StandinRunner::pumpWrites()
{
    if (m_writing || m_writeQueue.isEmpty()) {
        return;
    }
    m_out.write(m_writeQueue.takeFirst());
    m_out.flush();
    if (m_script.splitLines && !m_writeQueue.isEmpty()) {
        // A pause between the parts, so that the reader sees them apart.
        m_writing = true;
        QTimer::singleShot(60, this, [this] {
            m_writing = false;
            pumpWrites();
        });
        return;
    }
    pumpWrites();
}

} // namespace standin
