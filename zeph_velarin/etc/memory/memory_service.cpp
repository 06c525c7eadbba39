#include "etc/memory/memory_service.h"

#include "timing/durations.h"

#include <QPixmapCache>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zeph {

namespace {
using namespace std::chrono_literals;
constexpr std::chrono::milliseconds kPeriod = 3s;
constexpr std::chrono::milliseconds kNudgeDelay = 500ms;
} // namespace

MemoryService &MemoryService::instance()
{
    static MemoryService *service = new MemoryService();
    return *service;
}

void MemoryService::setImageCacheClearer(std::function<void(bool)> clearer)
{
    m_clearer = std::move(clearer);
}

void MemoryService::setMainWindow(QWidget *window)
{
    m_window = window;
}

void MemoryService::clear(bool includeLive)
{
    if (m_clearer) {
        m_clearer(includeLive);
    } else {
        QPixmapCache::clear();
    }
    releaseFreeHeap();
}

void MemoryService::releaseFreeHeap()
{
#if defined(__GLIBC__)
    // The allocator keeps what was freed (start-up's parses, cleared images) as resident pages
    // until asked; handing them back keeps the client's memory at what it holds. It walks only
    // the free lists, well under a millisecond at this client's heap sizes.
    malloc_trim(0);
#endif
}

void MemoryService::startPeriodicMemoryClear()
{
    if (m_timer != nullptr) {
        return;
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] { clear(false); });
    m_timer->start(timing::scaled(kPeriod));
}

bool MemoryService::isPeriodicClearRunning() const
{
    return m_timer != nullptr && m_timer->isActive();
}

QCoro::Task<> MemoryService::forceCleanImageCache()
{
    QTimer delay;
    delay.setSingleShot(true);
    delay.start(timing::scaled(kNudgeDelay));
    co_await delay;
    QPointer<QWidget> window = m_window;
    if (!window) {
        clear(true);
        co_return;
    }
    const QSize size = window->size();
    window->resize(size.width() + 1, size.height());
    clear(true);
    window->resize(size);
}

void MemoryService::resetForTest()
{
    delete m_timer;
    m_timer = nullptr;
    m_clearer = {};
    m_window = nullptr;
}

} // namespace zeph
