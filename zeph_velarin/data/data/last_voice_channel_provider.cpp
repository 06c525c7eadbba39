#include "data/data/last_voice_channel_provider.h"

#include "logging/logger.h"

#include <QStringList>

namespace zeph {

namespace {

void log(const QString &text)
{
    logging::Logger(QStringLiteral("log.cache.lastVoiceChannel")).info(text);
}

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

QHash<QString, QString> &LastVoiceChannelProvider::cache()
{
    static QHash<QString, QString> map;
    return map;
}

void LastVoiceChannelProvider::setVoiceChannelCache(const QString &areaId, const QString &channelId)
{
    log(QStringLiteral("setVoiceChannelCache ") + areaId + QLatin1Char(' ') + channelId);
    if (areaId.isEmpty() || channelId.isEmpty()) {
        return;
    }
    cache().insert(areaId, channelId);
    log(QStringLiteral("setVoiceChannelCache ") + mapText(cache()));
}

QString LastVoiceChannelProvider::lastVoiceChannelId(const QString &areaId) { return cache().value(areaId); }

void LastVoiceChannelProvider::removeVoiceChannelCache(const QString &areaId) { cache().remove(areaId); }

void LastVoiceChannelProvider::resetForTest() { cache().clear(); }

} // namespace zeph
