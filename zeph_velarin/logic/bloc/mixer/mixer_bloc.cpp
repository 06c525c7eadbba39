#include "logic/bloc/mixer/mixer_bloc.h"

#include "app_api/area_service.h"
#include "app_api/voice_setting_service.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/area_data_detail_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "data/data/user_voice_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/sdk/rtc/rtc_mixin.h"
#include "data/sdk/rtc/rtc_service.h"
#include "data/socket/st_area_payloads.h"
#include "env_service/env_service.h"
#include "etc/audio/audio_service.h"
#include "etc/error/error_service.h"
#include "etc/helpers/throttler.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "logic/hotkey/hotkey_service.h"
#include "logic/hotkey/key_code_ext.h"
#include "logic/hotkey/key_code_ext_on_set_int.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>

namespace zeph {

using namespace std::chrono_literals;

namespace {

const logging::Logger &mixerLog()
{
    static const logging::Logger logger(QStringLiteral("bloc.mixer"));
    return logger;
}

// Lines a person reading the application's log needs (it keeps warning and above).
void note(const QString &text) { mixerLog().warning(text); }

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Stores the voice settings; only a debug toast tells of a failure.
QCoro::Task<> storeVoiceSettings(json_qt::Json record, QString uid, QString signature)
{
    try {
        auto call = app_api::VoiceSettingService().setVoiceSettingInfo(std::move(record), uid, signature);
        const http_api::ApiResponse answer = co_await std::move(call);
        if (!answer.status) {
            ToastService::debugError(MixerBloc::kSyncFailedToast);
        }
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("mixer voice settings store"));
    }
}

} // namespace

/// A channel entry in progress: area events and exits that arrive while the engine enters its
/// room end it through `abortedBy`.
struct MixerBloc::Entry {
    QString areaId;
    QString channelId;
    std::optional<QString> abortedBy;
};

MixerBloc::MixerBloc(const SessionContext &session, Services services, QObject *parent)
    : Hydrated(MixerState{}, parent)
    , m_session(session)
    , m_services(std::move(services))
    , m_broadcastThrottle(new Throttler(kBroadcastThrottle, this))
{
    if (m_services.engine == nullptr) {
        m_services.engine = &RTCService(RTCType::trtc).engine();
    }
    if (m_services.hotkeys == nullptr) {
        m_services.hotkeys = &HotkeyService::instance();
    }
    if (m_services.audio == nullptr) {
        m_services.audio = &AudioService::instance();
    }
    if (m_services.notifications == nullptr || m_services.hotkeySettings == nullptr) {
        throw std::invalid_argument("MixerBloc needs the notification switches and the hotkey store");
    }
    m_socketLossTimer.setSingleShot(true);
    m_socketLossTimer.setParent(this);
    connect(&m_socketLossTimer, &QTimer::timeout, this, [this] {
        if (isClosed()) {
            return;
        }
        if (state().connectionStatus == ConnectionStatus::succeed && env_service::EnvService::enableQuitVoiceWhenSocketLost()) {
            add(MixerChannelExit{false, QStringLiteral("enableQuitVoiceWhenSocketLost")});
        }
    });
    m_banCheckTimer.setSingleShot(true);
    m_banCheckTimer.setParent(this);
    connect(&m_banCheckTimer, &QTimer::timeout, this, &MixerBloc::onBanCheckStep);

    on<MixerInitialize>(&MixerBloc::onInitialize);
    on<MixerChannelEnter>(&MixerBloc::onChannelEnter);
    on<MixerChannelExit>(&MixerBloc::onChannelExit);
    on<MixerChannelInfoUpdated>(&MixerBloc::onChannelInfoUpdated);
    on<MixerToggleMicrophone>(&MixerBloc::onToggleMicrophone);
    on<MixerToggleHeadset>(&MixerBloc::onToggleHeadset);
    on<MixerAreaForcedMutedChanged>(&MixerBloc::onAreaForcedMutedChanged);
    on<MixerVoiceForbiddenChanged>(&MixerBloc::onVoiceForbiddenChanged);
    on<MixerMuteDurationFetching>(&MixerBloc::onMuteDurationFetching);
    on<MixerAreaPrivilegeChanged>(&MixerBloc::onAreaPrivilegeChanged);
    on<MixerIdentityGroupMutedAltering>(&MixerBloc::onIdentityGroupMutedAltering);
    on<MixerConnectionStatusChanged>(&MixerBloc::onConnectionStatusChanged);
    on<MixerConnectionDelayChanged>(&MixerBloc::onConnectionDelayChanged);
    on<MixerUserVoiceVolumeChanged>(&MixerBloc::onUserVoiceVolumeChanged);
    on<MixerSpeechModeChanged>(&MixerBloc::onSpeechModeChanged);
    on<MixerHotkeyCodeStartRecording>(&MixerBloc::onHotkeyCodeStartRecording);
    on<MixerHotkeyCodeChange>(&MixerBloc::onHotkeyCodeChange);
    on<MixerHotkeyCodeEndRecording>(&MixerBloc::onHotkeyCodeEndRecording);
    on<MixerHotkeyCodeClear>(&MixerBloc::onHotkeyCodeClear);
    on<MixerVoiceSettingFetch>(&MixerBloc::onVoiceSettingFetch);
    on<MixerVoiceSettingHotkeyFetch>(&MixerBloc::onVoiceSettingHotkeyFetch);
    on<MixerShowVoiceChannelDetailChanged>(&MixerBloc::onShowVoiceChannelDetailChanged);
    on<MixerDidFinishFirstSpeechWithButton>(&MixerBloc::onDidFinishFirstSpeechWithButton, bloc::Policy::sequential());
    on<MixerAiChanged>(&MixerBloc::onAiChanged);
    on<MixerEchoCancellationChange>(&MixerBloc::onEchoCancellationChange);
    on<MixerEchoCancellationLevelChange>(&MixerBloc::onEchoCancellationLevelChange);
    on<MixerMicrophoneBoostChange>(&MixerBloc::onMicrophoneBoostChange);
    on<MixerMicrophoneBoostLevelChange>(&MixerBloc::onMicrophoneBoostLevelChange);
    on<MixerVolumeUpdate>(&MixerBloc::onVolumeUpdate);
    on<StartMicTester>(&MixerBloc::onStartMicTester);
    on<StopMicTester>(&MixerBloc::onStopMicTester);
    on<MixerTesterMicVolumeUpdate>(&MixerBloc::onTesterMicVolumeUpdate);
    hydrate();
    m_lastRecord = mixerRecord(state(), uid());
}

