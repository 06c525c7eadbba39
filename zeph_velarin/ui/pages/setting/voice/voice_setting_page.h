#pragma once

#include "ui/pages/mixer/mixer_context.h"
#include "ui/pages/setting/voice/advanced_voice_setting.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class MainWindowPages;
class AdvancedVoiceSetting;
class HotKeySetting;
class MicrophoneTester;
class MicrophoneTesterRow;
class VoiceDeviceSettingRow;
class VoiceSettingBloc;
class VoiceSpeechModeSetting;

/// "/setting/voice": every voice setting in one column that scrolls without a bar: the
/// microphone and speaker rows, the microphone test, the speech mode with the push-to-talk
/// key, the hotkeys and the voice improvements. It holds no state: its rows follow the mixer
/// and the device holder and send them their events.
class VoiceSettingPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/setting/voice");

    VoiceSettingPage(MixerContext context, VoiceSettingBloc &devices, VoiceVolumeSource volumes = {}, QWidget *parent = nullptr);
    ~VoiceSettingPage() override;
    [[nodiscard]] VoiceDeviceSettingRow *deviceRow(VoiceDeviceType type) const;
    [[nodiscard]] MicrophoneTesterRow *testerRow() const { return m_testerRow; }
    [[nodiscard]] MicrophoneTester *tester() const;
    [[nodiscard]] VoiceSpeechModeSetting *speechMode() const { return m_speechMode; }
    [[nodiscard]] HotKeySetting *hotkeys() const { return m_hotkeys; }
    [[nodiscard]] AdvancedVoiceSetting *improvements() const { return m_improvements; }
    /// The headings in page order.
    [[nodiscard]] QStringList headings() const { return m_headings; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    /// Ends a running microphone test: leaving the page, hidden or dropped, ends it.
    void stopTester() const;

    MixerContext m_context;
    VoiceDeviceSettingRow *m_microphone = nullptr;
    VoiceDeviceSettingRow *m_headset = nullptr;
    MicrophoneTesterRow *m_testerRow = nullptr;
    VoiceSpeechModeSetting *m_speechMode = nullptr;
    HotKeySetting *m_hotkeys = nullptr;
    AdvancedVoiceSetting *m_improvements = nullptr;
    QStringList m_headings;
};

/// Adds the page to the main window's settings routes.
void installVoiceSettingPage(MainWindowPages &pages);

} // namespace zeph
