#pragma once

#include "bloc/bloc.h"
#include "bloc/hydrated.h"
#include "data/data/session_context.h"
#include "logic/bloc/mixer/mixer_event.h"
#include "logic/bloc/mixer/mixer_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zeph {

class AudioService;
class HotkeySettingDataProvider;
class HotkeyService;
class NotificationDataProvider;
class RTCMixin;
class Throttler;
class SocketPackageObject;
struct HotKeyRecordEvent;
struct HotkeyTriggerEvent;

/// The user's voice session: follows the server's current voice channel into the engine's room
/// and out of it, keeps the microphone and headset in step with the user's switches, the channel's
/// speaking rights and voice bans, arms the global hotkeys for push-to-talk and the toggles, and
/// keeps the voice settings on the server. One for the main window; persisted under its name
/// (switches, volumes, the first push-to-talk notice).
class MixerBloc final : public bloc::Hydrated<bloc::Bloc<MixerEvent, MixerState>>, public BlocStreamMixin {
public:
    static constexpr int kCrowdLimit = 20;
    static constexpr std::chrono::milliseconds kBroadcastThrottle{200};
    static constexpr std::chrono::milliseconds kSocketLossExit{300'000};
    static constexpr std::chrono::milliseconds kCancelClickDelay{100};
    /// The longest single timer wait; longer waits go in steps.
    static constexpr std::chrono::milliseconds kMaxTimerStep{24 * 3600 * 1000};
    static constexpr int kLeftMouseButton = -10;
    static inline const QString kCrowdToast = QStringLiteral("当前频道超过20人，已为你自动闭麦");
    static inline const QString kJoinFailedToast = QStringLiteral("语音连接失败，请重新加入");
    static inline const QString kSyncFailedToast = QStringLiteral("mixer 同步失败");

    /// What the holder drives besides the session's providers; the process's services when left
    /// empty (the notification switches and the hotkey store must be given).
    struct Services {
        RTCMixin *engine = nullptr;
        HotkeyService *hotkeys = nullptr;
        AudioService *audio = nullptr;
        NotificationDataProvider *notifications = nullptr;
        HotkeySettingDataProvider *hotkeySettings = nullptr;
        /// Milliseconds since the epoch; the clock by default.
        std::function<qint64()> now;
    };

    MixerBloc(const SessionContext &session, Services services, QObject *parent = nullptr);
    ~MixerBloc() override;

    /// A voice ban runs now.
    [[nodiscard]] bool isForceMuted() const { return state().isForceMuted(now()); }
    [[nodiscard]] bool microphoneIsForbidden() const { return state().microphoneIsForbidden(now()); }
    /// False while the microphone may not be used here (ban or speaking rights).
    [[nodiscard]] bool getMicrophoneEnabled() const;
    /// The channel the user was in before the last entry or exit.
    [[nodiscard]] QString previousAreaId() const { return m_previousAreaId; }
    [[nodiscard]] QString previousChannelId() const { return m_previousChannelId; }
    void setPreviousChannel(const QString &areaId, const QString &channelId);
    /// Stores the voice settings of the current state on the server (not awaited).
    void syncVoiceSetting();

    /// Sheets and benchmarks without a server or an engine room: starts from this state, as if
    /// it had been reached.
    void seedForPreview(MixerState state) { emitState(std::move(state)); }

    /// Test-only views of the timers.
    [[nodiscard]] bool socketLossTimerActive() const { return m_socketLossTimer.isActive(); }
    [[nodiscard]] bool banCheckTimerActive() const { return m_banCheckTimer.isActive(); }
    /// Persisted-record writes so far (benchmarks and tests).
    [[nodiscard]] int recordWrites() const { return m_recordWrites; }

protected:
    [[nodiscard]] std::optional<Json> toJson(const MixerState &state) const override;
    [[nodiscard]] std::optional<MixerState> fromJson(const Json &json) const override;
    void onChange(const MixerState &current, const MixerState &next) override;
    void afterChange(const MixerState &state) override;
    void cancelRunning() override;

private:
    struct Entry;

    [[nodiscard]] qint64 now() const;
    [[nodiscard]] QString uid() const;
    void registerEvents();
    void followCurrentChannel();
    void onCurrentChannelChanged();
    void onAreaEvent(const std::shared_ptr<const SocketPackageObject> &payload);
    void onConnectionStatus(ConnectionStatus status);
    QCoro::Task<> onNetworkChanged(bool connected);
    QCoro::Task<> onEngineRecovered();
    void onUserChanged(const RtcUserChangedEvent &event);
    void broadcastMicrophoneMutedState();
    void enableMixerHotkey(const MixerState &next);
    void disableMixerHotkey(const MixerState &next);
    void onHotkeyTrigger(const HotkeyTriggerEvent &event);
    void onHotkeyRecording(const HotKeyRecordEvent &event);
    void armBanCheck(qint64 endMs);
    void onBanCheckStep();
    void playTone(QCoro::Task<> (AudioService::*tone)(double));
    /// Waits `duration` (scaled) in timer-sized steps; false when the holder closed meanwhile.
    QCoro::Task<bool> waitAlive(std::chrono::milliseconds duration);
    void abortEntry(const QString &reason);

    QCoro::Task<> onInitialize(MixerInitialize event, Emitter out);
    QCoro::Task<> onChannelEnter(MixerChannelEnter event, Emitter out);
    void onChannelExit(MixerChannelExit event, Emitter out);
    void onChannelInfoUpdated(MixerChannelInfoUpdated event, Emitter out);
    QCoro::Task<> onToggleMicrophone(MixerToggleMicrophone event, Emitter out);
    QCoro::Task<> onToggleHeadset(MixerToggleHeadset event, Emitter out);
    QCoro::Task<> onAreaForcedMutedChanged(MixerAreaForcedMutedChanged event, Emitter out);
    void onVoiceForbiddenChanged(MixerVoiceForbiddenChanged event, Emitter out);
    QCoro::Task<> onMuteDurationFetching(MixerMuteDurationFetching event, Emitter out);
    void onAreaPrivilegeChanged(MixerAreaPrivilegeChanged event, Emitter out);
    void onIdentityGroupMutedAltering(MixerIdentityGroupMutedAltering event, Emitter out);
    void onConnectionStatusChanged(MixerConnectionStatusChanged event, Emitter out);
    void onConnectionDelayChanged(MixerConnectionDelayChanged event, Emitter out);
    void onUserVoiceVolumeChanged(MixerUserVoiceVolumeChanged event, Emitter out);
    void onSpeechModeChanged(MixerSpeechModeChanged event, Emitter out);
    void onHotkeyCodeStartRecording(MixerHotkeyCodeStartRecording event, Emitter out);
    void onHotkeyCodeChange(MixerHotkeyCodeChange event, Emitter out);
    QCoro::Task<> onHotkeyCodeEndRecording(MixerHotkeyCodeEndRecording event, Emitter out);
    QCoro::Task<> onHotkeyCodeClear(MixerHotkeyCodeClear event, Emitter out);
    QCoro::Task<> onVoiceSettingFetch(MixerVoiceSettingFetch event, Emitter out);
    QCoro::Task<> onVoiceSettingHotkeyFetch(MixerVoiceSettingHotkeyFetch event, Emitter out);
    void onShowVoiceChannelDetailChanged(MixerShowVoiceChannelDetailChanged event, Emitter out);
    void onDidFinishFirstSpeechWithButton(MixerDidFinishFirstSpeechWithButton event, Emitter out);
    void onAiChanged(MixerAiChanged event, Emitter out);
    void onEchoCancellationChange(MixerEchoCancellationChange event, Emitter out);
    void onEchoCancellationLevelChange(MixerEchoCancellationLevelChange event, Emitter out);
    void onMicrophoneBoostChange(MixerMicrophoneBoostChange event, Emitter out);
    void onMicrophoneBoostLevelChange(MixerMicrophoneBoostLevelChange event, Emitter out);
    QCoro::Task<> onVolumeUpdate(MixerVolumeUpdate event, Emitter out);
    void onStartMicTester(StartMicTester event, Emitter out);
    void onStopMicTester(StopMicTester event, Emitter out);
    void onTesterMicVolumeUpdate(MixerTesterMicVolumeUpdate event, Emitter out);

    SessionContext m_session;
    Services m_services;
    Throttler *m_broadcastThrottle;
    QTimer m_socketLossTimer;
    QTimer m_banCheckTimer;
    qint64 m_banCheckLeftMs = 0;
    QString m_previousAreaId;
    QString m_previousChannelId;
    QMetaObject::Connection m_triggerSubscription;
    QMetaObject::Connection m_recordingSubscription;
    QList<QMetaObject::Connection> m_channelFollow;
    std::shared_ptr<Entry> m_entry;
    HotkeyKeys m_bindingBeforeRecording;
    std::optional<Json> m_lastRecord;
    int m_recordWrites = 0;
    bool m_shutDown = false;
};

} // namespace zeph
