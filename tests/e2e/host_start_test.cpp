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
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(sandbox.path()).filePath(QStringLiteral("run")));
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

// The fake service's two addresses from its banner line ("fake_service HTTP WS").
QStringList serviceAddresses(Child &service)
{
    QString banner;
    if (!waitFor([&] {
            banner += QString::fromUtf8(service.process().readAllStandardOutput());
            return banner.contains(QLatin1Char('\n'));
        }, 10s)) {
        return {};
    }
    const QStringList words = banner.trimmed().split(QLatin1Char(' '));
    return words.size() == 3 ? words.mid(1) : QStringList();
}

QProcessEnvironment hostEnvironment(const QStringList &addresses, const QString &sandbox, const QString &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL"), QStringLiteral("true"));
    environment.insert(QStringLiteral("ZEPH_DEV_GO_HTTP_BASE"), addresses.value(0));
    environment.insert(QStringLiteral("ZEPH_DEV_WEBSOCKET"), addresses.value(1));
    environment.insert(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY"), QStringLiteral("true"));
    environment.insert(QStringLiteral("ZEPH_DEV_SANDBOX_PATH"), sandbox);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(sandbox).filePath(QStringLiteral("config")));
    return environment;
}

bool windowIsUp(const QString &sandbox)
{
    return QFile::exists(QDir(sandbox).filePath(QStringLiteral("zephEnter.log")))
        && QFile::exists(QDir(sandbox).filePath(QStringLiteral("state.sqlite")));
}

TEST(HostStart, ASecondStartGivesWayWithCodeZeroUnlessTheSwitchSaysRestart)
{
    Child service(QStringLiteral(WENDRO_TEST_FAKE_SERVICE), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ws-port"), QStringLiteral("0")});
    const QStringList addresses = serviceAddresses(service);
    ASSERT_EQ(addresses.size(), 2) << "the fake service did not announce its ports";
    QTemporaryDir root;
    const QString runtime = root.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    const QString third = root.filePath(QStringLiteral("third"));

    Child running(QStringLiteral(WENDRO_TEST_HOST), {}, hostEnvironment(addresses, first, runtime));
    ASSERT_TRUE(waitFor([&] { return windowIsUp(first); }, 15s)) << running.process().readAllStandardError().toStdString();

    Child later(QStringLiteral(WENDRO_TEST_HOST), {}, hostEnvironment(addresses, second, runtime));
    ASSERT_TRUE(later.process().waitForFinished(15000)) << "the second start should end at once";
    EXPECT_EQ(later.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.process().exitCode(), 0);
    EXPECT_FALSE(QFile::exists(QDir(second).filePath(QStringLiteral("state.sqlite")))) << "it never got to its window";
    EXPECT_EQ(running.process().state(), QProcess::Running);

    QProcessEnvironment restart = hostEnvironment(addresses, third, runtime);
    restart.insert(QStringLiteral("ZEPH_DEV_DISABLED_SINGLE_INSTANCED"), QStringLiteral("true"));
    Child beside(QStringLiteral(WENDRO_TEST_HOST), {}, restart);
    ASSERT_TRUE(waitFor([&] { return windowIsUp(third); }, 15s)) << beside.process().readAllStandardError().toStdString();
    EXPECT_EQ(beside.process().state(), QProcess::Running);
    EXPECT_EQ(running.process().state(), QProcess::Running);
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
