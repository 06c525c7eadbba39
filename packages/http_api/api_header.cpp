#include "http_api/api_header.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace http_api {

namespace {

struct Values {
    QMutex mutex;
    QString appVersion;
    QString appVersionNumber;
    QString deviceId;
    QString platform = QStringLiteral("windows");
};

Values &values()
{
    static Values instance;
    return instance;
}

QString read(QString Values::*field)
{
    QMutexLocker lock(&values().mutex);
    return values().*field;
}

void write(QString Values::*field, const QString &value)
{
    QMutexLocker lock(&values().mutex);
    values().*field = value;
}

} // namespace

void ApiHeader::setAppVersion(const QString &version) { write(&Values::appVersion, version); }
void ApiHeader::setAppVersionNumber(const QString &number) { write(&Values::appVersionNumber, number); }
void ApiHeader::setDeviceId(const QString &deviceId) { write(&Values::deviceId, deviceId); }
void ApiHeader::setPlatform(const QString &platform) { write(&Values::platform, platform); }
QString ApiHeader::appVersion() { return read(&Values::appVersion); }
QString ApiHeader::appVersionNumber() { return read(&Values::appVersionNumber); }
QString ApiHeader::deviceId() { return read(&Values::deviceId); }
QString ApiHeader::platform() { return read(&Values::platform); }

QString ApiHeader::versionNumber(const QString &version)
{
    const QStringList parts = version.section(QLatin1Char('+'), 0, 0).split(QLatin1Char('.'));
    qint64 number = 0;
    const qint64 weights[] = {1000000, 1000, 1};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const qint64 part = parts.at(i).toLongLong(&ok);
        number += ok ? part * weights[i] : 0;
    }
    return QString::number(number);
}

HeaderList ApiHeader::build(const std::optional<QString> &signature, const std::optional<QString> &uid)
{
    const QString time = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString version = appVersion();
    const QString number = appVersionNumber();
    const QString device = deviceId();
    HeaderList headers;
    headers.reserve(19);
    headers.append({QStringLiteral("zeph_c_sign"), QString()});
    headers.append({QStringLiteral("Wendro-Sign"), QString()});
    headers.append({QStringLiteral("zeph_time"), time});
    headers.append({QStringLiteral("Wendro-Time"), time});
    headers.append({QStringLiteral("zeph_appVersion"), version});
    headers.append({QStringLiteral("Wendro-App-Version"), version});
    headers.append({QStringLiteral("zeph_appVersionNumber"), number});
    headers.append({QStringLiteral("Wendro-App-Version-Number"), number});
    if (uid) {
        headers.append({QStringLiteral("zeph_person"), *uid});
        headers.append({QStringLiteral("Wendro-Person"), *uid});
    }
    headers.append({QStringLiteral("zeph_device"), device});
    headers.append({QStringLiteral("Wendro-Device-Id"), device});
    headers.append({QStringLiteral("Wendro-Web"), QStringLiteral("false")});
    headers.append({QStringLiteral("Wendro-Platform"), platform()});
    if (signature) {
        headers.append({QStringLiteral("zeph_signature"), *signature});
        headers.append({QStringLiteral("Wendro-Signature"), *signature});
    }
    headers.append({QStringLiteral("Connection"), QStringLiteral("keep-alive")});
    headers.append({QStringLiteral("Accept"), QStringLiteral("*/*")});
    headers.append({QStringLiteral("Content-Type"), QStringLiteral("application/json;charset=utf-8")});
    return headers;
}

QString ApiHeader::extractSignature(const HeaderList &headers)
{
    return headerValue(headers, QStringLiteral("zeph_signature"));
}

QString ApiHeader::extractUid(const HeaderList &headers)
{
    return headerValue(headers, QStringLiteral("zeph_person"));
}

} // namespace http_api
