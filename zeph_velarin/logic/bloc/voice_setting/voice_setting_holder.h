#pragma once

#include "logic/provider/main_holder.h"

namespace zeph {

class MainHolderSlots;
class RTCMixin;
class VoiceSettingBloc;

/// The main window's audio device holder: owns the `VoiceSettingBloc`, starts it with
/// `VoiceSettingInitial` and closes it with the window.
class VoiceSettingHolder final : public MainHolder {
    Q_OBJECT

public:
    explicit VoiceSettingHolder(QObject *parent, RTCMixin *engine = nullptr);

    [[nodiscard]] VoiceSettingBloc *bloc() const { return m_bloc; }
    void start() override;
    void close() override;

private:
    VoiceSettingBloc *m_bloc;
};

/// Fills the tree's voice setting row with a `VoiceSettingHolder` over the process's engine.
void fillVoiceSettingSlot(MainHolderSlots &holderSlots);

} // namespace zeph
