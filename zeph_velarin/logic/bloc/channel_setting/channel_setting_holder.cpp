#include "logic/bloc/channel_setting/channel_setting_holder.h"

#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

ChannelSettingHolder::ChannelSettingHolder(AuthDataProvider &identity, QObject *parent)
    : MainHolder(parent)
    , m_bloc(new ChannelSettingBloc(identity, this))
{
}

void ChannelSettingHolder::close()
{
    m_bloc->close();
}

void ChannelSettingHolder::install(MainHolderSlots &holderSlots, AuthDataProvider &identity)
{
    holderSlots.fill(MainHolderRow::channelSetting, [&identity](QObject *parent, const QString &) -> MainHolder * {
        return new ChannelSettingHolder(identity, parent);
    });
}

} // namespace zeph
