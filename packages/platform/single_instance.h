#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>

class QLocalServer;

namespace platform {

/// One running instance per user and name: a lock file and a local socket, both in a 0700
/// runtime folder. The holder listens for the one raise request a later start sends.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    /// `runtimeFolder` holds "<name>.lock" and the socket "<name>".
    SingleInstance(QString name, QString runtimeFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// True when this process now holds the name (or already did).
    bool claim();
    /// Keeps trying to claim until the holder frees the name (the restart path, where the old
    /// instance is still closing).
    void claimWhenFree(std::chrono::milliseconds interval);
    [[nodiscard]] bool isHolder() const { return m_server != nullptr; }

    /// Asks the holder to bring itself forward; true when the request was delivered. Each step
    /// (connect, write, close) waits at most `timeout` without blocking the event loop. The
    /// caller keeps this object alive until the task ends.
    [[nodiscard]] QCoro::Task<bool> requestRaise(std::chrono::milliseconds timeout) const;

    [[nodiscard]] QString socketPath() const;
    [[nodiscard]] QString lockPath() const;

    /// $XDG_RUNTIME_DIR when set to an absolute folder, else `fallback`.
    [[nodiscard]] static QString runtimeFolder(const QString &fallback);
    /// The exact bytes of the raise request.
    [[nodiscard]] static QByteArray raiseRequest();

signals:
    /// A later start asked this instance to come forward.
    void raiseRequested();

private:
    void acceptConnections();

    QString m_name;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QTimer m_retry;
};

} // namespace platform
