#include "ui/pages/area/voice_channel_detail/robot/voice_channel_robot_song_name.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "uikit/text_and_icons/marquee_text.h"

#include <QVBoxLayout>

namespace zeph {

VoiceChannelRobotSongName::VoiceChannelRobotSongName(VoiceChannelDetailBloc *detail, QWidget *parent)
    : QWidget(parent)
    , m_detail(detail)
    , m_text(new ui::MarqueeText(QString(), app_theme::AppTextStyle::of(12, std::nullopt, app_theme::AppColors::textStandard)))
{
    setObjectName(QStringLiteral("VoiceChannelRobotSongName"));
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_text);
    if (detail != nullptr) {
        connect(detail, &bloc::BlocBase::stateChanged, this, &VoiceChannelRobotSongName::follow);
    }
    follow();
}

QString VoiceChannelRobotSongName::titleOf(const QString &song, const QString &artist)
{
    return artist.isEmpty() ? song : song + QStringLiteral(" - ") + artist;
}

void VoiceChannelRobotSongName::follow()
{
    const QString title = m_detail ? titleOf(m_detail->state().musicBotSongName, m_detail->state().musicBotArtist) : QString();
    if (title == m_title) {
        return;
    }
    m_title = title;
    m_text->setText(title);
    setAccessibleName(title);
}

} // namespace zeph
