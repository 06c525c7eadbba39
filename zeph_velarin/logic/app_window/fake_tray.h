#pragma once

#include "logic/app_window/tray.h"

#include <QStringList>

namespace zeph {

/// A tray for tests: records what was set; clicks are sent through the tray's signals.
class FakeTray final : public Tray {
    Q_OBJECT

public:
    explicit FakeTray(bool available = true, QObject *parent = nullptr)
        : Tray(parent), available(available)
    {
    }

    bool available;
    QString icon;
    QString toolTip;
    QList<TrayMenuItem> menu;
    int popUps = 0;
    bool destroyed = false;

    [[nodiscard]] bool isAvailable() const override { return available; }
    void setIcon(const QString &path) override { icon = path; }
    void setToolTip(const QString &text) override { toolTip = text; }
    void setContextMenu(const QList<TrayMenuItem> &items) override { menu = items; }
    void popUpContextMenu() override { ++popUps; }
    void destroy() override
    {
        destroyed = true;
        emit destroyCalled();
    }

signals:
    void destroyCalled();
};

} // namespace zeph
