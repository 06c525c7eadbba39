#include "env_service/dot_env_service.h"

#include "logging/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace env_service {

namespace {
const logging::Logger kLog(QStringLiteral("EnvServiceLoad"));
} // namespace

std::optional<EnvMap> DotEnvService::parse(const QByteArray &content)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(content);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    EnvMap entries;
    qsizetype start = 0;
    const qsizetype length = text.size();
    while (start <= length) {
        qsizetype end = start;
        while (end < length && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r')) {
            ++end;
        }
        const QStringView line = QStringView(text).mid(start, end - start);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            QString value = line.mid(equals + 1).toString();
            if (value.size() >= 2 && value.front() == QLatin1Char('"') && value.back() == QLatin1Char('"')) {
                value = value.mid(1, value.size() - 2);
            }
            entries.set(line.left(equals).toString(), value);
        }
        if (end >= length) {
            break;
        }
        // "\r\n" is one line break.
        start = end + ((text[end] == QLatin1Char('\r') && end + 1 < length && text[end + 1] == QLatin1Char('\n')) ? 2 : 1);
    }
    return entries;
}

QByteArray DotEnvService::format(const EnvMap &entries)
{
    QByteArray out;
    for (const auto &[name, value] : entries.entries()) {
        out += name.toUtf8() + "=\"" + value.toUtf8() + "\"\n";
    }
    return out;
}

QString DotEnvService::dotEnvPath(const QString &exePath)
{
    return QDir(QFileInfo(exePath).absolutePath()).filePath(QStringLiteral(".env"));
}

std::optional<EnvMap> DotEnvService::loadFromExePathSync(const QString &exePath)
{
    const QString path = dotEnvPath(exePath);
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        kLog.warning(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    auto entries = parse(file.readAll());
    if (!entries) {
        kLog.warning(QStringLiteral("cannot decode %1: not UTF-8 text").arg(path));
    }
    return entries;
}

QCoro::Task<std::optional<EnvMap>> DotEnvService::loadFromExePath(QString exePath)
{
    co_return loadFromExePathSync(exePath);
}

QCoro::Task<bool> DotEnvService::saveToExePath(EnvMap entries, QString exePath)
{
    const QString path = dotEnvPath(exePath);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        kLog.warning(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        co_return false;
    }
    file.write(format(entries));
    if (!file.commit()) {
        kLog.warning(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        co_return false;
    }
    co_return true;
}

} // namespace env_service
