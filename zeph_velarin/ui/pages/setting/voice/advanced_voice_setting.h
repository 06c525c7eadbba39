#pragma once

#include "ui/pages/mixer/mixer_context.h"
#include "ui/pages/setting/voice/realtime_voice_volume.h"

#include <QList>
#include <QWidget>

namespace zeph {

class VoiceSettingBloc;
class VoiceSettingItem;

/// "语音改善": the four items over the mixer's audio processing values, and with
/// ZEPH_DEV_ADV_VOICE_SETTING at "true" the developer views (the test room button, the quality
/// switcher, the live level and the microphone sensitivity).
class AdvancedVoiceSetting final : public QWidget {
    Q_OBJECT
public:
    AdvancedVoiceSetting(MixerContext context, VoiceSettingBloc *devices, VoiceVolumeSource volumes, QWidget *parent = nullptr);
    [[nodiscard]] const QList<VoiceSettingItem *> &items() const { return m_items; }
    [[nodiscard]] bool showsDebugViews() const { return m_debug; }

private:
    void render(const MixerState &state);

    MixerContext m_context;
    QList<VoiceSettingItem *> m_items;
    bool m_debug = false;
};

} // namespace zeph