MixerBloc::~MixerBloc()
{
    if (!isClosed()) {
        close();
    }
}

qint64 MixerBloc::now() const
{
    return m_services.now ? m_services.now() : QDateTime::currentMSecsSinceEpoch();
}

QString MixerBloc::uid() const { return m_session.identity().uid(); }

bool MixerBloc::getMicrophoneEnabled() const
{
    const MixerState &current = state();
    if (current.isForceMuted(now())) {
        return false;
    }
    return current.channelDisableVoice.isEmpty() || !current.channelDisableVoice.contains(current.level);
}

void MixerBloc::setPreviousChannel(const QString &areaId, const QString &channelId)
{
    m_previousAreaId = areaId;
    m_previousChannelId = channelId;
}

void MixerBloc::syncVoiceSetting()
{
    auto storing = storeVoiceSettings(voiceSettingsRecord(state()), uid(), m_session.identity().signature()); // not awaited
}

std::optional<MixerBloc::Json> MixerBloc::toJson(const MixerState &state) const { return mixerRecord(state, uid()); }

std::optional<MixerState> MixerBloc::fromJson(const Json &json) const { return mixerStateFromRecord(json, uid()); }

void MixerBloc::onChange(const MixerState &current, const MixerState &next)
{
    if (current.isHotkeyStateChanged(next)) {
        if (next.shouldEnabledHotKeyTriggering()) {
            enableMixerHotkey(next);
        } else {
            disableMixerHotkey(next);
        }
    }
    m_services.engine->forceMuted.set(next.microphoneIsForbidden(now()));
}

void MixerBloc::afterChange(const MixerState &state)
{
    // The record changes with the switches, the volumes and the notice only: speaking levels and
    // the connection never reach the store.
    Json record = mixerRecord(state, uid());
    if (m_lastRecord == record) {
        return;
    }
    m_lastRecord = std::move(record);
    ++m_recordWrites;
    Hydrated::afterChange(state);
}

void MixerBloc::cancelRunning()
{
    Hydrated::cancelRunning();
    if (m_shutDown) {
        return;
    }
    m_shutDown = true;
    auto leaving = m_services.engine->leaveRoom(); // started, not awaited
    unregisterEvents();
    for (const auto &connection : std::as_const(m_channelFollow)) {
        QObject::disconnect(connection);
    }
    m_channelFollow.clear();
    QObject::disconnect(m_triggerSubscription);
    QObject::disconnect(m_recordingSubscription);
    m_services.hotkeys->stopListening();
    m_socketLossTimer.stop();
    m_banCheckTimer.stop();
}

QCoro::Task<bool> MixerBloc::waitAlive(std::chrono::milliseconds duration)
{
    std::chrono::milliseconds left = timing::scaled(duration);
    QPointer<MixerBloc> self = this;
    while (left > 0ms) {
        const std::chrono::milliseconds step = std::min(left, kMaxTimerStep);
        left -= step;
        timing::SignalWithin wait(static_cast<bloc::BlocBase *>(this), &bloc::BlocBase::closed, step);
        const bool closed = co_await wait;
        if (closed || !self || self->isClosed()) {
            co_return false;
        }
    }
    co_return self && !self->isClosed();
}

void MixerBloc::playTone(QCoro::Task<> (AudioService::*tone)(double))
{
    auto playing = (m_services.audio->*tone)(m_services.notifications->notificationVolume()); // started, not awaited
}

// ---- subscriptions ---------------------------------------------------------------------------

void MixerBloc::registerEvents()
{
    // The engine's streams are delivered after its own step, never inside its callbacks.
    RTCMixin *engine = m_services.engine;
    const auto listen = [this, engine](auto signal, auto onEvent) {
        addSubscription(QObject::connect(engine, signal, this, std::move(onEvent), Qt::QueuedConnection));
    };
    listen(&RTCMixin::userVoiceVolumeChanged, [this](const VoiceVolumeChangedEvent &event) {
        if (!isClosed()) {
            add(MixerUserVoiceVolumeChanged{event.data});
        }
    });
    listen(&RTCMixin::testerVolumeChanged, [this](const double &level) {
        if (!isClosed()) {
            add(MixerTesterMicVolumeUpdate{level});
        }
    });
    listen(&RTCMixin::connectionStatusChanged, [this](const ConnectionStatus &status) { onConnectionStatus(status); });
    listen(&RTCMixin::connectionDelayChanged, [this](const std::chrono::milliseconds &delay) {
        if (!isClosed()) {
            add(MixerConnectionDelayChanged{delay});
        }
    });
    listen(&RTCMixin::rtcController, [this](const RtcEvent &) {
        if (!isClosed()) {
            auto recovering = onEngineRecovered(); // started, not awaited
        }
    });
    listen(&RTCMixin::userChanged, [this](const RtcUserChangedEvent &event) { onUserChanged(event); });
    addSubscription(m_session.repository().areaEvent(this, [this](const SocketPayload &payload) { onAreaEvent(payload); }));
    addSubscription(m_session.repository().networkStateChanged(this, [this](const NetworkChangedEvent &event) {
        if (!isClosed()) {
            auto following = onNetworkChanged(event.status); // started, not awaited
        }
    }));
    addSubscription(QObject::connect(&m_session.areaDetails(), &AreaDataDetailProvider::areaDetailChanged, this,
                                     [this](const AreaDetailChange &change) {
                                         if (!isClosed() && !change.detail.id.isEmpty()
                                             && change.detail.id == state().channelAreaId) {
                                             add(MixerAreaPrivilegeChanged{change.detail.level});
                                         }
                                     }));
    addSubscription(QObject::connect(&m_session.channels(), &ChannelDataProvider::updateChannelStream, this,
                                     [this](const Channel &channel) {
                                         if (!isClosed()) {
                                             add(MixerChannelInfoUpdated{channel});
                                         }
                                     }));
}

