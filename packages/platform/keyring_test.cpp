#include "platform/login_record_store.h"
#include "platform/seal_keyring.h"
#include "platform/secret_sealer.h"

#include "logging/logger.h"
#include "support/async_test.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/prctl.h>

using namespace platform;

namespace {

// A session bus and a GNOME Keyring of the test's own, with a private home: the person's own
// bus and keyring are never touched. They live as long as the test process: the keyring
// library's bus connection ends the process when its bus goes away, so they are told to end
// when the process does instead of being stopped by the test.
class PrivateKeyring {
public:
    static PrivateKeyring &instance()
    {
        static auto *keyring = new PrivateKeyring; // outlives every test, see above
        return *keyring;
    }

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] const QString &problem() const { return m_problem; }
    [[nodiscard]] const QString &address() const { return m_address; }

private:
    PrivateKeyring()
    {
        const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (dbus.isEmpty() || keyring.isEmpty()) {
            m_problem = QStringLiteral("dbus-daemon or gnome-keyring-daemon is missing (scripts/install-deps installs them)");
            return;
        }
        const QString home = m_home.path();
        const QString runtime = QDir(home).filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(home).filePath(QStringLiteral("cache")));
        // No display: an unlock prompt cannot be shown, so a locked keyring refuses at once.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));

        start(m_bus, env, dbus,
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
               QStringLiteral("--address=unix:path=") + QDir(runtime).filePath(QStringLiteral("bus"))});
        if (!m_bus.waitForStarted(5000)) {
            m_problem = QStringLiteral("dbus-daemon did not start");
            return;
        }
        const bool named = test_support::waitFor([this] { return m_bus.canReadLine() || m_bus.state() != QProcess::Running; },
                                                 std::chrono::seconds(10));
        m_address = named ? QString::fromUtf8(m_bus.readLine()).trimmed() : QString();
        if (m_address.isEmpty()) {
            m_problem = QStringLiteral("dbus-daemon named no address");
            return;
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());

        // "--unlock" makes the login keyring with the password read from its input, unlocked.
        start(m_keyring, env, keyring,
              {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(5000)) {
            m_problem = QStringLiteral("gnome-keyring-daemon did not start");
            return;
        }
        m_keyring.write("test-password");
        m_keyring.closeWriteChannel();
        m_running = test_support::waitFor([] { return SealKeyring::available(); }, std::chrono::seconds(10));
        if (!m_running) {
            m_problem = QStringLiteral("gnome-keyring-daemon did not answer on the bus");
        }
    }

    static void start(QProcess &process, const QProcessEnvironment &env, const QString &program, const QStringList &arguments)
    {
        process.setProcessEnvironment(env);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process.start(program, arguments);
    }

    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_problem;
    bool m_running = false;
};

class KeyringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrivateKeyring &keyring = PrivateKeyring::instance();
        if (!keyring.isRunning() && keyring.problem().contains(QStringLiteral("missing"))) {
            GTEST_SKIP() << keyring.problem().toStdString();
        }
        ASSERT_TRUE(keyring.isRunning()) << keyring.problem().toStdString();
        ASSERT_TRUE(m_dir.isValid());
        SecretSealer::forgetKeyPlacesForTest();
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) { m_log.append(record); });
    }

    void TearDown() override { SecretSealer::forgetKeyPlacesForTest(); }

    [[nodiscard]] QString folder() const { return m_dir.filePath(QStringLiteral("wendro")); }

    [[nodiscard]] QStringList warnings() const
    {
        QStringList lines;
        for (const logging::LogRecord &record : m_log) {
            if (record.loggerName == QLatin1String("platform.keyring") && record.level == logging::Level::warning) {
                lines.append(record.message);
            }
        }
        return lines;
    }

    void expectNoLogLineHolds(const QByteArray &secret) const
    {
        for (const logging::LogRecord &record : m_log) {
            EXPECT_FALSE(record.message.contains(QString::fromLatin1(secret.toBase64()))) << record.message.toStdString();
            EXPECT_FALSE(record.message.contains(QString::fromUtf8(secret))) << record.message.toStdString();
        }
    }

    // What a run without a session bus does: the key stays in the folder's file.
    template <typename Work>
    static void withoutBus(Work work)
    {
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        SecretSealer::forgetKeyPlacesForTest();
        work();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        SecretSealer::forgetKeyPlacesForTest();
    }

    QTemporaryDir m_dir;
    QObject m_context;
    QList<logging::LogRecord> m_log;
};

