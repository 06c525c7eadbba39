#pragma once

#include "logging/logger.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/pending/pending_switcher.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>
#include <QWidget>

#include <functional>

namespace zeph {

class UpdaterBloc;

/// What the top-level screens need from the root view.
struct ShellContext {
    /// Navigates the route table.
    std::function<void(const QString &location)> go;
    /// The application-wide updater (created on its first lookup).
    std::function<UpdaterBloc *()> updater;
};

/// The top-level screen of a route path ("/", "/userOnboard", "/login", "/pending", "/update");
/// null for any other path.
[[nodiscard]] QWidget *buildShellPage(const QString &path, const QUrlQuery &query, const ShellContext &context);

/// The dark background of the small (630x380) screens, its child centred on it.
class ShellBackground final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{630, 380};
    explicit ShellBackground(QWidget *child, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// "/pending": the start-up checks on the background.
class PendingWindow final : public QWidget {
    Q_OBJECT

public:
    explicit PendingWindow(const ShellContext &context, QWidget *parent = nullptr);
    [[nodiscard]] PendingProvider *provider() const { return m_provider; }

private:
    QPointer<PendingProvider> m_provider;
};

/// "/update": the download on the background.
class UpdateWindow final : public QWidget {
    Q_OBJECT

public:
    explicit UpdateWindow(UpdaterBloc *updater, QWidget *parent = nullptr);
};

/// The sign-in window: the login form, the tray without "显示主界面", the sign-in pages under
/// a 35-pixel draggable title bar whose close ends the client.
class LoginWindow2 final : public QWidget {
    Q_OBJECT

public:
    explicit LoginWindow2(QWidget *parent = nullptr);
};

/// "/login".
class LoginWindow2Wrapper final : public QWidget {
    Q_OBJECT

public:
    explicit LoginWindow2Wrapper(QWidget *parent = nullptr);
};

/// The on-board window: as the sign-in window, with the on-board pages.
class OnBoardWrapper final : public QWidget {
    Q_OBJECT

public:
    explicit OnBoardWrapper(QWidget *parent = nullptr);
};

/// "/userOnboard".
class OnBoardWindow final : public QWidget {
    Q_OBJECT

public:
    explicit OnBoardWindow(QWidget *parent = nullptr);
};

/// The signed-in window: the main form, the main state holders around the window's frame;
/// its end (sign-out, ejection) closes every cached area holder.
class MainWindowMetal final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindowMetal(const QString &initArea, QWidget *parent = nullptr);
    ~MainWindowMetal() override;

    [[nodiscard]] MainBlocsProvider *provider() const { return m_provider; }

private:
    QPointer<MainBlocsProvider> m_provider;
    QMetaObject::Connection m_focusLog;
    logging::Logger m_focusLogger;
};

/// "/": the main window on the initial area.
class MainWindowMetalWrapper final : public QWidget {
    Q_OBJECT

public:
    MainWindowMetalWrapper(const QString &title, const QString &initArea, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &initArea() const { return m_initArea; }

private:
    QString m_title;
    QString m_initArea;
};

} // namespace zeph
