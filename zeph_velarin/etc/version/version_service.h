#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// The application's version, its number and the build's commit id, found once at start, and
/// the version gate that sign-in waits for.
class VersionService final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static VersionService &instance();

    /// Fills the values: `ZEPH_DEV_FAKE_VERSION` or the package version; `ZEPH_DEV_FAKE_COMMIT_ID`
    /// or the first 8 characters of the shipped "assets/commit". Throws when that asset cannot
    /// be read (after the version was set).
    static QCoro::Task<> ensure();
    static void ensureSync();

    /// [major, minor, patch] for "a.b.c" of three integers; empty otherwise.
    [[nodiscard]] static QList<int> parserSemVer(const QString &text);

    [[nodiscard]] static const QString &version() { return instance().m_version; }
    /// major × 1000000 + minor × 1000 + patch; 0 until a three-part version was parsed.
    [[nodiscard]] static qint64 versionNumber() { return instance().m_versionNumber; }
    [[nodiscard]] static int majorVersion() { return instance().m_parts[0]; }
    [[nodiscard]] static int minorVersion() { return instance().m_parts[1]; }
    [[nodiscard]] static int patchVersion() { return instance().m_parts[2]; }
    [[nodiscard]] static const QString &commitId() { return instance().m_commitId; }
    [[nodiscard]] static const QString &shortCommitId() { return instance().m_shortCommitId; }

    /// Completes with true at the next opening of the gate after the call.
    [[nodiscard]] static QCoro::Task<bool> whenPassed();
    /// Opens the gate; only the first call of a run has an effect.
    static void triggerVersionPassed();
    [[nodiscard]] static bool isPassed() { return instance().m_passed; }

    /// Test-only: fresh values, with this package version and commit asset path.
    static void resetForTest(QString packageVersion, QString commitAssetPath);

Q_SIGNALS:
    void versionPassed(bool passed);

private:
    VersionService() = default;
    [[nodiscard]] QString packageVersion() const;
    [[nodiscard]] QString commitAssetPath() const;

    QString m_version;
    qint64 m_versionNumber = 0;
    QList<int> m_parts = {0, 0, 0};
    QString m_commitId;
    QString m_shortCommitId;
    bool m_passed = false;
    QString m_testPackageVersion;
    QString m_testCommitAssetPath;
};

} // namespace zeph
