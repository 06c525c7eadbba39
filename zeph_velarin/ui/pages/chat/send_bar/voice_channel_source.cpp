#include "ui/pages/chat/send_bar/voice_channel_source.h"

#include "data/data/channel_data_provider.h"

namespace zeph {

namespace {

class ProviderVoiceChannelSource final : public VoiceChannelSource {
public:
    explicit ProviderVoiceChannelSource(ChannelDataProvider &channels)
        : m_channels(channels)
    {
    }
    QString channelId() const override { return m_channels.currentVoiceChannelId(); }
    QString areaId() const override { return m_channels.currentVoiceChannelAreaId(); }

private:
    ChannelDataProvider &m_channels;
};

} // namespace

std::unique_ptr<VoiceChannelSource> VoiceChannelSource::of(ChannelDataProvider &channels)
{
    return std::make_unique<ProviderVoiceChannelSource>(channels);
}

} // namespace zeph
