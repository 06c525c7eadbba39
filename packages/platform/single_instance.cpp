#include "platform/single_instance.h"

#include "platform/private_files.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <qcoro/qcorolocalsocket.h>

#include <memory>

namespace platform {

namespace {

constexpr char kRaise[] = "raise-window\n";
// A client that sends nothing useful is dropped after this long.
constexpr int kClientGraceMs = 2000;

} // namespace

SingleInstance::SingleInstance(QString name, QString runtimeFolder, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_folder(std::move(runtimeFolder))
{
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (claim()) {
            m_retry.stop();
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (m_server) {
        m_server->close();
    }
}

QString SingleInstance::runtimeFolder(const QString &fallback)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QDir::isAbsolutePath(runtime) ? runtime : fallback;
}

QByteArray SingleInstance::raiseRequest() { return QByteArray(kRaise); }

QString SingleInstance::socketPath() const { return QDir(m_folder).filePath(m_name); }

QString SingleInstance::lockPath() const { return QDir(m_folder).filePath(m_name + QStringLiteral(".lock")); }

bool SingleInstance::claim()
{
    if (m_server) {
        return true;
    }
    if (!QDir(m_folder).exists() && !ensurePrivateFolder(m_folder)) {
        return false;
    }
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(lockPath());
        // Only a dead holder makes the lock stale, never its age.
        m_lock->setStaleLockTime(0);
    }
    if (!m_lock->tryLock(0)) {
        return false;
    }
    // Holding the lock, any socket left at the path is a dead holder's.
    QLocalServer::removeServer(socketPath());
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath())) {
        delete server;
        m_lock->unlock();
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::claimWhenFree(std::chrono::milliseconds interval)
{
    if (claim()) {
        return;
    }
    m_retry.start(interval);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(client, &QLocalSocket::readyRead, this, [this, client, buffer] {
            buffer->append(client->read(qint64(sizeof(kRaise))));
            const QByteArray expected = raiseRequest();
            if (*buffer == expected) {
                buffer->clear();
                client->disconnectFromServer();
                emit raiseRequested();
            } else if (!expected.startsWith(*buffer)) {
                client->abort(); // anything else is dropped
            }
        });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        QTimer::singleShot(kClientGraceMs, client, [client] { client->abort(); });
    }
}

QCoro::Task<bool> SingleInstance::requestRaise(std::chrono::milliseconds timeout) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (socket.state() == QLocalSocket::UnconnectedState) {
        co_return false; // nobody listens: refused at once
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        auto connecting = qCoro(socket).waitForConnected(timeout);
        if (!co_await std::move(connecting)) {
            co_return false;
        }
    }
    socket.write(raiseRequest());
    bool written = socket.bytesToWrite() == 0;
    if (!written) {
        auto writing = qCoro(socket).waitForBytesWritten(timeout);
        written = (co_await std::move(writing)).has_value() && socket.bytesToWrite() == 0;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        auto closing = qCoro(socket).waitForDisconnected(timeout);
        co_await std::move(closing);
    }
    co_return written;
}

} // namespace platform
