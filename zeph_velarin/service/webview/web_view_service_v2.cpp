#include "service/webview/web_view_service_v2.h"

#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "service/app_setting/app_setting_service.h"
#include "service/path/path_service.h"
#include "timing/durations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <cmath>
#include <stdexcept>

namespace zeph {

namespace {

using namespace std::chrono_literals;
using webview_runner::ElectronWebviewRunner;

constexpr auto kCopySwitch = "ZEPH_DEV_WEBVIEW_RUNNER_COPY";
constexpr auto kResultSwitch = "ZEPH_DEV_CAPTCHA_RESULT_URL";
constexpr auto kDsnSwitch = "ZEPH_DEV_WEBVIEW_SENTRY_DSN";
constexpr auto kDefaultResult = "https://captcha.wendro.invalid/result";
constexpr auto kSumsFile = "sha256sums";

logging::Logger webViewLog()
{
    return logging::Logger(QStringLiteral("webView.service"));
}

QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.read(64 * 1024)).trimmed();
}

std::optional<QByteArray> sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return std::nullopt;
    }
    return hash.result().toHex();
}

// "<hex>  <relative path>" per line; none when the list is missing, malformed or names a path
// outside the folder.
std::optional<QList<std::pair<QString, QByteArray>>> readSums(const QString &folder)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(kSumsFile)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.+)$"));
    QList<std::pair<QString, QByteArray>> sums;
    for (const auto &raw : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        const auto match = line.match(text);
        const QString name = match.captured(2);
        if (!match.hasMatch() || QDir::isAbsolutePath(name) || QDir::cleanPath(name).startsWith(QStringLiteral(".."))) {
            return std::nullopt;
        }
        sums.append({QDir::cleanPath(name), match.captured(1).toLatin1().toLower()});
    }
    if (sums.isEmpty()) {
        return std::nullopt;
    }
    return sums;
}

} // namespace

WebViewLocations WebViewLocations::fromPaths()
{
    PathService paths;
    WebViewLocations locations;
    locations.shippedDir = paths.webviewRunnerDirPath();
    locations.shippedProgram = paths.webviewRunnerPath();
    locations.copyDir = paths.sandboxDirWebviewDirPath();
    locations.copyProgram = paths.sandboxWebviewRunnerPath();
    locations.workDir = paths.sandboxDirWebviewLogsPath();
    locations.captchaPage = paths.captchaHtmlPath();
    return locations;
}

WebViewServiceV2 &WebViewServiceV2::instance()
{
    static auto *service = new WebViewServiceV2(WebViewLocations::fromPaths());
    return *service;
}

WebViewServiceV2::WebViewServiceV2(WebViewLocations locations, QObject *parent)
    : ui::WebViewHost(parent), m_locations(std::move(locations))
{
    const auto configured = env_service::EnvService::webviewRunnerPath();
    m_runner.init(configured && !configured->isEmpty() ? *configured : m_locations.shippedProgram);
    m_runner.setErrorReportingDsn(env_service::EnvService::getEnvironment(QString::fromLatin1(kDsnSwitch)).value_or(QString()));
    m_appId = [] { return AppSettingService::instance().captchaAppid(); };
}

QRect WebViewServiceV2::captchaGeometry(const QRect &bounds)
{
    const double centreX = bounds.x() + bounds.width() / 2.0;
    const double centreY = bounds.y() + bounds.height() / 2.0;
    return {int(std::trunc(centreX - 150)), int(std::trunc(centreY - 115)), 300, 230};
}

QRect WebViewServiceV2::wxGeometry(const QRect &bounds)
{
    const double centreX = bounds.x() + bounds.width() / 2.0;
    const double centreY = bounds.y() + bounds.height() / 2.0;
    return {int(std::trunc(centreX - 375)), int(std::trunc(centreY - 260)), 750, 520};
}

QUrl WebViewServiceV2::captchaResultAddress()
{
    const QUrl configured(env_service::EnvService::getEnvironment(QString::fromLatin1(kResultSwitch)).value_or(QString()),
                          QUrl::StrictMode);
    const QString scheme = configured.scheme().toLower();
    if (configured.isValid() && !configured.host().isEmpty() && !configured.hasQuery() && !configured.hasFragment()
        && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))) {
        return configured;
    }
    return QUrl(QString::fromLatin1(kDefaultResult));
}

