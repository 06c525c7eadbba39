#include "ui/pages/area/voice_channel_detail/robot/voice_channel_robot_card.h"

#include "app_theme/app_colors.h"
#include "app_theme/mixer_colors.h"
#include "logic/bloc/area/area_event.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "ui/pages/area/voice_channel_detail/music_robot_menu.h"
#include "ui/pages/area/voice_channel_detail/robot/card_album.h"
#include "ui/pages/area/voice_channel_detail/robot/voice_channel_music_robot_card_info_bar.h"
#include "ui/pages/area/voice_channel_detail/speaker_reminder.h"
#include "ui/widgets/user/robot_data_stream_builder.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

namespace {

constexpr qreal kRobotCardRadius = 12;

} // namespace

VoiceChannelRobotCard::VoiceChannelRobotCard(RobotCardContext context, UserId robot, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_followsDetail(robot.id.isEmpty())
{
    setObjectName(QStringLiteral("VoiceChannelRobotCard"));
    setMinimumHeight(kHeight);
    if (m_followsDetail) {
        robot = robotOf(m_context.detail);
    }
    m_robot = robot;

    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_album = new CardAlbum(m_context.detail, m_content, m_context.images);
    m_info = new VoiceChannelMusicRobotCardInfoBar(m_context, m_robot, m_content);
    m_info->setFixedHeight(kStripHeight);
    column->addWidget(m_album);
    column->addStretch(1);
    column->addWidget(m_info);
    m_content->hide();
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_content);

    MusicRobotVolume volume;
    volume.voices = m_context.voices;
    volume.send = [context = m_context](const AreaUserVolumeChange &change) { context.sendVolume(change); };
    m_menu = new MusicRobotMenu(this, m_context.detail, std::move(volume));

    // The ring lies over everything and lets the pointer through.
    m_ring = new SpeakerReminderWrapper(m_context.detail, m_robot.id, SpeakerReminderWrapperType::defaultType, this);
    m_binder = new RobotDataStreamBuilder(
        m_robot.id, m_robot.botType, [this](const RobotUserPtr &user) { showRobot(user); }, this, m_context.users);
    m_ring->raise();

    if (m_followsDetail && m_context.detail) {
        connect(m_context.detail, &bloc::BlocBase::stateChanged, this, [this] { setRobot(robotOf(m_context.detail)); });
    }
}

UserId VoiceChannelRobotCard::robotOf(const VoiceChannelDetailBloc *detail)
{
    if (detail == nullptr) {
        return {};
    }
    for (const VoiceChannelCardItem &card : detail->state().personAndLevel) {
        if (card.isBot) {
            return card.userId();
        }
    }
    return {};
}

void VoiceChannelRobotCard::setRobot(const UserId &robot)
{
    if (robot.id == m_robot.id && robot.botType == m_robot.botType) {
        return;
    }
    m_robot = robot;
    m_ring->setUid(robot.id);
    m_info->setRobot(robot);
    m_binder->setRobot(robot.id, robot.botType);
}

void VoiceChannelRobotCard::showRobot(const RobotUserPtr &robot)
{
    // Before the robot user is known the card shows nothing.
    const bool shown = robot != nullptr && !m_robot.id.isEmpty();
    if (shown != showsRobot()) {
        m_content->setVisible(shown);
        update();
    }
    setAccessibleName(shown ? robot->name : QString());
}

QSize VoiceChannelRobotCard::sizeHint() const { return {238, kHeight}; }

void VoiceChannelRobotCard::contextMenuEvent(QContextMenuEvent *event)
{
    if (!showsRobot()) {
        return;
    }
    // The card's menu is always about the channel the user is in: no channel id.
    m_menu->show(event->globalPos(), QString(), m_robot.id);
    event->accept();
}

void VoiceChannelRobotCard::paintEvent(QPaintEvent *)
{
    if (!showsRobot()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kRobotCardRadius, kRobotCardRadius);
    painter.fillPath(card, QColor::fromRgba(app_theme::AppColors::cardGradientTop));
    // The info strip's curved bottom corners follow the card's.
    painter.setClipPath(card);
    painter.fillRect(QRectF(0, height() - kStripHeight, width(), kStripHeight),
                     QColor::fromRgba(app_theme::MixerColors::stripFill));
}

} // namespace zeph