TEST_F(KeyringTest, TheKeyLivesInTheKeyringAndNoKeyFileIsWritten)
{
    const QString record = QStringLiteral(R"({"phone":"13800000001","uid":"10001","signature":"sig-secret"})");
    SecretSealer sealer(folder());
    const auto sealed = sealer.seal("plain");
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(sealer.keyInKeyring());
    EXPECT_FALSE(QFile::exists(sealer.keyPath()));
    const SealKeyring::Answer stored = SealKeyring::read(sealer.keyringName());
    ASSERT_EQ(stored.outcome, SealKeyring::Outcome::done);
    EXPECT_EQ(stored.secret.size(), 32);

    LoginRecordStore(folder()).persistLoginInfo(record);
    EXPECT_TRUE(QFile::exists(LoginRecordStore(folder()).recordPath()));
    // A later run asks the keyring again and opens both.
    SecretSealer::forgetKeyPlacesForTest();
    EXPECT_EQ(SecretSealer(folder()).unseal(*sealed), QByteArray("plain"));
    EXPECT_EQ(LoginRecordStore(folder()).fetchLoginInfo(), record);
    EXPECT_FALSE(QFile::exists(sealer.keyPath()));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
    expectNoLogLineHolds(stored.secret);
    expectNoLogLineHolds("sig-secret");
}

TEST_F(KeyringTest, WithoutABusTheKeyFileSealsAndOpensAsBefore)
{
    withoutBus([this] {
        EXPECT_FALSE(SealKeyring::available());
        SecretSealer sealer(folder());
        const auto sealed = sealer.seal("plain");
        ASSERT_TRUE(sealed);
        EXPECT_FALSE(sealer.keyInKeyring());
        EXPECT_TRUE(QFile::exists(sealer.keyPath()));
        SecretSealer::forgetKeyPlacesForTest();
        EXPECT_EQ(SecretSealer(folder()).unseal(*sealed), QByteArray("plain"));
    });
    EXPECT_EQ(SealKeyring::read(SecretSealer(folder()).keyringName()).outcome, SealKeyring::Outcome::missing);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

TEST_F(KeyringTest, AnEarlierVersionsKeyFileMovesIntoTheKeyringAndIsRemoved)
{
    const QString record = QStringLiteral(R"({"phone":"13800000001","uid":"10001","signature":"sig-old"})");
    QByteArray fileKey;
    std::optional<QByteArray> sealed;
    withoutBus([&] {
        SecretSealer sealer(folder());
        sealed = sealer.seal("sealed before");
        LoginRecordStore(folder()).persistLoginInfo(record);
        QFile key(sealer.keyPath());
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        fileKey = key.readAll();
    });
    ASSERT_TRUE(sealed);
    ASSERT_EQ(fileKey.size(), 32);

    SecretSealer sealer(folder());
    EXPECT_EQ(sealer.unseal(*sealed), QByteArray("sealed before"));
    EXPECT_TRUE(sealer.keyInKeyring());
    EXPECT_FALSE(QFile::exists(sealer.keyPath())) << "the key file goes once the keyring holds its key";
    const SealKeyring::Answer moved = SealKeyring::read(sealer.keyringName());
    ASSERT_EQ(moved.outcome, SealKeyring::Outcome::done);
    EXPECT_EQ(moved.secret, fileKey);
    SecretSealer::forgetKeyPlacesForTest();
    EXPECT_EQ(LoginRecordStore(folder()).fetchLoginInfo(), record) << "the saved sign-in survives the move";
    expectNoLogLineHolds(fileKey);
}

// Locks the keyring for the rest of the process: keep it last.
TEST_F(KeyringTest, ARefusingKeyringLeavesTheKeyInItsFileWithAWarning)
{
    QDBusConnection bus = QDBusConnection::connectToBus(PrivateKeyring::instance().address(), QStringLiteral("lock"));
    QDBusMessage lock = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                                       QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))});
    const QDBusMessage locked = bus.call(lock);
    QDBusConnection::disconnectFromBus(QStringLiteral("lock"));
    ASSERT_EQ(locked.type(), QDBusMessage::ReplyMessage) << locked.errorMessage().toStdString();

    const QString record = QStringLiteral(R"({"phone":"13800000001","uid":"10001","signature":"sig-kept"})");
    LoginRecordStore store(folder());
    store.persistLoginInfo(record);
    SecretSealer sealer(folder());
    ASSERT_TRUE(sealer.seal("x"));
    EXPECT_FALSE(sealer.keyInKeyring());
    EXPECT_TRUE(QFile::exists(sealer.keyPath()));
    EXPECT_FALSE(warnings().isEmpty());
    SecretSealer::forgetKeyPlacesForTest();
    EXPECT_EQ(LoginRecordStore(folder()).fetchLoginInfo(), record) << "the sign-in is kept";
    expectNoLogLineHolds("sig-kept");
}

} // namespace
