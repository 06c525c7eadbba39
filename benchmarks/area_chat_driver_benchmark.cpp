// The area page's chat driver over 1,000 channel switches with drafts, driven as the page drives
// it (the draft of the channel left is stored; the timeline, the send state, the mention picker
// and the pinned bar are told of the next channel), with the composer's real holder storing the
// drafts of 20 channels: heap in use and resident memory before and after. The product's driver
// keeps nothing, so its heap stays flat; the tests' recorder is measured beside it for contrast.
#include "data/data/session_context.h"
#include "env_service/env_table.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "process_memory.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_service.h"
#include "ui/pages/area/page/area_chat_driver.h"
#include "ui/pages/area/page/recording_area_chat_driver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace zeph;

constexpr int kSwitches = 1000;
constexpr int kChannels = 20;

/// A sandbox folder for the stores, user 10001 signed in.
class Sandbox {
public:
    Sandbox()
    {
        env_service::EnvTable::instance().resetForTest({}, m_dir.filePath(QStringLiteral("wendro")));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath(QStringLiteral("data")),
                                                       m_dir.filePath(QStringLiteral("wendro")));
        PathServiceForDesktop::instance().ensureSync();
        StoreService::instance().resetForTest();
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        StoreService::instance().login(QStringLiteral("10001"));
    }
    ~Sandbox()
    {
        AuthDataProvider::instance().clear();
        StoreService::instance().resetForTest();
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

private:
    QTemporaryDir m_dir;
};

qint64 heapInUseKiB()
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    return qint64(mallinfo2().uordblks / 1024);
}

/// One switch as the page makes it: the draft typed in the channel left, then the next channel.
void switchChannel(AreaChatDriver &driver, int index)
{
    const QString area = QStringLiteral("20001");
    const QString channel = QStringLiteral("c%1").arg(index % kChannels);
    // About 1 KiB of draft, different on every switch.
    const QString draft = QStringLiteral("draft %1 of a message not sent yet; ").arg(index).repeated(12);
    driver.cacheEditing(draft);
    driver.createTimeline(channel, area);
    driver.senderSessionChanged(channel, 0, draft, area);
    driver.mentionAreaInfo(area, channel);
    driver.pinnedSessionChanged(channel, area);
}

template <class Driver>
void BM_AreaChatDriverSwitches(benchmark::State &state)
{
    Sandbox sandbox;
    SenderBloc sender(SessionContext::application());
    sender.add(SenderInitial{});
    Driver driver;
    driver.setSender(&sender);
    // Every channel once, so the draft store already holds one draft per channel.
    for (int i = 0; i < kChannels; ++i) {
        switchChannel(driver, i);
    }
    const qint64 heapBefore = heapInUseKiB();
    const qint64 rssBefore = bench::statusKiB("VmRSS:");
    for (auto _ : state) {
        for (int i = 0; i < kSwitches; ++i) {
            switchChannel(driver, kChannels + i);
        }
    }
    const qint64 heapAfter = heapInUseKiB();
    const qint64 rssAfter = bench::statusKiB("VmRSS:");
    state.counters["heap_before_KiB"] = double(heapBefore);
    state.counters["heap_after_KiB"] = double(heapAfter);
    state.counters["heap_growth_KiB"] = double(heapAfter - heapBefore);
    state.counters["rss_before_KiB"] = double(rssBefore);
    state.counters["rss_after_KiB"] = double(rssAfter);
    sender.close();
}

BENCHMARK_TEMPLATE(BM_AreaChatDriverSwitches, HolderAreaChatDriver)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AreaChatDriverSwitches, RecordingAreaChatDriver)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
