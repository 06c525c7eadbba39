#include "ui/pages/voice_floating_window/voice_floating_window.h"

#include "ui/pages/voice_floating_window/voice_floating_window_bloc_provider.h"
#include "ui/pages/voice_floating_window/voice_floating_window_layout.h"
#include "ui/pages/voice_floating_window/voice_floating_window_wrapper.h"

#include <QVBoxLayout>

namespace zeph {

VoiceFloatingWindow::VoiceFloatingWindow(VoiceFloatingContext context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VoiceFloatingWindow"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_provider = new VoiceFloatingWindowBlocProvider(std::move(context), [this](VoiceFloatingWindowBlocProvider &provider) {
        auto *panel = new VoiceFloatingWindowWrapper;
        auto *inner = new QVBoxLayout(panel);
        inner->setContentsMargins(0, 0, 0, 0);
        m_layout = new VoiceFloatingWindowLayout(provider.context(), &provider.tooltip());
        inner->addWidget(m_layout);
        return panel;
    });
    layout->addWidget(m_provider);
}

void VoiceFloatingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

QWidget *buildVoiceFloatingWindow(MainBlocsProvider &provider, UserSource &users, ImageSource &images)
{
    return new VoiceFloatingWindow(voiceFloatingContextOf(provider, users, images));
}

} // namespace zeph
