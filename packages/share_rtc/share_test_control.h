#pragma once

// Test-only control of the stand-in share engine; compiled in when SHARE_RTC_TEST_CONTROL is on
// (the default except in Release builds), where SHARE_RTC_TEST_CONTROL is also defined for users.

#include "share_rtc/share_types.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace share_rtc {

class RtcEngine;

/// One call made on an engine, as it received it: the call's name and its arguments (a token
/// written as "<hidden>").
struct CallRecord {
    QString call;
    Json args;
};

namespace test_control {

/// The calls made on the engine since the last clearCallLog, in order: kept only while
/// SHARE_RTC_CALL_LOG is set (the shared test main sets it), the last 2,048 to 4,096.
[[nodiscard]] QList<CallRecord> callLog(const RtcEngine *engine);
[[nodiscard]] QList<CallRecord> callsNamed(const RtcEngine *engine, const QString &call);
void clearCallLog(RtcEngine *engine);
/// Every engine made by createAgoraRtcEngine and not yet destroyed, oldest first.
[[nodiscard]] QList<RtcEngine *> engines();

/// The next call of that name fails with `code` (negative) without doing anything.
void failNext(RtcEngine *engine, const QString &call, int code);

/// Replaces what listings find (every engine of the process): displays and windows with an image
/// each; a capture of a scripted source grabs its image. Empty: back to the real ones.
struct ScriptedSource {
    ScreenCaptureSourceType type = ScreenCaptureSourceType::screencapturesourcetypeWindow;
    qint64 id = 0;
    QString name;
    QString processPath;
    QImage image;
};
void setScriptedSources(const QList<ScriptedSource> &sources);
/// A scripted window goes away (its capture reports the window closed).
void removeScriptedSource(qint64 id);

struct FrameCounters {
    quint64 captured = 0;     ///< frames grabbed
    quint64 sent = 0;         ///< encoded and handed to the channel
    quint64 dropped = 0;      ///< grabbed but not sent: the encoder was still busy
    quint64 received = 0;     ///< frames that reached this engine
    quint64 shown = 0;        ///< decoded into a view
    quint64 receiveDropped = 0;  ///< arrived while the decoder was busy
    quint64 undecodable = 0;  ///< arrived but did not decode
    qint64 uiNanos = 0;       ///< time the engine's frame work took on its (UI) thread
};
[[nodiscard]] FrameCounters frameCounters(const RtcEngine *engine);
/// Grabs one frame of the running capture now, besides the ones the frame rate paces (for
/// benchmarks that drive many frames quickly); nothing without a capture.
void captureNow(RtcEngine *engine);

/// While held, a capture's grabs wait on the engine's worker (at most 30 s) instead of reading
/// their source; released, they go on. Every engine of the process.
void holdGrabs(bool hold);

/// A sharer without a client: `uid` publishes generated frames of `size` at `fps` in `channelId`
/// (over the relay when one is set, else in this process) until stopped.
class SyntheticSharer {
public:
    SyntheticSharer(QString channelId, qint64 uid, SIZE size, int fps, QString relaySignature = {});
    ~SyntheticSharer();
    SyntheticSharer(const SyntheticSharer &) = delete;
    SyntheticSharer &operator=(const SyntheticSharer &) = delete;
    [[nodiscard]] quint64 framesSent() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace test_control
} // namespace share_rtc