bool WebViewServiceV2::isValidAppId(const QString &appId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]+$"));
    return pattern.match(appId).hasMatch();
}

bool WebViewServiceV2::runsFromCopy(const QString &shippedProgram, bool copySetting)
{
    if (shippedProgram.toLower().startsWith(QStringLiteral("c:"))) {
        return false;
    }
    return copySetting;
}

int WebViewServiceV2::choosePort()
{
    const QString configured = env_service::EnvService::electronWebviewPort();
    if (!configured.isEmpty()) {
        bool ok = false;
        const int port = configured.toInt(&ok);
        if (ok && port > 0 && port < 65536) {
            return port;
        }
    }
    return 12000 + int(QRandomGenerator::global()->bounded(1000));
}

QCoro::Task<> WebViewServiceV2::ensure()
{
    try {
        ensureWebview();
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("ensure webview failed"));
    }
    m_ready = true;
    co_return;
}

void WebViewServiceV2::ensureWebview()
{
    const auto configured = env_service::EnvService::webviewRunnerPath();
    if (configured && !configured->isEmpty()) {
        return;
    }
    const bool copySetting = env_service::EnvService::getEnvironmentBool(QString::fromLatin1(kCopySwitch));
    if (!runsFromCopy(m_locations.shippedProgram, copySetting)) {
        m_runner.init(m_locations.shippedProgram);
        return;
    }
    webViewLog().warning(QStringLiteral("webview at ") + m_locations.shippedProgram);
    m_runner.init(m_locations.copyProgram);
    if (copyIsCurrent()) {
        return;
    }
    if (QFileInfo::exists(m_locations.copyDir) && !QDir(m_locations.copyDir).removeRecursively()) {
        m_runner.init(QString());
        throw std::runtime_error("cannot remove the old runner copy");
    }
    PathService::copyPathSync(m_locations.shippedDir, m_locations.copyDir);
    if (!copyIsCurrent()) {
        // Never start a program that differs from what was shipped.
        m_runner.init(QString());
        throw std::runtime_error("the runner copy does not match the shipped sums");
    }
}

bool WebViewServiceV2::copyIsCurrent()
{
    const QString copyVersion = readTrimmed(QDir(m_locations.copyDir).filePath(QStringLiteral("version")));
    if (copyVersion.isEmpty()) {
        return false;
    }
    if (!m_shippedVersion) {
        m_shippedVersion = readTrimmed(QDir(m_locations.shippedDir).filePath(QStringLiteral("version")));
    }
    if (copyVersion != *m_shippedVersion) {
        return false;
    }
    const auto sums = readSums(m_locations.shippedDir);
    if (!sums) {
        return false;
    }
    for (const auto &[name, digest] : *sums) {
        if (sha256Of(QDir(m_locations.copyDir).filePath(name)) != digest) {
            return false;
        }
    }
    return true;
}

QCoro::Task<> WebViewServiceV2::prepareWebview()
{
    if (m_preparing) {
        co_await qCoro(this, &WebViewServiceV2::preparationFinished);
        co_return;
    }
    m_preparing = true;
    QPointer<WebViewServiceV2> self = this;
    auto running = runPreparation();
    co_await std::move(running);
    if (self) {
        self->m_preparing = false;
        emit self->preparationFinished();
    }
}

QCoro::Task<> WebViewServiceV2::runPreparation()
{
    QPointer<WebViewServiceV2> self = this;
    try {
        ++m_startCount;
        webViewLog().warning(QStringLiteral("init webview start"));
        webViewLog().warning(QStringLiteral("init webview created"));
        auto killing = m_runner.killAllInstance();
        co_await std::move(killing);
        if (!self) {
            co_return;
        }
        ensureWebview();
        const int port = choosePort();
        const QString folder = m_locations.workDir;
        auto preparing = m_runner.prepare(folder, port, folder, folder);
        const auto result = co_await std::move(preparing);
        if (!self) {
            co_return;
        }
        webViewLog().warning(QStringLiteral("init webview show ") + webview_runner::toString(result));
        webViewLog().warning(QStringLiteral("init webview show end"));
        // Every navigation of this runner goes to the flows, named by the runner it came from.
        m_runner.addUrlWillChangeCallback(this, [self](quint64 runner, const QString &url) {
            if (self) {
                self->deliverUrl(runner, QUrl(url));
            }
        });
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("_prepareWebview failed"));
    }
}

