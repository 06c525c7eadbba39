#pragma once

#include "rtc_standin/trtc_types.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <memory>

namespace rtc_standin {

class TrtcDeviceManager;
class SdkEngine;

/// Our stand-in for the real-time SDK: rooms on a room server (WebSocket at
/// WENDRO_RTC_ROOM_SERVER), audio from the chosen input or a generated tone, playout through
/// QAudioSink. Capture, mixing and the room socket run on the package's own thread; the calls
/// below are made on the instance's thread (the UI thread) and return at once, and every
/// callback reaches the listener queued on that thread. A future completes when the work it
/// stands for is done; none of them fails.
class TrtcSdk : public QObject {
    Q_OBJECT

public:
    /// The process-wide instance, created on first use; it lives for the whole process.
    /// Null only while the test control hides it.
    static TrtcSdk *sharedInstance();
    /// Further instances stand for other clients in one process (tests, the probe).
    explicit TrtcSdk(QObject *parent = nullptr);
    ~TrtcSdk() override;

    [[nodiscard]] TrtcDeviceManager *getDeviceManager() const;
    /// 0 verbose to 6 none; 5 (fatal) keeps the SDK quiet.
    void setLogLevel(int level);
    /// Replaces the listener; callbacks raised before are delivered to the one current when
    /// they arrive.
    void registerListener(Listener listener);

    /// Measures the round trip to the room server (onSpeedTest every 2 s while in a room) until
    /// stopSpeedTest or exitRoom. The signature is not used beyond the room's own.
    void startSpeedTest(int sdkAppId, const QString &userId, const QString &userSig);
    void stopSpeedTest();

    /// Joins the room on the room server. The future gives the enter result, the same value
    /// onEnterRoom carries: the time to enter in ms (> 0), or a negative error code (refused
    /// signature, no server within 5 s, bad parameters). Entering while in a room leaves it first.
    QFuture<int> enterRoom(const TrtcParams &params, int scene);
    /// Leaves the room; onExitRoom(0) follows. Completes at once outside a room.
    QFuture<void> exitRoom();
    [[nodiscard]] bool isInRoom() const;

    /// Starts capturing and sending (quality: 1 speech, 2 default, 3 music).
    QFuture<void> startLocalAudio(int quality);
    QFuture<void> stopLocalAudio();
    /// Stops sending (a muted sender's peers read no level); capture and the own level go on.
    void muteLocalAudio(bool mute);
    /// Silences playout only: levels of remote users are still reported.
    QFuture<void> muteAllRemoteAudio(bool mute);
    /// 0 to 200 (100 keeps the input level); scales the samples sent. The own level reported
    /// with an empty user id is read before this scaling.
    void setAudioCaptureVolume(int volume);
    /// 0 to 150 (100 keeps the received level): the playout volume of the mix.
    void setAudioPlayoutVolume(int volume);
    /// 0 to 150 (100 keeps the received level): one remote user's playout volume.
    QFuture<void> setRemoteAudioVolume(const QString &userId, int volume);
    /// onUserVoiceVolume every interval (ms); 0 stops it.
    QFuture<void> enableAudioVolumeEvaluation(int intervalMs);
    /// A JSON object {"api": text, "params": object}. False (and an onWarning) for text that is
    /// not such an object or names an API the stand-in does not know.
    bool callExperimentalAPI(const QString &jsonText);
    /// Sends a custom message to the room's other members. False outside a room; the room
    /// server relays every message in order (reliable and ordered hold always).
    bool sendCustomCmdMsg(int cmdId, const QString &data, bool reliable, bool ordered);

    /// Mixes a generated accompaniment into the sent audio (the path names the program whose
    /// sound is meant; the stand-in generates a melody for every path).
    QFuture<void> startSystemAudioLoopback(const QString &path);
    void stopSystemAudioLoopback();
    /// 0 to 100.
    void setSystemAudioLoopbackVolume(int volume);

    /// The room server this instance connects to: WENDRO_RTC_ROOM_SERVER when set (read when
    /// entering a room), else what setRoomServerUrl gave.
    void setRoomServerUrl(const QString &url);

private:
    friend class TrtcDeviceManager;
    friend class SdkEngine;
    friend struct TestControlAccess;
    void deliver(const QString &kind, const Json &payload);
    void record(const QString &call, const Json &args);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rtc_standin
