#include "logic/bloc/login/screen_share_service_session.h"

#include "data/data/screen_share/screen_share_service.h"
#include "etc/error/error_service.h"

namespace zeph {

namespace {

QCoro::Task<> runReported(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), what);
    }
}

} // namespace

void ScreenShareServiceSession::init()
{
    auto starting = runReported(m_service().init(), QStringLiteral("screenShare init")); // started, not awaited
}

void ScreenShareServiceSession::dispose(const QString &areaId, const QString &channelId)
{
    auto ending = runReported(m_service().dispose(areaId, channelId), QStringLiteral("screenShare dispose")); // started, not awaited
}

} // namespace zeph