QRect WebViewServiceV2::bounds() const
{
    return m_bounds ? m_bounds() : QRect();
}

std::optional<WebViewServiceV2::RunnerId> WebViewServiceV2::openedRunner() const
{
    if (!m_runner.hasChannel()) {
        return std::nullopt;
    }
    return m_runner.currentRunner();
}

QCoro::Task<std::optional<WebViewServiceV2::RunnerId>> WebViewServiceV2::createCaptchaWindow()
{
    const QRect geometry = captchaGeometry(bounds());
    auto opening = createCaptchaWindow(geometry);
    co_return co_await std::move(opening);
}

QCoro::Task<std::optional<WebViewServiceV2::RunnerId>> WebViewServiceV2::createCaptchaWindow(QRect geometry)
{
    QPointer<WebViewServiceV2> self = this;
    const QString appId = m_appId ? m_appId() : QString();
    if (appId.isEmpty()) {
        webViewLog().warning(QStringLiteral("captchaAppid is empty"));
        co_return std::nullopt;
    }
    if (!isValidAppId(appId)) {
        webViewLog().warning(QStringLiteral("captchaAppid is not letters and digits: no captcha window"));
        co_return std::nullopt;
    }
    auto preparing = prepareWebview();
    co_await std::move(preparing);
    if (!self) {
        co_return std::nullopt;
    }
    QFile asset(QStringLiteral(":/assets/html/vc.html"));
    if (!asset.open(QIODevice::ReadOnly)) {
        webViewLog().warning(QStringLiteral("captcha page asset missing"));
        co_return std::nullopt;
    }
    QString page = QString::fromUtf8(asset.readAll());
    page.replace(QStringLiteral("@APPID"), appId);
    page.replace(QStringLiteral("@RESULT"), captchaResultAddress().toString(QUrl::FullyEncoded));
    try {
        PathService::ensureFileDirSync(m_locations.captchaPage);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("captcha page folder"));
        co_return std::nullopt;
    }
    QSaveFile file(m_locations.captchaPage);
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0 || !file.commit()) {
        webViewLog().warning(QStringLiteral("cannot write the captcha page ") + m_locations.captchaPage);
        co_return std::nullopt;
    }
    webview_runner::ElectronWebviewRunner::WindowOptions window;
    window.url = QUrl::fromLocalFile(m_locations.captchaPage).toString(QUrl::FullyEncoded);
    window.left = geometry.x();
    window.top = geometry.y();
    window.width = geometry.width();
    window.height = geometry.height();
    m_runner.createWindow(window);
    co_return openedRunner();
}

QCoro::Task<std::optional<WebViewServiceV2::RunnerId>> WebViewServiceV2::createWxWindow(QString url,
                                                                                       std::function<void()> beforeOpenUrl)
{
    QPointer<WebViewServiceV2> self = this;
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        webViewLog().warning(QStringLiteral("no WeChat window without a web address"));
        co_return std::nullopt;
    }
    auto preparing = prepareWebview();
    co_await std::move(preparing);
    if (!self) {
        co_return std::nullopt;
    }
    const QRect geometry = wxGeometry(bounds());
    webview_runner::ElectronWebviewRunner::WindowOptions window;
    window.url = address.toString(QUrl::FullyEncoded);
    window.left = geometry.x();
    window.top = geometry.y();
    window.width = geometry.width();
    window.height = geometry.height();
    window.frame = true;
    window.titleBarColor = QStringLiteral("#333333");
    m_runner.createWindow(window);
    if (beforeOpenUrl) {
        beforeOpenUrl();
    }
    co_return openedRunner();
}

void WebViewServiceV2::showWebview(bool show)
{
    if (!show) {
        m_runner.hideWindow();
    }
}

void WebViewServiceV2::close()
{
    webViewLog().warning(QStringLiteral("close"));
    dropUrlCallbacks();
    m_runner.close();
}

QCoro::Task<> WebViewServiceV2::killAllInstance()
{
    if (env_service::EnvService::disabledElectronWebviewClose()) {
        co_await QCoro::sleepFor(1ms);
        co_return;
    }
    auto killing = m_runner.killAllInstance();
    co_await std::move(killing);
}

} // namespace zeph
