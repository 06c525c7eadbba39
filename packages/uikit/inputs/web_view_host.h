#pragma once

#include <QObject>
#include <QRect>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>

namespace ui {

/// The web-view runner service as the captcha view uses it. The runner is a separate program; the
/// application supplies the implementation. Address callbacks run on the UI thread and name the
/// runner the address came from.
class WebViewHost : public QObject {
    Q_OBJECT
public:
    using RunnerId = quint64;
    using UrlCallback = std::function<void(RunnerId runner, const QUrl &address)>;

    using QObject::QObject;

    /// Writes the captcha page and opens it in an always-on-top window at `geometry`; completes
    /// with the runner it started, or none when nothing was opened (no captcha app id).
    virtual QCoro::Task<std::optional<RunnerId>> createCaptchaWindow(QRect geometry) = 0;
    /// False hides the web-view window and ends the runner.
    virtual void showWebview(bool show) = 0;
    /// Ends the runner; every address callback is dropped with it.
    virtual void close() = 0;

    int addOnUrlRequestCallback(UrlCallback callback);
    void removeOnUrlRequestCallback(int id);
    [[nodiscard]] int urlCallbackCount() const { return int(m_callbacks.size()); }

protected:
    /// Implementations call this for every address the page is about to load.
    void deliverUrl(RunnerId runner, const QUrl &address);
    void dropUrlCallbacks() { m_callbacks.clear(); }

private:
    std::map<int, UrlCallback> m_callbacks;
    int m_nextId = 1;
};

} // namespace ui
