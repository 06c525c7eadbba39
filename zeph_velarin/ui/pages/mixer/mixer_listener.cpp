#include "ui/pages/mixer/mixer_listener.h"

#include "bloc/observe.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "ui/pages/mixer/first_speech_with_button_switch.h"

#include <QHBoxLayout>
#include <QPointer>

namespace zeph {

namespace {

// Once per run: the holder's flag is persisted, this one keeps a second listener quiet.
bool g_mayShow = true;

} // namespace

void MixerListener::resetForTest() { g_mayShow = true; }

MixerListener::MixerListener(MixerContext context, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_child(child)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(child);
    if (m_context.mixer) {
        m_previousCanShow = m_context.mixer->state().canFirstSpeechWithButton;
        bloc::observe(*m_context.mixer, this, [this](const MixerState &state) { onState(state); });
    }
}

void MixerListener::onState(const MixerState &state)
{
    const bool previous = m_previousCanShow;
    m_previousCanShow = state.canFirstSpeechWithButton;
    if (!g_mayShow || !state.voiceEntered || state.isFreeSpeech || !previous || !state.canFirstSpeechWithButton) {
        return;
    }
    g_mayShow = false;
    auto shown = ui::showBasicDialog( // started, not awaited
        this,
        [](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> target(&route);
            return new FirstSpeechWithButtonSwitch([target] {
                if (target) {
                    target->pop();
                }
            });
        },
        ui::BasicDialogOptions{.width = FirstSpeechWithButtonSwitch::kWidth});
    m_context.send(MixerDidFinishFirstSpeechWithButton{});
}

} // namespace zeph
