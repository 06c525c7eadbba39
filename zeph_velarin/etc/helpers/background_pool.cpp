#include "etc/helpers/background_pool.h"

#include <QThread>

namespace zeph {

namespace {

struct BackgroundPool : QThreadPool {
    BackgroundPool()
    {
        setObjectName(QStringLiteral("background"));
        setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    }
};

// Destroyed at exit as Qt's own pool is: it waits for the work queued and joins its threads.
Q_GLOBAL_STATIC(BackgroundPool, g_pool)

} // namespace

QThreadPool &backgroundPool()
{
    return *g_pool;
}

} // namespace zeph