void MixerBloc::followCurrentChannel()
{
    // Read once the provider's change is over (its area id and channel id agree by then).
    m_channelFollow << QObject::connect(&m_session.channels(), &ChannelDataProvider::currentVoiceChannelIdChanged, this,
                                        [this](const QString &) { onCurrentChannelChanged(); }, Qt::QueuedConnection);
}

void MixerBloc::onCurrentChannelChanged()
{
    if (isClosed()) {
        return;
    }
    ChannelDataProvider &channels = m_session.channels();
    const QString channelId = channels.currentVoiceChannelId();
    const QString areaId = channels.currentVoiceChannelAreaId();
    if (channelId.isEmpty()) {
        return;
    }
    const std::optional<Channel> channel = channels.cachedChannel(channelId);
    const std::optional<AreaDetail> area = m_session.areaDetails().getCacheById(areaId);
    if (!channel || !area) {
        note(QStringLiteral("voice channel %1 is not cached; not entered").arg(channelId));
        return;
    }
    add(MixerChannelEnter{channelId, channel->name, areaId, area->level, channel->disableText, channel->disableVoice,
                          channel->textGapSecond.value_or(0)});
}

void MixerBloc::onAreaEvent(const std::shared_ptr<const SocketPackageObject> &payload)
{
    if (!payload || isClosed()) {
        return;
    }
    const MixerState &current = state();
    const auto matchesArea = [&](const QString &area) {
        return !area.isEmpty() && (area == current.channelAreaId || (m_entry && area == m_entry->areaId));
    };
    const auto matchesChannel = [&](const QString &channel) {
        return !channel.isEmpty() && (channel == current.channelId || (m_entry && channel == m_entry->channelId));
    };
    // An exit also ends an entry into the area or channel that is still under way.
    const auto leave = [this](const QString &reason) {
        if (m_entry) {
            abortEntry(reason);
        }
        add(MixerChannelExit{false, reason});
    };
    if (const auto *ban = dynamic_cast<const StAreaPersonVoiceDisabledChanged *>(payload.get())) {
        if (!matchesArea(ban->area)) {
            return;
        }
        const std::optional<qint64> end = ban->disableEndTime();
        add(MixerAreaForcedMutedChanged{ban->disabled(), end});
        add(MixerVoiceForbiddenChanged{end});
    } else if (const auto *kicked = dynamic_cast<const StAreaPersonKickOut *>(payload.get())) {
        if (matchesArea(kicked->area)) {
            leave(QStringLiteral("StAreaPersonKickOut"));
        }
    } else if (const auto *out = dynamic_cast<const StAreaChannelPersonOut *>(payload.get())) {
        if (matchesArea(out->area) && matchesChannel(out->channel)) {
            leave(QStringLiteral("StAreaChannelPersonOut"));
        }
    } else if (const auto *deleted = dynamic_cast<const StAreaDeleted *>(payload.get())) {
        if (matchesArea(deleted->area)) {
            leave(QStringLiteral("StAreaDeleted"));
        }
    } else if (const auto *channelDeleted = dynamic_cast<const StAreaChannelDeleted *>(payload.get())) {
        if (matchesArea(channelDeleted->area) && matchesChannel(channelDeleted->channel)) {
            leave(QStringLiteral("StAreaChannelDeleted"));
        }
    }
}

void MixerBloc::abortEntry(const QString &reason)
{
    if (m_entry && !m_entry->abortedBy) {
        m_entry->abortedBy = reason;
    }
}

void MixerBloc::onConnectionStatus(ConnectionStatus status)
{
    if (isClosed()) {
        return;
    }
    add(MixerConnectionStatusChanged{status});
    const MixerState &current = state();
    AreaVoiceMemberDataProvider &members = m_session.voiceMembers();
    if (status == ConnectionStatus::succeed) {
        members.updateChannelMemberWaitForEventCycle(current.channelAreaId, current.channelId);
    } else if (status == ConnectionStatus::unconnected) {
        if (!current.channelAreaId.isEmpty()) {
            members.updateChannelMemberWaitForEventCycle(current.channelAreaId, current.channelId);
        } else {
            members.updateChannelMemberWaitForEventCycle(m_previousAreaId, m_previousChannelId);
        }
    } else if (status == ConnectionStatus::failed && current.voiceEntered) {
        // A room that cannot be held is left as the exit icon leaves it.
        ToastService::error(kJoinFailedToast);
        add(MixerChannelExit{true, QStringLiteral("rtcEnterRoomFailed")});
    }
}

QCoro::Task<> MixerBloc::onNetworkChanged(bool connected)
{
    if (!connected) {
        m_socketLossTimer.start(timing::scaled(kSocketLossExit));
        co_return;
    }
    m_socketLossTimer.stop();
    if (!state().voiceEntered) {
        co_return;
    }
    const QString areaId = state().channelAreaId;
    const QString channelId = state().channelId;
    QPointer<MixerBloc> self = this;
    ChannelDataProvider &channels = m_session.channels();
    auto rejoining = channels.rejoinVoiceChannel(areaId, channelId);
    const std::optional<bool> rejoined = co_await std::move(rejoining);
    if (!self || self->isClosed()) {
        co_return;
    }
    if (rejoined.has_value() && !*rejoined) {
        add(MixerChannelExit{false, QStringLiteral("rejoinVoiceChannelFailed")});
    }
}

QCoro::Task<> MixerBloc::onEngineRecovered()
{
    const QString areaId = state().channelAreaId;
    const QString channelId = state().channelId;
    QPointer<MixerBloc> self = this;
    ChannelDataProvider &channels = m_session.channels();
    TrackingDataProvider &tracking = m_session.tracking();
    auto rejoining = channels.rejoinVoiceChannel(areaId, channelId);
    const std::optional<bool> rejoined = co_await std::move(rejoining);
    if (!self || self->isClosed()) {
        co_return;
    }
    if (rejoined.has_value() && !*rejoined) {
        add(MixerChannelExit{false, QStringLiteral("trtcReconnectAndRejoinChannelFailed")});
    } else {
        tracking.voiceActiveTrack(areaId, channelId, true);
    }
}

