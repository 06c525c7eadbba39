#include "logic/bloc/version/ensure_webview_cubit.h"

#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "process_extend/process_runner.h"
#include "service/path/path_service.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QPointer>

#include <stdexcept>

namespace zeph {

namespace {
using namespace std::chrono_literals;
const logging::Logger kEnsureWebviewLog(QStringLiteral("bloc.ensureWebview"));
} // namespace

EnsureWebviewCubit::EnsureWebviewCubit(QObject *parent)
    : Cubit(EnsureWebviewState{}, parent)
{
    m_timer.setInterval(timing::scaled(1s));
    connect(&m_timer, &QTimer::timeout, this, &EnsureWebviewCubit::checkWebview);
    connect(this, &BlocBase::closed, &m_timer, &QTimer::stop);
}

void EnsureWebviewCubit::init()
{
    checkWebview();
    if (!isClosed()) {
        m_timer.start();
    }
}

void EnsureWebviewCubit::checkWebview()
{
    emitState(EnsureWebviewState{WebviewState::installed});
}

QCoro::Task<> EnsureWebviewCubit::runWebviewInstaller()
{
    kEnsureWebviewLog.info(QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral(" runWebviewInstaller"));
    const QString installer = PathService().execFile(QStringLiteral("webview2setup.exe"));
    Q_UNUSED(installer); // nothing is started on this platform
    QPointer<EnsureWebviewCubit> self(this);
    const int exitCode = co_await process_extend::ProcessRunner::runAwait();
    if (exitCode != 0) {
        ErrorService::error(std::runtime_error(QStringLiteral("webview2setup exit %1 ").arg(exitCode).toStdString()));
    }
    if (self) {
        checkWebview();
    }
}

} // namespace zeph
