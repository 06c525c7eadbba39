#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The main window's current route and whether the floating voice window is shown, mirrored
/// from the navigation state holder for code that cannot reach it (services, toasts, dialogs,
/// window code). Created on first use; it answers the toast service's and the dialog
/// presenters' "is the floating window shown" from then on.
class NavService final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static NavService &instance();

    [[nodiscard]] const QString &routePath() const { return m_routePath; }
    [[nodiscard]] bool isVoiceFloatingWindow() const { return m_isVoiceFloatingWindow; }
    /// The "areaId" of the route, empty when absent.
    [[nodiscard]] QString nowAreaId() const;
    [[nodiscard]] bool isAreaDetail() const;

    /// Each publishes its signal only when the value changes.
    void setRoutePath(const QString &path);
    void setVoiceFloatingWindow(bool floating);
    /// Floating flag off (with its signal when it changes), route emptied without a signal.
    void reset();

    /// Points the toast service and the dialog presenters at this service (done on creation;
    /// again after a test reset those hooks).
    void installHooks();

    /// Test-only: the initial values, without signals.
    void resetForTest();

Q_SIGNALS:
    void routePathChanged(const QString &path);
    void windowSwitched(bool isVoiceFloatingWindow);

private:
    NavService() = default;
    QString m_routePath;
    bool m_isVoiceFloatingWindow = false;
};

} // namespace zeph