void MixerBloc::onUserChanged(const RtcUserChangedEvent &event)
{
    if (isClosed() || event.type == RtcUserChangedType::leave) {
        return;
    }
    const UserVoiceConfig config = m_session.userVoices().getUserVoiceConfig(event.userId);
    auto setting = m_services.engine->setRemoteVolume(event.userId, config.enabled ? config.volume : 0.0); // not awaited
    m_broadcastThrottle->throttle([self = QPointer<MixerBloc>(this)] {
        if (self && !self->isClosed()) {
            self->broadcastMicrophoneMutedState();
        }
    });
}

void MixerBloc::broadcastMicrophoneMutedState()
{
    auto broadcasting = m_services.engine->broadcastMicrophoneMutedState(!state().microphoneEnabled); // not awaited
}

// ---- hotkeys ---------------------------------------------------------------------------------

void MixerBloc::enableMixerHotkey(const MixerState &next)
{
    HotkeyService &hotkeys = *m_services.hotkeys;
    m_services.engine->hotkeyPressDown.set(next.isFreeSpeech);
    // Armed bindings are the one place key names are logged.
    mixerLog().info(QStringLiteral("hotkey mode enabled"));
    const std::pair<const char *, HotkeyRecordingType> bindings[] = {
        {"speechHotkeyCode: ", HotkeyRecordingType::speech},
        {"microphoneHotkeyCode: ", HotkeyRecordingType::microphone},
        {"headsetHotkeyCode: ", HotkeyRecordingType::headset},
        {"musicBotHotkeyCode: ", HotkeyRecordingType::musicBot},
        {"freeSpeechHotkeyCode: ", HotkeyRecordingType::freeSpeech},
    };
    for (const auto &[label, type] : bindings) {
        mixerLog().info(QLatin1String(label) + KeyCodeExtOnSetInt::keyCodeNames(next.getHotkeyCode(type)));
    }
    for (const auto &[label, type] : bindings) {
        hotkeys.setDetectedHotkeys(type, next.getHotkeyCode(type));
    }
    hotkeys.startTriggering();
    QObject::disconnect(m_triggerSubscription);
    m_triggerSubscription = QObject::connect(&hotkeys, &HotkeyService::hotkeyTriggerStream, this,
                                             [this](const HotkeyTriggerEvent &event) { onHotkeyTrigger(event); });
}

void MixerBloc::disableMixerHotkey(const MixerState &next)
{
    HotkeyService &hotkeys = *m_services.hotkeys;
    if (next.hotkeyRecordingType == HotkeyRecordingType::none) {
        hotkeys.stopListening();
    }
    QObject::disconnect(m_triggerSubscription);
    m_triggerSubscription = {};
    const bool recording = !hotkeys.isNotRecording() || next.hotkeyRecordingType != HotkeyRecordingType::none;
    m_services.engine->hotkeyPressDown.set(recording ? false : next.isFreeSpeech);
}

void MixerBloc::onHotkeyTrigger(const HotkeyTriggerEvent &event)
{
    if (isClosed()) {
        return;
    }
    mixerLog().info(QStringLiteral("hotkey isTapDown %1 %2").arg(toString(event.type), boolText(event.isTapDown)));
    const MixerState &current = state();
    if (!m_services.hotkeys->isTriggering() || current.hotkeyRecordingType != HotkeyRecordingType::none
        || !current.shouldEnabledHotKeyTriggering()) {
        return;
    }
    switch (event.type) {
    case HotkeyRecordingType::speech:
        if (!current.isFreeSpeech) {
            m_services.engine->hotkeyPressDown.set(event.isTapDown);
        }
        break;
    case HotkeyRecordingType::microphone:
        if (event.isTapDown && !current.isForceMuted(now())) {
            add(MixerToggleMicrophone{!current.microphoneEnabled, true, false});
        }
        break;
    case HotkeyRecordingType::headset:
        if (event.isTapDown) {
            add(MixerToggleHeadset{!current.headsetEnabled, false});
        }
        break;
    case HotkeyRecordingType::freeSpeech:
        if (event.isTapDown) {
            add(MixerSpeechModeChanged{!current.isFreeSpeech});
        }
        break;
    case HotkeyRecordingType::musicBot:
    case HotkeyRecordingType::none:
        break;
    }
}

void MixerBloc::onHotkeyRecording(const HotKeyRecordEvent &event)
{
    if (isClosed()) {
        return;
    }
    const int code = event.keyCode;
    if (!KeyCodeExt::isKeyboard(code)) {
        if (event.isDown && code != kLeftMouseButton) {
            add(MixerHotkeyCodeEndRecording{false, {code}});
        } else if (!event.isDown && code == kLeftMouseButton) {
            // A click cancels, a moment later, so the click's own release is not recorded.
            QTimer::singleShot(timing::scaled(kCancelClickDelay), this, [this] {
                if (!isClosed()) {
                    add(MixerHotkeyCodeEndRecording{true, {}});
                }
            });
        }
        return;
    }
    const HotkeyKeys all = event.keyCodesAll();
    if (event.isDown) {
        if (KeyCodeExtOnSetInt::shouldEneRecord(all)) {
            add(MixerHotkeyCodeEndRecording{false, all});
        } else {
            add(MixerHotkeyCodeChange{all});
        }
    } else {
        add(MixerHotkeyCodeEndRecording{false, all});
    }
}

// ---- bans ------------------------------------------------------------------------------------

void MixerBloc::armBanCheck(qint64 endMs)
{
    m_banCheckTimer.stop();
    const qint64 current = now();
    m_banCheckLeftMs = endMs > current ? timing::scaled(std::chrono::milliseconds(endMs - current)).count() : 0;
    onBanCheckStep();
}

void MixerBloc::onBanCheckStep()
{
    if (isClosed()) {
        return;
    }
    if (m_banCheckLeftMs > 0) {
        const qint64 step = std::min<qint64>(m_banCheckLeftMs, kMaxTimerStep.count());
        m_banCheckLeftMs -= step;
        m_banCheckTimer.start(std::chrono::milliseconds(step));
        return;
    }
    const QString areaId = state().channelAreaId;
    if (!areaId.isEmpty()) {
        add(MixerMuteDurationFetching{areaId});
    }
}

