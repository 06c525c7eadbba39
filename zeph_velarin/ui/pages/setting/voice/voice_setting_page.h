#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class MainBlocsProvider;
class MicrophoneTester;
class VoiceSettingBloc;

/// A least voice settings page: the input and output device rows (choice, volume), the
/// microphone test, the speech mode with the push-to-talk binding, the hotkeys, quality and
/// sensitivity, and the developer button under its switch. The settings shell shows it at
/// "/setting/voice".
class VoiceSettingPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/setting/voice");

    VoiceSettingPage(MixerContext context, VoiceSettingBloc &devices, QWidget *parent = nullptr);
    [[nodiscard]] MicrophoneTester *tester() const { return m_tester; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    MixerContext m_context;
    MicrophoneTester *m_tester = nullptr;
};

/// Adds the page to the main window's settings routes.
void installVoiceSettingPage();

} // namespace zeph
