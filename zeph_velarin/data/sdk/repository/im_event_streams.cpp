#include "data/sdk/repository/im_event_streams.h"

#include "data/socket/socket_package_type.h"
#include "data/socket/socket_payload_decoder.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"

#include <QDateTime>

namespace zeph {

ImEventStreams::ImEventStreams(QObject *parent) : QObject(parent) {}

void ImEventStreams::consumeBaseEvents(const BaseEvent &event)
{
    const SocketPackageType type = socketPackageTypeFromCode(event.code);
    ToastService::socketDebug(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                              + QLatin1Char(' ') + toString(type));
    SocketPayload payload;
    try {
        payload = decodeSocketPayload(type, event.data);
    } catch (...) {
        ErrorService::error(std::current_exception(),
                            QStringLiteral("socket packet %1 could not be decoded").arg(event.code));
        return;
    }
    if (!payload) {
        return;
    }
    switch (type) {
    case SocketPackageType::exit:
    case SocketPackageType::paymentRet:
    case SocketPackageType::wxBindingResult:
        Q_EMIT accountEvent(payload);
        break;
    case SocketPackageType::friendReq:
    case SocketPackageType::friendAcp:
    case SocketPackageType::friendDel:
        Q_EMIT relationshipEvent(payload);
        break;
    case SocketPackageType::personInfoChanged:
    case SocketPackageType::personLoginStateChanged:
        Q_EMIT personEvent(payload);
        break;
    default:
        Q_EMIT areaEvent(payload);
        break;
    }
}

} // namespace zeph
