#include "etc/version/version_service.h"

#include "env_service/env_service.h"
#include "logging/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace zeph {

namespace {
const logging::Logger kVersionLog(QStringLiteral("service.version"));
} // namespace

VersionService &VersionService::instance()
{
    static VersionService *service = new VersionService();
    return *service;
}

QList<int> VersionService::parserSemVer(const QString &text)
{
    if (text.isEmpty()) {
        return {};
    }
    const QStringList items = text.split(QLatin1Char('.'));
    if (items.size() != 3) {
        return {};
    }
    QList<int> parts;
    for (const QString &item : items) {
        bool ok = false;
        const int number = item.toInt(&ok, 10);
        if (!ok) {
            return {};
        }
        parts.append(number);
    }
    return parts;
}

QString VersionService::packageVersion() const
{
    return m_testPackageVersion.isEmpty() ? QCoreApplication::applicationVersion() : m_testPackageVersion;
}

QString VersionService::commitAssetPath() const
{
    return m_testCommitAssetPath.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/commit"))
        : m_testCommitAssetPath;
}

QCoro::Task<> VersionService::ensure()
{
    ensureSync();
    co_return;
}

void VersionService::ensureSync()
{
    VersionService &self = instance();
    self.m_version = env_service::EnvService::fakeAppVersion().value_or(self.packageVersion());
    const QList<int> parts = parserSemVer(self.m_version);
    if (parts.size() == 3) {
        self.m_parts = parts;
        self.m_versionNumber = parts[0] * qint64(1000000) + parts[1] * qint64(1000) + parts[2];
    }

    if (const auto fake = env_service::EnvService::fakeAppCommitID()) {
        self.m_commitId = *fake;
    } else {
        QFile asset(self.commitAssetPath());
        if (!asset.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read the commit asset: " + asset.errorString().toStdString());
        }
        const QString text = QString::fromUtf8(asset.readAll());
        self.m_commitId = text.left(8);
        kVersionLog.fine(QStringLiteral("Commit ID: ") + text + QStringLiteral(" , ") + self.m_commitId);
    }
    self.m_shortCommitId = self.m_commitId.left(6);
}

QCoro::Task<bool> VersionService::whenPassed()
{
    co_return co_await qCoro(&instance(), &VersionService::versionPassed);
}

void VersionService::triggerVersionPassed()
{
    VersionService &self = instance();
    if (self.m_passed) {
        return;
    }
    self.m_passed = true;
    Q_EMIT self.versionPassed(true);
}

void VersionService::resetForTest(QString packageVersion, QString commitAssetPath)
{
    VersionService &self = instance();
    self.m_version.clear();
    self.m_versionNumber = 0;
    self.m_parts = {0, 0, 0};
    self.m_commitId.clear();
    self.m_shortCommitId.clear();
    self.m_passed = false;
    self.m_testPackageVersion = std::move(packageVersion);
    self.m_testCommitAssetPath = std::move(commitAssetPath);
}

} // namespace zeph
