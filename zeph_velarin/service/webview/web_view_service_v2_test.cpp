#include "service/webview/web_view_service_v2.h"

#include "env_service/env_table.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;
using test_support::runTask;
using test_support::waitFor;
using webview_runner::WebviewRunnerEvent;
using webview_runner::WebviewRunnerEventType;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void useSwitches(const QList<std::pair<QString, QString>> &switches)
{
    env_service::EnvMap map;
    for (const auto &[name, value] : switches) {
        map.set(name, value);
    }
    env_service::EnvTable::instance().resetForTest(map, QStringLiteral("/nonexistent/wendro"));
    env_service::EnvTable::instance().ensureSync();
}

struct ServiceTest : ::testing::Test {
    timing::ScopedTimeScale fast{0.1};
    QTemporaryDir dir;
    WebViewLocations locations;

    ServiceTest()
    {
        locations.shippedDir = dir.filePath(QStringLiteral("install/webview"));
        locations.shippedProgram = locations.shippedDir + QStringLiteral("/wendro_webview_runner");
        locations.copyDir = dir.filePath(QStringLiteral("sandbox/wr"));
        locations.copyProgram = locations.copyDir + QStringLiteral("/wendro_webview_runner");
        locations.workDir = dir.filePath(QStringLiteral("sandbox/webview"));
        locations.captchaPage = dir.filePath(QStringLiteral("sandbox/vc.html"));
    }
    ~ServiceTest() override { env_service::EnvTable::instance().resetForTest(); }

    // A shipped folder: program, version and the sums of both.
    void ship(const QByteArray &program, const QByteArray &version)
    {
        writeFile(locations.shippedProgram, program);
        writeFile(locations.shippedDir + QStringLiteral("/version"), version);
        const auto hex = [](const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); };
        writeFile(locations.shippedDir + QStringLiteral("/sha256sums"),
                  hex(version) + "  version\n" + hex(program) + "  wendro_webview_runner\n");
    }
};

TEST_F(ServiceTest, PlacementIsCentredOnTheWindowBounds)
{
    const QRect bounds(100, 100, 1080, 720);
    EXPECT_EQ(WebViewServiceV2::captchaGeometry(bounds), QRect(490, 345, 300, 230));
    EXPECT_EQ(WebViewServiceV2::wxGeometry(bounds), QRect(265, 200, 750, 520));
    // The toolkit's captcha view centres the same way on its window.
    QRect viewGeometry(QPoint(0, 0), QSize(300, 230));
    viewGeometry.moveCenter(bounds.center());
    EXPECT_EQ(viewGeometry, QRect(490, 345, 300, 230));
}

TEST_F(ServiceTest, SettingsAndInputRules)
{
    EXPECT_TRUE(WebViewServiceV2::isValidAppId(QStringLiteral("2090000001")));
    EXPECT_TRUE(WebViewServiceV2::isValidAppId(QStringLiteral("abcXYZ09")));
    for (const char *bad : {"", "fake-captcha-app-id", "1\"><script>", "a b", "中文"}) {
        EXPECT_FALSE(WebViewServiceV2::isValidAppId(QString::fromUtf8(bad))) << bad;
    }
    EXPECT_FALSE(WebViewServiceV2::runsFromCopy(QStringLiteral("C:\\Program Files\\w\\webview\\r.exe"), true));
    EXPECT_FALSE(WebViewServiceV2::runsFromCopy(QStringLiteral("c:/w/r.exe"), true));
    EXPECT_TRUE(WebViewServiceV2::runsFromCopy(QStringLiteral("D:\\w\\r.exe"), true));
    EXPECT_FALSE(WebViewServiceV2::runsFromCopy(QStringLiteral("/opt/wendro/webview/r"), false));

    useSwitches({{QStringLiteral("ZEPH_DEV_ELECTRON_WEBVIEW_PORT"), QStringLiteral("12345")}});
    EXPECT_EQ(WebViewServiceV2::choosePort(), 12345);
    EXPECT_EQ(WebViewServiceV2::captchaResultAddress(), QUrl(QStringLiteral("https://captcha.wendro.invalid/result")));
    useSwitches({{QStringLiteral("ZEPH_DEV_CAPTCHA_RESULT_URL"), QStringLiteral("http://127.0.0.1:9/captcha/done")}});
    EXPECT_EQ(WebViewServiceV2::captchaResultAddress(), QUrl(QStringLiteral("http://127.0.0.1:9/captcha/done")));
    const int port = WebViewServiceV2::choosePort();
    EXPECT_GE(port, 12000);
    EXPECT_LE(port, 12999);
    useSwitches({{QStringLiteral("ZEPH_DEV_CAPTCHA_RESULT_URL"), QStringLiteral("javascript:alert(1)")}});
    EXPECT_EQ(WebViewServiceV2::captchaResultAddress().host(), QStringLiteral("captcha.wendro.invalid"));
}

