#pragma once

#include "logic/bloc/login/session_services.h"

#include <functional>

namespace zeph {

class ScreenShareService;

/// The session's steps of screen sharing over the share service: sign-in starts the engine,
/// sign-out ends any share and releases it. Neither is waited for; failures are reported.
class ScreenShareServiceSession final : public ScreenShareSession {
public:
    /// `service` is asked at each step, so a process-wide service is made on first use (its
    /// engine reads the server's settings then, after they arrived).
    explicit ScreenShareServiceSession(std::function<ScreenShareService &()> service)
        : m_service(std::move(service))
    {
    }

    void init() override;
    /// Ends the share of that voice channel; nothing when either id is empty.
    void dispose(const QString &areaId, const QString &channelId) override;

private:
    std::function<ScreenShareService &()> m_service;
};

} // namespace zeph
