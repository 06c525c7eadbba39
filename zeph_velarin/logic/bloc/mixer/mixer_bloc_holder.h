#pragma once

#include "data/data/session_context.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/provider/mixer_holder.h"

namespace zeph {

class MainHolderSlots;

/// The main window's voice session: owns the `MixerBloc`, starts it with `MixerInitialize`,
/// mirrors its state as the narrow `MixerView` and turns the calls of other parts into its events.
class MixerBlocHolder final : public MixerHolder {
    Q_OBJECT

public:
    MixerBlocHolder(QObject *parent, const SessionContext &session, MixerBloc::Services services);

    [[nodiscard]] MixerBloc *bloc() override { return m_bloc; }
    [[nodiscard]] MixerView view() const override;
    void start() override;
    void close() override;
    void showVoiceChannelDetailChanged(bool show, bool syncVoiceSettings) override;
    void stopMicTester() override;
    void exitVoice(const QString &reason) override;
    void fetchMuteDuration(const QString &areaId) override;

    /// The narrow view of a state.
    [[nodiscard]] static MixerView viewOf(const MixerState &state);

private:
    MixerBloc *m_bloc;
    MixerView m_view;
};

/// Fills the tree's mixer row with a `MixerBlocHolder` over the session, the notification
/// switches and the hotkey store (the process's engine, hotkeys and tones).
void fillMixerSlot(MainHolderSlots &holderSlots, const SessionContext &session, NotificationDataProvider &notifications,
                   HotkeySettingDataProvider &hotkeySettings);

} // namespace zeph
