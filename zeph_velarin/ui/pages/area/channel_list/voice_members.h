#pragma once

#include "data/models/channel.h"
#include "data/models/voice_channel_member.h"
#include "ui/interaction/interactive_view.h"
#include "ui/widgets/user/user_source.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QVariantAnimation;
class QVBoxLayout;

namespace ui {
class FixedIcon;
}

namespace zeph {

class AreaVoiceMemberDataProvider;
class AvatarRow;
class ChannelListContext;
class DisabledRightPointDrag;
class RobotDataStreamBuilder;
class UserAvatar;
class UserCardPresenter;
class UserDataStreamBuilder;
class UserItemName;

/// The live members of one voice channel: the cached list at once, then every refreshed list
/// of the same area and channel from `provider`. Asks for a refresh when nothing is cached.
class VoiceMemberStreamBuilder final : public QObject {
    Q_OBJECT
public:
    using Builder = std::function<void(const std::optional<VoiceChannelMembers> &members)>;
    VoiceMemberStreamBuilder(AreaVoiceMemberDataProvider &provider, QString areaId, QString channelId, Builder builder,
                             QObject *parent = nullptr);
    /// Follows other ids; keeps the last list until the new channel's arrives.
    void setIds(const QString &areaId, const QString &channelId);
    [[nodiscard]] const std::optional<VoiceChannelMembers> &members() const { return m_members; }

private:
    void readSync(bool refreshWhenMissing);
    void onUpdate(const VoiceChannelMembers &members);
    AreaVoiceMemberDataProvider &m_provider;
    QString m_areaId;
    QString m_channelId;
    Builder m_builder;
    std::optional<VoiceChannelMembers> m_members;
};

/// The speaking mark of a member in one channel, followed by a 6 px gap; nothing otherwise.
class TalkingBadge final : public QWidget {
    Q_OBJECT
public:
    TalkingBadge(ChannelListContext *context, QString uid, QString channelId, QWidget *parent = nullptr);
    [[nodiscard]] bool isTalking() const { return m_talking; }

private:
    void refresh();
    ChannelListContext *m_context;
    QString m_uid;
    QString m_channelId;
    bool m_talking = false;
    ui::FixedIcon *m_icon = nullptr;
};

/// The badge after a member: screen sharing, muted, or the speaking mark.
class MemberBadge final : public QWidget {
    Q_OBJECT
public:
    enum class Shows { sharing, muted, talking };
    MemberBadge(ChannelListContext *context, QString uid, QString channelId, bool sharing, QWidget *parent = nullptr);
    void setSharing(bool sharing);
    [[nodiscard]] Shows shows() const { return m_shows; }

private:
    void refresh();
    ChannelListContext *m_context;
    QString m_uid;
    QString m_channelId;
    bool m_sharing;
    std::optional<Shows> m_built;
    Shows m_shows = Shows::talking;
    QWidget *m_content = nullptr;
};

/// The basic member row: 26 px indent, avatar 20, 8 px, the name ("loading" while empty), 6 px,
/// the trailing view; 22 px high. It fades in once over 300 ms when first made.
class FixedChannelUserItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    struct Props {
        UserPtr user;
        QWidget *trailing = nullptr; ///< taken over
        std::function<void(QPoint globalPos, QPointF windowPos)> onTap;
        std::function<void(QPoint globalPos, QPointF windowPos)> onSecondaryTap;
        bool wholeRowTappable = false;
        bool fadeIn = true;
    };
    FixedChannelUserItem(Props props, ChannelListContext *context, QWidget *parent = nullptr);
    void setUser(UserPtr user);
    [[nodiscard]] QString shownName() const { return m_name; }
    [[nodiscard]] qreal fadeOpacity() const;
    [[nodiscard]] QSize sizeHint() const override { return {230, 22}; }

protected:
    [[nodiscard]] bool handlesTaps() const override { return static_cast<bool>(m_props.onTap); }
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return static_cast<bool>(m_props.onSecondaryTap); }
    void secondaryTapped(const QPoint &position) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLooks();
    Props m_props;
    QString m_name;
    QString m_avatar;
    UserAvatar *m_avatarView = nullptr;
    UserItemName *m_nameView = nullptr;
    QVariantAnimation *m_fade = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
};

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

/// The music bot's row: the speaking mark, a click cursor, and its own menu on a secondary click.
class ChannelRobotUserItem final : public QWidget {
    Q_OBJECT
public:
    ChannelRobotUserItem(ChannelListContext *context, VoiceChannelMember bot, QString channelId,
                         QWidget *parent = nullptr);
    [[nodiscard]] FixedChannelUserItem *row() const { return m_row; }

private:
    ChannelListContext *m_context;
    VoiceChannelMember m_bot;
    QString m_channelId;
    FixedChannelUserItem *m_row = nullptr;
    RobotDataStreamBuilder *m_binder = nullptr;
};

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

/// The overflow count of the compact row: "+N" on a 20 × 20 round box.
class RowEnder final : public QWidget {
    Q_OBJECT
public:
    explicit RowEnder(QString text, QWidget *parent = nullptr);
    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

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

/// The members under a voice channel row: nothing, the full list, or the compact row, with the
/// toggle "切换排列方式" over the top-right corner.
class ChannelMemberListView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCompactFrom = 11;
    enum class Form { none, full, compact };
    ChannelMemberListView(ChannelListContext *context, Channel channel, bool forcedExpanded,
                          QWidget *parent = nullptr);
    void setForcedExpanded(bool expanded);
    void setChannel(const Channel &channel);
    [[nodiscard]] Form form() const { return m_form; }
    [[nodiscard]] int memberCount() const;
    [[nodiscard]] ChannelMemberList *fullList() const { return m_full; }
    [[nodiscard]] ChannelMemberRow *compactRow() const { return m_compact; }
    /// The toggle, null when not shown.
    [[nodiscard]] QWidget *toggle() const;
    [[nodiscard]] VoiceMemberStreamBuilder *feed() const { return m_feed; }

Q_SIGNALS:
    /// The member count changed (the row's badge follows it).
    void membersChanged(int count);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void placeToggle();
    ChannelListContext *m_context;
    Channel m_channel;
    bool m_forcedExpanded;
    Form m_form = Form::none;
    QList<VoiceChannelMember> m_ordered;
    VoiceMemberStreamBuilder *m_feed = nullptr;
    QVBoxLayout *m_layout = nullptr;
    ChannelMemberList *m_full = nullptr;
    ChannelMemberRow *m_compact = nullptr;
    QWidget *m_compactBox = nullptr;
    QWidget *m_toggle = nullptr;
};

} // namespace zeph
