#pragma once

#include "data/sdk/agora/agora_base_tools.h"
#include "data/sdk/agora/agora_records.h"
#include "share_rtc/rtc_engine.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace zeph {

/// The process-wide front end of the screen-share engine, apart from the voice engine: it
/// creates and configures the engine, keeps the engine-level flags, publishes the join and the
/// capture state, and holds the capture sources the last listings found. Everything that talks
/// to the share engine reaches it through here. UI thread only.
///
/// The two streams are signals: they reach only listeners connected when an event is published
/// (no replay); connect them queued. The uid they carry is the signed-in user's, never the
/// engine uid, so listeners keep only their own events.
class AgoraBase : public QObject, public AgoraBaseTools {
    Q_OBJECT

public:
    using EngineFactory = std::function<std::shared_ptr<share_rtc::RtcEngine>()>;
    using UidSource = std::function<QString()>;

    /// The process-wide front end: the app id the server gave when it was first used, the
    /// package's engines, the signed-in uid.
    [[nodiscard]] static AgoraBase &instance();
    /// A front end of its own (a further client in tests).
    AgoraBase(QString appId, EngineFactory createEngine, UidSource uid, QObject *parent = nullptr);
    ~AgoraBase() override;

    /// Creates and configures the engine once. A call while another runs waits for it, so there
    /// is never a second engine; after a failed run the next call starts afresh. Failures are
    /// logged and reported, never raised.
    QCoro::Task<> init();
    /// Releases the engine; nothing unless initialised (a running `init` is waited for first).
    QCoro::Task<> dispose();
    /// Every flag false.
    void resetState();

    /// The engine; null before `init` and after `dispose`.
    [[nodiscard]] share_rtc::RtcEngine *engine() const { return m_engine.get(); }
    [[nodiscard]] const QString &appId() const { return m_appId; }
    [[nodiscard]] bool isJoinedRoom() const { return m_isJoinedRoom; }
    [[nodiscard]] bool isScreenSharing() const { return m_isScreenSharing; }
    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    /// The engine's handler set while initialised (one per engine).
    [[nodiscard]] const std::shared_ptr<share_rtc::RtcEngineEventHandler> &eventHandler() const { return m_handler; }

    /// The capture sources of the listings since the last reset (filled by the source listing).
    ScreenSourceMap sourceMap;

Q_SIGNALS:
    /// The join stream: (the signed-in uid, joined).
    void joinRoomChanged(const QString &uid, bool joined);
    /// The share stream: (the signed-in uid, what the local capture does).
    void screenShareChanged(const QString &uid, zeph::ScreenShareStatus status);

private:
    struct InitRun;
    QCoro::Task<> runInit();
    [[nodiscard]] std::shared_ptr<share_rtc::RtcEngineEventHandler> makeHandler();
    void onLocalVideoStateChanged(share_rtc::VideoSourceType source, share_rtc::LocalVideoStreamState state,
                                  share_rtc::LocalVideoStreamReason reason);

    QString m_appId;
    EngineFactory m_createEngine;
    UidSource m_uid;
    std::shared_ptr<share_rtc::RtcEngine> m_engine;
    std::shared_ptr<share_rtc::RtcEngineEventHandler> m_handler;
    std::shared_ptr<InitRun> m_initialising;
    bool m_isJoinedRoom = false;
    bool m_isScreenSharing = false;
    bool m_isInitialized = false;
};

} // namespace zeph
