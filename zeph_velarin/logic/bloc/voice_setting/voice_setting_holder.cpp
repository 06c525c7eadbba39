#include "logic/bloc/voice_setting/voice_setting_holder.h"

#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "logic/provider/main_holder_slots.h"

namespace zeph {

VoiceSettingHolder::VoiceSettingHolder(QObject *parent, RTCMixin *engine)
    : MainHolder(parent)
    , m_bloc(new VoiceSettingBloc(engine, this))
{
}

void VoiceSettingHolder::start() { m_bloc->add(VoiceSettingInitial{}); }

void VoiceSettingHolder::close() { m_bloc->close(); }

void fillVoiceSettingSlot(MainHolderSlots &holderSlots)
{
    holderSlots.fill(MainHolderRow::voiceSetting, [](QObject *parent, const QString &) -> MainHolder * {
        return new VoiceSettingHolder(parent);
    });
}

} // namespace zeph
