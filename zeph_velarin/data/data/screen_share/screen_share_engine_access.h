#pragma once

#include "data/sdk/agora/agora_base.h"
#include "logging/logger.h"

namespace zeph {

/// What the parts of the share service have in common: the engine front end they drive and the
/// service's logger.
class ScreenShareEngineAccess {
public:
    explicit ScreenShareEngineAccess(AgoraBase &base)
        : m_base(&base)
    {
    }
    virtual ~ScreenShareEngineAccess() = default;

    [[nodiscard]] AgoraBase &agoraBase() const { return *m_base; }
    /// The engine; null while not initialised.
    [[nodiscard]] share_rtc::RtcEngine *engine() const { return m_base->engine(); }
    [[nodiscard]] static const logging::Logger &serviceLog()
    {
        static const logging::Logger log(QStringLiteral("agora_screen_share_service"));
        return log;
    }

private:
    AgoraBase *m_base;
};

} // namespace zeph
