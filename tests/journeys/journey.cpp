#include "journey.h"

#include "support/async_test.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>

#ifndef WENDRO_JOURNEY_BIN
#error "WENDRO_JOURNEY_BIN must name the folder with wendro and fake_service"
#endif

namespace journeys {

namespace {

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;
// Between two looks at the tree: short, the reading itself takes a while.
constexpr auto kPollGap = 50ms;

QString findA11yLauncher()
{
    for (const char *path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                             "/usr/lib/x86_64-linux-gnu/at-spi-bus-launcher"}) {
        if (QFileInfo(QString::fromLatin1(path)).isExecutable()) {
            return QString::fromLatin1(path);
        }
    }
    return {};
}

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

void Journey::SetUp()
{
    m_bin = QStringLiteral(WENDRO_JOURNEY_BIN);
    ASSERT_TRUE(m_work.isValid());
    m_x = std::make_unique<input_hook::testing::PrivateXServer>(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(m_x->isRunning()) << "Xvfb could not start";

    // A session bus of the journey's own, and the accessibility bus on it.
    const QString runtime = m_work.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_sessionDaemon.start(QStringLiteral("dbus-daemon"),
                          {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                           QStringLiteral("--address=unix:path=") + m_work.filePath(QStringLiteral("session_bus"))});
    ASSERT_TRUE(m_sessionDaemon.waitForStarted(5000)) << "dbus-daemon could not start";
    QDeadlineTimer busDeadline(10000);
    while (!m_sessionDaemon.canReadLine() && !busDeadline.hasExpired() &&
           m_sessionDaemon.state() == QProcess::Running) {
        m_sessionDaemon.waitForReadyRead(100);
    }
    m_sessionBus = QString::fromUtf8(m_sessionDaemon.readLine()).trimmed();
    ASSERT_FALSE(m_sessionBus.isEmpty()) << "dbus-daemon named no address";

    const QString launcher = findA11yLauncher();
    ASSERT_FALSE(launcher.isEmpty()) << "at-spi-bus-launcher is missing (scripts/install-deps installs at-spi2-core)";
    QProcessEnvironment busEnv = QProcessEnvironment::systemEnvironment();
    busEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
    busEnv.insert(QStringLiteral("DISPLAY"), m_x->displayName());
    busEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_a11yLauncher.setProcessEnvironment(busEnv);
    m_a11yLauncher.setStandardOutputFile(QProcess::nullDevice());
    m_a11yLauncher.setStandardErrorFile(m_work.filePath(QStringLiteral("a11y.log")));
    m_a11yLauncher.start(launcher, {QStringLiteral("--launch-immediately")});
    ASSERT_TRUE(m_a11yLauncher.waitForStarted(5000));

    ASSERT_TRUE(m_service.start(m_bin, m_work.filePath(QStringLiteral("service.json"))))
        << "the test service did not start from " << m_bin.toStdString();
    m_reader = std::make_unique<AtspiReader>(m_sessionBus);
    m_person = std::make_unique<client_session::XPerson>(m_x->displayName());
    ASSERT_TRUE(m_person->isOpen());
}

void Journey::TearDown()
{
    if (m_client.state() != QProcess::NotRunning || m_starts > 0) {
        checkForErrors();
    }
    if (m_client.state() != QProcess::NotRunning) {
        endProcess(m_client);
    }
    m_reader.reset();
    m_person.reset();
    m_service.stop();
    endProcess(m_a11yLauncher);
    endProcess(m_sessionDaemon);
    m_x.reset();
}

client_session::ClientSandbox Journey::sandbox(const QString &name)
{
    if (name == QStringLiteral("client") && m_defaultBox) {
        return *m_defaultBox;
    }
    client_session::ClientSandbox box = client_session::ClientSandbox::make(m_work.path(), name);
    if (name == QStringLiteral("client")) {
        m_defaultBox = box;
    }
    m_boxes.push_back(box);
    return box;
}

void Journey::startClient(std::optional<client_session::ClientSandbox> box)
{
    const client_session::ClientSandbox used = box ? *box : sandbox();
    QProcessEnvironment env = client_session::clientEnvironment(m_service, used, m_x->displayName());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_ACCESSIBILITY"));
    env.insert(QStringLiteral("ZEPH_DEV_ENABLED_LOG_TO_FILE"), QStringLiteral("true"));
    // Error reports go to the test service, which keeps every request it gets.
    env.insert(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY"), QStringLiteral("false"));
    env.insert(QStringLiteral("ZEPH_DEV_FORCE_SENTRY_DSN"),
               QStringLiteral("http://journey@") + m_service.httpUrl().section(QStringLiteral("://"), 1) +
                   QStringLiteral("/7"));
    m_client.setProcessEnvironment(env);
    m_client.setProcessChannelMode(QProcess::MergedChannels);
    m_client.setStandardOutputFile(m_work.filePath(QStringLiteral("client-%1.out").arg(m_starts)));
    ++m_starts;
    m_client.start(m_bin + QStringLiteral("/wendro"), {});
    ASSERT_TRUE(m_client.waitForStarted(int(test_support::stretchedDeadline(10s).count()))) << "wendro did not start";
}

bool Journey::clientRunning()
{
    if (m_client.state() == QProcess::NotRunning) {
        return false;
    }
    m_client.waitForFinished(0);
    return m_client.state() != QProcess::NotRunning;
}

void Journey::stopClient()
{
    ASSERT_TRUE(clientRunning()) << "the client ended by itself:\n" << clientOutputTail().toStdString();
    checkForErrors();
    m_client.terminate();
    if (!m_client.waitForFinished(int(test_support::stretchedDeadline(kPatience).count()))) {
        m_client.kill();
        m_client.waitForFinished(5000);
        FAIL() << "the client did not end on SIGTERM";
    }
    // Without a handler of its own SIGTERM ends the process by the signal; anything else is a crash.
    const bool byTheSignal = m_client.exitStatus() == QProcess::CrashExit && m_client.exitCode() == SIGTERM;
    EXPECT_TRUE(m_client.exitStatus() == QProcess::NormalExit || byTheSignal)
        << "exit code " << m_client.exitCode() << '\n'
        << clientOutputTail().toStdString();
}

std::optional<int> Journey::waitForExit(std::chrono::milliseconds patience)
{
    if (m_client.state() != QProcess::NotRunning
        && !m_client.waitForFinished(int(test_support::stretchedDeadline(patience).count()))) {
        return std::nullopt;
    }
    if (m_client.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return m_client.exitCode();
}

AccessibleTree Journey::tree()
{
    QDeadlineTimer deadline(test_support::stretchedDeadline(kPatience));
    while (!deadline.hasExpired()) {
        if (auto snapshot = m_reader->snapshot(); snapshot && !snapshot->nodes.isEmpty()) {
            return *snapshot;
        }
        QThread::msleep(kPollGap.count());
    }
    return {};
}

AccessibleTree Journey::waitFor(const QString &what, const std::function<bool(const AccessibleTree &)> &done,
                                std::chrono::milliseconds patience)
{
    // Stretched in slow (sanitizer) builds like every wait of the test helpers.
    patience = test_support::stretchedDeadline(patience);
    QDeadlineTimer deadline(patience);
    AccessibleTree last;
    while (true) {
        if (!m_clientMayEnd && !clientRunning()) {
            ADD_FAILURE() << "the client ended while waiting for " << what.toStdString() << " (exit "
                          << m_client.exitCode() << (m_client.exitStatus() == QProcess::CrashExit ? ", crashed" : "")
                          << "):\n"
                          << clientOutputTail().toStdString();
            throw std::runtime_error("client ended");
        }
        if (auto snapshot = m_reader->snapshot()) {
            last = std::move(*snapshot);
            if (done(last)) {
                return last;
            }
        }
        if (deadline.hasExpired()) {
            break;
        }
        QCoreApplication::processEvents();
        QThread::msleep(kPollGap.count());
    }
    ADD_FAILURE() << "waited " << patience.count() << " ms in vain for " << what.toStdString()
                  << "; the screen: " << saveFailureScreenshot().toStdString() << "; the client's tree:\n"
                  << last.dump().toStdString();
    throw std::runtime_error("condition not met");
}

AccessibleNode Journey::waitForNode(const QString &name, const QString &role, std::chrono::milliseconds patience)
{
    const AccessibleTree found = waitFor(
        QStringLiteral("\"%1\"").arg(name),
        [&](const AccessibleTree &t) {
            const AccessibleNode *node = t.first(name, role);
            return node != nullptr && !node->extents.isEmpty();
        },
        patience);
    return *found.first(name, role);
}

QList<AccessibleNode> Journey::waitForFields(int count)
{
    QList<AccessibleNode> fields;
    waitFor(QStringLiteral("%1 input fields").arg(count), [&](const AccessibleTree &t) {
        fields.clear();
        for (const AccessibleNode &node : t.nodes) {
            if (node.isEditable() && !node.extents.isEmpty()) {
                fields.append(node);
            }
        }
        return fields.size() >= count;
    });
    return fields;
}

AccessibleNode Journey::fieldHolding(const QString &text)
{
    const AccessibleTree found = waitFor(QStringLiteral("a field holding \"%1\"").arg(text), [&](const AccessibleTree &t) {
        return t.firstWhere([&](const AccessibleNode &n) { return n.isEditable() && n.text == text; }) != nullptr;
    });
    return *found.firstWhere([&](const AccessibleNode &n) { return n.isEditable() && n.text == text; });
}

AccessibleTree Journey::waitForMainWindow()
{
    return waitFor(QStringLiteral("the main window"), [](const AccessibleTree &t) {
        const AccessibleNode *window = t.mainWindow();
        return window != nullptr && window->extents.width() > 900 && t.namedNodesWithin(window->extents) > 5;
    });
}

void Journey::waitForGone(const QString &text, std::chrono::milliseconds patience)
{
    waitFor(QStringLiteral("\"%1\" to go").arg(text), [&](const AccessibleTree &t) { return !t.contains(text); },
            patience);
}

void Journey::click(const QString &name, const QString &role) { click(waitForNode(name, role)); }

void Journey::submitPassword(const QString &password, const QString &phone)
{
    click(QStringLiteral("使用密码登录"));
    waitForNode(QStringLiteral("忘记密码?"));
    const QList<AccessibleNode> fields = waitForFields(2);
    click(fields.at(0));
    person().type(phone);
    click(fields.at(1));
    person().type(password);
    click(QStringLiteral("登录"), QStringLiteral("push button"));
}

void Journey::signIn(const QString &phone)
{
    submitPassword(QStringLiteral("Test1234"), phone);
    waitForMainWindow();
    passGuide();
}

void Journey::passGuide()
{
    // A new user's area page brings the guide once its progress has loaded: two steps, each
    // passed with its button.
    for (const QString &step : {QStringLiteral("下一步"), QStringLiteral("我知道了")}) {
        click(step, QStringLiteral("push button"));
        waitForGone(step);
    }
}

void Journey::closeChangelog()
{
    click(QStringLiteral("立即体验"), QStringLiteral("push button"));
    waitForGone(QStringLiteral("更新已完成"));
}

void Journey::openArea()
{
    waitForNode(QStringLiteral("大厅"));
}

void Journey::click(const AccessibleNode &node, int button) { m_person->click(node.centre(), button); }

QImage Journey::screenshot()
{
    Display *display = XOpenDisplay(m_x->displayName().toLocal8Bit().constData());
    if (display == nullptr) {
        return {};
    }
    QImage shot(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    XImage *image = XGetImage(display, DefaultRootWindow(display), 0, 0, kScreenWidth, kScreenHeight, AllPlanes, ZPixmap);
    if (image != nullptr) {
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                shot.setPixel(x, y, QRgb(XGetPixel(image, x, y)) | 0xFF000000U);
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return shot;
}

QString Journey::saveFailureScreenshot()
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QDir::current().filePath(QStringLiteral("journey-failures"));
    QDir().mkpath(folder);
    QString name = QString::fromUtf8(info->test_suite_name()) + u'.' + QString::fromUtf8(info->name());
    name.replace(u'/', u'_');
    const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
    return screenshot().save(path) ? path : QString();
}

int Journey::distinctColours(const QRect &area)
{
    Display *display = XOpenDisplay(m_x->displayName().toLocal8Bit().constData());
    if (display == nullptr) {
        return 0;
    }
    const QRect clipped = area.intersected(QRect(0, 0, kScreenWidth, kScreenHeight));
    QSet<unsigned long> colours;
    if (!clipped.isEmpty()) {
        XImage *image = XGetImage(display, DefaultRootWindow(display), clipped.x(), clipped.y(),
                                  unsigned(clipped.width()), unsigned(clipped.height()), AllPlanes, ZPixmap);
        if (image != nullptr) {
            for (int y = 0; y < clipped.height(); y += 4) {
                for (int x = 0; x < clipped.width(); x += 4) {
                    colours.insert(XGetPixel(image, x, y));
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return int(colours.size());
}

void Journey::expectNotBlank()
{
    const AccessibleTree shown = tree();
    const AccessibleNode *window = shown.mainWindow();
    ASSERT_NE(window, nullptr) << "no window shows";
    // The content beside the nav bar and area strip.
    const QRect content = window->extents.adjusted(window->extents.width() / 4, 40, 0, 0);
    EXPECT_GE(shown.namedNodesWithin(content), 3) << "the page is blank in the tree:\n" << shown.dump().toStdString();
    EXPECT_GE(distinctColours(content), 4) << "the page is blank on the screen";
}

QStringList Journey::errorReports()
{
    QStringList reports;
    static const QRegularExpression store(QStringLiteral("^/api/\\d+/(store|envelope)/?$"));
    const QJsonArray requests = QJsonDocument::fromJson(m_service.get(QStringLiteral("/__fake/requests"))).array();
    for (const QJsonValue &request : requests) {
        const QJsonObject object = request.toObject();
        if (store.match(object.value(QStringLiteral("path")).toString()).hasMatch()) {
            reports.append(object.value(QStringLiteral("body")).toString().left(2000));
        }
    }
    return reports;
}

QStringList Journey::severeLogLines()
{
    QStringList lines;
    for (const client_session::ClientSandbox &box : m_boxes) {
        lines << client_session::severeLogLines(box);
    }
    return lines;
}

void Journey::checkForErrors()
{
    if (!m_clientMayEnd && m_client.state() != QProcess::NotRunning) {
        EXPECT_TRUE(clientRunning()) << "the client ended:\n" << clientOutputTail().toStdString();
    }
    if (m_client.state() == QProcess::NotRunning && m_starts > 0) {
        EXPECT_NE(m_client.exitStatus(), QProcess::CrashExit) << "the client crashed:\n"
                                                              << clientOutputTail().toStdString();
    }
    const QStringList reports = errorReports();
    EXPECT_TRUE(reports.isEmpty()) << "the client reported errors:\n" << reports.join(u'\n').toStdString();
    const QStringList severe = severeLogLines();
    EXPECT_TRUE(severe.isEmpty()) << "the client's log has errors:\n" << severe.join(u'\n').toStdString();
}

QString Journey::clientOutputTail()
{
    QFile file(m_work.filePath(QStringLiteral("client-%1.out").arg(std::max(0, m_starts - 1))));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray all = file.readAll();
    return QString::fromUtf8(all.right(4000));
}

} // namespace journeys

namespace journeys {

QString Journey::displayName() const { return m_x ? m_x->displayName() : QString(); }

} // namespace journeys
