#include "data/data/last_voice_channel_provider.h"

namespace zeph {

AreaChannelMemory &LastVoiceChannelProvider::memory()
{
    static AreaChannelMemory channels(QStringLiteral("log.cache.lastVoiceChannel"), QStringLiteral("setVoiceChannelCache"));
    return channels;
}

void LastVoiceChannelProvider::setVoiceChannelCache(const QString &areaId, const QString &channelId)
{
    memory().set(areaId, channelId);
}

QString LastVoiceChannelProvider::lastVoiceChannelId(const QString &areaId) { return memory().channelOf(areaId); }

void LastVoiceChannelProvider::removeVoiceChannelCache(const QString &areaId) { memory().remove(areaId); }

void LastVoiceChannelProvider::resetForTest() { memory().clear(); }

} // namespace zeph
