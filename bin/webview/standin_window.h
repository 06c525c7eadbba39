#pragma once

#include <QWidget>

namespace standin {

struct WindowCommand {
    QString url;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool frame = false;
    QString titleBarColor;
};

/// One always-on-top runner window at the commanded geometry, showing the captcha page when the
/// address is a captcha page file and the address as a QR code otherwise.
class StandinWindow final : public QWidget {
    Q_OBJECT
public:
    explicit StandinWindow(const WindowCommand &command);

    [[nodiscard]] bool isCaptcha() const { return m_captcha; }
    /// Runs a scripted action: "pass", "close", "scan" or "scan_new".
    void act(const QString &action);

signals:
    /// The page is about to load `url`; `load` when the runner should fetch it (a scan).
    void navigationRequested(const QString &url, bool load);

private:
    QWidget *m_page = nullptr;
    bool m_captcha = false;
};

} // namespace standin
