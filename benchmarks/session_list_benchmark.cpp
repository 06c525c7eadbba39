// The direct-chat list over 2,000 chats: the rows for a keystroke of the search (each peer read
// from the cache, names compared), the rebuild check for one unread update (it must not
// rebuild: only that row repaints), and the first rows with a cold cache (no peer cached yet).
#include "ui/pages/chat/sessions/session_rows.h"

#include <QHash>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

constexpr int kChats = 2'000;

struct Chats {
    SessionsState state;
    QHash<QString, std::shared_ptr<const User>> cache;

    Chats()
    {
        for (int i = 0; i < kChats; ++i) {
            Session session;
            session.uid = QString::number(40'000 + i);
            session.id = QStringLiteral("s") + session.uid;
            state.sessions.append(session);
            state.sessionIdUnreadCountMap.set(session.id, i % 7);
            User user;
            user.uid = session.uid;
            user.name = QStringLiteral("用户%1 Name%2").arg(i).arg(i % 97);
            cache.insert(user.uid, std::make_shared<const User>(user));
        }
    }
};

void BM_SessionRowsPerKeystroke(benchmark::State &bench)
{
    Chats chats;
    const QString typed = QStringLiteral("name4");
    qsizetype rows = 0;
    int step = 0;
    for (auto _ : bench) {
        chats.state.searchKeyword = typed.left(1 + step++ % typed.size());
        const auto made = sessionRows(chats.state, [&](const QString &uid) { return chats.cache.value(uid); }, QStringLiteral("10001"));
        rows = made.size();
        benchmark::DoNotOptimize(rows);
    }
    bench.counters["rows_last"] = static_cast<double>(rows);
}
BENCHMARK(BM_SessionRowsPerKeystroke)->Unit(benchmark::kMicrosecond);

void BM_SessionRowsColdCache(benchmark::State &bench)
{
    Chats chats;
    int lookups = 0;
    for (auto _ : bench) {
        lookups = 0;
        const auto made = sessionRows(chats.state, [&](const QString &) {
            ++lookups; // every uncached peer is one profile request for the cache
            return std::shared_ptr<const User>();
        }, QStringLiteral("10001"));
        benchmark::DoNotOptimize(made.size());
    }
    bench.counters["profile_lookups"] = lookups;
}
BENCHMARK(BM_SessionRowsColdCache)->Unit(benchmark::kMicrosecond);

void BM_SessionUnreadUpdateRebuildCheck(benchmark::State &bench)
{
    Chats chats;
    SessionsState after = chats.state;
    after.sessionIdUnreadCountMap.set(QStringLiteral("s41000"), 120);
    int rebuilds = 0;
    for (auto _ : bench) {
        rebuilds += sessionListNeedsRebuild(chats.state, after) ? 1 : 0;
        benchmark::DoNotOptimize(rebuilds);
    }
    bench.counters["list_rebuilds"] = rebuilds; // 0: the one row follows its own count
}
BENCHMARK(BM_SessionUnreadUpdateRebuildCheck)->Unit(benchmark::kMicrosecond);

} // namespace
