#include "data/data/last_text_channel_provider.h"

namespace zeph {

AreaChannelMemory &LastTextChannelProvider::memory()
{
    static AreaChannelMemory channels(QStringLiteral("log.cache.lastTextChannel"), QStringLiteral("setTextChannelCache"));
    return channels;
}

void LastTextChannelProvider::setTextChannelCache(const QString &areaId, const QString &channelId)
{
    memory().set(areaId, channelId);
}

QString LastTextChannelProvider::lastTextChannelId(const QString &areaId) { return memory().channelOf(areaId); }

void LastTextChannelProvider::removeTextChannelCache(const QString &areaId) { memory().remove(areaId); }

void LastTextChannelProvider::clear() { memory().clear(); }

} // namespace zeph
