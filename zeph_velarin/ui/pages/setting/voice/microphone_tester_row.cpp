#include "ui/pages/setting/voice/microphone_tester_row.h"

#include "bloc/observe.h"
#include "ui/widgets/microphone_tester/microphone_tester.h"

#include <QVBoxLayout>

namespace zeph {

MicrophoneTesterRow::MicrophoneTesterRow(MixerContext context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MicrophoneTesterRow"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_tester = new MicrophoneTester({.start = [context] { context.send(StartMicTester{}); },
                                     .stop = [context] { context.send(StopMicTester{}); }});
    column->addWidget(m_tester);
    if (context.mixer) {
        bloc::observeSelect(
            *context.mixer, this,
            [](const MixerState &state) { return std::pair(state.isTesterRecording, state.microphoneTesterVolume); },
            [this](const std::pair<bool, double> &shown) {
                // The flag first: a stop clears the marks at once, whatever level was last read.
                m_tester->setTesting(shown.first);
                m_tester->setLevel(shown.second);
            });
    }
}

} // namespace zeph