// ---- handlers --------------------------------------------------------------------------------

QCoro::Task<> MixerBloc::onInitialize(MixerInitialize, Emitter out)
{
    HotkeyService &hotkeys = *m_services.hotkeys;
    auto starting = hotkeys.init();
    co_await std::move(starting);
    if (out.isDone()) {
        co_return;
    }
    add(MixerVolumeUpdate{state().microphoneVolume, VoiceDeviceType::microphone});
    add(MixerVolumeUpdate{state().headsetVolume, VoiceDeviceType::headset});
    add(MixerVoiceSettingFetch{});
    add(MixerVoiceSettingHotkeyFetch{});
    if (isClosed()) {
        co_return;
    }
    registerEvents();
    followCurrentChannel();
    m_services.engine->remoteMuted.set(!state().headsetEnabled);
    // A channel the server put the user in before the holder listened is entered now.
    onCurrentChannelChanged();
}

QCoro::Task<> MixerBloc::onChannelEnter(MixerChannelEnter event, Emitter out)
{
    const MixerState before = state();
    if (before.voiceEntered && before.channelId == event.id) {
        co_return;
    }
    if (m_entry && m_entry->channelId == event.id && m_entry->areaId == event.areaId && !m_entry->abortedBy) {
        co_return; // the same entry runs already
    }
    QPointer<MixerBloc> self = this;
    RTCMixin &engine = *m_services.engine;
    SessionContext session = m_session;
    MusicRobotDataProvider &robots = session.musicRobots();
    robots.closeMusicBot();
    auto quitting = robots.clientQuit(event.areaId, event.id); // not awaited

    auto entry = std::make_shared<Entry>(Entry{event.areaId, event.id, std::nullopt});
    if (m_entry) {
        abortEntry(QStringLiteral("MixerChannelEnter"));
    }
    m_entry = entry;
    const auto finished = [&] {
        if (self && self->m_entry == entry) {
            self->m_entry.reset();
        }
    };

    if (before.channelId != event.id) {
        auto leaving = engine.leaveRoom();
        co_await std::move(leaving);
        if (out.isDone()) {
            co_return;
        }
    }
    auto entering = engine.enterRoom(event.id, event.areaId);
    const bool entered = co_await std::move(entering);
    if (out.isDone() || !self) {
        co_return;
    }
    if (!entered || entry->abortedBy) {
        finished();
        const QString reason = entry->abortedBy.value_or(QStringLiteral("rtcEnterRoomFailed"));
        note(QStringLiteral("voice entry of %1 ended: %2").arg(event.id, reason));
        // A superseding entry owns the room now.
        if (entry->abortedBy == QStringLiteral("MixerChannelEnter")) {
            co_return;
        }
        if (!entered && !entry->abortedBy) {
            // The server seats the user in the channel only while the room can be held.
            auto exiting = session.channels().exitVoiceChannel(event.areaId, event.id); // not awaited
        } else if (!state().voiceEntered || state().channelId != event.id) {
            auto leaving = engine.leaveRoom(); // not awaited
            if (session.channels().currentVoiceChannelId() == event.id) {
                session.channels().clear();
            }
        }
        co_return;
    }
    finished();
    if (m_services.notifications->isOn(UpdateSettingType::enterChannelBeep)) {
        note(QStringLiteral("enter tone for %1").arg(event.id));
        playTone(&AudioService::startEnterVoiceTone);
    }
    ToastService::setInVoiceChannel(true);
    const MixerState current = state();
    if (!current.channelId.isEmpty()) {
        session.tracking().voiceActiveTrack(current.channelAreaId, current.channelId, false);
    }
    session.tracking().voiceActiveTrack(event.areaId, event.id, true);
    setPreviousChannel(current.channelAreaId, current.channelId);

    MixerState next = current;
    next.voiceEntered = true;
    next.channelId = event.id;
    next.channelName = event.name;
    next.channelAreaId = event.areaId;
    next.channelDisableVoice = event.disableVoice;
    next.level = event.level;
    out(next);
    note(QStringLiteral("entered voice channel %1 of area %2").arg(event.id, event.areaId));
    // The user's switches apply to the new room (after the state above, which they read).
    add(MixerToggleMicrophone{next.microphoneEnabled, true, true});
    add(MixerToggleHeadset{next.headsetEnabled, true});

    const bool alive = co_await waitAlive(engine.enterRoomTimeDelay());
    if (!alive || out.isDone() || !self) {
        co_return;
    }
    const std::optional<VoiceChannelMembers> members = session.voiceMembers().getVoiceChannelMemberSync(event.areaId, event.id);
    if (members && members->members.size() > kCrowdLimit && state().microphoneEnabled && state().channelId == event.id) {
        add(MixerToggleMicrophone{false, true, false});
        ToastService::info(kCrowdToast);
    }
}

void MixerBloc::onChannelExit(MixerChannelExit event, Emitter out)
{
    if (m_entry) {
        // An exit ends an entry still under way as well.
        const auto entry = m_entry;
        abortEntry(event.reason.isEmpty() ? QStringLiteral("MixerChannelExit") : event.reason);
        if (event.notifyServer && !state().voiceEntered) {
            auto exiting = m_session.channels().exitVoiceChannel(entry->areaId, entry->channelId); // not awaited
        }
    }
    const MixerState current = state();
    if (!current.voiceEntered) {
        return;
    }
    note(QStringLiteral("MixerChannelExit ") + event.reason);
    const std::optional<Channel> channel = current.currentChannel();
    const QString areaId = channel ? channel->areaId.value_or(QString()) : QString();
    const QString channelId = channel ? channel->id : QString();
    ChannelDataProvider &channels = m_session.channels();
    if (event.notifyServer) {
        if (!areaId.isEmpty() && !channelId.isEmpty()) {
            auto exiting = channels.exitVoiceChannel(areaId, channelId); // not awaited
        }
    } else {
        channels.clear();
    }
    m_session.musicRobots().closeMusicBot();
    auto quitting = m_session.musicRobots().clientQuit(areaId, channelId); // not awaited
    auto leaving = m_services.engine->leaveRoom();                        // not awaited
    channels.notifyExitVoiceChannel(channel, event.reason);
    if (m_services.notifications->isOn(UpdateSettingType::leaveChannelBeep)) {
        note(QStringLiteral("exit tone for %1").arg(channelId));
        playTone(&AudioService::startExitVoiceTone);
    }
    ToastService::setInVoiceChannel(false);
    m_session.tracking().voiceActiveTrack(areaId, channelId, false);
    setPreviousChannel(areaId, channelId);
    m_banCheckTimer.stop();

    MixerState next = current;
    next.voiceEntered = false;
    next.realtimeVolume = 0.0;
    next.channelDisableVoice.clear();
    next.forceMutedEndTime = 0;
    next.channelId.clear();
    next.channelAreaId.clear();
    next.channelName.clear();
    out(next);
}

