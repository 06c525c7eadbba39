#pragma once

#include <QObject>
#include <QString>

namespace zeph {

/// A named broadcast channel that nothing feeds on the desktop.
class BrowserBroadcastService final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static BrowserBroadcastService &login();
    [[nodiscard]] const QString &name() const { return m_name; }

signals:
    void stream(const QString &message);

private:
    explicit BrowserBroadcastService(QString name) : m_name(std::move(name)) {}
    QString m_name;
};

} // namespace zeph
