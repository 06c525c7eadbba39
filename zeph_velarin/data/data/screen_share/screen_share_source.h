#pragma once

#include "data/data/screen_share/screen_share_engine_access.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// The capture-source listing of the share service: every display and window the engine can
/// capture, labelled, kept in the front end's source map.
class ScreenShareSource : public virtual ScreenShareEngineAccess {
public:
    using ScreenShareEngineAccess::ScreenShareEngineAccess;

    /// One fresh listing, in the engine's order; none when there is no engine to ask. A
    /// failure of the engine's call gives an empty list. Sources with an id go into the map;
    /// those of earlier listings stay there, without their pixels, until the map is cleared.
    QCoro::Task<std::optional<QList<ScreenCaptureSourceInfoExtend>>> updateCaptureSourceInfos();
    [[nodiscard]] std::optional<ScreenCaptureSourceInfoExtend> getSourceObjectFromSourceId(qint64 id) const;
    void clearSourceMap();

    share_rtc::SIZE thumbSize{1145, 640};
    share_rtc::SIZE iconSize{50, 50};
};

} // namespace zeph
