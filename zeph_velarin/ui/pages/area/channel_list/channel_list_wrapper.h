#pragma once

#include "ui/pages/area/channel_list/channel_list_context.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>

class QVBoxLayout;

namespace zeph {

struct AreaState;
class ChannelItemWithMembers;
class DraggableGroupItem;
class GroupEndStrip;

/// The channel list of an area: the home-page row, the ungrouped channels, then one collapsible
/// header per named group with its channels while open. Rows and headers are kept per id and
/// updated in place: a new area state touches only the entries whose inputs changed. The list
/// changes nothing itself beyond the drag-and-drop, expansion and "move all" events it sends to
/// the area's holder; clicks and menu requests are reported as signals.
class ChannelListWrapper final : public QScrollArea {
    Q_OBJECT
public:
    ChannelListWrapper(AreaBloc *bloc, ChannelListSources sources = {}, QWidget *parent = nullptr);

    [[nodiscard]] ChannelListContext *context() const { return m_context; }
    [[nodiscard]] ChannelItemWithMembers *channelRow(const QString &channelId) const { return m_rows.value(channelId); }
    [[nodiscard]] DraggableGroupItem *groupHeader(const QString &groupId) const { return m_groups.value(groupId); }
    /// The entries top to bottom: channel ids, and "group:<id>" for headers.
    [[nodiscard]] QStringList order() const { return m_order; }
    /// Rows and headers made or changed by the last rebuild.
    [[nodiscard]] int lastTouched() const { return m_lastTouched; }

public Q_SLOTS:
    /// The invitation control of a channel's row (shown instead of its badge while hovered);
    /// kept across rebuilds, null removes it. The row takes ownership.
    void setInvitationControl(const QString &channelId, QWidget *control);
    /// Rebuilds from the holder's current state and the current voice channel.
    void rebuild();
    /// Rebuilds from `state` (the holder's own on each of its changes); previews and
    /// measurements show a state without running the holder.
    void showState(const zeph::AreaState &state);

Q_SIGNALS:
    void channelSingleTapped(const zeph::Channel &channel);
    void channelDoubleTapped(const zeph::Channel &channel);
    void channelMenuRequested(const zeph::Channel &channel, QPoint globalPos);
    void groupMenuRequested(const zeph::ChannelGroup &group, QPoint globalPos);
    void memberMenuRequested(QPoint globalPos, const zeph::UserPtr &user, int level, const QString &channelId);
    void musicBotMenuRequested(QPoint globalPos, const QString &channelId, const zeph::VoiceChannelMember &bot);

private:
    QPointer<AreaBloc> m_bloc;
    ChannelListContext *m_context;
    QWidget *m_body;
    QVBoxLayout *m_layout;
    QHash<QString, ChannelItemWithMembers *> m_rows;
    QHash<QString, DraggableGroupItem *> m_groups;
    QHash<QString, GroupEndStrip *> m_strips;
    QHash<QString, QPointer<QWidget>> m_invitations;
    QStringList m_order;
    int m_lastTouched = 0;
};

} // namespace zeph
