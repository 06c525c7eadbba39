#pragma once

#include "etc/toast/toast_type.h"

#include <QPoint>
#include <QString>

#include <chrono>

namespace zeph {

/// One toast as the service asks for it.
struct ToastRequest {
    enum class Anchor { topCenter, topLeft };

    QString message;
    ToastType type = ToastType::info;
    std::chrono::milliseconds duration{3000};
    Anchor anchor = Anchor::topCenter;
    /// From the anchor: down by y (and right by x for top-left).
    QPoint offset;
    /// Empty space kept on the right: a top-centre toast is centred in what remains.
    int rightInset = 0;
    /// Dismisses the toasts on screen first.
    bool replaceOthers = true;

    friend bool operator==(const ToastRequest &, const ToastRequest &) = default;
};

/// Shows toasts over the main window; the root view installs one.
class ToastPresenter {
public:
    virtual ~ToastPresenter();
    virtual void present(const ToastRequest &request) = 0;
};

} // namespace zeph
