#include "data/data/voice_member_refresher.h"

#include "data/data/area_voice_member_data_key.h"
#include "logging/log_time.h"
#include "logging/logger.h"

#include <QDateTime>

#include <vector>

namespace zeph {

namespace {

using namespace std::chrono_literals;

// The fetches of one batch: each settles once, by its reply or by the batch's time limit.
struct BatchState {
    explicit BatchState(qsizetype count)
        : results(size_t(count))
        , settled(size_t(count), false)
        , remaining(count)
    {
    }
    void settle(size_t index, std::optional<VoiceChannelMembers> result)
    {
        if (settled[index]) {
            return;
        }
        settled[index] = true;
        results[index] = std::move(result);
        if (--remaining == 0) {
            done.open();
        }
    }
    void settleAll()
    {
        for (size_t index = 0; index < settled.size(); ++index) {
            settle(index, std::nullopt);
        }
    }
    std::vector<std::optional<VoiceChannelMembers>> results;
    std::vector<bool> settled;
    qsizetype remaining;
    Gate done;
};

QCoro::Task<> settleFetch(std::shared_ptr<BatchState> state, size_t index,
                          QCoro::Task<std::optional<VoiceChannelMembers>> fetch, std::function<void()> finished)
{
    std::optional<VoiceChannelMembers> result;
    try {
        result = co_await std::move(fetch);
    } catch (...) {
        result.reset();
    }
    state->settle(index, std::move(result));
    finished();
}

const QString kIndent = QString(13, QLatin1Char(' '));

} // namespace

VoiceMemberRefresher::VoiceMemberRefresher(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    m_createdAtMs = m_options.clock->nowMs();
}

VoiceMemberRefresher::~VoiceMemberRefresher()
{
    *m_alive = false;
    m_alive.reset();
    // A batch still waiting resumes now, finds this gone and ends, rather than staying suspended.
    if (const std::shared_ptr<Gate> waiting = m_waiting.lock()) {
        waiting->open();
    }
}

void VoiceMemberRefresher::request(const QString &areaId, const QString &channelId)
{
    if (!AreaVoiceMemberDataKey::isUsable(areaId, channelId)) {
        // Such a key could never be split again; keeping it would stall every later batch.
        if (m_options.reportOnce) {
            m_options.reportOnce(QString::fromLatin1(kBadKeyErrorKey),
                                 QStringLiteral("channelId and areaId cannot be empty"),
                                 QStringLiteral("areaId: \"%1\", channelId: \"%2\"").arg(areaId, channelId));
        }
        return;
    }
    ++m_eventCount;
    const QString key = AreaVoiceMemberDataKey{channelId, areaId}.toKey();
    const qint64 now = m_options.clock->nowMs();
    const auto found = m_queueIndex.constFind(key);
    if (found != m_queueIndex.cend()) {
        (*found)->stamp = now;
    } else {
        m_queue.push_back(Queued{key, now});
        m_queueIndex.insert(key, std::prev(m_queue.end()));
    }
    wake();
}

bool VoiceMemberRefresher::hasWork() const
{
    return !m_queue.empty() || m_batchRunning || m_fetchesInFlight > 0;
}

void VoiceMemberRefresher::wake()
{
    if (!m_rateTimer) {
        m_rateTimer = m_options.clock->every(kRateWindow, [this] { onRateTick(); });
    }
    if (!m_refreshTimer) {
        m_refreshTimer = m_options.clock->every(m_interval, [this] { onRefreshTick(); });
    }
}

void VoiceMemberRefresher::changeAreaId(const QString &areaId)
{
    if (areaId.isEmpty()) {
        return;
    }
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (it->key.section(QLatin1Char('_'), 0, 0) != areaId) {
            m_queueIndex.remove(it->key);
            it = m_queue.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<VoiceChannelMembers> VoiceMemberRefresher::cached(const QString &areaId, const QString &channelId) const
{
    const auto it = m_lists.constFind(AreaVoiceMemberDataKey{channelId, areaId}.toKey());
    return it == m_lists.cend() ? std::nullopt : std::optional(*it);
}

std::optional<VoiceChannelMembers> VoiceMemberRefresher::firstCachedForChannel(const QString &channelId) const
{
    const auto key = m_firstKeyOfChannel.constFind(channelId);
    if (key == m_firstKeyOfChannel.cend()) {
        return std::nullopt;
    }
    return m_lists.value(*key);
}

void VoiceMemberRefresher::store(const VoiceChannelMembers &members)
{
    const QString key = AreaVoiceMemberDataKey{members.channelId, members.areaId}.toKey();
    m_lists.insert(key, members);
    if (!m_firstKeyOfChannel.contains(members.channelId)) {
        m_firstKeyOfChannel.insert(members.channelId, key);
    }
}

QStringList VoiceMemberRefresher::queuedKeys() const
{
    QStringList keys;
    for (const auto &entry : m_queue) {
        keys.append(entry.key);
    }
    return keys;
}

void VoiceMemberRefresher::clearForTest()
{
    m_lists.clear();
    m_firstKeyOfChannel.clear();
    m_queue.clear();
    m_queueIndex.clear();
    m_eventCount = 0;
    m_requestCount = 0;
}

QString VoiceMemberRefresher::durationText(std::chrono::milliseconds duration)
{
    const qint64 ms = duration.count();
    const qint64 hours = ms / 3'600'000;
    const qint64 minutes = ms / 60'000 % 60;
    const qint64 seconds = ms / 1000 % 60;
    const qint64 micros = ms % 1000 * 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(micros, 6, 10, QLatin1Char('0'));
}

QString VoiceMemberRefresher::backlogHint(const QString &key, qint64 seconds) const
{
    return key + QStringLiteral(":Refreshing voice room event backlog, this event has been unconsumed for over \n")
        + kIndent + QString::number(seconds) + QStringLiteral(" seconds\n")
        + kIndent + QStringLiteral("current timer interval ") + durationText(m_interval) + QStringLiteral(",\n")
        + kIndent + QStringLiteral("current event Count preSecond  ") + QString::number(m_eventCount) + QLatin1Char('\n')
        + kIndent + QStringLiteral("current request Count preSecond  ") + QString::number(m_requestCount)
        + QLatin1Char('\n') + kIndent + QStringLiteral("current map Count ") + QString::number(m_queue.size())
        + QLatin1Char('\n') + kIndent;
}

void VoiceMemberRefresher::onRateTick()
{
    const bool quiet = m_eventCount == 0;
    const auto next = m_eventCount > kBusyEventsPerSecond ? kSlowInterval : kFastInterval;
    if (m_refreshTimer ? next != m_interval : hasWork()) {
        m_refreshTimer.reset();
        m_refreshTimer = m_options.clock->every(next, [this] { onRefreshTick(); });
        log(QStringLiteral("_updateTimer nowDuration:") + durationText(next));
    }
    m_interval = next;
    m_eventCount = 0;
    m_requestCount = 0;
    if (quiet && !hasWork()) {
        // Idle: no wake-ups until the next request starts both timers again.
        m_refreshTimer.reset();
        m_rateTimer.reset();
    }
}

void VoiceMemberRefresher::onRefreshTick()
{
    ++m_tick;
    if (!hasWork()) {
        m_refreshTimer.reset(); // the next request starts it again
        return;
    }
    // Calls given up after the time limit may still wait in the transport; new ones would only
    // queue behind them, so the next batch starts once they are through.
    if (m_queue.empty() || m_batchRunning || m_fetchesInFlight > 0) {
        return;
    }
    m_feed.enqueue(m_tick);
    consumeNext();
}

void VoiceMemberRefresher::consumeNext()
{
    if (m_consuming || m_feed.isEmpty()) {
        return;
    }
    m_consuming = true;
    m_feed.dequeue();
    std::weak_ptr<bool> alive = m_alive;
    m_options.clock->after(kFeedDelay, [this, alive] {
        if (!alive.expired()) {
            runFedValue();
        }
    });
}

void VoiceMemberRefresher::runFedValue()
{
    // The consumer waits for the batch, but never longer than the limit; a slow batch then
    // finishes by itself while the consumer takes the next value.
    auto released = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = m_alive;
    auto release = [this, alive, released] {
        if (*released || alive.expired()) {
            return;
        }
        *released = true;
        m_consuming = false;
        consumeNext();
    };
    m_options.clock->after(kBatchWaitLimit, release);
    [](VoiceMemberRefresher *self, std::weak_ptr<bool> alive, std::function<void()> done) -> QCoro::Task<> {
        try {
            auto batch = self->runBatch();
            co_await std::move(batch);
        } catch (...) {
            if (alive.expired()) {
                co_return;
            }
            self->m_batchRunning = false;
            if (self->m_options.reportError) {
                self->m_options.reportError(std::current_exception());
            }
        }
        done();
    }(this, alive, release);
}

QCoro::Task<bool> VoiceMemberRefresher::runBatch()
{
    // At most one batch at a time, even when the consumer stopped waiting for a slow one.
    if (m_batchRunning) {
        co_return false;
    }
    m_batchRunning = true;
    if (m_queue.empty()) {
        m_batchRunning = false;
        co_return false;
    }
    std::vector<Queued> taken;
    for (auto it = m_queue.begin(); it != m_queue.end() && taken.size() < size_t(kBatchSize); ++it) {
        taken.push_back(*it);
    }
    auto state = std::make_shared<BatchState>(qsizetype(taken.size()));
    std::weak_ptr<bool> alive = m_alive;
    m_options.clock->after(kFetchTimeout, [state] { state->settleAll(); });
    for (size_t index = 0; index < taken.size(); ++index) {
        const auto key = AreaVoiceMemberDataKey::fromString(taken[index].key);
        ++m_requestCount;
        ++m_fetchesInFlight;
        settleFetch(state, index, m_options.fetch(key.areaId, key.channelId), [this, alive] {
            if (!alive.expired()) {
                --m_fetchesInFlight;
            }
        });
    }
    m_waiting = std::shared_ptr<Gate>(state, &state->done);
    co_await state->done.wait();
    if (alive.expired()) {
        co_return false;
    }
    for (size_t index = 0; index < taken.size(); ++index) {
        if (!state->results[index]) {
            continue;
        }
        const auto queued = m_queueIndex.constFind(taken[index].key);
        if (queued != m_queueIndex.cend() && (*queued)->stamp == taken[index].stamp) {
            m_queue.erase(*queued);
            m_queueIndex.erase(queued);
        }
        auto gap = std::make_shared<Gate>();
        m_waiting = gap;
        m_options.clock->after(kPublishGap, [gap] { gap->open(); });
        co_await gap->wait();
        if (alive.expired()) {
            co_return false;
        }
        // Stored before it is announced, so a listener reading the cache finds it.
        store(*state->results[index]);
        Q_EMIT published(*state->results[index]);
    }
    m_batchRunning = false;
    backlogCheck();
    co_return true;
}

void VoiceMemberRefresher::backlogCheck()
{
    if (m_backlogReported || !m_options.reportOnce) {
        return;
    }
    const qint64 now = m_options.clock->nowMs();
    if ((now - m_createdAtMs) / 60'000 > kBacklogWindowMinutes) {
        return;
    }
    for (const auto &entry : m_queue) {
        const qint64 seconds = (now - entry.stamp) / 1000;
        if (seconds > kBacklogSeconds) {
            m_backlogReported = true;
            m_options.reportOnce(QString::fromLatin1(kBacklogErrorKey), QString::fromLatin1(kBacklogErrorKey),
                                 backlogHint(entry.key, seconds));
            return;
        }
    }
}

void VoiceMemberRefresher::log(const QString &text) const
{
    logging::Logger(QStringLiteral("AreaVoiceMemberDataProvider"))
        .info(logging::timeText(QDateTime::currentDateTime()) + QLatin1Char(' ') + text);
}

} // namespace zeph
