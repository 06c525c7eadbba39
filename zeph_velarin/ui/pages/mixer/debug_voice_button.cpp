#include "ui/pages/mixer/debug_voice_button.h"

#include "bloc/observe.h"
#include "uikit/boxed_rows/boxed_text.h"

#include <QHBoxLayout>

namespace zeph {

DebugVoiceButton::DebugVoiceButton(MixerContext context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("DebugVoiceButton"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = new ui::BoxedText({.text = QString(), .action = [this] { activate(); }}, this);
    row->addWidget(m_text);
    row->addStretch(1);
    const auto render = [this](bool entered) {
        m_shown = QStringLiteral("语音改善 -") + (entered ? QStringLiteral("计费中") : QStringLiteral("不在房间中"));
        m_text->setProps({.text = m_shown, .action = [this] { activate(); }});
    };
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this, [](const MixerState &state) { return state.voiceEntered; }, render);
    } else {
        render(false);
    }
}

QString DebugVoiceButton::text() const { return m_shown; }

void DebugVoiceButton::activate()
{
    if (m_context.state().voiceEntered) {
        m_context.send(MixerChannelExit{false, QString()});
    } else {
        m_context.send(MixerChannelEnter{kTestRoom, QStringLiteral("test only"), QString(), 0, {}, {}});
    }
}

} // namespace zeph
