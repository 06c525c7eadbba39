#include "data/data/last_text_channel_provider.h"

#include "logging/logger.h"

#include <QStringList>

namespace zeph {

namespace {

void log(const QString &text)
{
    logging::Logger(QStringLiteral("log.cache.lastTextChannel")).info(text);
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

QHash<QString, QString> &LastTextChannelProvider::cache()
{
    static QHash<QString, QString> map;
    return map;
}

void LastTextChannelProvider::setTextChannelCache(const QString &areaId, const QString &channelId)
{
    log(QStringLiteral("setTextChannelCache ") + areaId + QLatin1Char(' ') + channelId);
    if (areaId.isEmpty() || channelId.isEmpty()) {
        return;
    }
    cache().insert(areaId, channelId);
    log(QStringLiteral("setTextChannelCache ") + mapText(cache()));
}

QString LastTextChannelProvider::lastTextChannelId(const QString &areaId) { return cache().value(areaId); }

void LastTextChannelProvider::removeTextChannelCache(const QString &areaId) { cache().remove(areaId); }

void LastTextChannelProvider::clear() { cache().clear(); }

} // namespace zeph
