#pragma once

#include "bloc/bloc.h"
#include "data/data/screen_share/screen_share_records.h"
#include "data/sdk/agora/agora_records.h"
#include "logic/bloc/screen_share/screen_share_event.h"
#include "logic/bloc/screen_share/screen_share_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace zeph {

class AreaVoiceMemberDataProvider;
class ChannelDataProvider;
class ImRepository;
class ScreenShareService;
class SessionContext;
class Store;
struct AreaChannelJoined;

/// The one screen-share state holder of the main window: which voice channel the user is in,
/// the plan's formats, the picker's choices, both sides' volumes, and the counters that open and
/// close the share dialogs. Turns the user's actions into calls of the share service and reports
/// to the server, and follows voice joins and exits, account notices and the engine's events.
class ScreenShareBloc final : public bloc::Bloc<ScreenShareEvent, ScreenShareState>, public BlocStreamMixin {
public:
    static constexpr std::chrono::milliseconds kClaimDialogDelay{500};
    /// Between tries of a refused or unanswered CLOSE after a stop.
    static constexpr std::chrono::milliseconds kCloseRetryDelay{3000};
    static constexpr int kCloseRetries = 2;

    /// What the holder drives and reads. The first six are required; an empty hook takes the
    /// application's (the navigation's area, the clock, the window, the wake lock, toasts, the
    /// signed-in user's store).
    struct Parts {
        ScreenShareService *share = nullptr;
        ScreenShareDataProvider *server = nullptr;
        ImRepository *repository = nullptr;
        ChannelDataProvider *channels = nullptr;
        AreaVoiceMemberDataProvider *voiceMembers = nullptr;
        std::function<QString()> uid;
        Store *volumeStore = nullptr;
        std::function<QString()> nowAreaId;
        std::function<qint64()> nowMs;
        std::function<void(bool)> setFullScreen;
        std::function<void(bool)> keepAwake;
        std::function<void(const QString &)> toast;
    };

    /// The session's parts with the given share service and server.
    [[nodiscard]] static Parts partsOf(const SessionContext &session, ScreenShareService &share, ScreenShareDataProvider &server);

    explicit ScreenShareBloc(Parts parts, QObject *parent = nullptr);
    /// A holder that starts from a given state (for previews); events are handled as usual.
    ScreenShareBloc(Parts parts, ScreenShareState initial, QObject *parent = nullptr);
    ~ScreenShareBloc() override;

    /// Releases the engine (not waited for), cancels the subscriptions, leaves full screen, closes.
    void closeHolder();

    [[nodiscard]] ScreenShareService &service() const { return *m_parts.share; }
    [[nodiscard]] qint64 nowMs() const { return m_parts.nowMs(); }
    /// A share-button press is being handled.
    [[nodiscard]] bool isPressBusy() const { return *m_pressBusy; }

    // Derived from the state, the engine and the clock on each read.
    [[nodiscard]] bool isPro() const { return state().isPro(nowMs()); }
    [[nodiscard]] QList<ScreenShareParam> currentFrameRateParamsList() const { return state().currentFrameRateParamsList(nowMs()); }
    [[nodiscard]] QList<ScreenShareParam> currentDimensionsParamsList() const { return state().currentDimensionsParamsList(nowMs()); }
    [[nodiscard]] std::optional<ScreenShareParam> defaultFrameRateParams() const { return state().defaultFrameRateParams(nowMs()); }
    [[nodiscard]] std::optional<ScreenShareParam> defaultDimensionsParams() const { return state().defaultDimensionsParams(nowMs()); }
    [[nodiscard]] QString proStateString() const { return state().proStateString(nowMs()); }
    [[nodiscard]] QString proDateString() const { return state().proDateString(); }
    /// The listed ids whose source is a display, respectively a window; ids without a source are
    /// on neither list.
    [[nodiscard]] QList<qint64> screenSourceIdList() const;
    [[nodiscard]] QList<qint64> windowSourceIdList() const;
    /// The source of a listed id; none for an id not listed or without a record.
    [[nodiscard]] std::optional<ScreenCaptureSourceInfoExtend> getSourceFromSourceId(qint64 id) const;
    [[nodiscard]] bool isScreenSharing() const;
    /// The side the user is on: the sharer's while watching the own share.
    [[nodiscard]] bool isBroadcasterSide() const;
    [[nodiscard]] bool mute() const;
    [[nodiscard]] double volume() const;
    [[nodiscard]] int maxVolume() const { return isBroadcasterSide() ? 100 : 200; }
    [[nodiscard]] double currentRealVolume() const { return volume() * maxVolume(); }

protected:
    void cancelRunning() override;

private:
    void registerHandlers();
    void registerEvents();
    /// Publishes the current state changed by `change`, with a new revision.
    void update(const Emitter &out, const std::function<void(ScreenShareState &)> &change);
    void leaveFullScreenIfOn(const Emitter *out);

    QCoro::Task<> onVoiceJoined(AreaChannelJoined joined);
    void onAreaEvent(const QString &areaId, const QString &channelId);

    void onUpdateCurrentSourceInfo(ScreenShareUpdateCurrentSourceInfo event, Emitter out);
    QCoro::Task<> onSourceListUpdate(ScreenShareSourceListUpdate event, Emitter out);
    QCoro::Task<> onConfigUpdate(ScreenShareConfigUpdate event, Emitter out);
    QCoro::Task<> onBroadcasterBegin(ScreenShareBroadcasterBegin event, Emitter out);
    void onBroadcasterStop(ScreenShareBroadcasterStop event, Emitter out);
    QCoro::Task<> onButtonPressed(ScreenShareButtonPressed event, Emitter out);
    void onCurrentSelectedUpdate(ScreenShareCurrentSelectedUpdate event, Emitter out);
    void onFullScreenEnter(ScreenShareFullScreenEnter event, Emitter out);
    void onClose(ScreenShareOnClose event, Emitter out);
    void onInit(ScreenShareInit event, Emitter out);
    void onVolumeStateUpdate(ScreenShareVolumeStateUpdate event, Emitter out);
    void onMuteStateUpdate(ScreenShareMuteStateUpdate event, Emitter out);
    void onAllAudioUpdate(ScreenShareAllAudioInScreenModeStateUpdate event, Emitter out);
    void onFeedbackHidden(ScreenShareFeedbackHiddenState event, Emitter out);
    QCoro::Task<> onLocalValueLoad(ScreenShareLocalValueLoad event, Emitter out);
    QCoro::Task<> onAreaOrChannelChanged(ScreenShareAreaOrChannelChanged event, Emitter out);
    void onSourceIndexChange(ScreenShareSourceIndexChange event, Emitter out);

    Parts m_parts;
    quint64 m_revision = 0;
    /// Shared with a running press, which clears it on every path even when the holder is gone.
    std::shared_ptr<bool> m_pressBusy = std::make_shared<bool>(false);
    bool m_subscribed = false;
};

} // namespace zeph
