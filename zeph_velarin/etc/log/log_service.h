#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace zeph {

/// What the REST trace needs of one response (the REST client fills it).
struct HttpTraceRecord {
    /// Empty when the response has no request.
    QString url;
    QList<QPair<QString, QString>> requestHeaders;
    /// The request's plain body; "" for other bodies.
    QString requestBody;
    /// The response body, decoded as the response says.
    QString responseBody;
};

/// The logging policy: level, optional file log, start record and the two developer traces.
class LogService {
public:
    [[nodiscard]] static LogService &instance();

    /// Reads the switches, sets the root level to WARNING and starts the file log when
    /// `ZEPH_DEV_ENABLED_LOG_TO_FILE` reads true.
    QCoro::Task<> ensure();
    void ensureSync();
    /// join(sandbox, "log", "<yyyy-MM-dd-HH-mm-ss>.log") for now.
    [[nodiscard]] static QString logPath();

    /// Replaces "zephEnter.log" with {version, commit, timeStamp, time, env, enter}.
    void writeEnter(bool enter);
    [[nodiscard]] static QString enterRecord(bool enter);

    /// The REST trace of one response ("http.log", WARNING) when its URL matches a keyword.
    void logHttpResponse(const HttpTraceRecord &response);
    /// Whether the REST client should hand responses over at all.
    [[nodiscard]] bool httpLogOn() const { return m_httpLogOn; }
    /// The socket trace of one pushed event ("socket.log", WARNING).
    void logSocket(int type, const QString &text);

    /// Test-only: settings off and empty again.
    void resetForTest();

private:
    LogService() = default;
    bool m_httpLogOn = false;
    QSet<QString> m_urlKeywords;
    QSet<QString> m_socketKeywords;
    QSet<QString> m_socketTypes;
};

} // namespace zeph
