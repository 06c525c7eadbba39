#include "logic/bloc/area/rtc_remote_volume_sink.h"

#include "data/sdk/rtc/rtc_service.h"
#include "etc/error/error_service.h"

namespace zeph {

namespace {

QCoro::Task<> setVolume(QString uid, double volume)
{
    try {
        auto setting = RTCService().setRemoteVolume(uid, volume);
        co_await std::move(setting);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("rtc remote volume"));
    }
}

} // namespace

RtcRemoteVolumeSink &RtcRemoteVolumeSink::instance()
{
    static RtcRemoteVolumeSink sink;
    return sink;
}

void RtcRemoteVolumeSink::setRemoteVolume(const QString &uid, double volume)
{
    auto setting = setVolume(uid, volume); // started, not awaited
}

} // namespace zeph
