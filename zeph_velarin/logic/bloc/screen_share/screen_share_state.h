#pragma once

#include "data/data/voice/screen_share_data_provider.h"

#include <QList>
#include <QString>

namespace zeph {

/// How far the capture-source listing has come.
enum class ScreenSourcesState { screenSourcesIdle, screenSourcesLoading, screenSourcesCompleted, screenSourcesFailed };

/// Everything screen sharing shows in the main window: the voice channel the user is in, the
/// plan's formats, the picker's choices, the two sides' volumes and mutes, and the counters that
/// tell dialogs and the viewer to open or close. A plain value: what it derives from the engine
/// or the clock is asked of `ScreenShareBloc`.
///
/// Every published state carries a new `revision`, so equal fields still make a new state that
/// every listener sees (a repeated "open" or "close" request is never swallowed).
struct ScreenShareState {
    QString areaId;
    QString channelId;
    /// End of the paid plan, ms since the epoch; -1 when the server's value did not parse.
    qint64 proEndTime = 0;
    /// Every listed capture source, in the engine's order.
    QList<qint64> sourceIdList;
    qint64 currentScreenShareSourceId = -1;
    bool needShareAllAudioInScreenMode = false;
    int betaVipDays = 0;
    bool screenShareConfigDialogShow = false;
    bool screenShareClaimProDialogShow = false;
    int dialogOperationOpenTimes = 0;
    int closeScreenNotifier = 0;
    QList<ScreenShareParam> freeParamsList;
    QList<ScreenShareParam> proParamsList;
    bool screenShareFullState = false;
    bool feedbackHiddenState = false;
    ScreenSourcesState sourcesState = ScreenSourcesState::screenSourcesIdle;
    /// Raised by each finished listing: thumbnails are decoded once per source and listing.
    int sourceListing = 0;
    int broadcasterStartTimes = 0;
    qint64 broadcasterEndTimes = 0;
    bool isWindowSourcePage = true;
    bool broadcasterResult = false;
    ScreenShareParam currentFrameRateParam;
    ScreenShareParam currentDimensionParam;
    double broadcasterVolume = 0.0;
    double audienceVolume = 0.0;
    bool audienceMute = false;
    bool broadcasterMute = false;
    /// Raised on every publish.
    quint64 revision = 0;

    /// Paid while `nowMs` is before the plan's end (0 and -1 are free).
    [[nodiscard]] bool isPro(qint64 nowMs) const { return nowMs < proEndTime; }
    /// The plan's options of one type ("FRAMERATE" or "DIMENSIONS"), in server order.
    [[nodiscard]] QList<ScreenShareParam> paramsOfType(bool pro, const QString &type) const;
    [[nodiscard]] QList<ScreenShareParam> currentFrameRateParamsList(qint64 nowMs) const;
    [[nodiscard]] QList<ScreenShareParam> currentDimensionsParamsList(qint64 nowMs) const;
    /// The first option marked default; none when the list has none.
    [[nodiscard]] std::optional<ScreenShareParam> defaultFrameRateParams(qint64 nowMs) const;
    [[nodiscard]] std::optional<ScreenShareParam> defaultDimensionsParams(qint64 nowMs) const;
    /// "有效期:永久" when free, else "有效期: " and the end date.
    [[nodiscard]] QString proStateString(qint64 nowMs) const;
    /// The plan's end as a local date, "yyyy-MM-dd".
    [[nodiscard]] QString proDateString() const;

    friend bool operator==(const ScreenShareState &, const ScreenShareState &) = default;
};

} // namespace zeph
