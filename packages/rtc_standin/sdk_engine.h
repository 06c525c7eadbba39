#pragma once

// The working part of one SDK instance, living on the package's thread: the room socket,
// capture, mixing, playout, levels and the speed test. TrtcSdk posts calls to it and gets its
// callbacks back through `raised`, queued.

#include "rtc_standin/audio_frames.h"
#include "rtc_standin/trtc_types.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <optional>

class QAudioSink;
class QAudioSource;
class QIODevice;
class QThread;
class QWebSocket;

namespace rtc_standin {

/// The package's thread: started on first use, ended when the application object goes.
QThread *packageThread();

struct EnterRequest {
    TrtcParams params;
    QString serverUrl;
    std::optional<int> injectedFailure;
};

class SdkEngine : public QObject {
    Q_OBJECT

public:
    SdkEngine();
    ~SdkEngine() override;

    // Called on the package's thread only.
    void enter(const EnterRequest &request, const std::shared_ptr<QPromise<int>> &promise);
    void exit();
    void startLocalAudio();
    void stopLocalAudio();
    void setMuteLocal(bool mute) { m_muteLocal = mute; }
    void setMuteAllRemote(bool mute) { m_muteAllRemote = mute; }
    void setCaptureVolume(int volume) { m_captureVolume = std::clamp(volume, 0, 200); }
    void setPlayoutVolume(int volume) { m_playoutVolume = std::clamp(volume, 0, 150); }
    void setRemoteVolume(const QString &userId, int volume) { m_remoteVolumes[userId] = std::clamp(volume, 0, 150); }
    void setEvaluationInterval(int ms);
    void sendCustom(int cmdId, const QString &data);
    void setLoopback(bool on) { m_loopback = on; }
    void setLoopbackVolume(int volume) { m_loopbackVolume = std::clamp(volume, 0, 100); }
    /// An empty id is the system default; kToneDeviceId the generated tone.
    void setInputDevice(const QString &id);
    void setOutputDevice(const QString &id);
    void setInputMuted(bool muted) { m_inputMuted = muted; }
    void setOutputMuted(bool muted) { m_outputMuted = muted; }
    void startMicTest(int intervalMs);
    void stopMicTest();
    void startSpeedTest();
    void stopSpeedTest();
    void dropConnection();

    /// Applies one frame from the room server as if it came over the socket; `connecting` first
    /// puts the engine where a join answer is awaited. For the fuzz target.
    void applyServerFrame(const QByteArray &frame, bool binary, bool connecting);

    /// The own level (0..100) of the last evaluation, read from any thread.
    std::atomic<int> lastOwnLevel{0};

Q_SIGNALS:
    /// A callback for the listener: its kind and its payload as JSON text.
    void raised(const QString &kind, const QByteArray &payload);

private:
    enum class State { Idle, Connecting, Joined, Reconnecting };

    void raise(const char *kind, const Json &payload = nullptr);
    void openSocket();
    void closeSocket();
    void onConnected();
    void onDisconnected();
    void onText(const QString &text);
    void onBinary(const QByteArray &frame);
    void finishEnter(int result);
    void leaveRoom(bool sendLeave);
    void updateTick();
    void tick();
    QByteArray captureFrame();
    void openInput();
    void closeInput();
    void openOutput();
    void closeOutput();
    void evaluate();
    void sendPing();

    State m_state = State::Idle;
    EnterRequest m_request;
    std::shared_ptr<QPromise<int>> m_enterPromise;
    QElapsedTimer m_enterClock;
    QString m_token;
    QString m_userId;
    QWebSocket *m_socket = nullptr;
    QTimer m_enterGuard;
    QTimer m_retry;
    QSet<QString> m_members;

    bool m_capturing = false;
    bool m_muteLocal = false;
    bool m_muteAllRemote = false;
    int m_captureVolume = 100;
    int m_playoutVolume = 100;
    std::map<QString, int> m_remoteVolumes;
    bool m_loopback = false;
    int m_loopbackVolume = 100;
    bool m_inputMuted = false;
    bool m_outputMuted = false;
    QString m_inputId;
    QString m_outputId;
    quint32 m_sequence = 0;

    audio::ToneGenerator m_tone;
    audio::MelodyGenerator m_melody;
    QAudioSource *m_source = nullptr;
    QIODevice *m_sourceIo = nullptr;
    bool m_sourceIsTone = false;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_sinkIo = nullptr;
    bool m_outputTried = false;
    std::map<QString, std::deque<QByteArray>> m_received;

    QTimer m_tick;
    QElapsedTimer m_tickClock;
    qint64 m_framesDone = 0;

    QTimer m_evaluation;
    int m_ownPeak = 0;
    std::map<QString, int> m_remotePeaks;

    bool m_micTest = false;
    QTimer m_micTestTimer;
    int m_micTestPeak = 0;

    bool m_speedTest = false;
    QTimer m_speedTimer;
    qint64 m_pingId = 0;
    std::map<qint64, qint64> m_pingsSent;
    QElapsedTimer m_clock;
};

} // namespace rtc_standin
