#pragma once

#include "ui/widgets/user/user_source.h"

#include <QWidget>

namespace zeph {

class ChannelListContext;
class ChannelUserItemWrapper;
class DisabledRightPointDrag;

/// A loaded person under a voice channel, draggable into another voice channel by those who
/// may move members of that level.
class ChannelUserItemLoaded final : public QWidget {
    Q_OBJECT
public:
    ChannelUserItemLoaded(ChannelListContext *context, UserPtr user, QString channelId, int level, bool sharing,
                          QWidget *parent = nullptr);
    void update(UserPtr user, int level, bool sharing);
    [[nodiscard]] ChannelUserItemWrapper *wrapper() const { return m_wrapper; }
    [[nodiscard]] DisabledRightPointDrag *drag() const { return m_drag; }

private:
    ChannelListContext *m_context;
    UserPtr m_user;
    QString m_channelId;
    int m_level;
    bool m_sharing;
    ChannelUserItemWrapper *m_wrapper = nullptr;
    DisabledRightPointDrag *m_drag = nullptr;
};

} // namespace zeph
