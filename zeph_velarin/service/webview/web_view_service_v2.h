#pragma once

#include "electron_webview_runner/electron_webview_runner.h"
#include "uikit/inputs/web_view_host.h"

#include <QRect>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

/// Where the runner program comes from and where it works.
struct WebViewLocations {
    QString shippedDir;     // the runner folder shipped beside the executable
    QString shippedProgram; // the program in it
    QString copyDir;        // the sandbox copy of that folder (used only when copying is on)
    QString copyProgram;
    QString workDir;        // exchange files, logs and crash dumps
    QString captchaPage;    // the captcha page written for each captcha window

    [[nodiscard]] static WebViewLocations fromPaths();
};

/// Shows the captcha and WeChat pages in windows of the web-view runner: settles where the runner
/// program runs from, starts a fresh runner for each window (concurrent requests share one start),
/// places the window over the application window and hands the runner's navigations, named by
/// runner, to the registered url callbacks.
class WebViewServiceV2 final : public ui::WebViewHost {
    Q_OBJECT
public:
    using RunnerId = ui::WebViewHost::RunnerId;

    [[nodiscard]] static WebViewServiceV2 &instance();
    explicit WebViewServiceV2(WebViewLocations locations, QObject *parent = nullptr);

    /// Settles the program location; `ready` afterwards (failures are reported, not thrown).
    QCoro::Task<> ensure();
    [[nodiscard]] bool ready() const { return m_ready; }

    /// Opens the captcha at `geometry` (from the caller's window).
    QCoro::Task<std::optional<RunnerId>> createCaptchaWindow(QRect geometry) override;
    /// Opens the captcha over the centre of the application window.
    QCoro::Task<std::optional<RunnerId>> createCaptchaWindow();
    /// Opens the WeChat sign-in page `url` over the centre of the application window; an empty or
    /// non-web address opens nothing.
    QCoro::Task<std::optional<RunnerId>> createWxWindow(QString url, std::function<void()> beforeOpenUrl = {});
    void showWebview(bool show) override;
    void close() override;
    /// Ends the runners (none with the switch that keeps them).
    QCoro::Task<> killAllInstance();

    [[nodiscard]] QString executablePath() const { return m_runner.executablePath(); }
    void setExecutablePath(const QString &path) { m_runner.init(path); }

    /// The application window's bounds, for placing windows; installed at start-up.
    void setBoundsProvider(std::function<QRect()> bounds) { m_bounds = std::move(bounds); }
    /// The captcha app id source (default: the server settings).
    void setAppIdSource(std::function<QString()> source) { m_appId = std::move(source); }
    /// How runner processes are ended (the platform layer's process runner, when it is there).
    void setKillHook(webview_runner::ElectronWebviewRunner::KillHook hook) { m_runner.setKillHook(std::move(hook)); }

    [[nodiscard]] static QRect captchaGeometry(const QRect &bounds);
    [[nodiscard]] static QRect wxGeometry(const QRect &bounds);
    /// The address the captcha page navigates to when it ends (a setting).
    [[nodiscard]] static QUrl captchaResultAddress();
    /// Only letters and digits go into the page.
    [[nodiscard]] static bool isValidAppId(const QString &appId);
    /// Whether the shipped runner at `shippedProgram` must run from a copy: never on drive C:,
    /// elsewhere when the copy setting is on.
    [[nodiscard]] static bool runsFromCopy(const QString &shippedProgram, bool copySetting);
    /// The switch port, else 12000 + a random 0..999.
    [[nodiscard]] static int choosePort();

    [[nodiscard]] webview_runner::ElectronWebviewRunner &runner() { return m_runner; }
    [[nodiscard]] int startCount() const { return m_startCount; }

signals:
    void preparationFinished();

private:
    void ensureWebview();
    [[nodiscard]] bool copyIsCurrent();
    QCoro::Task<> prepareWebview();
    QCoro::Task<> runPreparation();
    [[nodiscard]] QRect bounds() const;
    [[nodiscard]] std::optional<RunnerId> openedRunner() const;

    WebViewLocations m_locations;
    webview_runner::ElectronWebviewRunner m_runner;
    std::optional<QString> m_shippedVersion;
    bool m_ready = false;
    bool m_preparing = false;
    int m_startCount = 0;
    std::function<QRect()> m_bounds;
    std::function<QString()> m_appId;
};

} // namespace zeph
