#pragma once

#include "data/models/voice_channel_member.h"
#include "ui/pages/area/channel_list/row_ender.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class AvatarRow;
class ChannelListContext;
class UserCardPresenter;

/// The compact form: at most 11 overlapping avatars 15 px apart; with more members ten avatars
/// and "+N" over the eleventh slot.
class ChannelMemberRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxAvatars = 11;
    ChannelMemberRow(ChannelListContext *context, QList<VoiceChannelMember> members, QString channelId,
                     QWidget *parent = nullptr);
    [[nodiscard]] AvatarRow *avatars() const { return m_row; }
    [[nodiscard]] RowEnder *ender() const { return m_ender; }
    [[nodiscard]] int avatarCount() const;

private:
    ChannelListContext *m_context;
    QList<VoiceChannelMember> m_members;
    QString m_channelId;
    AvatarRow *m_row = nullptr;
    QPointer<RowEnder> m_ender;
    UserCardPresenter *m_cards = nullptr;
};

} // namespace zeph
