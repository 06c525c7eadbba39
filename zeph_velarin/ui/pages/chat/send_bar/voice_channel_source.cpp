#include "ui/pages/chat/send_bar/voice_channel_source.h"

#include "data/data/channel_data_provider.h"

namespace zeph {

namespace {

class ProviderVoiceChannelSource final : public VoiceChannelSource {
public:
    QString channelId() const override { return ChannelDataProvider::instance().currentVoiceChannelId(); }
    QString areaId() const override { return ChannelDataProvider::instance().currentVoiceChannelAreaId(); }
};

} // namespace

VoiceChannelSource &VoiceChannelSource::current()
{
    static ProviderVoiceChannelSource source;
    return source;
}

} // namespace zeph
