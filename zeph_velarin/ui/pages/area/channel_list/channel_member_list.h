#pragma once

#include "data/models/voice_channel_member.h"

#include <QHash>
#include <QWidget>

class QVBoxLayout;

namespace zeph {

class ChannelListContext;
class ChannelUserItem;

/// The full member list: one row per member in the given order, rows kept per member.
class ChannelMemberList final : public QWidget {
    Q_OBJECT
public:
    ChannelMemberList(ChannelListContext *context, QString channelId, QWidget *parent = nullptr);
    void setMembers(const QList<VoiceChannelMember> &ordered);
    [[nodiscard]] QList<ChannelUserItem *> items() const;

private:
    ChannelListContext *m_context;
    QString m_channelId;
    QVBoxLayout *m_layout;
    QHash<QString, ChannelUserItem *> m_items;
    QStringList m_order;
};

} // namespace zeph
