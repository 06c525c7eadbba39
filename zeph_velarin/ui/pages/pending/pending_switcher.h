#pragma once

#include "logic/bloc/version/version_bloc.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedLayout;

namespace zeph {

class CheckUpdateView;
class CheckWebviewView;
class EnsureWebviewCubit;

/// What the pending screen does outside itself.
struct PendingActions {
    /// Navigates the route table ("/" when the checks pass, "/update" for an outdated client).
    std::function<void(const QString &location)> go;
    /// Hands the package address and its digest to the updater.
    std::function<void(const QString &url, const QString &sha256)> startUpdate;
    /// Writes the start record; `LogService::writeEnter(true)` by default.
    std::function<void()> writeEnter;
    /// Applies the login form after the first frame; the shell's hook by default.
    std::function<void()> applyLoginForm;
};

/// Follows the two start-up checks: the version check panel until the version is current, then
/// the web-view panel; leaves for "/" once both pass (at most once) and for "/update" when the
/// client is outdated.
class PendingSwitcher final : public QWidget {
    Q_OBJECT

public:
    PendingSwitcher(VersionBloc *version, EnsureWebviewCubit *webview, PendingActions actions, QWidget *parent = nullptr);

    [[nodiscard]] bool latest() const { return m_latest; }
    [[nodiscard]] bool installed() const { return m_installed; }
    [[nodiscard]] bool finished() const { return m_finished; }
    [[nodiscard]] CheckUpdateView *checkUpdateView() const { return m_checkUpdate; }
    [[nodiscard]] CheckWebviewView *checkWebviewView() const { return m_checkWebview; }
    [[nodiscard]] bool showsVersionCheck() const;

private:
    void onVersion();
    void onWebview();
    void tryFinish();
    void render();

    QPointer<VersionBloc> m_version;
    QPointer<EnsureWebviewCubit> m_webview;
    PendingActions m_actions;
    VersionStatus m_status;
    bool m_latest = false;
    bool m_installed = false;
    bool m_finished = false;
    QStackedLayout *m_stack = nullptr;
    CheckUpdateView *m_checkUpdate = nullptr;
    CheckWebviewView *m_checkWebview = nullptr;
};

/// Creates the two check holders at once (the version check starting its request, the web-view
/// check its timer) and closes them with the pending screen.
class PendingProvider final : public QWidget {
    Q_OBJECT

public:
    explicit PendingProvider(PendingActions actions, QWidget *parent = nullptr);
    ~PendingProvider() override;

    [[nodiscard]] VersionBloc &versionBloc() const { return *m_version; }
    [[nodiscard]] EnsureWebviewCubit &webviewCubit() const { return *m_webview; }
    [[nodiscard]] PendingSwitcher *switcher() const { return m_switcher; }

private:
    VersionBloc *m_version;
    EnsureWebviewCubit *m_webview;
    PendingSwitcher *m_switcher;
};

} // namespace zeph
