#pragma once

#include "etc/toast/toast_presenter.h"

#include <QList>
#include <QStringList>

namespace zeph {

/// For tests: while it lives, the toasts shown (their texts, in order) are recorded here instead
/// of shown, and the application counts as started so none is held back.
class RecordedToasts final : public ToastPresenter {
public:
    RecordedToasts();
    ~RecordedToasts() override;
    RecordedToasts(const RecordedToasts &) = delete;
    RecordedToasts &operator=(const RecordedToasts &) = delete;

    void present(const ToastRequest &request) override;

    QStringList shown;
    /// The same toasts whole, for tests of how and where one shows.
    QList<ToastRequest> requests;
};

} // namespace zeph