void MixerBloc::onChannelInfoUpdated(MixerChannelInfoUpdated event, Emitter out)
{
    if (event.channel.id.isEmpty() || event.channel.id != state().channelId) {
        return;
    }
    MixerState next = state();
    next.channelName = event.channel.name;
    next.channelDisableVoice = event.channel.disableVoice;
    out(next);
    add(MixerIdentityGroupMutedAltering{});
}

QCoro::Task<> MixerBloc::onToggleMicrophone(MixerToggleMicrophone event, Emitter out)
{
    mixerLog().info(QStringLiteral("_onMixerToggleMicrophone %1 ").arg(boolText(event.enabled)));
    const MixerState &before = state();
    const bool forbidden = before.isForceMuted(now()) || before.channelDisableVoice.contains(before.level);
    if (!event.silent && !forbidden) {
        NotificationDataProvider &notifications = *m_services.notifications;
        AudioService &audio = *m_services.audio;
        const double volume = notifications.notificationVolume();
        if (event.enabled && notifications.isOn(UpdateSettingType::cancelMicrophoneMute)) {
            auto tone = audio.startCancelMicrophoneMuteTone(volume);
            co_await std::move(tone);
        } else if (!event.enabled && notifications.isOn(UpdateSettingType::microphoneMute)) {
            auto tone = audio.startMicrophoneMuteTone(volume);
            co_await std::move(tone);
        }
        if (out.isDone()) {
            co_return;
        }
    }
    RTCMixin &engine = *m_services.engine;
    engine.localMuted.set(event.updateState ? !event.enabled : !state().microphoneEnabled);
    if (event.updateState) {
        MixerState next = state();
        next.microphoneEnabled = event.enabled;
        out(next);
    }
    if (state().microphoneEnabled) {
        add(MixerVolumeUpdate{state().microphoneVolume, VoiceDeviceType::microphone});
    }
    broadcastMicrophoneMutedState();
}

QCoro::Task<> MixerBloc::onToggleHeadset(MixerToggleHeadset event, Emitter out)
{
    if (!event.silent) {
        NotificationDataProvider &notifications = *m_services.notifications;
        const double volume = notifications.notificationVolume();
        if (event.enabled) {
            if (notifications.isOn(UpdateSettingType::cancelHeadsetMute)) {
                auto tone = m_services.audio->startCancelHeadsetMuteTone(volume);
                co_await std::move(tone);
            }
        } else {
            if (notifications.isOn(UpdateSettingType::headsetMute)) {
                auto tone = m_services.audio->startHeadsetMuteTone(volume);
                co_await std::move(tone);
            }
            if (out.isDone()) {
                co_return;
            }
            // No sound in means no microphone out, without the microphone's own tone.
            add(MixerToggleMicrophone{false, true, true});
        }
        if (out.isDone()) {
            co_return;
        }
    }
    m_services.engine->remoteMuted.set(!event.enabled);
    MixerState next = state();
    next.headsetEnabled = event.enabled;
    out(next);
    if (state().headsetEnabled) {
        add(MixerVolumeUpdate{state().headsetVolume, VoiceDeviceType::headset});
    }
}

QCoro::Task<> MixerBloc::onAreaForcedMutedChanged(MixerAreaForcedMutedChanged event, Emitter out)
{
    mixerLog().info(QStringLiteral("onMixerAreaForcedMutedChanged ") + boolText(event.disabled));
    const qint64 end = event.endTime.value_or(0);
    MixerState next = state();
    next.forceMutedEndTime = end;
    out(next);
    if (!event.disabled) {
        co_return;
    }
    const qint64 current = now();
    if (end > current) {
        const bool alive = co_await waitAlive(std::chrono::milliseconds(end - current));
        if (!alive || out.isDone()) {
            co_return;
        }
    }
    // An extended ban has moved the end: only the end this wait was for is cleared.
    if (state().forceMutedEndTime == end) {
        MixerState cleared = state();
        cleared.forceMutedEndTime = 0;
        out(cleared);
    }
}

void MixerBloc::onVoiceForbiddenChanged(MixerVoiceForbiddenChanged event, Emitter out)
{
    MixerState next = state();
    next.forceMutedEndTime = event.disableVoiceTo.value_or(0);
    out(next);
    if (microphoneIsForbidden() && state().microphoneEnabled) {
        add(MixerToggleMicrophone{false, false, true});
    }
    if (event.disableVoiceTo) {
        armBanCheck(*event.disableVoiceTo);
    } else {
        m_banCheckTimer.stop();
    }
}

QCoro::Task<> MixerBloc::onMuteDurationFetching(MixerMuteDurationFetching event, Emitter out)
{
    if (event.areaId.isEmpty()) {
        co_return;
    }
    const QString self = uid();
    const QString signature = m_session.identity().signature();
    auto call = app_api::AreaService().checkMemberState(event.areaId, self, self, signature);
    const http_api::ApiResponse answer = co_await std::move(call);
    if (out.isDone()) {
        co_return;
    }
    if (!answer.status) {
        co_return;
    }
    std::optional<qint64> end;
    if (answer.data && answer.data->is_object()) {
        const auto it = answer.data->find("disableVoiceTo");
        if (it != answer.data->end() && !it->is_null()) {
            if (!it->is_number_integer()) {
                // The end time stays as it was.
                ErrorService::error(std::runtime_error("checkMemberState: disableVoiceTo is not an integer"),
                                    QStringLiteral("mixer ban re-check"));
                co_return;
            }
            end = it->get<qint64>();
        }
    }
    add(MixerVoiceForbiddenChanged{end});
}

