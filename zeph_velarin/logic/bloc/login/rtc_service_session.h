#pragma once

#include "logic/bloc/login/session_services.h"

namespace zeph {

/// The session's steps of the real-time engines, through `RTCService`. A failed engine start is
/// reported and sign-in goes on without voice.
class RtcServiceSession final : public RtcSession {
public:
    QCoro::Task<> init() override;
    void setCurrentUid(const QString &uid) override;
    QCoro::Task<> login(QString signature, QString uid) override;
    void logout() override;
    void dispose() override;
};

} // namespace zeph
