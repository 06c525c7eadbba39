#pragma once

#include "logic/cubit/join_channel/voice_join_services.h"
#include "data/models/identity_type.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace zeph {

/// A state holder of the main window tree that another part of the application supplies. The
/// tree creates it, sends its start once, and closes it when the main window route goes.
class MainHolder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    /// Its start event or call (none by default).
    virtual void start() {}
    /// Cancels its subscriptions and timers; called once, when the route goes.
    virtual void close() = 0;
};

/// What the voice mixer holder exposes to the tree's listeners.
struct MixerView {
    QString channelId;
    QString channelAreaId;
    bool showVoiceChannelDetailSetting = false;
    /// The voice detail is shown: the setting is on and the user is in a voice channel.
    [[nodiscard]] bool voiceChannelDetailShow() const { return showVoiceChannelDetailSetting && !channelId.isEmpty(); }
    friend bool operator==(const MixerView &, const MixerView &) = default;
};

class MixerBloc;

/// The voice session holder: a narrow view for the tree's listeners, the calls other parts make,
/// and the full holder (`bloc()`) for the voice views.
class MixerHolder : public MainHolder, public VoiceMuteDurationSink {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual MixerView view() const = 0;
    virtual void showVoiceChannelDetailChanged(bool show, bool syncVoiceSettings) = 0;
    virtual void stopMicTester() = 0;
    /// Leaves the voice channel and tells the server (quitting its area, say), with the reason.
    virtual void exitVoice(const QString &reason) = 0;
    /// The session's holder; null in stand-ins that have none.
    [[nodiscard]] virtual MixerBloc *bloc() { return nullptr; }

Q_SIGNALS:
    void viewChanged(const zeph::MixerView &view);
};

class VoiceChannelDetailHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    virtual void switchChannelId(const QString &channelId, const QString &channelAreaId) = 0;
    virtual void closeOrOpenPrompt(bool open) = 0;
    virtual void switchToggle(bool show) = 0;
    /// The user asked not to be prompted about the hidden voice detail again.
    [[nodiscard]] virtual bool noMorePrompt() const = 0;
};

class LocalAccompanimentHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    virtual void stopSystemAudioLoopback() = 0;
};

/// A member level change in progress: who changes (target), in which area, to what (identity).
struct MemberLevelView {
    QString identity;
    QString target;
    QString areaId;
    friend bool operator==(const MemberLevelView &, const MemberLevelView &) = default;
};

/// How a member level change ended: changed, or the server's message.
struct MemberLevelChangeResult {
    bool changed = false;
    QString message;
    friend bool operator==(const MemberLevelChangeResult &, const MemberLevelChangeResult &) = default;
};

class AreaChangeMemberLevelHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual MemberLevelView view() const = 0;
    /// The member the menu being built is about.
    virtual void memberLevelInitLevel(IdentityType /*identity*/, const QString & /*target*/, const QString & /*areaId*/) {}
    /// The identity the member of the last menu holds (the radio mark of "身份组").
    [[nodiscard]] virtual IdentityType heldIdentity() const { return IdentityType::unknown; }
    /// Asks the server to give `target` the role; only a success changes the view.
    virtual QCoro::Task<MemberLevelChangeResult> memberLevelChangeIdentity(QString /*areaId*/, IdentityType /*identity*/,
                                                                           QString /*roleId*/, QString /*target*/)
    {
        co_return MemberLevelChangeResult{};
    }

Q_SIGNALS:
    void viewChanged(const zeph::MemberLevelView &view);
};

class ChangelogHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual QCoro::Task<bool> needShowChangeLogDialog() = 0;
    virtual void setSeenVersionToFile() = 0;
    /// The change log's content, one entry per item (shown in the basic dialog).
    [[nodiscard]] virtual QWidget *buildChangelogView() = 0;
};

/// The channel invitation to deal with, as the invitation dialog shows it.
struct ChannelInvitationDetail {
    QString status;
    QString areaId;
    QString areaName;
    QString areaAvatar;
    QString channelId;
    QString channelName;
    QString channelType;
    QString inviter;
    friend bool operator==(const ChannelInvitationDetail &, const ChannelInvitationDetail &) = default;
};

class ChannelInvitationHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    /// The invitation dialog's content for `detail`.
    [[nodiscard]] virtual QWidget *buildInvitationDialog(const ChannelInvitationDetail &detail) = 0;

Q_SIGNALS:
    /// The user pressed "enter" on an invitation (each press a new signal).
    void enterChannelPressed(const QString &areaId);
    /// An invitation has to be dealt with (each a new signal).
    void invitationToDeal(const zeph::ChannelInvitationDetail &detail);
};

/// Pending friend requests or unread direct chats: the chat button's dot. The sessions holder
/// offers it once it exists.
class ChatDotHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual bool hasDot() const = 0;

Q_SIGNALS:
    void dotChanged(bool dot);
};

/// The do-not-disturb switches of areas and of their text channels.
class DisturbHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual bool areaNotificationsAllowed(const QString &areaId) const = 0;
    virtual void setAreaDisturb(const QString &areaId, bool disturb) = 0;
    /// Off whenever the area's are; a holder without channel choices follows the area.
    [[nodiscard]] virtual bool channelNotificationsAllowed(const QString &areaId, const QString & /*channelId*/) const
    {
        return areaNotificationsAllowed(areaId);
    }
    /// `disturb` true mutes the channel.
    virtual void setChannelDisturb(const QString & /*areaId*/, const QString & /*channelId*/, bool /*disturb*/) {}

Q_SIGNALS:
    void changed();
};

} // namespace zeph
