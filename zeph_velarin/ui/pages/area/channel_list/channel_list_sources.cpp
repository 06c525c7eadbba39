#include "ui/pages/area/channel_list/channel_list_sources.h"

#include "data/data/channel_data_provider.h"
#include "ui/pages/area/channel_list/current_voice_channel_source.h"
#include "ui/pages/area/channel_list/cached_self_user.h"
#include "ui/pages/area/channel_list/no_voice_detail.h"
#include "ui/pages/area/channel_list/no_disturb_settings.h"

#include <QString>

namespace zeph {

namespace {

class ProviderCurrentVoiceChannel final : public CurrentVoiceChannelSource {
public:
    ProviderCurrentVoiceChannel(ChannelDataProvider &channels, QObject *parent)
        : CurrentVoiceChannelSource(parent)
        , m_channels(channels)
    {
        connect(&channels, &ChannelDataProvider::currentVoiceChannelIdChanged, this,
                &CurrentVoiceChannelSource::changed);
    }
    [[nodiscard]] QString currentVoiceChannelId() const override { return m_channels.currentVoiceChannelId(); }

private:
    ChannelDataProvider &m_channels;
};

} // namespace

ChannelListSources ChannelListSources::withDefaults(const SessionContext &session, UserSource &users, QObject *owner) const
{
    ChannelListSources filled = *this;
    if (!filled.voice) {
        filled.voice = new ProviderCurrentVoiceChannel(session.channels(), owner);
    }
    if (!filled.detail) {
        filled.detail = new NoVoiceDetail(owner);
    }
    if (!filled.disturb) {
        filled.disturb = new NoDisturbSettings(owner);
    }
    if (!filled.self) {
        filled.self = new CachedSelfUser(session.identity(), users, owner);
    }
    return filled;
}

} // namespace zeph
