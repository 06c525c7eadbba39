#pragma once

#include "data/models/voice_quality.h"
#include "data/sdk/rtc/rtc_base.h"
#include "data/sdk/rtc/rtc_flag.h"
#include "data/sdk/rtc/rtc_records.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <exception>
#include <memory>

namespace zeph {

/// The state both engines share, and the operations over it. The streams are signals: they
/// deliver only to listeners connected when an event is published (no replay); `RTCService`
/// hands out listening views that deliver them queued. UI thread only.
class RTCMixin : public QObject, public RTCBase {
    Q_OBJECT

public:
    explicit RTCMixin(QObject *parent = nullptr);
    ~RTCMixin() override;

    /// Runs the engine's initialisation once; concurrent callers share the running one. A failed
    /// run stays the answer of later calls (until `initSDK` binds the engine again).
    QCoro::Task<> init();
    [[nodiscard]] bool initialised() const { return m_initialised; }

    /// The enter delay from ZEPH_DEV_ENTER_ROOM_DELAY_MS.
    void setEnterRoomDelay();
    void login(const QString &signature, const QString &uid);
    /// Forgets uid and signature; the engine then ignores SDK callbacks.
    void logout();

    [[nodiscard]] const QString &uid() const { return m_uid; }
    [[nodiscard]] const QString &signature() const { return m_signature; }
    [[nodiscard]] const QString &currentChannelId() const { return m_currentChannelId; }
    [[nodiscard]] std::chrono::milliseconds enterRoomTimeDelay() const { return m_enterRoomTimeDelay; }

    // The five observable flags; each notifies only on a change.
    RtcFlag forceMuted{false};
    RtcFlag localMuted{false};
    RtcFlag remoteMuted{false};
    /// The push-to-talk key is held (kept true in open-microphone mode).
    RtcFlag hotkeyPressDown{true};
    /// The own level is under the manual input sensitivity.
    RtcFlag belowSensitivity{false};

    /// When on, `belowSensitivity` is neither updated nor used.
    bool autoInputSensitivity = true;
    /// Manual threshold against the raw own volume 0..100.
    double inputSensitivity = 0.0;

    [[nodiscard]] bool aecEnabled() const { return m_aecEnabled; }
    [[nodiscard]] int aecLevel() const { return m_aecLevel; }
    [[nodiscard]] bool agcEnabled() const { return m_agcEnabled; }
    [[nodiscard]] int agcLevel() const { return m_agcLevel; }
    [[nodiscard]] bool aiEnabled() const { return m_ai; }

    // Settings both engines keep; the working engine also applies them.
    QCoro::Task<> setAEC(bool enabled, int level) override;
    void setAGC(bool enabled, int level) override;
    void setAI(bool enabled) override;

    // The room's remote users.
    [[nodiscard]] QSet<QString> allUserIds() const;
    [[nodiscard]] bool isUserIn(const QString &userId) const { return m_users.contains(userId); }
    /// Stores the user when new; publishes a join in every case.
    void addUser(const QString &userId, bool isMusicRobot);
    void removeUser(const QString &userId, bool isMusicRobot);
    /// The table keeps no quality: nothing visible changes.
    void updateUser(const QString &userId, int quality);
    void clearUsers() { m_users.clear(); }

Q_SIGNALS:
    void userVoiceVolumeChanged(const zeph::VoiceVolumeChangedEvent &event);
    void testerVolumeChanged(const double &level);
    void connectionStatusChanged(const zeph::ConnectionStatus &status);
    void connectionDelayChanged(const std::chrono::milliseconds &delay);
    void rtcController(const zeph::RtcEvent &event);
    void userChanged(const zeph::RtcUserChangedEvent &event);
    /// {"userId": text, "muted": 1 or 0}
    void mutedStateChanged(const QVariantMap &state);

protected:
    /// Sets the channel (the area is not kept) and publishes `connecting`.
    void beforeEnterRoom(const QString &channelId, const QString &areaId);
    /// Subscribes the room's reactions to the five flags; `beforeLeaveRoom` drops them.
    void afterEnterRoom();
    void beforeLeaveRoom();
    [[nodiscard]] bool flagsSubscribed() const { return !m_roomConnections.isEmpty(); }
    /// Applies the effective local mute to the engine.
    QCoro::Task<> updateLocalMuted();
    QCoro::Task<> onRemoteMutedChanged();
    QCoro::Task<> startLocalAudio();

private:
    struct InitRun;
    QString m_uid;
    QString m_signature;
    QString m_currentChannelId;
    QHash<QString, RtcUser> m_users;
    std::chrono::milliseconds m_enterRoomTimeDelay{1000};
    bool m_initialised = false;
    std::shared_ptr<InitRun> m_initialising;
    QList<QMetaObject::Connection> m_roomConnections;
    bool m_agcEnabled = false;
    int m_agcLevel = 30;
    bool m_aecEnabled = false;
    int m_aecLevel = 30;
    bool m_ai = true;
};

} // namespace zeph
