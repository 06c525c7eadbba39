#pragma once

#include "ui/widgets/user/user_source.h"

#include <QWidget>

namespace zeph {

class ChannelListContext;
class FixedChannelUserItem;
class MemberBadge;
class UserCardPresenter;

/// A person's member row: the badge, the profile card on a click, the member menu on a
/// secondary click.
class ChannelUserItemWrapper final : public QWidget {
    Q_OBJECT
public:
    ChannelUserItemWrapper(ChannelListContext *context, UserPtr user, QString channelId, int level, bool sharing,
                           QWidget *parent = nullptr);
    void update(UserPtr user, int level, bool sharing);
    [[nodiscard]] FixedChannelUserItem *row() const { return m_row; }
    [[nodiscard]] MemberBadge *badge() const { return m_badge; }
    [[nodiscard]] UserCardPresenter *cards() const { return m_cards; }

private:
    ChannelListContext *m_context;
    UserPtr m_user;
    QString m_channelId;
    int m_level;
    MemberBadge *m_badge = nullptr;
    FixedChannelUserItem *m_row = nullptr;
    UserCardPresenter *m_cards = nullptr;
};

} // namespace zeph
