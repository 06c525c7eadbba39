#pragma once

#include "electron_webview_runner/ipc_line_buffer.h"
#include "electron_webview_runner/runner_channel.h"

#include <QFile>
#include <QPointer>

class QFileSystemWatcher;
class QTimer;

namespace webview_runner {

/// The file channel: the application appends its messages as UTF-8 lines ending "\r\n" to the
/// outgoing file and reads the runner's lines from the incoming file, from where it stopped.
class FileIpc final : public RunnerChannel {
    Q_OBJECT
public:
    explicit FileIpc(QString token, QObject *parent = nullptr);
    ~FileIpc() override;

    /// Creates or empties both files (with missing folders), opens the outgoing one and watches the
    /// incoming one. False (logged) when a file cannot be prepared; nothing is read or sent then.
    bool init(const QString &outgoingPath, const QString &incomingPath);
    void close() override;

    /// Reads what the runner appended since the last read; called on every change notice.
    void read();

    [[nodiscard]] qint64 readOffset() const { return m_offset; }

protected:
    void writeText(const QString &text) override;

private:
    QFile m_out;
    QString m_incomingPath;
    QPointer<QFileSystemWatcher> m_watcher;
    QPointer<QTimer> m_poll;
    IpcLineBuffer m_lines;
    qint64 m_offset = 0;
    bool m_reading = false;
    bool m_readAgain = false;
};

} // namespace webview_runner
