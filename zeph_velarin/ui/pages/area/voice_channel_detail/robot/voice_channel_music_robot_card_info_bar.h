#pragma once

#include "data/models/user_id.h"
#include "ui/widgets/user/user_source.h"
#include "ui/pages/area/voice_channel_detail/robot/robot_card_context.h"

#include <QWidget>

namespace ui {
class FixedText;
} // namespace ui

namespace zeph {

class MusicControlButtonWrapper;
class RobotDataStreamBuilder;
class SpeakerIconWrapper;
class UserAvatar;
class VoiceChannelRobotSongName;

/// The lower part of the robot's card, two rows: the robot's avatar, name and play/pause button
/// (nothing until the robot user is known); then the music mark, the scrolling song title and
/// the robot's speaker icon (this user's playback volume), which follow the voice detail alone.
class VoiceChannelMusicRobotCardInfoBar final : public QWidget {
    Q_OBJECT
public:
    VoiceChannelMusicRobotCardInfoBar(RobotCardContext context, UserId robot, QWidget *parent = nullptr);

    void setRobot(const UserId &robot);
    [[nodiscard]] QWidget *robotRow() const { return m_robotRow; }
    [[nodiscard]] ui::FixedText *name() const { return m_name; }
    [[nodiscard]] MusicControlButtonWrapper *control() const { return m_control; }
    [[nodiscard]] VoiceChannelRobotSongName *songName() const { return m_song; }
    [[nodiscard]] SpeakerIconWrapper *speaker() const { return m_speaker; }

private:
    void showRobot(const RobotUserPtr &robot);

    RobotCardContext m_context;
    RobotDataStreamBuilder *m_binder = nullptr;
    QWidget *m_robotRow = nullptr;
    UserAvatar *m_avatar = nullptr;
    ui::FixedText *m_name = nullptr;
    MusicControlButtonWrapper *m_control = nullptr;
    VoiceChannelRobotSongName *m_song = nullptr;
    SpeakerIconWrapper *m_speaker = nullptr;
};

} // namespace zeph