void MixerBloc::onAreaPrivilegeChanged(MixerAreaPrivilegeChanged event, Emitter out)
{
    MixerState next = state();
    next.level = event.level;
    out(next);
}

void MixerBloc::onIdentityGroupMutedAltering(MixerIdentityGroupMutedAltering, Emitter)
{
    if (!getMicrophoneEnabled()) {
        add(MixerToggleMicrophone{false, false, true});
    } else {
        add(MixerToggleMicrophone{state().microphoneEnabled, false, true});
    }
}

void MixerBloc::onConnectionStatusChanged(MixerConnectionStatusChanged event, Emitter out)
{
    MixerState next = state();
    next.connectionStatus = event.status;
    out(next);
}

void MixerBloc::onConnectionDelayChanged(MixerConnectionDelayChanged event, Emitter out)
{
    MixerState next = state();
    next.networkDelay = event.delay;
    out(next);
}

void MixerBloc::onUserVoiceVolumeChanged(MixerUserVoiceVolumeChanged event, Emitter out)
{
    const MixerState &current = state();
    if (!current.voiceEntered) {
        return;
    }
    const auto it = event.data.constFind(uid());
    if (it == event.data.cend() || *it == current.realtimeVolume) {
        return;
    }
    MixerState next = current;
    next.realtimeVolume = *it;
    out(std::move(next));
}

void MixerBloc::onSpeechModeChanged(MixerSpeechModeChanged event, Emitter out)
{
    MixerState next = state();
    next.isFreeSpeech = event.isFreeSpeech;
    out(next);
    syncVoiceSetting();
}

void MixerBloc::onHotkeyCodeStartRecording(MixerHotkeyCodeStartRecording event, Emitter out)
{
    mixerLog().info(QStringLiteral("_onMixerHotkeyCodeStartRecording"));
    HotkeyService &hotkeys = *m_services.hotkeys;
    QObject::disconnect(m_recordingSubscription);
    m_recordingSubscription = QObject::connect(&hotkeys, &HotkeyService::hotkeyRecordingStream, this,
                                               [this](const HotKeyRecordEvent &record) { onHotkeyRecording(record); });
    hotkeys.startRecording();
    m_bindingBeforeRecording = state().getHotkeyCode(event.type);
    MixerState next = state();
    next.hotkeyRecordingType = event.type;
    out(next);
}

void MixerBloc::onHotkeyCodeChange(MixerHotkeyCodeChange event, Emitter out)
{
    // The step only: hooked keys never reach the log while they are recorded.
    mixerLog().info(QStringLiteral("_onMixerHotkeyCodeChange"));
    const MixerState &current = state();
    if (current.hotkeyRecordingType == HotkeyRecordingType::none) {
        return;
    }
    MixerState next = current;
    next.setHotkeyCode(current.hotkeyRecordingType, event.keyCodes);
    out(next);
}

QCoro::Task<> MixerBloc::onHotkeyCodeEndRecording(MixerHotkeyCodeEndRecording event, Emitter out)
{
    mixerLog().info(QStringLiteral("_onMixerHotkeyCodeEndRecording"));
    const MixerState current = state();
    if (current.hotkeyRecordingType == HotkeyRecordingType::none) {
        co_return;
    }
    HotkeyService &hotkeys = *m_services.hotkeys;
    hotkeys.stopListening();
    QObject::disconnect(m_recordingSubscription);
    m_recordingSubscription = {};

    const HotkeyRecordingType type = current.hotkeyRecordingType;
    // A cancelled recording keeps the binding as it was before the recording started; the keys
    // shown while recording are not it.
    const HotkeyKeys chosen = event.cancelled ? m_bindingBeforeRecording : event.keyCodes;
    MixerState next = current;
    if (event.cancelled) {
        next.setHotkeyCode(type, m_bindingBeforeRecording);
    }
    constexpr HotkeyRecordingType kTypes[] = {HotkeyRecordingType::speech, HotkeyRecordingType::microphone,
                                             HotkeyRecordingType::headset, HotkeyRecordingType::musicBot,
                                             HotkeyRecordingType::freeSpeech};
    if (!(event.cancelled && chosen.isEmpty())) {
        for (const HotkeyRecordingType other : kTypes) {
            if (HotkeySettingDataProvider::checkContains(next.getHotkeyCode(other), chosen)) {
                next.setHotkeyCode(other, {});
            }
        }
    }
    next.setHotkeyCode(type, chosen);
    next.hotkeyRecordingType = HotkeyRecordingType::none;
    out(next);
    // The binding is stored now: its key names may be logged.
    mixerLog().info(QStringLiteral("nextKeycode ") + KeyCodeExtOnSetInt::keyCodeNames(chosen));

    HotkeySettingDataProvider &settings = *m_services.hotkeySettings;
    auto storing = settings.storeHotkeySetting(next.speechHotkeyCode, next.microphoneHotkeyCode, next.headsetHotkeyCode,
                                               next.musicBotHotkeyCode, next.freeSpeechHotkeyCode);
    co_await std::move(storing);
}

QCoro::Task<> MixerBloc::onHotkeyCodeClear(MixerHotkeyCodeClear event, Emitter out)
{
    mixerLog().info(QStringLiteral("_onMixerHotkeyCodeClear"));
    if (event.type == HotkeyRecordingType::none) {
        co_return;
    }
    MixerState next = state();
    next.hotkeyRecordingType = HotkeyRecordingType::none;
    next.setHotkeyCode(event.type, {});
    out(next);
    HotkeySettingDataProvider &settings = *m_services.hotkeySettings;
    const MixerState stored = state();
    auto storing = settings.storeHotkeySetting(stored.speechHotkeyCode, stored.microphoneHotkeyCode,
                                               stored.headsetHotkeyCode, stored.musicBotHotkeyCode,
                                               stored.freeSpeechHotkeyCode);
    co_await std::move(storing);
}

