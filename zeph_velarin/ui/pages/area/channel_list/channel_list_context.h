#pragma once

#include "data/models/channel.h"
#include "data/models/voice_channel_member.h"
#include "logic/bloc/area/area_bloc.h"
#include "ui/pages/area/channel_list/channel_list_sources.h"
#include "ui/pages/area/channel_list/self_user_source.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace zeph {

class CardDataSource;
class ImageSource;

/// What every row of one channel list shares: the area's holder, the neighbours, and the
/// intents the rows report (the list forwards them as its own signals).
class ChannelListContext final : public QObject {
    Q_OBJECT
public:
    /// `bloc` is required; the neighbours `sources` leaves empty come from its session.
    ChannelListContext(AreaBloc *bloc, ChannelListSources sources, QObject *parent = nullptr);

    [[nodiscard]] AreaBloc *bloc() const { return m_bloc; }
    /// The area holder's session, kept after the holder is gone.
    [[nodiscard]] const SessionContext &session() const { return m_session; }
    [[nodiscard]] const ChannelListSources &sources() const { return m_sources; }
    [[nodiscard]] QString areaId() const;
    /// Sends to the area's holder unless it is gone or closed.
    void send(AreaEvent event);

    [[nodiscard]] bool canManageChannel() const;
    [[nodiscard]] bool canManageGroup() const;
    [[nodiscard]] bool canMoveMember(int memberLevel) const;

    /// Where rows get people, pictures and profile cards; unless set, the current ones.
    UserSource *users = &UserSource::current();
    ImageSource *images = &ImageSource::current();
    CardDataSource *cards = &CardDataSource::current();

Q_SIGNALS:
    void channelSingleTapped(const zeph::Channel &channel);
    /// Voice and unknown rows only; text rows act on single clicks at once.
    void channelDoubleTapped(const zeph::Channel &channel);
    void channelMenuRequested(const zeph::Channel &channel, QPoint globalPos);
    void groupMenuRequested(const zeph::ChannelGroup &group, QPoint globalPos);
    /// `level` is 0 when the member's level is not known (the menu looks it up).
    void memberMenuRequested(QPoint globalPos, const zeph::UserPtr &user, int level, const QString &channelId);
    void musicBotMenuRequested(QPoint globalPos, const QString &channelId, const zeph::VoiceChannelMember &bot);

private:
    QPointer<AreaBloc> m_bloc;
    SessionContext m_session;
    ChannelListSources m_sources;
};

} // namespace zeph
