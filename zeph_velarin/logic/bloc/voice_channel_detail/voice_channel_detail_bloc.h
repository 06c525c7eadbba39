#pragma once

#include "bloc/bloc.h"
#include "json_qt/json_qt.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_event.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_state.h"

#include <QMetaObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zeph {

class AreaVoiceMemberDataProvider;
class HotkeyService;
struct HotkeyTriggerEvent;
class ImRepository;
class MusicRobotDataProvider;
class NotificationDataProvider;
class RTCMixin;
struct RtcUserChangedEvent;
class SocketPackageObject;
struct StAreaChannelSongStateChanged;
class UserDataProvider;
class VoiceChannelDetailProvider;

/// Follows the voice channel the user is in (not the one on screen) for the detail view: its
/// cards and icons, who talks or muted, the stickers received and flying, the channel's song
/// (starting, pausing and closing the local bot with it) and the collapse hint's flags.
class VoiceChannelDetailBloc final : public bloc::Bloc<VoiceChannelDetailEvent, VoiceChannelDetailState> {
public:
    static constexpr std::chrono::milliseconds kStickerTick{1000};
    static constexpr std::chrono::milliseconds kDurationRefresh{900'000};
    static constexpr std::chrono::milliseconds kDurationSettle{5000};
    static constexpr std::chrono::milliseconds kBotIdleClose{300'000};
    static constexpr std::chrono::milliseconds kCommandThrottle{500};
    static constexpr int kMaxFlyingPerCard = 5;
    /// The different-users check: this long after a card-list change, then once more after the
    /// confirmation wait, at most one report per visit of a channel.
    static constexpr std::chrono::milliseconds kDifferentUsersSettle{5000};
    static constexpr std::chrono::milliseconds kDifferentUsersConfirm{1000};
    static constexpr int kFullCatalogue = 9;

    /// What the holder reads and drives; the given providers, the process's engine and store for
    /// every entry left empty.
    struct Services {
        /// The engine whose volume and peer-mute reports are followed; none in tests that add
        /// those events themselves.
        RTCMixin *engine = nullptr;
        bool followEngine = true;
        /// The area events (stickers thrown, song states) of the followed channel; none in tests
        /// that add those events themselves.
        ImRepository *repository = nullptr;
        /// The music-bot hotkey's presses; the process's hotkey service when null and
        /// `followHotkeys`.
        HotkeyService *hotkeys = nullptr;
        bool followHotkeys = true;
        /// The user stream on which the client music robot is announced to the engine.
        UserDataProvider *users = nullptr;
        /// Looks the client music robot up and answers its uid ("" when none).
        std::function<QCoro::Task<QString>()> fetchMusicRobot;
        /// Tells the engine which room member is the music robot.
        std::function<void(QString robotUid)> setMusicRobot;
        /// The notification switches and volume the default tones read; no tones without it.
        NotificationDataProvider *notifications = nullptr;
        /// Another member entered or left the room: the notification switches and volume decide.
        std::function<void()> personEnterTone;
        std::function<void()> personExitTone;
        /// The providers behind the defaults of the calls below; a call whose provider is
        /// missing answers empty and does nothing.
        VoiceChannelDetailProvider *detailProvider = nullptr;
        MusicRobotDataProvider *music = nullptr;
        AreaVoiceMemberDataProvider *voiceMembers = nullptr;
        /// The card list to follow; the process's provider when null and `followCards`.
        VoiceChannelDetailProvider *cards = nullptr;
        bool followCards = true;
        std::function<QCoro::Task<QList<CardInteractionSticker>>()> stickerCatalogue;
        std::function<QCoro::Task<QList<PersonAndInteractionSticker>>(QString channelId, QStringList uids)> histories;
        std::function<QList<PersonAndInteractionSticker>(const QString &uid, const QStringList &ids)> addHistory;
        std::function<QCoro::Task<>(QString channelId, QString oldChannelId, QString oldAreaId)> switchVoiceChannel;
        std::function<QCoro::Task<>()> upTeamUpSecond;
        std::function<QCoro::Task<QList<std::chrono::seconds>>(QStringList uids)> durations;
        std::function<void(const QString &areaId, const QString &channelId)> refreshCards; ///< fetches the members again
        std::function<QCoro::Task<std::optional<VoiceChannelDetailMusicChanged>>(QString areaId, QString channelId)> robotPlaying;
        /// The local bot program and the server's bot commands.
        std::function<bool()> botWorking;
        std::function<void(QString operatorUid, QString playToken, QString channelId, QString songId)> createMusic;
        std::function<void()> pauseMusic;
        std::function<void()> playMusic;
        std::function<void()> closeMusicBot;
        std::function<void(QString areaId, QString channelId)> clientQuit;
        std::function<void(bool play, QString areaId, QString channelId)> musicCommand;
        /// The stored hint document and its write.
        std::function<std::optional<json_qt::Json>()> readNoMorePrompt;
        std::function<void(const json_qt::Json &)> writeNoMorePrompt;
        std::function<QString()> myUid;
        /// The engine room's user ids (the engine's when left empty) and where a lasting difference
        /// from the card list is reported (the error reports by default); the check is off with
        /// ZEPH_DEV_DISABLE_UPLOAD_DIFFERENT_USERS "true".
        std::function<QSet<QString>()> engineUsers;
        std::function<void(const json_qt::Json &)> reportDifferentUsers;
        /// Milliseconds since the epoch; the clock by default.
        std::function<qint64()> now;
    };

    explicit VoiceChannelDetailBloc(Services services, QObject *parent = nullptr);
    ~VoiceChannelDetailBloc() override;

    /// Sheets and benchmarks: starts from this state as if it had been reached.
    void seedForPreview(VoiceChannelDetailState state) { emitState(std::move(state)); }

    /// Test-only views of the timers.
    [[nodiscard]] bool stickerTickActive() const { return m_stickerTick.isActive(); }
    [[nodiscard]] bool pauseTimerActive() const { return m_pauseTimer.isActive(); }
    [[nodiscard]] bool songEndTimerActive() const { return m_songEndTimer.isActive(); }
    [[nodiscard]] bool differentUsersCheckActive() const { return m_differentCheck.isActive() || m_differentConfirm.isActive(); }
    [[nodiscard]] std::chrono::milliseconds songEndTimerInterval() const { return std::chrono::milliseconds(m_songEndTimer.interval()); }

    /// The engine's room and the card list name different people, leaving me out of both.
    [[nodiscard]] static bool isDifferentTrtcAndChannelUsers(const QSet<QString> &engine, const QSet<QString> &cards,
                                                             const QString &myUid);
    /// The talking set of a volume report: the uids above `threshold` (equal is silence).
    [[nodiscard]] static QSet<QString> talkingOf(const QHash<QString, double> &levels, double threshold);
    /// The flying stickers one second later: those left with no time dropped, every uid kept.
    [[nodiscard]] static QHash<QString, QList<ShowCardInteractionSticker>>
    tickStickers(const QHash<QString, QList<ShowCardInteractionSticker>> &flying);

    /// The song event of a pushed song state; an end time that is no number reads 0 (no timer).
    [[nodiscard]] static VoiceChannelDetailMusicChanged musicChangedOf(const StAreaChannelSongStateChanged &song);

protected:
    void cancelRunning() override;

private:
    [[nodiscard]] qint64 now() const;
    void registerEvents();
    void releaseEvents();
    void closeBot();
    void checkDifferentUsers(bool confirming);
    void onAreaEvent(const std::shared_ptr<const SocketPackageObject> &payload);
    void onRoomMember(const RtcUserChangedEvent &event);
    void onHotkey(const HotkeyTriggerEvent &event);
    QCoro::Task<> lookUpMusicRobot(quint64 generation);

    QCoro::Task<> onSwitchChannel(VoiceChannelDetailSwitchChannelId event, Emitter out);
    void onSwitchToggle(VoiceChannelDetailSwitchToggle event, Emitter out);
    void onVolume(VoiceChannelDetailUserVoiceVolumeChanged event, Emitter out);
    void onMuted(MutedStateChangedVoiceChannelDetailEvent event, Emitter out);
    QCoro::Task<> onMemberChange(VoiceChannelDetailMemberChange event, Emitter out);
    QCoro::Task<> onFetchRobotInfo(VoiceChannelDetailFetchRobotInfo event, Emitter out);
    void onMusicChanged(VoiceChannelDetailMusicChanged event, Emitter out);
    void onMusicBotCommand(VoiceChannelDetailMusicBotCommand event, Emitter out);
    QCoro::Task<> onInitInteractionSticker(VoiceChannelDetailInitInteractionSticker event, Emitter out);
    void onReceiveSticker(VoiceChannelDetailReceiveInteractionSticker event, Emitter out);
    void onPlaySticker(VoiceChannelDetailPlayInteractionVideo event, Emitter out);
    void onTick(VoiceChannelDetailUpdateUidAndCardInteractionSticker event, Emitter out);
    QCoro::Task<> onUpdateDuration(VoiceChannelDetailUpdateDuration event, Emitter out);
    void onPrompt(VoiceChannelDetailCloseOrOpenPrompt event, Emitter out);
    void onInitNoMorePrompt(VoiceChannelDetailInitNoMorePrompt event, Emitter out);
    void onChangeNoMorePrompt(VoiceChannelDetailChangeNoMorePrompt event, Emitter out);
    void onPageGo(VoiceChannelDetailScreenSharePageGo event, Emitter out);

    Services m_services;
    QTimer m_stickerTick;
    QTimer m_durationRefresh;
    QTimer m_pauseTimer;
    QTimer m_songEndTimer;
    QTimer m_differentCheck;
    QTimer m_differentConfirm;
    bool m_differentReported = false;
    QList<QMetaObject::Connection> m_streams;
    qint64 m_enterTimeMs = 0;
    /// Raised by every switch: answers of a previous channel's waits are dropped.
    quint64 m_generation = 0;
};

} // namespace zeph
