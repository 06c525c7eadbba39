#include "logic/bloc/login/rtc_service_session.h"

#include "data/sdk/rtc/rtc_service.h"
#include "etc/error/error_service.h"

namespace zeph {

QCoro::Task<> RtcServiceSession::init()
{
    try {
        auto starting = RTCService().init();
        co_await std::move(starting);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("rtc init"));
    }
}

void RtcServiceSession::setCurrentUid(const QString &)
{
    RTCService().setCurrentUid();
}

QCoro::Task<> RtcServiceSession::login(QString signature, QString uid)
{
    RTCService().login(signature, uid);
    co_return;
}

void RtcServiceSession::logout()
{
    RTCService().logout();
}

void RtcServiceSession::dispose()
{
    RTCService().dispose();
}

} // namespace zeph
