#include "etc/toast/recorded_toasts.h"

#include "etc/toast/toast_service.h"

namespace zeph {

RecordedToasts::RecordedToasts()
{
    ToastService::setAppStarted(true);
    ToastService::setPresenter(this);
}

RecordedToasts::~RecordedToasts()
{
    ToastService::resetForTest();
}

void RecordedToasts::present(const ToastRequest &request)
{
    shown.append(request.message);
    requests.append(request);
}

} // namespace zeph
