#pragma once

#include "data/models/voice_channel_member.h"
#include "ui/widgets/user/user_source.h"

#include <QWidget>

class QVBoxLayout;

namespace zeph {

class ChannelListContext;
class ChannelRobotUserItem;
class ChannelUserItemLoaded;
class UserDataStreamBuilder;

/// One member: a bot, the signed-in user, or anyone else once the record is known (nothing,
/// taking no space, before).
class ChannelUserItem final : public QWidget {
    Q_OBJECT
public:
    ChannelUserItem(ChannelListContext *context, VoiceChannelMember member, QString channelId,
                    QWidget *parent = nullptr);
    void setMember(const VoiceChannelMember &member);
    [[nodiscard]] ChannelUserItemLoaded *loaded() const { return m_loaded; }
    [[nodiscard]] ChannelRobotUserItem *robot() const { return m_robot; }

private:
    void showUser(const UserPtr &user);
    ChannelListContext *m_context;
    VoiceChannelMember m_member;
    QString m_channelId;
    QVBoxLayout *m_layout = nullptr;
    ChannelUserItemLoaded *m_loaded = nullptr;
    ChannelRobotUserItem *m_robot = nullptr;
    UserDataStreamBuilder *m_binder = nullptr;
};

} // namespace zeph
