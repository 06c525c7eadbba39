#pragma once

#include "logic/cubit/join_channel/voice_join_services.h"
#include "logic/provider/main_holder.h"

#include <QString>

namespace zeph {

/// What the voice mixer holder exposes to the tree's listeners.
struct MixerView {
    QString channelId;
    QString channelAreaId;
    bool showVoiceChannelDetailSetting = false;
    /// The voice detail is shown: the setting is on and the user is in a voice channel.
    [[nodiscard]] bool voiceChannelDetailShow() const { return showVoiceChannelDetailSetting && !channelId.isEmpty(); }
    friend bool operator==(const MixerView &, const MixerView &) = default;
};

class MixerBloc;

/// The voice session holder: a narrow view for the tree's listeners, the calls other parts make,
/// and the full holder (`bloc()`) for the voice views.
class MixerHolder : public MainHolder, public VoiceMuteDurationSink {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual MixerView view() const = 0;
    virtual void showVoiceChannelDetailChanged(bool show, bool syncVoiceSettings) = 0;
    virtual void stopMicTester() = 0;
    /// Leaves the voice channel and tells the server (quitting its area, say), with the reason.
    virtual void exitVoice(const QString &reason) = 0;
    /// The session's holder; null in stand-ins that have none.
    [[nodiscard]] virtual MixerBloc *bloc() { return nullptr; }

Q_SIGNALS:
    void viewChanged(const zeph::MixerView &view);
};

} // namespace zeph