TEST_F(ServiceTest, ShippedRunnerRunsInPlaceUnlessCopyingIsOn)
{
    ship("program", "1.0");
    useSwitches({});
    WebViewServiceV2 service(locations);
    runTask(service.ensure());
    EXPECT_TRUE(service.ready());
    EXPECT_EQ(service.executablePath(), locations.shippedProgram);
    EXPECT_FALSE(QFileInfo::exists(locations.copyDir));

    useSwitches({{QStringLiteral("ZEPH_DEV_WEBVIEW_RUNNER_PATH"), QStringLiteral("/elsewhere/runner")},
                 {QStringLiteral("ZEPH_DEV_WEBVIEW_RUNNER_COPY"), QStringLiteral("true")}});
    WebViewServiceV2 configured(locations);
    runTask(configured.ensure());
    EXPECT_EQ(configured.executablePath(), QStringLiteral("/elsewhere/runner"));
    EXPECT_FALSE(QFileInfo::exists(locations.copyDir));
}

TEST_F(ServiceTest, CopyIsMadeOnceRenewedWhenStaleAndRefusedWhenItCannotMatch)
{
    ship("program", "1.0");
    useSwitches({{QStringLiteral("ZEPH_DEV_WEBVIEW_RUNNER_COPY"), QStringLiteral("true")}});
    const QString marker = locations.copyDir + QStringLiteral("/marker");
    {
        WebViewServiceV2 service(locations);
        runTask(service.ensure());
        EXPECT_EQ(service.executablePath(), locations.copyProgram);
        ASSERT_TRUE(QFileInfo::exists(locations.copyProgram));
        writeFile(marker, "kept while the copy is current");
        runTask(service.ensure());
        EXPECT_TRUE(QFileInfo::exists(marker)); // equal version and sums: nothing copied
    }
    {
        // A tampered copy is copied again.
        writeFile(locations.copyProgram, "tampered");
        WebViewServiceV2 service(locations);
        runTask(service.ensure());
        EXPECT_FALSE(QFileInfo::exists(marker));
        QFile copy(locations.copyProgram);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), QByteArray("program"));
    }
    {
        // A new shipped version is copied again at the next start.
        ship("program 2", "2.0");
        writeFile(marker, "x");
        WebViewServiceV2 service(locations);
        runTask(service.ensure());
        EXPECT_FALSE(QFileInfo::exists(marker));
        EXPECT_EQ(service.executablePath(), locations.copyProgram);
    }
    {
        // Shipped files that do not match their own sums cannot mend a tampered copy: refused,
        // nothing to run.
        writeFile(locations.shippedProgram, "damaged in the install");
        writeFile(locations.copyProgram, "tampered");
        WebViewServiceV2 service(locations);
        runTask(service.ensure());
        EXPECT_TRUE(service.ready());
        EXPECT_TRUE(service.executablePath().isEmpty());
    }
}

