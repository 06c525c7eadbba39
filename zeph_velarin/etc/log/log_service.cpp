#include "etc/log/log_service.h"

#include "env_service/env_service.h"
#include "etc/log/log_base_service.h"
#include "etc/version/version_service.h"
#include "json_qt/json_qt.h"
#include "logging/log_time.h"
#include "logging/logger.h"
#include "service/path/path_service.h"

#include <QDateTime>
#include <QDir>
#include <QStringList>

using env_service::EnvService;

namespace zeph {

namespace {

const logging::Logger kHttpLog(QStringLiteral("http.log"));
const logging::Logger kSocketLog(QStringLiteral("socket.log"));

// Lower-cased and split at every ","; items are not trimmed, so "" gives {""}, which every
// text contains.
QSet<QString> keywordSet(const QString &value)
{
    const QStringList items = value.toLower().split(QLatin1Char(','));
    return QSet<QString>(items.begin(), items.end());
}

bool anyOccursIn(const QSet<QString> &keywords, const QString &text)
{
    for (const QString &keyword : keywords) {
        if (text.contains(keyword)) {
            return true;
        }
    }
    return false;
}

} // namespace

LogService &LogService::instance()
{
    static LogService service;
    return service;
}

QCoro::Task<> LogService::ensure()
{
    ensureSync();
    co_return;
}

void LogService::ensureSync()
{
    m_httpLogOn = EnvService::enabledHttpLog();
    m_urlKeywords = keywordSet(EnvService::httpUrlKeywords());
    m_socketKeywords = keywordSet(EnvService::socketKeywords());
    m_socketTypes = keywordSet(EnvService::socketKeyType());
    logging::RootLogger::instance().setLevel(logging::Level::warning);
    if (EnvService::enabledFileLog()) {
        LogBaseService::instance().initFile(logPath());
    }
}

QString LogService::logPath()
{
    return QDir(PathService().logDirPath())
        .filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")) + QStringLiteral(".log"));
}

QString LogService::enterRecord(bool enter)
{
    const QDateTime now = QDateTime::currentDateTime();
    json_qt::Json record = json_qt::Json::object();
    record["version"] = VersionService::version();
    record["commit"] = VersionService::commitId();
    record["timeStamp"] = now.toMSecsSinceEpoch();
    record["time"] = logging::timeText(now);
    record["env"] = EnvService::dump();
    record["enter"] = enter;
    return json_qt::dump(record);
}

void LogService::writeEnter(bool enter)
{
    LogBaseService::instance().writeEnter(enterRecord(enter));
}

void LogService::logHttpResponse(const HttpTraceRecord &response)
{
    const QString url = response.url.toLower();
    QStringList headers;
    for (const auto &[name, value] : response.requestHeaders) {
        // The signature is the user's token: it never reaches a log.
        if (name.compare(QStringLiteral("zeph_signature"), Qt::CaseInsensitive) == 0
            || name.compare(QStringLiteral("Wendro-Signature"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        headers.append(name + QStringLiteral(": ") + value);
    }
    const QString headerText = (QLatin1Char('{') + headers.join(QStringLiteral(", ")) + QLatin1Char('}')).toLower();
    if (url.isEmpty() || m_urlKeywords.isEmpty() || !anyOccursIn(m_urlKeywords, url)) {
        return;
    }
    kHttpLog.warning(logging::timeText(QDateTime::currentDateTime()) + QStringLiteral(" #url:") + url
                     + QStringLiteral(" #requestHeaderString:") + headerText + QStringLiteral(" #requestBodyString:")
                     + response.requestBody.toLower() + QStringLiteral(" #data:") + response.responseBody);
}

void LogService::logSocket(int type, const QString &text)
{
    if (m_socketKeywords.isEmpty() && m_socketTypes.isEmpty()) {
        return;
    }
    const bool selected = m_socketTypes.contains(QString::number(type)) || anyOccursIn(m_socketKeywords, text);
    if (!selected) {
        return;
    }
    kSocketLog.warning(logging::timeText(QDateTime::currentDateTime()) + QStringLiteral(" #type:") + QString::number(type)
                       + QStringLiteral(" #") + text);
}

void LogService::resetForTest()
{
    *this = LogService();
}

} // namespace zeph
