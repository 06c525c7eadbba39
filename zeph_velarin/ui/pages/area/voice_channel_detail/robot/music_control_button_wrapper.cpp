#include "ui/pages/area/voice_channel_detail/robot/music_control_button_wrapper.h"

#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QVBoxLayout>

namespace zeph {

namespace {

ui::BoxedIconProps buttonProps(bool paused, std::function<void()> onTap)
{
    ui::BoxedIconProps props;
    props.source = paused ? QStringLiteral("assets/vectors/mixer/play.svg") : QStringLiteral("assets/vectors/mixer/pause.svg");
    props.tooltip = paused ? MusicControlButtonWrapper::kPlayTooltip : MusicControlButtonWrapper::kPauseTooltip;
    props.size = MusicControlButtonWrapper::kIconSize;
    props.onTap = std::move(onTap);
    return props;
}

} // namespace

MusicControlButtonWrapper::MusicControlButtonWrapper(VoiceChannelDetailBloc *detail, QWidget *parent)
    : QWidget(parent)
    , m_detail(detail)
{
    m_paused = !(detail != nullptr && detail->state().musicIsPlaying);
    m_button = new ui::BoxedIcon(buttonProps(m_paused, [this] { tap(); }), this);
    m_button->setObjectName(QStringLiteral("musicControlButton"));
    m_button->setAccessibleName(m_paused ? kPlayTooltip : kPauseTooltip);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_button);
    if (detail != nullptr) {
        connect(detail, &bloc::BlocBase::stateChanged, this, &MusicControlButtonWrapper::follow);
    }
}

void MusicControlButtonWrapper::follow()
{
    const bool paused = !(m_detail && m_detail->state().musicIsPlaying);
    if (paused == m_paused) {
        return;
    }
    m_paused = paused;
    m_button->setProps(buttonProps(paused, [this] { tap(); }));
    m_button->setAccessibleName(paused ? kPlayTooltip : kPauseTooltip);
}

void MusicControlButtonWrapper::tap()
{
    if (m_detail && !m_detail->isClosed()) {
        // Pause while playing, resume while not: read at the tap, not from the icon.
        m_detail->add(VoiceChannelDetailMusicBotCommand{!m_detail->state().musicIsPlaying});
    }
}

} // namespace zeph
