#pragma once

#include <qcoro/qcorotask.h>

namespace zeph {

/// The crash report sent some time after start. There is nothing to send on this platform: the
/// error-reporting client already carries every failure.
class CrashService {
public:
    [[nodiscard]] static CrashService &instance();
    QCoro::Task<> report();
    [[nodiscard]] int reports() const { return m_reports; }

private:
    CrashService() = default;
    int m_reports = 0;
};

/// Push notifications exist only on phones; the start-up step completes at once.
class PushManager {
public:
    static QCoro::Task<> initPlatformState();
};

} // namespace zeph
