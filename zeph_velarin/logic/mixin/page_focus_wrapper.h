#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zeph {

class NavBloc;

/// Gives a main-window page the keyboard focus when its route becomes current: after it is
/// first shown, and each time the route enters its prefix (the old route did not start with
/// it, the new one does). It takes the focus only while the route starts with the prefix and
/// neither it nor anything inside it has the focus already.
class PageFocusWrapper final : public QWidget {
    Q_OBJECT

public:
    PageFocusWrapper(QString routePrefix, QWidget *child, NavBloc &nav, QWidget *parent = nullptr);

    [[nodiscard]] const QString &routePrefix() const { return m_prefix; }
    /// Whether the focus is on this page (the wrapper or a widget inside it).
    [[nodiscard]] bool hasPageFocus() const;

Q_SIGNALS:
    /// The wrapper asked for the focus (for tests and diagnostics).
    void focusRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void requestFocus();
    QString m_prefix;
    QPointer<NavBloc> m_nav;
    QString m_lastRoute;
    bool m_shownOnce = false;
};

} // namespace zeph