// With the stand-in runner as a real process.
struct StandinServiceTest : ServiceTest {
    QList<std::pair<quint64, WebviewRunnerEvent>> events;

    std::unique_ptr<WebViewServiceV2> start(const QString &script = {})
    {
        locations.shippedDir = QStringLiteral(WENDRO_TEST_RUNNER_DIR);
        locations.shippedProgram = locations.shippedDir + QStringLiteral("/wendro_webview_runner");
        useSwitches({{QStringLiteral("ZEPH_DEV_ELECTRON_WEBVIEW_PORT"), QString::number(freePort())}});
        auto service = std::make_unique<WebViewServiceV2>(locations);
        service->setAppIdSource([] { return QStringLiteral("2090000001"); });
        service->setBoundsProvider([] { return QRect(100, 100, 1080, 720); });
        service->runner().setConnectDeadline(3s);
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("WR_STANDIN_SCRIPT"), script);
        service->runner().setExtraEnvironment(extra);
        QObject::connect(&service->runner(), &webview_runner::ElectronWebviewRunner::eventReceived,
                         [this](quint64 runner, const WebviewRunnerEvent &event) { events.append({runner, event}); });
        return service;
    }
    QList<webview_runner::WebviewRunnerEvent> updates() const
    {
        QList<WebviewRunnerEvent> list;
        for (const auto &[runner, event] : events) {
            if (event.type == WebviewRunnerEventType::updateWindow) {
                list.append(event);
            }
        }
        return list;
    }
};

TEST_F(StandinServiceTest, CaptchaOpensOverTheWindowAndReportsToItsOwnFlow)
{
    auto service = start(QStringLiteral("auto=pass;auto_delay_ms=50"));
    QList<std::pair<quint64, QUrl>> results;
    service->addOnUrlRequestCallback([&](quint64 runner, const QUrl &address) { results.append({runner, address}); });
    const auto runner = runTask(service->createCaptchaWindow(), 15s);
    ASSERT_TRUE(runner.has_value());
    ASSERT_TRUE(waitFor([&] { return !results.isEmpty(); }, 10s));
    ASSERT_EQ(updates().size(), 1);
    const json_qt::Json shown = updates().first().data;
    EXPECT_EQ(json_qt::intOr(shown, "left"), 490);
    EXPECT_EQ(json_qt::intOr(shown, "top"), 345);
    EXPECT_EQ(json_qt::intOr(shown, "width"), 300);
    EXPECT_EQ(json_qt::intOr(shown, "height"), 230);
    EXPECT_EQ(json_qt::textOr(shown, "page"), QStringLiteral("captcha")); // the app id was read from the page

    EXPECT_EQ(results.first().first, *runner);
    const QUrl &address = results.first().second;
    EXPECT_EQ(address.host(), QStringLiteral("captcha.wendro.invalid"));
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("ret")), QStringLiteral("0"));
    EXPECT_FALSE(query.queryItemValue(QStringLiteral("ticket")).isEmpty());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("appid")), QStringLiteral("2090000001"));

    service->close();
    EXPECT_EQ(service->urlCallbackCount(), 0);
    runTask(service->killAllInstance(), 10s);
}

TEST_F(StandinServiceTest, TwoCaptchasAtOnceShareOneStart)
{
    auto service = start();
    auto first = service->createCaptchaWindow();
    auto second = service->createCaptchaWindow(WebViewServiceV2::captchaGeometry(QRect(0, 0, 800, 600)));
    const auto a = runTask(std::move(first), 15s);
    const auto b = runTask(std::move(second), 15s);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(service->startCount(), 1);
    ASSERT_TRUE(waitFor([&] { return updates().size() == 2; }, 10s));
    EXPECT_EQ(json_qt::intOr(updates().last().data, "windows"), 2);
    for (const auto &[runner, event] : events) {
        EXPECT_EQ(runner, *a);
    }
    runTask(service->killAllInstance(), 10s);
}

