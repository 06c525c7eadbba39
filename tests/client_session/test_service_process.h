#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace client_session {

/// The loopback test service (`fake_service`) in a process of its own, on ports it picks.
class TestServiceProcess {
public:
    TestServiceProcess() = default;
    ~TestServiceProcess();
    TestServiceProcess(const TestServiceProcess &) = delete;
    TestServiceProcess &operator=(const TestServiceProcess &) = delete;

    /// Starts `<bin>/fake_service` keeping its state in `stateFile`; false when it did not
    /// announce its addresses within 10 s.
    bool start(const QString &bin, const QString &stateFile);
    void stop();

    [[nodiscard]] const QString &httpUrl() const { return m_httpUrl; }
    [[nodiscard]] const QString &wsUrl() const { return m_wsUrl; }
    /// The real-time room server ("ws://127.0.0.1:<port>").
    [[nodiscard]] const QString &rtcUrl() const { return m_rtcUrl; }
    [[nodiscard]] bool isRunning() const { return m_process.state() == QProcess::Running; }
    /// The service's process (0 while it is not running).
    [[nodiscard]] qint64 pid() const { return m_process.processId(); }

    /// A request to one of the service's routes (test controls under "/__fake/"); the body of
    /// the answer, or an empty value when none came within 10 s.
    QByteArray get(const QString &path);
    QByteArray post(const QString &path, const QByteArray &json);

private:
    QByteArray send(const QByteArray &method, const QString &path, const QByteArray &body);
    QProcess m_process;
    QString m_httpUrl;
    QString m_wsUrl;
    QString m_rtcUrl;
};

} // namespace client_session
