#pragma once

#include "data/models/user_id.h"
#include "ui/pages/area/voice_channel_detail/robot/robot_card_context.h"
#include "ui/widgets/user/user_source.h"

#include <QWidget>

namespace zeph {

class CardAlbum;
class MusicRobotMenu;
class RobotDataStreamBuilder;
class SpeakerReminderWrapper;
class VoiceChannelMusicRobotCardInfoBar;

/// The music robot's card in the voice channel band: the song's album over the info bar, as wide
/// as the grid makes it, with the speaking ring lit while the robot is heard. Nothing shows until
/// the robot user is known. A right click opens the robot's menu (play/pause, its volume).
///
/// Without a robot id it follows the first bot card of the voice detail.
class VoiceChannelRobotCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 238;
    static constexpr int kStripHeight = 74;

    explicit VoiceChannelRobotCard(RobotCardContext context, UserId robot = {}, QWidget *parent = nullptr);

    [[nodiscard]] const UserId &robot() const { return m_robot; }
    [[nodiscard]] bool showsRobot() const { return !m_content->isHidden(); }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] CardAlbum *album() const { return m_album; }
    [[nodiscard]] VoiceChannelMusicRobotCardInfoBar *infoBar() const { return m_info; }
    [[nodiscard]] SpeakerReminderWrapper *ring() const { return m_ring; }
    [[nodiscard]] MusicRobotMenu *menu() const { return m_menu; }
    [[nodiscard]] QSize sizeHint() const override;

    /// The robot of the voice detail's cards: the first bot, none without one.
    [[nodiscard]] static UserId robotOf(const VoiceChannelDetailBloc *detail);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setRobot(const UserId &robot);
    void showRobot(const RobotUserPtr &robot);

    RobotCardContext m_context;
    UserId m_robot;
    bool m_followsDetail = false;
    QWidget *m_content = nullptr;
    CardAlbum *m_album = nullptr;
    VoiceChannelMusicRobotCardInfoBar *m_info = nullptr;
    SpeakerReminderWrapper *m_ring = nullptr;
    RobotDataStreamBuilder *m_binder = nullptr;
    MusicRobotMenu *m_menu = nullptr;
};

} // namespace zeph
