#pragma once

#include "data/data/session_context.h"
#include "data/models/area_detail.h"
#include "data/models/channel.h"
#include "data/models/user.h"
#include "ui/pages/area/page/area_setting_pages.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace zeph {

class AreaBloc;
class CopyChannelHolder;
class FriendListActions;
class MainBlocsProvider;
class RelationshipsBloc;
class SessionsBloc;
class UserCardPresenter;

/// What the area menus need from the rest of the application. The defaults are the
/// application's: they use the holders that exist (navigation, joined areas, do-not-disturb)
/// and leave what belongs to later parts (relationships, direct chats, mentions, the
/// invitation dialog, role changes, voice) as a notice; "封禁" opens the ban confirmation.
/// Tests replace the whole object (`setFactory`) with one that records.
class AreaMenuServices : public QObject {
    Q_OBJECT
public:
    /// `session`: the identity and providers the look-ups go through; `tree`: the main window's
    /// holder tree (navigation, joined areas, do-not-disturb; null: what needs it does nothing);
    /// `context`: a widget of the window the menus open in.
    AreaMenuServices(SessionContext session, MainBlocsProvider *tree, QWidget *context, QObject *parent = nullptr);
    ~AreaMenuServices() override;

    using Factory = std::function<AreaMenuServices *(SessionContext session, MainBlocsProvider *tree, QWidget *context,
                                                     QObject *parent)>;
    /// The services for a menu host; made by the installed factory (the defaults without one).
    [[nodiscard]] static AreaMenuServices *make(SessionContext session, MainBlocsProvider *tree, QWidget *context,
                                                QObject *parent);
    /// Test-only: an empty factory restores the defaults.
    static void setFactory(Factory factory);

    // Identity and look-ups.
    [[nodiscard]] virtual QString signedInUid() const;
    /// (voice ban end, text ban end) in epoch milliseconds; (0, 0) when not banned or failed.
    virtual QCoro::Task<std::pair<qint64, qint64>> memberBanEnds(QString uid, QString areaId);
    /// The member's level in the area; 1 when unknown.
    virtual QCoro::Task<int> memberLevel(QString areaId, QString uid);

    // Navigation and areas.
    virtual void navigate(const QString &route);
    [[nodiscard]] virtual QString currentRoute() const;
    [[nodiscard]] virtual QList<std::pair<QString, QString>> joinedAreas() const;
    [[nodiscard]] virtual bool isAreaOwner(const QString &areaId) const;
    /// Leaves the area on the server; true when it was left.
    virtual QCoro::Task<bool> quitArea(QString areaId);
    virtual void inviteToArea(const User &member, const QString &areaId);

    // Do-not-disturb.
    [[nodiscard]] virtual bool areaNotificationsAllowed(const QString &areaId) const;
    virtual void setAreaDisturb(const QString &areaId, bool disturb);
    [[nodiscard]] virtual bool channelNotificationsAllowed(const QString &areaId, const QString &channelId) const;
    virtual void setChannelDisturb(const QString &areaId, const QString &channelId, bool mute);

    // Voice.
    /// The area of the voice channel the user is in ("" when none).
    [[nodiscard]] virtual QString currentVoiceAreaId() const;
    /// Leaves the current voice channel on the server (`reason` for logs).
    virtual void exitVoice(const QString &reason);
    /// The per-member playback volume row ("用户音量").
    [[nodiscard]] virtual QWidget *buildVolumeRow(const QString &uid, AreaBloc *bloc, QWidget *parent);

    // Dialogs.
    /// The invite-others dialog (through the current invitation presenter); `channelName`
    /// names the channel in the dialog ("" for the whole area).
    virtual void showInvitation(QWidget *context, const AreaDetail &area, const QString &channelId,
                                const QString &channelName = {});
    virtual void showCreateChannel(QWidget *context, AreaBloc *bloc, const QString &groupId);
    /// The category form; `group` set: edit that group, else create one.
    virtual void showCategoryForm(QWidget *context, AreaBloc *bloc, std::optional<ChannelGroup> group);
    /// The administration pages offered (none until given).
    void setSettingPages(const AreaSettingPages &pages) { m_settingPages = pages; }
    /// The area's and a channel's settings pages; "not yet" while their slot is empty.
    virtual void openAreaSettings(const QString &areaId);
    virtual void openChannelSettings(const QString &areaId, const Channel &channel);
    /// A new copy holder of the channel, owned by `parent`.
    [[nodiscard]] virtual CopyChannelHolder *copyChannelHolder(const QString &areaId, const Channel &channel,
                                                               QObject *parent);
    virtual void showAreaBan(QWidget *context, AreaBloc *bloc, const User &member);
    virtual void showCard(QWidget *context, QPoint position, const User &member, bool self);

    // Relationships, chats, mentions, roles.
    [[nodiscard]] virtual bool isFriend(const QString &uid) const;
    [[nodiscard]] virtual bool isBlocked(const QString &uid) const;
    virtual void relationshipAction(const QString &action, const User &member);
    virtual void startSession(const QString &uid);
    [[nodiscard]] virtual QString currentSession() const;
    virtual void mention(const QString &uid);
    /// The level the role holder holds now (the main window's member level holder's, when there
    /// is one).
    [[nodiscard]] virtual int heldLevel() const;
    virtual void initMemberLevel(int level, const QString &uid, const QString &areaId);
    virtual void changeMemberLevel(const QString &areaId, int level, const QString &roleId, const QString &uid);

Q_SIGNALS:
    /// The current direct chat changed.
    void currentSessionChanged(const QString &uid);

protected:
    /// Tells the user that an action waits for a later part of the application.
    void notYet(const QString &what) const;
    /// The tree's social holders; null without the tree or while their row is empty.
    [[nodiscard]] RelationshipsBloc *relationships() const;
    [[nodiscard]] SessionsBloc *sessions() const;
    SessionContext m_session;
    QPointer<MainBlocsProvider> m_tree;
    QPointer<QWidget> m_context;
    AreaSettingPages m_settingPages;
    int m_heldLevel = 0;

private:
    FriendListActions *friendActions();
    QPointer<FriendListActions> m_friendActions;
    QPointer<UserCardPresenter> m_cards;
    QString m_lastSession;
};

} // namespace zeph
