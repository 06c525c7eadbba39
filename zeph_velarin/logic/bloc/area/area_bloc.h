#pragma once

#include "app_api/area_service_v2.h"
#include "app_api/area_setting_service.h"
#include "app_api/area_service.h"
#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_event_streams.h"
#include "logic/bloc/area_cache/cached_area_bloc.h"
#include "logic/bloc/area/area_event.h"
#include "logic/bloc/area/area_state.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace zeph {

class RemoteVolumeSink;
class Message;
class UnreadCounts;

/// The state holder of one area: channel list and groups, unread and mention counts, the text
/// selection, expansion, area details, the signed-in user's bans, and the moderation requests
/// the member menus send. Every timer it starts is its own and ends with `close()`.
class AreaBloc final : public bloc::Bloc<AreaEvent, AreaState>, public CachedAreaBloc {
public:
    /// How often a join waits for the first channel list, and how many times.
    static constexpr std::chrono::milliseconds kJoinRetryPeriod{500};
    static constexpr int kJoinRetryChecks = 5;
    static constexpr std::chrono::milliseconds kInfoRefetchDelay{3000};
    static constexpr std::chrono::milliseconds kUnreadRecheckDelay{3000};
    static constexpr std::chrono::milliseconds kListPollPeriod{5000};
    static constexpr std::chrono::milliseconds kInfoPollPeriod{60000};
    /// A failed first load is tried again after this, doubling up to the maximum.
    static constexpr std::chrono::milliseconds kFirstLoadRetryStart{1000};
    static constexpr std::chrono::milliseconds kFirstLoadRetryMax{30000};

    /// `session`: the identity, repository and providers the holder reads and writes through.
    /// `timestamp`: the creation time in microseconds since the epoch.
    AreaBloc(SessionContext session, QString areaId, qint64 timestamp, QObject *parent = nullptr);
    ~AreaBloc() override;

    [[nodiscard]] QString areaId() const override { return m_areaId; }
    /// What the holder was built with; views under the area page take their providers from it.
    [[nodiscard]] const SessionContext &session() const { return m_session; }

    // What the application's holder cache asks of a holder.
    void unregisterEvents() override;
    void closeTimers() override;
    void closeHolder() override { close(); }
    [[nodiscard]] bool isHolderClosed() const override;
    void initHolder() override { addIfOpen(AreaInit{}); }
    void setTimersOpen(bool open) override;
    void rejoinTextChannel(const QString &channelId) override;
    void refreshOnReentry() override;
    void joinTextChannel(const QString &channelId) override;
    [[nodiscard]] bool isActive() const { return m_active; }

    /// Where member volume changes go; none drops them. Not owned.
    void setRemoteVolumeSink(RemoteVolumeSink *sink) { m_volumeSink = sink; }

    /// Cancels the subscriptions, stops every timer, marks the holder inactive, then closes it.
    void close();

    /// Blocks the member from the area; true when the server agreed.
    QCoro::Task<bool> onAreaBanned(QString targetUid, QString areaId);
    /// Mutes the member's text for the chosen `disableTextSelector` entry.
    QCoro::Task<bool> onAreaBannedPost(QString intervalId, QString targetUid, QString areaId);
    /// Mutes the member's voice for the chosen `disableVoiceSelector` entry.
    QCoro::Task<bool> onAreaBannedVoice(QString intervalId, QString targetUid, QString areaId);

    /// Live timers owned by the holder (tests check that none survive `close`).
    [[nodiscard]] int liveTimerCount() const;

private:
    void registerEvents();
    void onPushedAreaEvent(const SocketPayload &payload);
    void onMessageComing(const Message &message);
    void onUnreadCounted(const QString &areaId, const QString &channelId, int count);
    void onMentionsCounted(const QString &areaId, const QList<ChannelMentionCount> &counts);
    void onWholeAreaChanged(const QString &areaId);

    // Start-up, list and counts.
    QCoro::Task<> onInit(AreaInit event, Emitter out);
    QCoro::Task<> onChannelListFetching(AreaChannelListFetching event, Emitter out);
    void onJoinMainPage(AreaJoinMainPage event, Emitter out);
    QCoro::Task<> onUpdateMessageUnread(UpdateMessageUnread event, Emitter out);
    QCoro::Task<> onMentionCount(AreaUpdatedChannelListMentionCount event, Emitter out);
    QCoro::Task<> onMentionCountWithChannelId(AreaUpdatedChannelListMentionCountWithChannelId event, Emitter out);
    void onMentionList(AreaUpdatedChannelListWithMentionList event, Emitter out);
    void onFetchChannelMember(AreaFetchChannelMember event, Emitter out);

    // Joins and channel info.
    QCoro::Task<> onJoinChannel(AreaJoinChannel event, Emitter out);
    void onExitTextChannel(AreaExitTextChannel event, Emitter out);
    QCoro::Task<> onChannelInfoFetching(AreaChannelInfoFetching event, Emitter out);
    void onChannelInfoAltering(AreaChannelInfoAltering event, Emitter out);

