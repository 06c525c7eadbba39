#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace zeph {

struct TrayMenuItem {
    QString key;
    QString label;
    bool enabled = true;
    friend bool operator==(const TrayMenuItem &, const TrayMenuItem &) = default;
};

/// The application's icon in the desktop's tray, as the tray service and the frame use it.
class Tray : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// False on desktops without a tray: nothing is shown and the window must stay reachable.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual void setIcon(const QString &path) = 0;
    virtual void setToolTip(const QString &text) = 0;
    virtual void setContextMenu(const QList<TrayMenuItem> &items) = 0;
    virtual void popUpContextMenu() = 0;
    /// Removes the icon from the tray.
    virtual void destroy() = 0;

Q_SIGNALS:
    void mouseDown();
    void rightMouseDown();
    void menuItemClicked(const QString &key);
};

} // namespace zeph
