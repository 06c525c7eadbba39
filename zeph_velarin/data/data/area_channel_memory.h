#pragma once

#include <QHash>
#include <QString>

namespace zeph {

/// A channel remembered per area for the whole process; every change is logged at INFO under
/// the owner's logger, with the owner's operation name.
class AreaChannelMemory {
public:
    AreaChannelMemory(QString loggerName, QString setOperation);

    /// Ignored when either id is empty.
    void set(const QString &areaId, const QString &channelId);
    /// "" when none is remembered.
    [[nodiscard]] QString channelOf(const QString &areaId) const { return m_channels.value(areaId); }
    void remove(const QString &areaId) { m_channels.remove(areaId); }
    void clear() { m_channels.clear(); }

private:
    void log(const QString &text) const;

    QHash<QString, QString> m_channels;
    QString m_loggerName;
    QString m_setOperation;
};

} // namespace zeph