QCoro::Task<> MixerBloc::onVoiceSettingFetch(MixerVoiceSettingFetch, Emitter out)
{
    const QString self = uid();
    const QString signature = m_session.identity().signature();
    auto call = app_api::VoiceSettingService().getVoiceSettingInfo(self, signature);
    const http_api::ApiResponse answer = co_await std::move(call);
    if (out.isDone()) {
        co_return;
    }
    QString text;
    if (answer.data && answer.data->is_string()) {
        text = QString::fromStdString(answer.data->get<std::string>());
    } else if (answer.data && !answer.data->is_null()) {
        text = json_qt::dump(*answer.data);
    }
    const VoiceSettingRead read = readVoiceSettings(text);
    if (!read.error.isEmpty()) {
        ErrorService::error(std::runtime_error(read.error.toStdString()), QStringLiteral("mixer voice settings"));
    }
    MixerState next = state();
    next.isFreeSpeech = read.values.isFreeSpeech;
    next.echoCancellation = read.values.echoCancellation;
    next.noiseSuppression = true;
    next.microphoneBoost = read.values.microphoneBoost;
    next.ai = read.values.ai;
    next.showVoiceChannelDetailSetting = read.values.showVoiceChannelDetail;
    out(next);
    RTCMixin &engine = *m_services.engine;
    engine.setAI(state().ai);
    engine.setAGC(state().microphoneBoost, state().microphoneBoostLevel);
    auto echo = engine.setAEC(state().echoCancellation, state().echoCancellationLevel);
    co_await std::move(echo);
    if (out.isDone()) {
        co_return;
    }
    mixerLog().info(QStringLiteral("_onVoiceSettingFetch:") + boolText(read.values.isFreeSpeech));
    // Recording in progress keeps the microphone closed; otherwise the fetched mode decides.
    if (state().hotkeyRecordingType == HotkeyRecordingType::none) {
        engine.hotkeyPressDown.set(read.values.isFreeSpeech);
    }
}

QCoro::Task<> MixerBloc::onVoiceSettingHotkeyFetch(MixerVoiceSettingHotkeyFetch, Emitter out)
{
    HotkeySettingDataProvider &settings = *m_services.hotkeySettings;
    auto fetching = settings.fetchHotkeySetting();
    const std::optional<HotkeySetting> fetched = co_await std::move(fetching);
    if (out.isDone()) {
        co_return;
    }
    const HotkeySetting setting = fetched.value_or(HotkeySettingDataProvider::defaultSetting());
    MixerState next = state();
    QStringList names;
    for (auto it = setting.cbegin(); it != setting.cend(); ++it) {
        next.setHotkeyCode(it.key(), it.value());
        names << toString(it.key()) + QLatin1Char('=') + KeyCodeExtOnSetInt::keyCodeNames(it.value());
    }
    mixerLog().info(QStringLiteral("_onVoiceSettingHotkeyFetch ") + names.join(QLatin1Char(',')) + QLatin1Char(' '));
    out(next);
}

void MixerBloc::onShowVoiceChannelDetailChanged(MixerShowVoiceChannelDetailChanged event, Emitter out)
{
    MixerState next = state();
    next.showVoiceChannelDetailSetting = event.show;
    out(next);
    if (event.sync) {
        syncVoiceSetting();
    }
}

void MixerBloc::onDidFinishFirstSpeechWithButton(MixerDidFinishFirstSpeechWithButton, Emitter out)
{
    MixerState next = state();
    next.canFirstSpeechWithButton = false;
    out(next);
}

void MixerBloc::onAiChanged(MixerAiChanged event, Emitter out)
{
    m_services.engine->setAI(event.enabled);
    MixerState next = state();
    next.ai = event.enabled;
    out(next);
    syncVoiceSetting();
}

void MixerBloc::onEchoCancellationChange(MixerEchoCancellationChange event, Emitter out)
{
    auto applying = m_services.engine->setAEC(event.enabled, state().echoCancellationLevel); // not awaited
    MixerState next = state();
    next.echoCancellation = event.enabled;
    out(next);
    syncVoiceSetting();
}

void MixerBloc::onEchoCancellationLevelChange(MixerEchoCancellationLevelChange event, Emitter out)
{
    auto applying = m_services.engine->setAEC(state().echoCancellation, event.level); // not awaited
    MixerState next = state();
    next.echoCancellationLevel = event.level;
    out(next);
}

void MixerBloc::onMicrophoneBoostChange(MixerMicrophoneBoostChange event, Emitter out)
{
    m_services.engine->setAGC(event.enabled, state().microphoneBoostLevel);
    MixerState next = state();
    next.microphoneBoost = event.enabled;
    out(next);
    syncVoiceSetting();
}

void MixerBloc::onMicrophoneBoostLevelChange(MixerMicrophoneBoostLevelChange event, Emitter out)
{
    m_services.engine->setAGC(state().microphoneBoost, event.level);
    MixerState next = state();
    next.microphoneBoostLevel = event.level;
    out(next);
}

QCoro::Task<> MixerBloc::onVolumeUpdate(MixerVolumeUpdate event, Emitter out)
{
    const double volume = std::isfinite(event.volume) ? std::clamp(event.volume, 0.0, 1.0) : 0.0;
    auto applying = m_services.engine->setCurrentDeviceVolume(event.type, volume);
    co_await std::move(applying);
    if (out.isDone()) {
        co_return;
    }
    MixerState next = state();
    if (event.type == VoiceDeviceType::headset) {
        next.headsetVolume = volume;
    } else {
        next.microphoneVolume = volume;
    }
    out(next);
}

void MixerBloc::onStartMicTester(StartMicTester, Emitter out)
{
    MixerState next = state();
    next.isTesterRecording = true;
    out(next);
    auto testing = m_services.engine->startMicDeviceTest(); // not awaited
}

void MixerBloc::onStopMicTester(StopMicTester, Emitter out)
{
    MixerState next = state();
    next.isTesterRecording = false;
    out(next);
    auto stopping = m_services.engine->stopMicDeviceTest(); // not awaited
}

void MixerBloc::onTesterMicVolumeUpdate(MixerTesterMicVolumeUpdate event, Emitter out)
{
    MixerState next = state();
    next.microphoneTesterVolume = event.volume;
    out(next);
}

} // namespace zeph
