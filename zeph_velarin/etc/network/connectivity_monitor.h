#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// The platform's connectivity notifications: the current kind of connection ("none", "wifi",
/// "ethernet", "mobile", "bluetooth", "other").
class ConnectivityMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual QString currentKind() const = 0;

Q_SIGNALS:
    void kindChanged(const QString &kind);
};

/// Qt's network information backend; "other" when no backend is available, so a missing
/// backend never reads as an offline machine.
class QtConnectivityMonitor final : public ConnectivityMonitor {
    Q_OBJECT

public:
    explicit QtConnectivityMonitor(QObject *parent = nullptr);
    [[nodiscard]] QString currentKind() const override;
};

} // namespace zeph
