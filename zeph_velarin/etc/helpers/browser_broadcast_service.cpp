#include "etc/helpers/browser_broadcast_service.h"

namespace zeph {

BrowserBroadcastService &BrowserBroadcastService::login()
{
    static BrowserBroadcastService service(QStringLiteral("login"));
    return service;
}

} // namespace zeph
