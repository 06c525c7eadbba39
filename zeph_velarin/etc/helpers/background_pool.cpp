#include "etc/helpers/background_pool.h"

#include <QThread>

namespace zeph {

QThreadPool &backgroundPool()
{
    static QThreadPool *pool = [] {
        // Never deleted: queued work may still hold it while static objects are destroyed at exit.
        auto *made = new QThreadPool;
        made->setObjectName(QStringLiteral("background"));
        made->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        return made;
    }();
    return *pool;
}

} // namespace zeph