    // Edits, moves and expansion.
    QCoro::Task<> onChannelCreating(ChannelCreating event, Emitter out);
    void onAddChannel(AreaAddChannel event, Emitter out);
    void onAddCategories(AreaAddCategories event, Emitter out);
    void onChangeGroup(AreaChangeGroup event, Emitter out);
    QCoro::Task<> onDeleteChannel(AreaDeleteChannel event, Emitter out);
    QCoro::Task<> onDeleteGroup(AreaDeleteGroup event, Emitter out);
    QCoro::Task<> onMoveChannel(AreaMoveChannel event, Emitter out);
    QCoro::Task<> onMoveGroup(AreaMoveGroup event, Emitter out);
    QCoro::Task<> onMoveUser(AreaMoveUser event, Emitter out);
    QCoro::Task<> onDragInto(AreaDragInto event, Emitter out);
    QCoro::Task<> onChanelAllDrag(AreaChanelAllDrag event, Emitter out);
    QCoro::Task<> onExpandToggle(AreaChannelExpandToggle event, Emitter out);
    QCoro::Task<> onExpandRecover(AreaChannelExpandRecover event, Emitter out);
    void onOpenedGroupToggle(AreaAddOrRemoveOpenedChannelGroup event, Emitter out);

    // Timers, area info, bans, selectors, moderation, volumes.
    void onOpenTimer(AreaOpenTimer event, Emitter out);
    void onCloseTimer(AreaCloseTimer event, Emitter out);
    QCoro::Task<> onGetAreaInfo(AreaGetAreaInfo event, Emitter out);
    void onInfoChanged(AreaInfoChanged event, Emitter out);
    void onDetailsChanged(AreaDetailsChanged event, Emitter out);
    void onDetailUpdate(AreaDetailUpdate event, Emitter out);
    QCoro::Task<> onUpdateAvatar(AreaDetailBasicUpdateAreaAvatar event, Emitter out);
    QCoro::Task<> onUpdateBanner(AreaDetailBasicUpdateAreaBanner event, Emitter out);
    void onChangeIdentityName(AreaChangeIdentityName event, Emitter out);
    QCoro::Task<> onTextForbiddenFetching(AreaTextForbiddenFetching event, Emitter out);
    void onTextForbiddenChanged(AreaTextForbiddenChanged event, Emitter out);
    void onVoiceForbiddenChanged(AreaVoiceForbiddenChanged event, Emitter out);
    QCoro::Task<> onDisableTextSelector(AreaDisableTextSelector event, Emitter out);
    QCoro::Task<> onDisableVoiceSelector(AreaDisableVoiceSelector event, Emitter out);
    void onRecoverText(AreaRecoverText event, Emitter out);
    void onRecoverVoice(AreaRecoverVoice event, Emitter out);
    void onExitFromVoiceChannel(AreaExitFromVoiceChannel event, Emitter out);
    void onUserVolumeChange(AreaUserVolumeChange event, Emitter out);
    void onSetUserVolume(AreaSetUserVolume event, Emitter out);

    QCoro::Task<> uploadPicture(ImageCropperConfig config, bool banner, Emitter out);
    /// Adds the event unless the holder is closed.
    void addIfOpen(AreaEvent event);
    /// A one-shot timer the holder owns; `fire` runs only while the holder is open.
    QTimer *startOwnedTimer(std::chrono::milliseconds delay, std::function<void()> fire);
    /// (Re)arms a ban timer for an absolute end; ends beyond a timer's range re-arm in steps.
    void armBanTimer(QPointer<QTimer> &slot, std::optional<QDateTime> endTime, std::function<void()> fire);
    void stopTimers();
    [[nodiscard]] QString uid() const;
    [[nodiscard]] QString signature() const;

    SessionContext m_session;
    QString m_areaId;
    app_api::AreaService m_areaService;
    app_api::AreaServiceV2 m_areaServiceV2;
    app_api::AreaSettingService m_areaSettingService;
    QList<QMetaObject::Connection> m_subscriptions;
    std::shared_ptr<UnreadCounts> m_counts; // the unread and mention counts, shared with the timeline
    QPointer<QTimer> m_listTimer;
    QPointer<QTimer> m_infoTimer;
    QPointer<QTimer> m_voiceBanTimer;
    QPointer<QTimer> m_textBanTimer;
    // Counts text-ban changes, so a member-state answer older than a pushed change is dropped.
    quint64 m_textBanChanges = 0;
    // Counts text-channel choices: a join answered after a newer choice leaves that choice alone.
    quint64 m_textJoins = 0;
    QList<QPointer<QTimer>> m_ownedTimers;
    RemoteVolumeSink *m_volumeSink = nullptr;
    std::chrono::milliseconds m_firstLoadRetry = kFirstLoadRetryStart;
    bool m_active = false;
};

} // namespace zeph
