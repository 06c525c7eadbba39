#include "electron_webview_runner/file_ipc.h"

#include "logging/logger.h"
#include "timing/durations.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace webview_runner {

namespace {

using namespace std::chrono_literals;

constexpr qint64 kReadChunk = 64 * 1024;

logging::Logger fileIpcLog()
{
    return logging::Logger(QStringLiteral("webview.file"));
}

bool resetFile(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

} // namespace

FileIpc::FileIpc(QString token, QObject *parent)
    : RunnerChannel(std::move(token), parent)
{
}

FileIpc::~FileIpc()
{
    close();
}

bool FileIpc::init(const QString &outgoingPath, const QString &incomingPath)
{
    close();
    m_offset = 0;
    m_reading = false;
    m_lines.clear();
    if (!resetFile(outgoingPath) || !resetFile(incomingPath)) {
        fileIpcLog().warning(QStringLiteral("cannot prepare exchange files ") + outgoingPath + QStringLiteral(", ") + incomingPath);
        return false;
    }
    m_out.setFileName(outgoingPath);
    if (!m_out.open(QIODevice::WriteOnly | QIODevice::Append)) {
        fileIpcLog().warning(QStringLiteral("cannot open ") + outgoingPath + QStringLiteral(": ") + m_out.errorString());
        return false;
    }
    m_incomingPath = incomingPath;
    m_watcher = new QFileSystemWatcher(QStringList{incomingPath}, this);
    QObject::connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        fileIpcLog().warning(QStringLiteral("event ") + path);
        read();
    });
    // Change notices can be coalesced or lost (a runner re-creating the file); a slow poll
    // catches up from the saved offset.
    m_poll = new QTimer(this);
    m_poll->setInterval(timing::scaled(250ms));
    QObject::connect(m_poll, &QTimer::timeout, this, &FileIpc::read);
    m_poll->start();
    return true;
}

void FileIpc::read()
{
    if (m_incomingPath.isEmpty()) {
        return;
    }
    if (m_reading) {
        // A notice while reading (a handler re-entering the loop): read once more afterwards
        // rather than leave the new bytes until some later notice.
        m_readAgain = true;
        return;
    }
    m_reading = true;
    do {
        m_readAgain = false;
        QFile in(m_incomingPath);
        if (!in.open(QIODevice::ReadOnly)) {
            break;
        }
        if (in.size() < m_offset) {
            // The runner started the file over: so do we.
            m_offset = 0;
            m_lines.clear();
        }
        if (!in.seek(m_offset)) {
            break;
        }
        QList<QByteArray> lines;
        while (true) {
            const QByteArray chunk = in.read(kReadChunk);
            if (chunk.isEmpty()) {
                break;
            }
            m_offset += chunk.size();
            lines.append(m_lines.feed(chunk));
        }
        in.close();
        for (const auto &line : lines) {
            if (m_incomingPath.isEmpty()) {
                break; // closed by a receiver
            }
            handleIncoming(line);
        }
    } while (m_readAgain && !m_incomingPath.isEmpty());
    m_reading = false;
}

void FileIpc::writeText(const QString &text)
{
    if (!m_out.isOpen()) {
        return;
    }
    m_out.write(text.toUtf8() + "\r\n");
    m_out.flush();
}

void FileIpc::close()
{
    // Closing may happen inside a handler of one of these: let the loop delete them.
    for (QObject *helper : {static_cast<QObject *>(m_watcher.data()), static_cast<QObject *>(m_poll.data())}) {
        if (helper != nullptr) {
            helper->disconnect(this);
            helper->deleteLater();
        }
    }
    m_watcher = nullptr;
    m_poll = nullptr;
    m_incomingPath.clear();
    if (m_out.isOpen()) {
        m_out.close();
    }
}

} // namespace webview_runner
