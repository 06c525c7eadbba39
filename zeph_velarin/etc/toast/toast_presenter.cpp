#include "etc/toast/toast_presenter.h"

namespace zeph {

ToastPresenter::~ToastPresenter() = default;

} // namespace zeph
