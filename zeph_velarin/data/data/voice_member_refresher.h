#pragma once

#include "data/data/provider_clock.h"
#include "data/models/voice_channel_member.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace zeph {

/// The refresh engine behind `AreaVoiceMemberDataProvider`: collects refresh requests per
/// channel, feeds one consumer from a timer (every 100 ms, every second while more than 50
/// requests a second arrive; stopped while there is nothing to do), fetches at most 50 channels
/// per batch in parallel and publishes complete lists. Time, fetching and reporting are injected so the engine runs on a simulated
/// clock in tests.
class VoiceMemberRefresher final : public QObject {
    Q_OBJECT

public:
    using Fetch = std::function<QCoro::Task<std::optional<VoiceChannelMembers>>(QString areaId, QString channelId)>;
    /// (error key, message, hint): reported once per key and run.
    using ReportOnce = std::function<void(const QString &key, const QString &message, const QString &hint)>;
    /// A batch that failed with an error.
    using ReportError = std::function<void(std::exception_ptr error)>;

    struct Options {
        std::shared_ptr<ProviderClock> clock;
        Fetch fetch;
        ReportOnce reportOnce;
        ReportError reportError;
    };

    static constexpr int kBatchSize = 50;
    static constexpr int kBusyEventsPerSecond = 50;
    static constexpr std::chrono::milliseconds kFastInterval{100};
    static constexpr std::chrono::milliseconds kSlowInterval{1000};
    static constexpr std::chrono::milliseconds kRateWindow{1000};
    static constexpr std::chrono::milliseconds kFetchTimeout{3000};
    static constexpr std::chrono::milliseconds kBatchWaitLimit{3000};
    static constexpr std::chrono::milliseconds kFeedDelay{1};
    static constexpr std::chrono::milliseconds kPublishGap{10};
    static constexpr qint64 kBacklogSeconds = 5;
    static constexpr qint64 kBacklogWindowMinutes = 30;
    static constexpr auto kBacklogErrorKey = "Refreshing voice room time out";
    static constexpr auto kBadKeyErrorKey = "AreaVoiceMemberDataKey unusable";

    /// Starts no timer: the first request starts the rate and refresh timers, and they stop
    /// again once the queue is empty, no call is out and a second passed without requests.
    explicit VoiceMemberRefresher(Options options, QObject *parent = nullptr);
    ~VoiceMemberRefresher() override;

    /// Queues a refresh; repeated requests keep their place and refresh their time stamp.
    /// An empty id, or one containing "_", is dropped and reported once.
    void request(const QString &areaId, const QString &channelId);
    /// Drops queued refreshes of other areas; the empty id keeps everything.
    void changeAreaId(const QString &areaId);

    [[nodiscard]] std::optional<VoiceChannelMembers> cached(const QString &areaId, const QString &channelId) const;
    /// The list first cached under any area for this channel id.
    [[nodiscard]] std::optional<VoiceChannelMembers> firstCachedForChannel(const QString &channelId) const;
    /// Stores a list as if it had been fetched (no publication).
    void store(const VoiceChannelMembers &members);

    [[nodiscard]] std::chrono::milliseconds interval() const { return m_interval; }
    /// Whether a periodic timer runs (none while idle).
    [[nodiscard]] bool isTicking() const { return m_rateTimer || m_refreshTimer; }
    [[nodiscard]] int queuedCount() const { return int(m_queue.size()); }
    [[nodiscard]] QStringList queuedKeys() const;
    [[nodiscard]] bool isQueued(const QString &key) const { return m_queueIndex.contains(key); }
    [[nodiscard]] int eventCount() const { return m_eventCount; }
    [[nodiscard]] int requestCount() const { return m_requestCount; }
    [[nodiscard]] bool batchRunning() const { return m_batchRunning; }
    [[nodiscard]] int fetchesInFlight() const { return m_fetchesInFlight; }

    /// Test-only: forget lists and queue.
    void clearForTest();

    /// Text of a duration as the logs and reports show it: "0:00:00.100000".
    [[nodiscard]] static QString durationText(std::chrono::milliseconds duration);
    /// The six-line hint of a backlog report.
    [[nodiscard]] QString backlogHint(const QString &key, qint64 seconds) const;

Q_SIGNALS:
    /// One refreshed list, already stored; emitted synchronously, lists of a batch in key order.
    void published(const zeph::VoiceChannelMembers &members);

private:
    struct Queued {
        QString key;
        qint64 stamp = 0;
    };

    [[nodiscard]] bool hasWork() const;
    void wake();
    void onRateTick();
    void onRefreshTick();
    void consumeNext();
    void runFedValue();
    QCoro::Task<bool> runBatch();
    void backlogCheck();
    void log(const QString &text) const;

    Options m_options;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    QHash<QString, VoiceChannelMembers> m_lists;
    QHash<QString, QString> m_firstKeyOfChannel;

    std::list<Queued> m_queue;
    QHash<QString, std::list<Queued>::iterator> m_queueIndex;

    int m_eventCount = 0;
    int m_requestCount = 0;
    std::chrono::milliseconds m_interval = kFastInterval;
    qint64 m_createdAtMs = 0;
    bool m_batchRunning = false;
    int m_fetchesInFlight = 0; ///< started calls that have not answered yet, timed out or not
    bool m_backlogReported = false;
    bool m_consuming = false;
    int m_tick = 0;
    QQueue<int> m_feed;
    std::unique_ptr<ClockTimer> m_refreshTimer;
    std::unique_ptr<ClockTimer> m_rateTimer;
    std::weak_ptr<Gate> m_waiting; ///< what the running batch waits on; opened on destruction
};

} // namespace zeph
