#include "ui/pages/setting/voice/hotkey_binding_rows.h"

#include "bloc/observe.h"
#include "ui/pages/setting/voice/hotkey_input.h"

#include <QVBoxLayout>

namespace zeph {

HotkeyBindingRow::HotkeyBindingRow(MixerContext context, HotkeyRecordingType type, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_type(type)
{
    setFixedSize(kWidth, kHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    m_input = new HotkeyInput(HotkeyInputProps{}, this);
    column->addWidget(m_input);
    if (m_context.mixer) {
        bloc::observeSelect(
            *m_context.mixer, this,
            [type](const MixerState &state) { return std::pair(state.getHotkeyCode(type), state.hotkeyRecordingType == type); },
            [this](const std::pair<HotkeyKeys, bool> &shown) { render(shown.first, shown.second); });
    } else {
        render({}, false);
    }
}

void HotkeyBindingRow::render(const HotkeyKeys &keys, bool recording)
{
    ++m_rebuilds;
    const MixerContext context = m_context;
    const HotkeyRecordingType type = m_type;
    m_input->setProps({.keyCodes = keys,
                       .recording = recording,
                       .onStartRecording = [context, type] { context.send(MixerHotkeyCodeStartRecording{type}); },
                       .onClear = [context, type] { context.send(MixerHotkeyCodeClear{type}); }});
}

MicrophoneHotkeyRow::MicrophoneHotkeyRow(MixerContext context, QWidget *parent)
    : HotkeyBindingRow(std::move(context), HotkeyRecordingType::microphone, parent)
{
    setObjectName(QStringLiteral("microphoneHotkey"));
}

SpeakerHotkeyRow::SpeakerHotkeyRow(MixerContext context, QWidget *parent)
    : HotkeyBindingRow(std::move(context), HotkeyRecordingType::headset, parent)
{
    setObjectName(QStringLiteral("headsetHotkey"));
}

FreeSpeechHotkeyRow::FreeSpeechHotkeyRow(MixerContext context, QWidget *parent)
    : HotkeyBindingRow(std::move(context), HotkeyRecordingType::freeSpeech, parent)
{
    setObjectName(QStringLiteral("freeSpeechHotkey"));
}

PushToTalkHotkeyRow::PushToTalkHotkeyRow(MixerContext context, QWidget *parent)
    : HotkeyBindingRow(std::move(context), HotkeyRecordingType::speech, parent)
{
    setObjectName(QStringLiteral("speechHotkey"));
}

MusicBotHotkeyRow::MusicBotHotkeyRow(MixerContext context, QWidget *parent)
    : HotkeyBindingRow(std::move(context), HotkeyRecordingType::musicBot, parent)
{
    setObjectName(QStringLiteral("musicBotHotkey"));
}

} // namespace zeph