TEST_F(StandinServiceTest, WeChatWindowNeedsAWebAddressAndScansItsRedirect)
{
    auto service = start(QStringLiteral("auto=scan_new;auto_delay_ms=50"));
    EXPECT_FALSE(runTask(service->createWxWindow(QString())).has_value());
    EXPECT_FALSE(runTask(service->createWxWindow(QStringLiteral("file:///etc/passwd"))).has_value());
    EXPECT_EQ(service->startCount(), 0);

    QList<QUrl> results;
    service->addOnUrlRequestCallback([&](quint64, const QUrl &address) { results.append(address); });
    bool announced = false;
    const auto runner = runTask(service->createWxWindow(QStringLiteral("https://open.wx.test/connect/qrconnect?appid=wx1&state=s1&redirect_uri=")
                                                            + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("http://127.0.0.1:1/wx/cb"))),
                                                        [&] { announced = true; }),
                                15s);
    ASSERT_TRUE(runner.has_value());
    EXPECT_TRUE(announced);
    ASSERT_TRUE(waitFor([&] { return !results.isEmpty(); }, 10s));
    const json_qt::Json shown = updates().first().data;
    EXPECT_EQ(json_qt::intOr(shown, "left"), 265);
    EXPECT_EQ(json_qt::intOr(shown, "top"), 200);
    EXPECT_EQ(json_qt::textOr(shown, "page"), QStringLiteral("qr"));
    EXPECT_EQ(results.first().path(), QStringLiteral("/wx/cb"));
    EXPECT_EQ(QUrlQuery(results.first()).queryItemValue(QStringLiteral("state")), QStringLiteral("s1"));
    runTask(service->killAllInstance(), 10s);
}

// A dialog that hid and closed its window, then a second opening: the second window shows.
TEST_F(StandinServiceTest, AWeChatWindowOpensAgainAfterTheFirstWasHiddenAndClosed)
{
    auto service = start();
    const QString page = QStringLiteral("https://open.wx.test/connect/qrconnect?appid=wx1&state=s1&redirect_uri=")
        + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("http://127.0.0.1:1/wx/cb")));
    ASSERT_TRUE(runTask(service->createWxWindow(page), 15s).has_value());
    ASSERT_TRUE(waitFor([&] { return updates().size() == 1; }, 10s));
    service->showWebview(false);
    service->close();
    ASSERT_TRUE(runTask(service->createWxWindow(page), 15s).has_value()) << "a runner for the second opening";
    ASSERT_TRUE(waitFor([&] { return updates().size() == 2; }, 10s)) << "the second window shows";
    EXPECT_EQ(service->startCount(), 2);
    runTask(service->killAllInstance(), 10s);
}

TEST_F(StandinServiceTest, BadAppIdOpensNothingAndTheKeepSwitchKillsNothing)
{
    auto service = start();
    service->setAppIdSource([] { return QStringLiteral("x\"><img>"); });
    EXPECT_FALSE(runTask(service->createCaptchaWindow()).has_value());
    service->setAppIdSource([] { return QString(); });
    EXPECT_FALSE(runTask(service->createCaptchaWindow()).has_value());
    EXPECT_EQ(service->startCount(), 0);

    service->setAppIdSource([] { return QStringLiteral("2090000001"); });
    ASSERT_TRUE(runTask(service->createCaptchaWindow(), 15s).has_value());
    QPointer<QProcess> process = service->runner().process();
    ASSERT_TRUE(process);
    useSwitches({{QStringLiteral("ZEPH_DEV_DISABLED_ELECTRON_WEBVIEW_CLOSE"), QStringLiteral("true")}});
    runTask(service->killAllInstance());
    test_support::processEventsFor(100ms);
    EXPECT_TRUE(process && process->state() == QProcess::Running);
    useSwitches({});
    runTask(service->killAllInstance(), 10s);
    EXPECT_TRUE(!process || process->state() == QProcess::NotRunning);
}

} // namespace
} // namespace zeph
