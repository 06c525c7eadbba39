#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

class RouterSessionSource;

/// The route table of the five top-level screens. Every new session state re-runs the redirect
/// of the current location, so signing in and out switches the screen by itself; a new screen
/// fades in over 300 ms over the one before, unless it changes the window's form (signing in to
/// or out of the main window), where it replaces it at once.
class AppRouter final : public QObject {
    Q_OBJECT

public:
    /// Builds the screen of a route path ("/", "/login", ...) with the location's query.
    using PageFactory = std::function<QWidget *(const QString &path, const QUrlQuery &query)>;

    static constexpr int kMaxRedirects = 10;

    [[nodiscard]] static std::unique_ptr<AppRouter> generate(RouterSessionSource &session, PageFactory pages);
    AppRouter(RouterSessionSource &session, PageFactory pages);
    ~AppRouter() override;

    /// The widget that shows the current screen; owned by the caller once placed.
    [[nodiscard]] QWidget *view() const { return m_view; }
    [[nodiscard]] const QString &location() const { return m_location; }
    [[nodiscard]] QWidget *currentPage() const { return m_page; }

    void go(const QString &location);
    /// The redirect of one location; none when it stays.
    [[nodiscard]] QCoro::Task<std::optional<QString>> redirect(QString location);

Q_SIGNALS:
    void locationChanged(const QString &location);

private:
    QCoro::Task<> resolve(QString location, quint64 generation);
    void show(const QString &location);
    [[nodiscard]] QWidget *errorPage(const QString &text) const;

    RouterSessionSource &m_session;
    PageFactory m_pages;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_page;
    QString m_location;
    quint64 m_generation = 0;
};

} // namespace zeph
