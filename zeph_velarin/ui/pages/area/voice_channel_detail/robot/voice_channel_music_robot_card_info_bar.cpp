#include "ui/pages/area/voice_channel_detail/robot/voice_channel_music_robot_card_info_bar.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/area/area_event.h"
#include "ui/pages/area/voice_channel_detail/robot/music_control_button_wrapper.h"
#include "ui/pages/area/voice_channel_detail/robot/voice_channel_robot_song_name.h"
#include "ui/pages/mixer/speaker_icon_wrapper.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/robot_data_stream_builder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

namespace {

constexpr int kRowHeight = 28;
constexpr int kAvatarSize = 20;

ui::FixedTextProps robotNameProps(const QString &name)
{
    ui::FixedTextProps props;
    props.text = name;
    props.style = app_theme::AppTextStyle::of(14, 500, app_theme::AppColors::textStandard);
    props.height = kRowHeight;
    props.maxLines = 1;
    props.ellipsis = true;
    return props;
}

} // namespace

VoiceChannelMusicRobotCardInfoBar::VoiceChannelMusicRobotCardInfoBar(RobotCardContext context, UserId robot, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("VoiceChannelMusicRobotCardInfoBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 8, 8);
    column->setSpacing(2);

    // 1. The robot: shown once its user is known.
    m_robotRow = new QWidget(this);
    m_robotRow->setFixedHeight(kRowHeight);
    auto *top = new QHBoxLayout(m_robotRow);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    m_avatar = new UserAvatar(UserAvatarProps{.size = kAvatarSize}, m_robotRow, m_context.images, m_context.users);
    m_name = new ui::FixedText(robotNameProps(QString()), m_robotRow);
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_control = new MusicControlButtonWrapper(m_context.detail, m_robotRow);
    top->addWidget(m_avatar);
    top->addWidget(m_name, 1);
    top->addWidget(m_control);
    m_robotRow->hide();
    column->addWidget(m_robotRow);

    // 2. The song: follows the voice detail even before the robot user is known.
    auto *songRow = new QWidget(this);
    songRow->setFixedHeight(kRowHeight);
    auto *bottom = new QHBoxLayout(songRow);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(6);
    auto *prefix = new ui::FixedIcon(
        {.source = QStringLiteral("assets/vectors/mixer/music_robot_prefix.svg"),
         .size = 14,
         .baseColor = QColor::fromRgba(app_theme::AppColors::textSecondary)},
        songRow);
    prefix->setObjectName(QStringLiteral("musicRobotPrefix"));
    m_song = new VoiceChannelRobotSongName(m_context.detail, songRow);
    m_song->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bottom->addWidget(prefix);
    bottom->addWidget(m_song, 1);
    if (m_context.voices != nullptr) {
        const RobotCardContext sendContext = m_context;
        m_speaker = new SpeakerIconWrapper(
            robot.id, [sendContext](const AreaUserVolumeChange &change) { sendContext.sendVolume(change); },
            *m_context.voices, {}, songRow);
        bottom->addWidget(m_speaker);
    }
    column->addWidget(songRow);
    column->addStretch(1);

    m_binder = new RobotDataStreamBuilder(
        robot.id, robot.botType, [this](const RobotUserPtr &user) { showRobot(user); }, this, m_context.users);
}

void VoiceChannelMusicRobotCardInfoBar::setRobot(const UserId &robot)
{
    m_binder->setRobot(robot.id, robot.botType);
    if (m_speaker != nullptr) {
        m_speaker->setUserId(robot.id);
    }
}

void VoiceChannelMusicRobotCardInfoBar::showRobot(const RobotUserPtr &robot)
{
    m_robotRow->setVisible(robot != nullptr);
    if (!robot) {
        return;
    }
    UserAvatarProps avatar = m_avatar->props();
    avatar.source = robot->avatar;
    m_avatar->setProps(avatar);
    m_name->setProps(robotNameProps(robot->name));
}

} // namespace zeph
