#pragma once

#include "etc/error/error_service.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <utility>

namespace zeph::rtc_parts {

// Runs an engine step to its end; a failure is reported rather than lost.
inline QCoro::Task<> runReported(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), what);
    }
}

// Starts an engine step without waiting for it.
inline void startReported(QCoro::Task<> task, const QString &what)
{
    auto running = runReported(std::move(task), what); // started, not awaited
}

} // namespace zeph::rtc_parts
