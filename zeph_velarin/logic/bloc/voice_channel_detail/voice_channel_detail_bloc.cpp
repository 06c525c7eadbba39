#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"

#include "data/data/account/notification_data_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "data/data/user_data_provider.h"
#include "data/models/user.h"
#include "etc/audio/audio_service.h"
#include "logging/logger.h"
#include "logic/hotkey/hotkey_service.h"
#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/voice/voice_channel_detail_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/sdk/rtc/rtc_mixin.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "data/sdk/rtc/rtc_service.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "service/store/store_service.h"
#include "service/store/user_store.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDateTime>
#include <QPointer>
#include <QRandomGenerator>

#include <stdexcept>

namespace zeph {

using namespace std::chrono_literals;

namespace {

const QString kPromptName = QStringLiteral("noMorePrompt");

const logging::Logger &detailLog()
{
    static const logging::Logger logger(QStringLiteral("bloc.voice_channel_detail"));
    return logger;
}

void playPersonTone(const NotificationDataProvider *notifications, UpdateSettingType beep, bool enter)
{
    if (notifications == nullptr || !notifications->isOn(beep)) {
        return;
    }
    AudioService &audio = AudioService::instance();
    const double volume = notifications->notificationVolume();
    auto playing = enter ? audio.startPersonEnterVoiceTone(volume) : audio.startPersonExitVoiceTone(volume); // not awaited
}

void fillVoiceDetailDefaults(VoiceChannelDetailBloc::Services &s)
{
    // What is not given answers empty and does nothing, so a preview needs no provider.
    // No `co_await` inside `?:` here: GCC 12 destroys the awaited value twice there.
    if (s.engine == nullptr && s.followEngine) {
        s.engine = &RTCService(RTCType::trtc).engine();
    }
    VoiceChannelDetailProvider *detail = s.detailProvider;
    MusicRobotDataProvider *music = s.music;
    AreaVoiceMemberDataProvider *members = s.voiceMembers;
    if (s.cards == nullptr && s.followCards) {
        s.cards = detail;
    }
    if (s.hotkeys == nullptr && s.followHotkeys) {
        s.hotkeys = &HotkeyService::instance();
    }
    if (!s.fetchMusicRobot) {
        s.fetchMusicRobot = [users = s.users]() -> QCoro::Task<QString> {
            if (users == nullptr) {
                co_return QString();
            }
            const RobotUserPtr robot = co_await users->getRobotInfo(RobotType::clientMusic);
            co_return robot ? robot->uid : QString();
        };
    }
    if (!s.setMusicRobot) {
        s.setMusicRobot = [engine = s.engine](QString robotUid) {
            if (engine != nullptr) {
                auto set = engine->setMusicRobot(std::move(robotUid)); // not awaited
            }
        };
    }
    if (!s.personEnterTone) {
        s.personEnterTone = [n = s.notifications] { playPersonTone(n, UpdateSettingType::personEnterChannelBeep, true); };
    }
    if (!s.personExitTone) {
        s.personExitTone = [n = s.notifications] { playPersonTone(n, UpdateSettingType::personLeaveChannelBeep, false); };
    }
    if (!s.stickerCatalogue) {
        s.stickerCatalogue = [detail]() -> QCoro::Task<QList<CardInteractionSticker>> {
            if (detail == nullptr) {
                co_return {};
            }
            co_return co_await detail->interactionStickerList();
        };
    }
    if (!s.histories) {
        s.histories = [detail](QString channelId, QStringList uids) -> QCoro::Task<QList<PersonAndInteractionSticker>> {
            if (detail == nullptr) {
                co_return {};
            }
            co_return co_await detail->voiceInteractionStickerList(std::move(channelId), std::move(uids));
        };
    }
    if (!s.addHistory) {
        s.addHistory = [detail](const QString &uid, const QStringList &ids) {
            return detail != nullptr ? detail->addInteractionStickerList(uid, ids)
                                     : QList<PersonAndInteractionSticker>{{uid, ids}};
        };
    }
    if (!s.switchVoiceChannel) {
        s.switchVoiceChannel = [detail](QString channelId, QString oldChannelId, QString oldAreaId) -> QCoro::Task<> {
            if (detail != nullptr) {
                co_await detail->switchVoiceChannel(std::move(channelId), std::move(oldChannelId), std::move(oldAreaId));
            }
        };
    }
    if (!s.upTeamUpSecond) {
        s.upTeamUpSecond = [detail]() -> QCoro::Task<> {
            if (detail != nullptr) {
                co_await detail->upTeamUpSecond();
            }
        };
    }
    if (!s.durations) {
        s.durations = [detail](QStringList uids) -> QCoro::Task<QList<std::chrono::seconds>> {
            if (detail == nullptr) {
                co_return {};
            }
            co_return co_await detail->voiceDurationList(std::move(uids));
        };
    }
    if (!s.refreshCards) {
        s.refreshCards = [members](const QString &areaId, const QString &channelId) {
            if (members != nullptr) {
                members->updateChannelMemberWaitForEventCycle(areaId, channelId);
            }
        };
    }
    if (!s.robotPlaying) {
        s.robotPlaying = [music](QString areaId, QString channelId) -> QCoro::Task<std::optional<VoiceChannelDetailMusicChanged>> {
            if (music == nullptr) {
                co_return std::nullopt;
            }
            const auto playing = co_await music->fetchClientMusicRobotPlaying(areaId, channelId);
            if (!playing) {
                co_return std::nullopt;
            }
            VoiceChannelDetailMusicChanged event;
            event.isPlaying = playing->playing;
            event.songName = playing->songName;
            event.singerName = playing->singerName;
            event.albumImage = playing->albumImage;
            event.endTime = playing->songEndTime;
            co_return event;
        };
    }
    if (!s.botWorking) {
        s.botWorking = [music] { return music != nullptr && music->isMusicBotWorking(); };
    }
    if (!s.createMusic) {
        s.createMusic = [music](QString op, QString token, QString channelId, QString songId) {
            if (music != nullptr) {
                auto started = music->createMusic(std::move(op), std::move(token), std::move(channelId), std::move(songId));
            }
        };
    }
    if (!s.pauseMusic) {
        s.pauseMusic = [music] {
            if (music != nullptr) {
                music->pauseMusic();
            }
        };
    }
    if (!s.playMusic) {
        s.playMusic = [music] {
            if (music != nullptr) {
                music->playMusic();
            }
        };
    }
    if (!s.closeMusicBot) {
        s.closeMusicBot = [music] {
            if (music != nullptr) {
                music->closeMusicBot();
            }
        };
    }
    if (!s.clientQuit) {
        s.clientQuit = [music](QString areaId, QString channelId) {
            if (music != nullptr) {
                auto told = music->clientQuit(std::move(areaId), std::move(channelId));
            }
        };
    }
    if (!s.musicCommand) {
        s.musicCommand = [music](bool play, QString areaId, QString channelId) {
            if (music != nullptr) {
                auto sent = play ? music->clientPlay(std::move(areaId), std::move(channelId))
                                 : music->clientPause(std::move(areaId), std::move(channelId));
            }
        };
    }
    if (!s.readNoMorePrompt) {
        s.readNoMorePrompt = [] { return StoreService::instance().userStore().readCacheSync(kPromptName, {kPromptName}); };
    }
    if (!s.writeNoMorePrompt) {
        s.writeNoMorePrompt = [](const json_qt::Json &doc) {
            StoreService::instance().userStore().writeCacheSync(kPromptName, doc, {kPromptName});
        };
    }
    if (!s.myUid) {
        s.myUid = [] { return StoreService::instance().uid(); };
    }
    if (!s.engineUsers) {
        s.engineUsers = [engine = QPointer<RTCMixin>(s.engine)] { return engine ? engine->allUserIds() : QSet<QString>{}; };
    }
    if (!s.reportDifferentUsers) {
        s.reportDifferentUsers = [](const json_qt::Json &report) {
            ErrorService::error(std::runtime_error("voice channel members differ from the engine's room"),
                                QString::fromStdString(report.dump()));
        };
    }
}

QStringList sortedList(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

} // namespace

VoiceChannelDetailBloc::VoiceChannelDetailBloc(Services services, QObject *parent)
    : Bloc(VoiceChannelDetailState{}, parent)
    , m_services(std::move(services))
{
    fillVoiceDetailDefaults(m_services);
    m_enterTimeMs = now();
    for (QTimer *timer : {&m_stickerTick, &m_durationRefresh, &m_pauseTimer, &m_songEndTimer, &m_differentCheck,
                          &m_differentConfirm}) {
        timer->setParent(this);
    }
    m_differentCheck.setSingleShot(true);
    m_differentConfirm.setSingleShot(true);
    connect(&m_differentCheck, &QTimer::timeout, this, [this] { checkDifferentUsers(false); });
    connect(&m_differentConfirm, &QTimer::timeout, this, [this] { checkDifferentUsers(true); });
    m_pauseTimer.setSingleShot(true);
    m_songEndTimer.setSingleShot(true);
    connect(&m_stickerTick, &QTimer::timeout, this, [this] {
        if (!isClosed()) {
            add(VoiceChannelDetailUpdateUidAndCardInteractionSticker{});
        }
    });
    connect(&m_durationRefresh, &QTimer::timeout, this, [this] {
        if (!isClosed()) {
            add(VoiceChannelDetailUpdateDuration{});
        }
    });
    connect(&m_pauseTimer, &QTimer::timeout, this, &VoiceChannelDetailBloc::closeBot);
    connect(&m_songEndTimer, &QTimer::timeout, this, &VoiceChannelDetailBloc::closeBot);

    on<VoiceChannelDetailInit>([this](VoiceChannelDetailInit, Emitter) {
        add(VoiceChannelDetailInitNoMorePrompt{});
        add(VoiceChannelDetailInitInteractionSticker{});
    });
    on<VoiceChannelDetailSwitchChannelId>(&VoiceChannelDetailBloc::onSwitchChannel, bloc::Policy::sequential());
    on<VoiceChannelDetailSwitchToggle>(&VoiceChannelDetailBloc::onSwitchToggle);
    on<VoiceChannelDetailUserVoiceVolumeChanged>(&VoiceChannelDetailBloc::onVolume);
    on<MutedStateChangedVoiceChannelDetailEvent>(&VoiceChannelDetailBloc::onMuted);
    on<VoiceChannelDetailMemberChange>(&VoiceChannelDetailBloc::onMemberChange, bloc::Policy::sequential());
    on<VoiceChannelDetailFetchRobotInfo>(&VoiceChannelDetailBloc::onFetchRobotInfo);
    on<VoiceChannelDetailMusicChanged>(&VoiceChannelDetailBloc::onMusicChanged, bloc::Policy::sequential());
    on<VoiceChannelDetailMusicBotCommand>(&VoiceChannelDetailBloc::onMusicBotCommand,
                                          bloc::Policy::throttledDroppable(kCommandThrottle));
    on<VoiceChannelDetailInitInteractionSticker>(&VoiceChannelDetailBloc::onInitInteractionSticker);
    on<VoiceChannelDetailReceiveInteractionSticker>(&VoiceChannelDetailBloc::onReceiveSticker);
    on<VoiceChannelDetailPlayInteractionVideo>(&VoiceChannelDetailBloc::onPlaySticker);
    on<VoiceChannelDetailUpdateUidAndCardInteractionSticker>(&VoiceChannelDetailBloc::onTick);
    on<VoiceChannelDetailUpdateDuration>(&VoiceChannelDetailBloc::onUpdateDuration);
    on<VoiceChannelDetailCloseOrOpenPrompt>(&VoiceChannelDetailBloc::onPrompt);
    on<VoiceChannelDetailInitNoMorePrompt>(&VoiceChannelDetailBloc::onInitNoMorePrompt);
    on<VoiceChannelDetailChangeNoMorePrompt>(&VoiceChannelDetailBloc::onChangeNoMorePrompt);
    on<VoiceChannelDetailScreenSharePageGo>(&VoiceChannelDetailBloc::onPageGo);
}

VoiceChannelDetailBloc::~VoiceChannelDetailBloc() { releaseEvents(); }

qint64 VoiceChannelDetailBloc::now() const
{
    return m_services.now ? m_services.now() : QDateTime::currentMSecsSinceEpoch();
}

void VoiceChannelDetailBloc::cancelRunning()
{
    releaseEvents();
    if (m_services.cards != nullptr) {
        m_services.cards->removePeriodic();
    }
    m_stickerTick.stop();
    m_durationRefresh.stop();
    m_pauseTimer.stop();
    m_songEndTimer.stop();
    m_differentCheck.stop();
    m_differentConfirm.stop();
    Bloc::cancelRunning();
}

void VoiceChannelDetailBloc::releaseEvents()
{
    for (const QMetaObject::Connection &c : std::as_const(m_streams)) {
        disconnect(c);
    }
    m_streams.clear();
}

void VoiceChannelDetailBloc::registerEvents()
{
    releaseEvents();
    // Engine and provider reports arrive queued: a report raised inside one of our own handlers
    // must not re-enter the holder.
    if (m_services.engine != nullptr) {
        m_streams << connect(m_services.engine, &RTCMixin::userVoiceVolumeChanged, this,
                             [this](const VoiceVolumeChangedEvent &event) {
                                 if (!isClosed()) {
                                     add(VoiceChannelDetailUserVoiceVolumeChanged{event.data});
                                 }
                             }, Qt::QueuedConnection);
        m_streams << connect(m_services.engine, &RTCMixin::mutedStateChanged, this, [this](const QVariantMap &map) {
            if (!isClosed()) {
                add(MutedStateChangedVoiceChannelDetailEvent{map});
            }
        }, Qt::QueuedConnection);
        m_streams << connect(m_services.engine, &RTCMixin::userChanged, this, [this](const RtcUserChangedEvent &event) {
            if (!isClosed()) {
                onRoomMember(event);
            }
        });
    }
    if (m_services.hotkeys != nullptr) {
        m_streams << connect(m_services.hotkeys, &HotkeyService::hotkeyTriggerStream, this,
                             [this](const HotkeyTriggerEvent &event) {
                                 if (!isClosed()) {
                                     onHotkey(event);
                                 }
                             });
    }
    if (m_services.repository != nullptr) {
        m_streams << m_services.repository->areaEvent(this, [this](const std::shared_ptr<const SocketPackageObject> &payload) {
            if (!isClosed()) {
                onAreaEvent(payload);
            }
        });
    }
    if (m_services.cards != nullptr) {
        m_streams << connect(m_services.cards, &VoiceChannelDetailProvider::personAndLevelChanged, this,
                             [this](const QList<VoiceChannelCardItem> &cards) {
                                 if (!isClosed()) {
                                     add(VoiceChannelDetailMemberChange{cards, Sort::voiceDetailIconSort(cards)});
                                 }
                             }, Qt::QueuedConnection);
        // The provider announces a list only when it changes: one that arrived while the switch
        // was under way would never reach the cards otherwise.
        const QList<VoiceChannelCardItem> &known = m_services.cards->personAndLevel();
        if (!known.isEmpty()) {
            add(VoiceChannelDetailMemberChange{known, Sort::voiceDetailIconSort(known)});
        }
    }
    // The engine tells the robot from people by the id it is given here.
    if (m_services.users != nullptr) {
        m_streams << connect(m_services.users, &UserDataProvider::stream, this, [this](const UserPtr &user) {
            const auto *robot = dynamic_cast<const RobotUser *>(user.get());
            if (!isClosed() && robot != nullptr && robot->botType == RobotType::clientMusic && !robot->uid.isEmpty()) {
                m_services.setMusicRobot(robot->uid);
            }
        });
    }
    auto lookingUp = lookUpMusicRobot(m_generation); // not awaited
}

QCoro::Task<> VoiceChannelDetailBloc::lookUpMusicRobot(quint64 generation)
{
    // A cached answer is not announced again on the user stream: the answer itself counts too.
    QPointer<VoiceChannelDetailBloc> self(this);
    const QString robotUid = co_await m_services.fetchMusicRobot();
    if (self && !isClosed() && generation == m_generation && !robotUid.isEmpty()) {
        m_services.setMusicRobot(robotUid);
    }
}

void VoiceChannelDetailBloc::onRoomMember(const RtcUserChangedEvent &event)
{
    if (event.isMusicRobot || event.userId.isEmpty() || event.userId == m_services.myUid()) {
        return;
    }
    if (event.type == RtcUserChangedType::leave) {
        m_services.personExitTone();
    } else if (m_enterTimeMs <= now()) {
        // Those already in the room are reported as joining within the first second: no tone.
        m_services.personEnterTone();
    }
}

void VoiceChannelDetailBloc::onHotkey(const HotkeyTriggerEvent &event)
{
    detailLog().info(QStringLiteral("hotkey isTapDown ") + toString(event.type) + QLatin1Char(' ')
                     + (event.isTapDown ? QStringLiteral("true") : QStringLiteral("false")));
    if (event.type == HotkeyRecordingType::musicBot && event.isTapDown) {
        add(VoiceChannelDetailMusicBotCommand{!state().musicIsPlaying});
    }
}

VoiceChannelDetailMusicChanged VoiceChannelDetailBloc::musicChangedOf(const StAreaChannelSongStateChanged &song)
{
    // An end time that is no number starts no song-end timer.
    bool isNumber = false;
    const qint64 end = song.songEndTime.toLongLong(&isNumber);
    return VoiceChannelDetailMusicChanged{song.isPlaying(), song.isCreated(), song.isPaused(), song.isResume(),
                                          song.songName, song.singerName, song.albumImage, isNumber ? end : 0,
                                          song.songId, song.playToken, song.operatorId};
}

void VoiceChannelDetailBloc::onAreaEvent(const std::shared_ptr<const SocketPackageObject> &payload)
{
    const VoiceChannelDetailState &s = state();
    if (const auto *sticker = dynamic_cast<const StVoiceChannelInteractionSticker *>(payload.get())) {
        if (sticker->area == s.areaId && !sticker->channel.isEmpty() && sticker->channel == s.channelId) {
            add(VoiceChannelDetailReceiveInteractionSticker{sticker->receiver, sticker->stickerIds, sticker->sender});
        }
        return;
    }
    if (const auto *song = dynamic_cast<const StAreaChannelSongStateChanged *>(payload.get())) {
        if (song->area != s.areaId || song->channel.isEmpty() || song->channel != s.channelId) {
            return;
        }
        add(musicChangedOf(*song));
        if (song->isCreated()) {
            // The bot joins the channel as a member.
            m_services.refreshCards(s.areaId, s.channelId);
        }
    }
}

void VoiceChannelDetailBloc::closeBot()
{
    if (isClosed()) {
        return;
    }
    m_pauseTimer.stop();
    m_songEndTimer.stop();
    m_services.closeMusicBot();
    m_services.clientQuit(state().areaId, state().channelId);
}

bool VoiceChannelDetailBloc::isDifferentTrtcAndChannelUsers(const QSet<QString> &engine, const QSet<QString> &cards,
                                                            const QString &myUid)
{
    QSet<QString> a = engine;
    QSet<QString> b = cards;
    a.remove(myUid);
    b.remove(myUid);
    return a != b;
}

void VoiceChannelDetailBloc::checkDifferentUsers(bool confirming)
{
    if (isClosed() || m_differentReported || state().channelId.isEmpty()) {
        return;
    }
    const QString me = m_services.myUid();
    const QSet<QString> engine = m_services.engineUsers();
    const QSet<QString> cards = state().users();
    if (!isDifferentTrtcAndChannelUsers(engine, cards, me)) {
        return;
    }
    if (!confirming) {
        m_differentConfirm.start(timing::scaled(kDifferentUsersConfirm));
        return;
    }
    m_differentReported = true;
    QSet<QString> a = engine;
    QSet<QString> b = cards;
    a.remove(me);
    b.remove(me);
    json_qt::Json report = json_qt::Json::object();
    report["voiceChannelDetail"] = json_qt::Json(sortedList(b));
    report["trtc"] = json_qt::Json(sortedList(a));
    m_services.reportDifferentUsers(report);
}

QCoro::Task<> VoiceChannelDetailBloc::onSwitchChannel(VoiceChannelDetailSwitchChannelId event, Emitter out)
{
    const quint64 generation = ++m_generation;
    releaseEvents();
    m_stickerTick.stop();
    m_durationRefresh.stop();
    // A song's timers belong to the channel they started in: they never close the bot or
    // report a quit for the next one.
    m_pauseTimer.stop();
    m_songEndTimer.stop();
    m_differentCheck.stop();
    m_differentConfirm.stop();
    m_differentReported = false;
    const QString oldChannel = state().channelId;
    const QString oldArea = state().areaId;
    co_await m_services.switchVoiceChannel(event.channelId, oldChannel, oldArea);
    if (out.isDone() || generation != m_generation) {
        co_return;
    }
    const VoiceChannelDetailState current = state();
    VoiceChannelDetailState next;
    next.showToggleButtonPrompt = current.showToggleButtonPrompt;
    next.noMorePrompt = current.noMorePrompt;
    next.interactionStickerList = current.interactionStickerList;
    if (event.channelId.isEmpty()) {
        out(std::move(next));
        co_return;
    }
    if (current.interactionStickerList.size() < kFullCatalogue) {
        next.interactionStickerList = co_await m_services.stickerCatalogue();
        if (out.isDone() || generation != m_generation) {
            co_return;
        }
    }
    next.channelId = event.channelId;
    next.areaId = event.areaId;
    next.personAndLevel = state().personAndLevel;
    next.enablePlayedVideo = state().enablePlayedVideo;
    next.showToggleButtonPrompt = state().showToggleButtonPrompt;
    next.noMorePrompt = state().noMorePrompt;
    out(std::move(next));
    m_services.refreshCards(event.areaId, event.channelId);
    add(VoiceChannelDetailFetchRobotInfo{});
    m_enterTimeMs = now() + 1000;
    registerEvents();
    m_stickerTick.start(timing::scaled(kStickerTick));
    m_durationRefresh.start(timing::scaled(kDurationRefresh));
}

void VoiceChannelDetailBloc::onSwitchToggle(VoiceChannelDetailSwitchToggle event, Emitter out)
{
    VoiceChannelDetailState next = state();
    if (!event.enable) {
        next.uidAndCardInteractionSticker.clear();
    }
    next.enablePlayedVideo = event.enable;
    out(std::move(next));
}

QSet<QString> VoiceChannelDetailBloc::talkingOf(const QHash<QString, double> &levels, double threshold)
{
    QSet<QString> talking;
    for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
        if (it.value() > threshold) {
            talking.insert(it.key());
        }
    }
    return talking;
}

void VoiceChannelDetailBloc::onVolume(VoiceChannelDetailUserVoiceVolumeChanged event, Emitter out)
{
    if (event.levels.isEmpty() && state().membersTalk.isEmpty()) {
        return;
    }
    QSet<QString> talking = talkingOf(event.levels, env_service::EnvService::talkingThreshold());
    if (talking == state().membersTalk) {
        return;
    }
    VoiceChannelDetailState next = state();
    next.membersTalk = std::move(talking);
    out(std::move(next));
}

void VoiceChannelDetailBloc::onMuted(MutedStateChangedVoiceChannelDetailEvent event, Emitter out)
{
    const QString uid = event.state.value(QStringLiteral("userId")).toString();
    if (uid.isEmpty()) {
        return;
    }
    bool isNumber = false;
    const bool muted = event.state.value(QStringLiteral("muted")).toInt(&isNumber) == 1 && isNumber;
    VoiceChannelDetailState next = state();
    if (muted) {
        next.membersMuted.insert(uid);
    } else {
        next.membersMuted.remove(uid);
    }
    out(std::move(next));
}

QCoro::Task<> VoiceChannelDetailBloc::onMemberChange(VoiceChannelDetailMemberChange event, Emitter out)
{
    const quint64 generation = m_generation;
    QStringList uids;
    uids.reserve(event.cards.size());
    bool anyBot = false;
    for (const VoiceChannelCardItem &card : std::as_const(event.cards)) {
        uids << card.person;
        anyBot = anyBot || card.isBot;
    }
    QList<PersonAndInteractionSticker> histories = co_await m_services.histories(state().channelId, uids);
    if (out.isDone() || generation != m_generation) {
        co_return;
    }
    VoiceChannelDetailState next = state();
    next.personAndInteractionSticker = std::move(histories);
    next.addVoiceChannelUid = std::move(event.icons);
    next.personAndLevel = std::move(event.cards);
    // Flying stickers go with their card.
    const QSet<QString> present(uids.cbegin(), uids.cend());
    for (auto it = next.uidAndCardInteractionSticker.begin(); it != next.uidAndCardInteractionSticker.end();) {
        it = present.contains(it.key()) ? std::next(it) : next.uidAndCardInteractionSticker.erase(it);
    }
    const bool fetchSong = anyBot && next.musicBotSongName.isEmpty();
    out(std::move(next));
    if (!m_differentReported && !state().channelId.isEmpty() && !env_service::EnvService::disableUploadDifferentUsers()) {
        m_differentConfirm.stop();
        m_differentCheck.start(timing::scaled(kDifferentUsersSettle));
    }
    if (fetchSong) {
        add(VoiceChannelDetailFetchRobotInfo{});
    }
}

QCoro::Task<> VoiceChannelDetailBloc::onFetchRobotInfo(VoiceChannelDetailFetchRobotInfo, Emitter out)
{
    const QString areaId = state().areaId;
    const QString channelId = state().channelId;
    if (areaId.isEmpty() || channelId.isEmpty()) {
        co_return;
    }
    const auto song = co_await m_services.robotPlaying(areaId, channelId);
    if (out.isDone() || !song || state().channelId != channelId) {
        co_return;
    }
    add(*song);
}

void VoiceChannelDetailBloc::onMusicChanged(VoiceChannelDetailMusicChanged event, Emitter out)
{
    if (event.isCreated) {
        m_pauseTimer.stop();
        const QString me = m_services.myUid();
        if (event.operatorUid == me || !m_services.botWorking()) {
            m_services.createMusic(event.operatorUid, event.playToken, state().channelId, event.songId);
        } else {
            // Another member hosts the new song: my bot program stops.
            m_services.closeMusicBot();
        }
    } else if (event.isPaused) {
        m_services.pauseMusic();
        m_pauseTimer.start(timing::scaled(kBotIdleClose));
    } else if (event.isResume) {
        m_pauseTimer.stop();
        m_services.playMusic();
    }
    VoiceChannelDetailState next = state();
    next.musicIsPlaying = event.isPlaying;
    next.musicBotSongName = event.songName;
    next.musicBotArtist = event.singerName;
    next.musicBotAlbumImage = event.albumImage;
    next.musicBotPlayEndTimestamp = event.endTime;
    out(std::move(next));
    const qint64 remaining = event.endTime - now();
    if (remaining > 0) {
        const std::chrono::milliseconds wait = std::chrono::duration_cast<std::chrono::seconds>(
                                                   std::chrono::milliseconds(remaining))
            + kBotIdleClose;
        m_songEndTimer.start(timing::scaled(wait));
    }
}

void VoiceChannelDetailBloc::onMusicBotCommand(VoiceChannelDetailMusicBotCommand event, Emitter)
{
    if (state().musicBotPlayEndTimestamp < now()) {
        return;
    }
    m_services.musicCommand(event.play, state().areaId, state().channelId);
}

QCoro::Task<> VoiceChannelDetailBloc::onInitInteractionSticker(VoiceChannelDetailInitInteractionSticker, Emitter out)
{
    QList<CardInteractionSticker> catalogue = co_await m_services.stickerCatalogue();
    if (out.isDone()) {
        co_return;
    }
    VoiceChannelDetailState next = state();
    next.interactionStickerList = std::move(catalogue);
    out(std::move(next));
}

void VoiceChannelDetailBloc::onReceiveSticker(VoiceChannelDetailReceiveInteractionSticker event, Emitter out)
{
    VoiceChannelDetailState next = state();
    next.personAndInteractionSticker = m_services.addHistory(event.receiver, event.stickerIds);
    const bool play = next.enablePlayedVideo;
    out(std::move(next));
    if (play) {
        add(VoiceChannelDetailPlayInteractionVideo{event.stickerIds, event.receiver, event.sender});
    }
}

void VoiceChannelDetailBloc::onPlaySticker(VoiceChannelDetailPlayInteractionVideo event, Emitter out)
{
    for (const QString &id : std::as_const(event.stickerIds)) {
        VoiceChannelDetailState next = state();
        QList<ShowCardInteractionSticker> flying = next.uidAndCardInteractionSticker.value(event.receiver);
        if (flying.size() >= kMaxFlyingPerCard) {
            continue;
        }
        const auto found = std::find_if(next.interactionStickerList.cbegin(), next.interactionStickerList.cend(),
                                        [&id](const CardInteractionSticker &s) { return s.id == id; });
        if (found == next.interactionStickerList.cend()) {
            continue;
        }
        ShowCardInteractionSticker sticker;
        sticker.x = QRandomGenerator::securelySeeded().generateDouble();
        sticker.y = QRandomGenerator::securelySeeded().generateDouble();
        sticker.sticker = *found;
        sticker.sender = event.sender;
        sticker.receiver = event.receiver;
        sticker.remainingMs = found->durationMs;
        flying.prepend(std::move(sticker));
        next.uidAndCardInteractionSticker.insert(event.receiver, std::move(flying));
        next.playedVideo += 1;
        out(std::move(next));
    }
}

QHash<QString, QList<ShowCardInteractionSticker>>
VoiceChannelDetailBloc::tickStickers(const QHash<QString, QList<ShowCardInteractionSticker>> &flying)
{
    QHash<QString, QList<ShowCardInteractionSticker>> next;
    next.reserve(flying.size());
    for (auto it = flying.cbegin(); it != flying.cend(); ++it) {
        QList<ShowCardInteractionSticker> kept;
        for (ShowCardInteractionSticker sticker : it.value()) {
            sticker.remainingMs -= 1000;
            if (sticker.remainingMs > 0) {
                kept.append(std::move(sticker));
            }
        }
        next.insert(it.key(), std::move(kept));
    }
    return next;
}

void VoiceChannelDetailBloc::onTick(VoiceChannelDetailUpdateUidAndCardInteractionSticker, Emitter out)
{
    if (state().uidAndCardInteractionSticker.isEmpty()) {
        return;
    }
    VoiceChannelDetailState next = state();
    next.uidAndCardInteractionSticker = tickStickers(next.uidAndCardInteractionSticker);
    out(std::move(next));
}

QCoro::Task<> VoiceChannelDetailBloc::onUpdateDuration(VoiceChannelDetailUpdateDuration, Emitter out)
{
    const quint64 generation = m_generation;
    co_await m_services.upTeamUpSecond();
    if (out.isDone() || generation != m_generation) {
        co_return;
    }
    // Owned by the holder: one destroyed during the settle ends this run instead of leaving it
    // suspended on a timer.
    timing::Pause settle(timing::scaled(kDurationSettle), this);
    const bool settled = co_await settle;
    if (!settled || out.isDone() || generation != m_generation) {
        co_return;
    }
    QStringList uids;
    for (const VoiceChannelCardItem &card : state().personAndLevel) {
        uids << card.person;
    }
    const QList<std::chrono::seconds> durations = co_await m_services.durations(uids);
    if (out.isDone() || generation != m_generation) {
        co_return;
    }
    // Applied by the uids asked for: a member who joined meanwhile never takes another's time.
    QHash<QString, std::chrono::seconds> byUid;
    for (qsizetype i = 0; i < uids.size(); ++i) {
        byUid.insert(uids.at(i), i < durations.size() ? durations.at(i) : std::chrono::seconds{0});
    }
    VoiceChannelDetailState next = state();
    for (VoiceChannelCardItem &card : next.personAndLevel) {
        const auto found = byUid.constFind(card.person);
        if (found != byUid.cend()) {
            card.secondsDuration = found.value();
        }
    }
    out(std::move(next));
}

void VoiceChannelDetailBloc::onPrompt(VoiceChannelDetailCloseOrOpenPrompt event, Emitter out)
{
    VoiceChannelDetailState next = state();
    next.showToggleButtonPrompt = event.show;
    out(std::move(next));
}

void VoiceChannelDetailBloc::onInitNoMorePrompt(VoiceChannelDetailInitNoMorePrompt, Emitter out)
{
    const std::optional<json_qt::Json> doc = m_services.readNoMorePrompt();
    bool value = false;
    if (doc && doc->is_object() && doc->contains("noMorePrompt") && (*doc)["noMorePrompt"].is_boolean()) {
        value = (*doc)["noMorePrompt"].get<bool>();
    }
    VoiceChannelDetailState next = state();
    next.noMorePrompt = value;
    out(std::move(next));
}

void VoiceChannelDetailBloc::onChangeNoMorePrompt(VoiceChannelDetailChangeNoMorePrompt event, Emitter out)
{
    VoiceChannelDetailState next = state();
    next.noMorePrompt = event.noMorePrompt;
    out(std::move(next));
    m_services.writeNoMorePrompt(json_qt::Json{{"noMorePrompt", event.noMorePrompt}});
}

void VoiceChannelDetailBloc::onPageGo(VoiceChannelDetailScreenSharePageGo event, Emitter out)
{
    VoiceChannelDetailState next = state();
    next.isVoiceDetailPage = event.isVoiceDetailPage;
    next.currentEnterUid = event.currentEnterUid;
    next.isVoiceDetailJumpOperationTimes += 1;
    out(std::move(next));
}

} // namespace zeph
