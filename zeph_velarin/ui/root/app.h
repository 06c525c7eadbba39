#pragma once

#include "logic/bloc/updater/updater_bloc.h"
#include "ui/widgets/toast/toast_overlay.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class AppRouter;
class RouterSessionSource;

/// The root view: owns the session holders, the updater (made on its first lookup) and the
/// router; shows an empty box for its first 240 ms, then the routed screens with the
/// application's theme; toasts appear only in the normal window.
class App final : public QWidget {
    Q_OBJECT

public:
    /// `parent` is the application's window; the toast host covers it.
    explicit App(QWidget *parent = nullptr);
    ~App() override;

    /// Null for the first 240 ms.
    [[nodiscard]] AppRouter *router() const { return m_router.get(); }
    [[nodiscard]] RouterSessionSource &session() const { return *m_session; }
    /// The application-wide updater, created on the first call.
    [[nodiscard]] UpdaterBloc *updaterBloc();
    [[nodiscard]] bool hasUpdaterBloc() const { return m_updater != nullptr; }
    [[nodiscard]] ToastOverlay *toastHost() const { return m_toasts; }

    /// Builds a view; a build that throws is reported and replaced by an empty white text
    /// inset by 8 pixels.
    [[nodiscard]] static QWidget *guardedBuild(const std::function<QWidget *()> &build);

private:
    void startAutoLogin();
    void mountRouter();
    void followFloatingWindow(bool floating);

    std::unique_ptr<RouterSessionSource> m_session;
    std::unique_ptr<AppRouter> m_router;
    QPointer<UpdaterBloc> m_updater;
    QPointer<ToastOverlay> m_toasts;
    QWidget *m_empty = nullptr;
};

} // namespace zeph
