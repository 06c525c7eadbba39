#include "json_qt/json_qt.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

// Starts a program and stops it (terminate, then kill) when the test ends.
class Child {
public:
    Child(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessEnvironment(environment);
        m_process.start();
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

TEST(HostStart, WendroStartsAgainstTheStandaloneServiceAndWritesItsStartRecord)
{
    Child service(QStringLiteral(WENDRO_TEST_FAKE_SERVICE), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ws-port"), QStringLiteral("0")});
    QString banner;
    ASSERT_TRUE(waitFor([&] {
        banner += QString::fromUtf8(service.process().readAllStandardOutput());
        return banner.contains(QLatin1Char('\n'));
    }, 10s)) << "the fake service did not announce its ports";
    const QStringList words = banner.trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(words.size(), 3);

    QTemporaryDir sandbox;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL"), QStringLiteral("true"));
    environment.insert(QStringLiteral("ZEPH_DEV_GO_HTTP_BASE"), words[1]);
    environment.insert(QStringLiteral("ZEPH_DEV_WEBSOCKET"), words[2]);
    environment.insert(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY"), QStringLiteral("true"));
    environment.insert(QStringLiteral("ZEPH_DEV_SANDBOX_PATH"), sandbox.path());
    Child host(QStringLiteral(WENDRO_TEST_HOST), {}, environment);

    // The start record and the persisted-state store appear once start-up reached the window.
    const QString record = QDir(sandbox.path()).filePath(QStringLiteral("zephEnter.log"));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(record) && QFile::exists(QDir(sandbox.path()).filePath(QStringLiteral("state.sqlite"))); }, 15s))
        << host.process().readAllStandardError().toStdString();
    EXPECT_EQ(host.process().state(), QProcess::Running);

    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto json = json_qt::parse(file.readAll());
    ASSERT_TRUE(json.has_value());
    EXPECT_FALSE(json_qt::boolOr(*json, "enter", true));
}

TEST(HostStart, AMissingApplicationLibraryEndsTheHostWithAClearMessage)
{
    QTemporaryDir folder;
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("wendro"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(WENDRO_TEST_HOST), copy));
    QFile::setPermissions(copy, QFile::permissions(QStringLiteral(WENDRO_TEST_HOST)));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Child host(copy, {}, environment);
    ASSERT_TRUE(host.process().waitForFinished(10000));
    EXPECT_EQ(host.process().exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(host.process().readAllStandardError()).contains(QStringLiteral("application library is missing")));
}

} // namespace
