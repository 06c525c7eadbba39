#include "ui/pages/mixer/mixer_container.h"

#include "bloc/observe.h"
#include "ui/pages/mixer/headset_icon_wrapper.h"
#include "ui/pages/mixer/microphone_icon_wrapper.h"
#include "ui/pages/mixer/mixer_border.h"
#include "ui/pages/mixer/mixer_call_exit_icon.h"
#include "ui/pages/mixer/mixer_user_avatar.h"

#include <QHBoxLayout>

namespace zeph {

MixerContainer::MixerContainer(MixerContext context, QString uid, QWidget *parent, UserSource &users, ImageSource &images)
    : InteractiveView(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("MixerContainer"));
    setCursor(Qt::PointingHandCursor);
    auto *controls = new QWidget;
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    m_microphone = new MicrophoneIconWrapper(m_context);
    m_headset = new HeadsetIconWrapper(m_context);
    // The leave-call tip opens above the icon: the strip sits at the window's top.
    m_callExit = new MixerCallExitIcon(m_context, QPointF(0, 4), MixerCallExitIcon::kTooltip);
    row->addWidget(m_microphone);
    row->addWidget(m_headset);
    row->addWidget(m_callExit);
    m_border = new MixerBorder(controls);
    m_avatar = new MixerUserAvatar(m_context, std::move(uid), true, nullptr, users, images);
    auto *strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(8);
    strip->addWidget(m_border);
    strip->addWidget(m_avatar, 0, Qt::AlignVCenter);
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this,
                            [](const MixerState &state) { return std::pair(state.voiceEntered, state.networkDelayState()); },
                            [this](const auto &) { render(m_context.state()); });
    } else {
        render(MixerState{});
    }
}

void MixerContainer::render(const MixerState &state)
{
    m_callExit->setVisible(state.voiceEntered);
    m_border->setLooks({state.networkDelayState(), isHovering(), isPressed(), state.voiceEntered});
    updateGeometry();
    if (parentWidget() != nullptr) {
        parentWidget()->adjustSize();
    }
}

void MixerContainer::paintEvent(QPaintEvent *event)
{
    // The frame follows the hover and pressed looks, which repaint this view.
    const MixerState &state = m_context.state();
    m_border->setLooks({state.networkDelayState(), isHovering(), isPressed(), state.voiceEntered});
    InteractiveView::paintEvent(event);
}

void MixerContainer::tapped(const QPoint &)
{
    const MixerState &state = m_context.state();
    if (!state.channelId.isEmpty()) {
        m_context.enterArea(state.channelAreaId);
    }
}

} // namespace zeph
