#pragma once

#include "data/models/voice_channel_member.h"
#include "ui/pages/voice_floating_window/voice_floating_context.h"
#include "ui/widgets/user/user_source.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class FloatingWindowTooltipCubit;
class SpeakerReminderWrapper;
class UserAvatar;
class UserDataStreamBuilder;
class VoiceFloatingMemberCellLayoutWrapper;
class VoiceFloatingMemberCellRotating;

/// One member of the floating strip: its avatar (40 for robots, 42 for people, turning for a
/// playing music robot) with the speaking ring for people and the hover tooltip; nothing until
/// the member's user record is known. 15 px of space follow it.
class VoiceFloatingMemberListCell final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAvatar = 42;
    static constexpr int kRobotAvatar = 40;
    static constexpr int kGap = 15;
    static constexpr int kWidth = kAvatar + kGap;

    VoiceFloatingMemberListCell(const VoiceFloatingContext &context, FloatingWindowTooltipCubit *tooltip,
                                VoiceChannelMember member, QWidget *parent = nullptr);
    ~VoiceFloatingMemberListCell() override;

    /// Follows another member (a reused cell); the same member changes nothing.
    void setMember(const VoiceChannelMember &member);
    [[nodiscard]] const VoiceChannelMember &member() const { return m_member; }
    [[nodiscard]] bool hasUser() const { return m_hasUser; }
    [[nodiscard]] UserAvatar *avatar() const { return m_avatar; }
    [[nodiscard]] VoiceFloatingMemberCellRotating *rotating() const { return m_rotating; }
    [[nodiscard]] SpeakerReminderWrapper *ring() const { return m_ring; }
    [[nodiscard]] VoiceFloatingMemberCellLayoutWrapper *hoverArea() const { return m_hover; }

private:
    void onUser(const UserPtr &user);
    void followDetail();

    VoiceFloatingContext m_context;
    VoiceChannelMember m_member;
    bool m_hasUser = false;
    VoiceFloatingMemberCellLayoutWrapper *m_hover = nullptr;
    VoiceFloatingMemberCellRotating *m_rotating = nullptr;
    UserAvatar *m_avatar = nullptr;
    SpeakerReminderWrapper *m_ring = nullptr;
    UserDataStreamBuilder *m_binder = nullptr;
};

} // namespace zeph
