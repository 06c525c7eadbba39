#include "ui/pages/voice_floating_window/voice_floating_member_list_cell.h"

#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "ui/pages/area/voice_channel_detail/speaker_reminder.h"
#include "ui/pages/voice_floating_window/voice_floating_member_cell_layout_wrapper.h"
#include "ui/pages/voice_floating_window/voice_floating_member_cell_rotating.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_data_stream_builder.h"

namespace zeph {

VoiceFloatingMemberListCell::VoiceFloatingMemberListCell(const VoiceFloatingContext &context, FloatingWindowTooltipCubit *tooltip,
                                                         VoiceChannelMember member, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_member(std::move(member))
{
    setFixedSize(kWidth, kAvatar);
    setAttribute(Qt::WA_TranslucentBackground);
    m_hover = new VoiceFloatingMemberCellLayoutWrapper(tooltip, m_member.id, this);
    m_hover->setGeometry(0, 0, kAvatar, kAvatar);
    m_avatar = new UserAvatar(UserAvatarProps{.size = kAvatar}, nullptr, context.images, context.users);
    m_rotating = new VoiceFloatingMemberCellRotating(m_avatar, m_member.isBot, false, m_hover);
    m_ring = new SpeakerReminderWrapper(context.detail, m_member.id, SpeakerReminderWrapperType::voiceFloatingType, m_hover);
    m_hover->hide(); // until the member's record is known
    if (context.detail) {
        connect(context.detail, &bloc::BlocBase::stateChanged, this, &VoiceFloatingMemberListCell::followDetail);
    }
    m_binder = new UserDataStreamBuilder(
        m_member, [this](const UserPtr &user) { onUser(user); }, this, context.users);
    followDetail();
}

VoiceFloatingMemberListCell::~VoiceFloatingMemberListCell() = default;

void VoiceFloatingMemberListCell::setMember(const VoiceChannelMember &member)
{
    if (member.id == m_member.id && member.isBot == m_member.isBot && member.botType == m_member.botType) {
        m_member = member;
        return;
    }
    m_member = member;
    m_hover->setUid(member.id);
    m_ring->setUid(member.id);
    m_hasUser = false;
    m_hover->hide();
    m_binder->setUserId(member);
    onUser(m_binder->userId().id == member.id ? m_binder->user() : nullptr);
    followDetail();
}

void VoiceFloatingMemberListCell::onUser(const UserPtr &user)
{
    if (user == nullptr || user->uid != m_member.id) {
        return; // a member without a record takes no visible cell
    }
    m_hasUser = true;
    const int size = m_member.isBot ? kRobotAvatar : kAvatar;
    const int inset = (kAvatar - size) / 2;
    m_rotating->setGeometry(inset, inset, size, size);
    m_avatar->setProps(UserAvatarProps{.source = user->avatar, .size = qreal(size), .animated = m_context.vip()});
    m_avatar->resize(size, size);
    m_rotating->setRobot(m_member.isBot);
    m_ring->setVisible(!m_member.isBot);
    m_hover->show();
    m_rotating->update();
}

void VoiceFloatingMemberListCell::followDetail()
{
    m_rotating->setMusicIsPlaying(m_context.detail && m_context.detail->state().musicIsPlaying);
}

} // namespace zeph
