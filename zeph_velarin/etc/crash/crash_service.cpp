#include "etc/crash/crash_service.h"

namespace zeph {

CrashService &CrashService::instance()
{
    static CrashService service;
    return service;
}

QCoro::Task<> CrashService::report()
{
    ++m_reports; // counted only, so tests can see the timer fired
    co_return;
}

QCoro::Task<> PushManager::initPlatformState()
{
    co_return;
}

} // namespace zeph
