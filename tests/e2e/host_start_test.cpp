#include "json_qt/json_qt.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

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

// The standalone service on ephemeral ports and the switches that point a host at it.
class LocalService {
public:
    LocalService()
        : m_child(QStringLiteral(WENDRO_TEST_FAKE_SERVICE), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ws-port"), QStringLiteral("0")})
    {
        QString banner;
        m_started = waitFor([&] {
            banner += QString::fromUtf8(m_child.process().readAllStandardOutput());
            return banner.contains(QLatin1Char('\n'));
        }, 10s);
        m_words = banner.trimmed().split(QLatin1Char(' '));
    }
    [[nodiscard]] bool started() const { return m_started && m_words.size() >= 3; }
    [[nodiscard]] QString httpUrl() const { return m_words.value(1); }

    [[nodiscard]] QProcessEnvironment hostEnvironment(const QString &sandbox, const QString &runtime = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL"), QStringLiteral("true"));
        environment.insert(QStringLiteral("ZEPH_DEV_GO_HTTP_BASE"), m_words.value(1));
        environment.insert(QStringLiteral("ZEPH_DEV_WEBSOCKET"), m_words.value(2));
        environment.insert(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY"), QStringLiteral("true"));
        environment.insert(QStringLiteral("ZEPH_DEV_SANDBOX_PATH"), sandbox);
        // A private runtime and config folder: a host under test never raises, or gives way to, a running client.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.isEmpty() ? QDir(sandbox).filePath(QStringLiteral("run")) : runtime);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(sandbox).filePath(QStringLiteral("config")));
        // Only the test of the local server lets a host listen on the machine's fixed ports.
        environment.insert(QStringLiteral("ZEPH_DISABLE_LOCAL_HTTP_SERVER"), QStringLiteral("true"));
        return environment;
    }

private:
    Child m_child;
    bool m_started = false;
    QStringList m_words;
};

TEST(HostStart, WendroStartsAgainstTheStandaloneServiceAndWritesItsStartRecord)
{
    LocalService service;
    ASSERT_TRUE(service.started()) << "the fake service did not announce its ports";

    QTemporaryDir sandbox;
    Child host(QStringLiteral(WENDRO_TEST_HOST), {}, service.hostEnvironment(sandbox.path()));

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

// What the host's file log says about the local server: its port, or that none was free.
struct LocalServerLog {
    int port = 0;
    bool noPortFree = false;
};

LocalServerLog readLocalServerLog(const QString &sandbox)
{
    LocalServerLog result;
    const QDir folder(QDir(sandbox).filePath(QStringLiteral("log")));
    for (const QString &name : folder.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        const auto match = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(text);
        if (match.hasMatch()) {
            result.port = match.captured(1).toInt();
        }
        result.noPortFree = result.noPortFree || text.contains(QStringLiteral("Failed to start the server on any of the provided ports"));
    }
    return result;
}

TEST(HostStart, TheLocalServerAnswersPagesWhileTheHostRunsAndItsPortClosesWithTheHost)
{
    LocalService service;
    ASSERT_TRUE(service.started()) << "the fake service did not announce its ports";
    QTemporaryDir sandbox;
    QProcessEnvironment environment = service.hostEnvironment(sandbox.path());
    environment.remove(QStringLiteral("ZEPH_DISABLE_LOCAL_HTTP_SERVER"));
    environment.insert(QStringLiteral("ZEPH_DEV_ENABLED_LOG_TO_FILE"), QStringLiteral("true"));
    auto host = std::make_unique<Child>(QStringLiteral(WENDRO_TEST_HOST), QStringList{}, environment);

    LocalServerLog log;
    ASSERT_TRUE(waitFor([&] {
        log = readLocalServerLog(sandbox.path());
        return log.port != 0 || log.noPortFree;
    }, 15s)) << host->process().readAllStandardError().toStdString();
    if (log.port == 0) {
        GTEST_SKIP() << "every port of the local server is taken on this machine";
    }

    // A page of the test service asks whether the client runs.
    QTcpSocket page;
    QByteArray answer;
    bool closed = false;
    QObject::connect(&page, &QTcpSocket::readyRead, [&] { answer += page.readAll(); });
    QObject::connect(&page, &QTcpSocket::disconnected, [&] { closed = true; });
    page.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(log.port));
    const QUrl origin(service.httpUrl());
    page.write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(log.port) + "\r\nOrigin: http://127.0.0.1:"
               + QByteArray::number(origin.port()) + "\r\n\r\n");
    ASSERT_TRUE(waitFor([&] { return closed; }, 10s));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith(R"({"status":"working"})")) << answer.toStdString();

    host.reset(); // terminated, killed if it does not end
    QTcpSocket late;
    bool refused = false;
    QObject::connect(&late, &QTcpSocket::errorOccurred, [&](QAbstractSocket::SocketError error) {
        refused = error == QAbstractSocket::ConnectionRefusedError;
    });
    late.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(log.port));
    EXPECT_TRUE(waitFor([&] { return refused; }, 5s)) << "port " << log.port << " still listens after the host ended";
}

bool windowIsUp(const QString &sandbox)
{
    return QFile::exists(QDir(sandbox).filePath(QStringLiteral("zephEnter.log")))
        && QFile::exists(QDir(sandbox).filePath(QStringLiteral("state.sqlite")));
}

TEST(HostStart, ASecondStartGivesWayWithCodeZeroUnlessTheSwitchSaysRestart)
{
    LocalService service;
    ASSERT_TRUE(service.started()) << "the fake service did not announce its ports";
    QTemporaryDir root;
    const QString runtime = root.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    const QString third = root.filePath(QStringLiteral("third"));

    Child running(QStringLiteral(WENDRO_TEST_HOST), {}, service.hostEnvironment(first, runtime));
    ASSERT_TRUE(waitFor([&] { return windowIsUp(first); }, 15s)) << running.process().readAllStandardError().toStdString();

    Child later(QStringLiteral(WENDRO_TEST_HOST), {}, service.hostEnvironment(second, runtime));
    ASSERT_TRUE(later.process().waitForFinished(15000)) << "the second start should end at once";
    EXPECT_EQ(later.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.process().exitCode(), 0);
    EXPECT_FALSE(QFile::exists(QDir(second).filePath(QStringLiteral("state.sqlite")))) << "it never got to its window";
    EXPECT_EQ(running.process().state(), QProcess::Running);

    QProcessEnvironment restart = service.hostEnvironment(third, runtime);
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
