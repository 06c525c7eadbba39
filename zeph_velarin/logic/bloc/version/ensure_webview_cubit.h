#pragma once

#include "bloc/cubit.h"

#include <QTimer>

#include <qcoro/qcorotask.h>

namespace zeph {

enum class WebviewState { unknown, installed };

struct EnsureWebviewState {
    WebviewState state = WebviewState::unknown;
    friend bool operator==(const EnsureWebviewState &, const EnsureWebviewState &) = default;
};

/// The start-up check for the web-view runtime. The runtime is part of this platform's client,
/// so the check reports it installed; it repeats every second while the pending screen lives.
class EnsureWebviewCubit final : public bloc::Cubit<EnsureWebviewState> {
public:
    explicit EnsureWebviewCubit(QObject *parent = nullptr);

    void init();
    void checkWebview();
    /// Nothing to install here: logged, the exit code taken as 0, then checked again.
    QCoro::Task<> runWebviewInstaller();

private:
    QTimer m_timer;
};

} // namespace zeph
