#include "etc/helpers/clipboard_service.h"
#include "etc/helpers/date_time_service.h"
#include "etc/helpers/hash_service.h"
#include "etc/helpers/browser_broadcast_service.h"
#include "etc/helpers/desktop_browser_stand_ins.h"
#include "etc/helpers/selection_service.h"
#include "etc/helpers/string_base64.h"
#include "etc/helpers/throttler.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;

TEST(DateTimeService, ConstructTime)
{
    struct Case {
        qint64 seconds;
        bool showSeconds;
        QString expected;
    };
    for (const auto &c : {Case{0, true, "0秒"}, Case{59, true, "59秒"}, Case{59, false, "59秒"},
                          Case{60, false, "01分"}, Case{60, true, "01分00秒"}, Case{3661, true, "01小时01分01秒"},
                          Case{3605, true, "01小时00分05秒"}, Case{86400, true, "01天00小时00分00秒"},
                          Case{90061, false, "01天01小时01分"}, Case{-5, true, "0秒"}})
        EXPECT_EQ(DateTimeService::constructTime(c.seconds, c.showSeconds), c.expected) << c.seconds;
    EXPECT_EQ(DateTimeService::formatTime(7), "07");
    EXPECT_EQ(DateTimeService::formatTime(12), "12");
}

TEST(Throttler, RunsOnlyTheFirstActionOfABurstAfterTheDuration)
{
    timing::ScopedTimeScale scale(0.01);
    Throttler throttler(std::chrono::milliseconds(500));
    QStringList ran;
    QElapsedTimer clock;
    clock.start();
    throttler.throttle([&] { ran.append("A"); });
    throttler.throttle([&] { ran.append("B"); });
    throttler.throttle([&] { ran.append("C"); });
    EXPECT_TRUE(ran.isEmpty());
    ASSERT_TRUE(test_support::waitFor([&] { return !ran.isEmpty(); }, std::chrono::milliseconds(2000)));
    EXPECT_GE(clock.elapsed(), 4);
    test_support::processEventsFor(std::chrono::milliseconds(20));
    EXPECT_EQ(ran, QStringList{"A"});
    throttler.throttle([&] { ran.append("D"); });
    ASSERT_TRUE(test_support::waitFor([&] { return ran.size() == 2; }, std::chrono::milliseconds(2000)));
    EXPECT_EQ(ran.last(), "D");
}

TEST(HashService, StreamsFilesAndFailsForMissingOnes)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty");
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(test_support::runTask(HashService::instance().genMD5(empty)), "d41d8cd98f00b204e9800998ecf8427e");
    const QString abc = dir.filePath("abc");
    QFile second(abc);
    ASSERT_TRUE(second.open(QIODevice::WriteOnly));
    second.write("abc");
    second.close();
    EXPECT_EQ(HashService::md5OfFile(abc), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(test_support::runTask(HashService::instance().genMD5(dir.filePath("missing"))), std::runtime_error);
}

namespace {
QCoro::Task<> digestInto(QString path, std::shared_ptr<QStringList> digests)
{
    auto digest = HashService::instance().genMD5(path);
    digests->append(co_await std::move(digest));
}
} // namespace

TEST(HashService, DigestsThatFinishBeforeTheyAreAwaitedAreNeverLost)
{
    // A 3-byte file hashes in microseconds, so many digests finish around the moment their
    // caller starts waiting; every one of them must still come back.
    QTemporaryDir dir;
    const QString abc = dir.filePath("abc");
    QFile file(abc);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    constexpr int kCalls = 6000;
    auto digests = std::make_shared<QStringList>();
    for (int i = 0; i < kCalls; ++i) {
        digestInto(abc, digests);
    }
    EXPECT_TRUE(test_support::waitFor([&] { return digests->size() == kCalls; }, std::chrono::seconds(60)))
        << kCalls - digests->size() << " digests never came back";
    EXPECT_EQ(digests->count("900150983cd24fb0d6963f7d28e17f72"), digests->size());
}

TEST(ClipboardService, CopiesAndNotifiesOnlyWhenAsked)
{
    QStringList toasts;
    ClipboardService::setNotifier([&](bool ok, const QString &text) { toasts.append((ok ? "ok:" : "err:") + text); });
    EXPECT_TRUE(ClipboardService::copy("quiet"));
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_EQ(ClipboardService::readFilesOrTextFromClipboard().text, "quiet");
    EXPECT_TRUE(ClipboardService::copy("loud", true));
    EXPECT_EQ(toasts, QStringList{"ok:复制成功"});
    ClipboardService::setNotifier(nullptr);
}

TEST(StringBase64Extensions, RoundTripAndMalformedInput)
{
    EXPECT_EQ(StringBase64Extensions::encodeToBase64("登录"), "55m75b2V");
    EXPECT_EQ(StringBase64Extensions::decodeFromBase64("55m75b2V"), "登录");
    EXPECT_FALSE(StringBase64Extensions::decodeFromBase64("###"));
    EXPECT_FALSE(StringBase64Extensions::decodeFromBase64("/w=="));
    EXPECT_EQ(SelectionService::instance().plainText(), "");
    EXPECT_TRUE(BrowserMediaService::checkAudioPermission());
    EXPECT_EQ(BrowserBroadcastService::login().name(), "login");
}
