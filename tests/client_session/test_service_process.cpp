#include "client_session/test_service_process.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace client_session {

TestServiceProcess::~TestServiceProcess() { stop(); }

bool TestServiceProcess::start(const QString &bin, const QString &stateFile)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(bin + QStringLiteral("/fake_service"),
                    {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ws-port"), QStringLiteral("0"),
                     QStringLiteral("--state"), stateFile});
    if (!m_process.waitForStarted(5000)) {
        return false;
    }
    QByteArray buffer;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        buffer += m_process.readAll();
        for (const QByteArray &line : buffer.split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() >= 3 && parts[0] == "fake_service") {
                m_httpUrl = QString::fromUtf8(parts[1]);
                m_wsUrl = QString::fromUtf8(parts[2]);
                m_rtcUrl = parts.size() >= 4 ? QString::fromUtf8(parts[3]) : QString();
                return true;
            }
        }
    }
    return false;
}

void TestServiceProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QByteArray TestServiceProcess::get(const QString &path) { return send("GET", path, {}); }

QByteArray TestServiceProcess::post(const QString &path, const QByteArray &json) { return send("POST", path, json); }

QByteArray TestServiceProcess::send(const QByteArray &method, const QString &path, const QByteArray &body)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(m_httpUrl + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->isFinished() ? reply->readAll() : QByteArray();
    reply->abort();
    reply->deleteLater();
    return answer;
}

} // namespace client_session
