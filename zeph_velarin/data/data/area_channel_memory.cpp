#include "data/data/area_channel_memory.h"

#include "logging/logger.h"

#include <QStringList>

namespace zeph {

namespace {

QString mapText(const QHash<QString, QString> &map)
{
    QStringList keys = map.keys();
    keys.sort();
    QStringList entries;
    for (const QString &key : keys) {
        entries.append(key + QStringLiteral(": ") + map.value(key));
    }
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

AreaChannelMemory::AreaChannelMemory(QString loggerName, QString setOperation)
    : m_loggerName(std::move(loggerName))
    , m_setOperation(std::move(setOperation))
{
}

void AreaChannelMemory::set(const QString &areaId, const QString &channelId)
{
    log(m_setOperation + QLatin1Char(' ') + areaId + QLatin1Char(' ') + channelId);
    if (areaId.isEmpty() || channelId.isEmpty()) {
        return;
    }
    m_channels.insert(areaId, channelId);
    log(m_setOperation + QLatin1Char(' ') + mapText(m_channels));
}

void AreaChannelMemory::log(const QString &text) const
{
    logging::Logger(m_loggerName).info(text);
}

} // namespace zeph
