#include "write_behind/keyed_writer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

namespace {

using write_behind::KeyedWriter;

/// What the writer thread was asked to write, in order.
struct Record {
    std::mutex mutex;
    QStringList writes;
    QStringList failures;
    std::thread::id writerThread;
    bool finishedOnWriter = false;

    void add(const QString &key, const KeyedWriter::Value &value)
    {
        const std::lock_guard lock(mutex);
        writerThread = std::this_thread::get_id();
        writes.append(key + u'=' + (value ? QString::fromUtf8(*value) : QStringLiteral("removed")));
    }
    QStringList taken()
    {
        const std::lock_guard lock(mutex);
        return writes;
    }
};

TEST(KeyedWriter, AKeyAskedAgainBeforeItsWriteIsWrittenOnceWithItsNewestValueInTheOrderFirstAsked)
{
    Record record;
    KeyedWriter writer([&](const QString &key, const KeyedWriter::Value &value) { record.add(key, value); }, {});
    writer.holdForTest(true);
    writer.put("a", QByteArray("1"));
    writer.put("b", QByteArray("1"));
    writer.put("a", QByteArray("2"));
    writer.put("c", std::nullopt);
    // Nothing is written while the disk does not answer; the newest values are readable.
    EXPECT_TRUE(record.taken().isEmpty());
    EXPECT_EQ(writer.waiting("a"), KeyedWriter::Value(QByteArray("2")));
    const std::optional<KeyedWriter::Value> removal = writer.waiting("c");
    ASSERT_TRUE(removal.has_value());
    EXPECT_FALSE(removal->has_value());
    EXPECT_FALSE(writer.waiting("d").has_value());
    EXPECT_TRUE(writer.isWriting("b"));
    writer.holdForTest(false);
    writer.waitForAll();
    EXPECT_EQ(record.taken(), (QStringList{"a=2", "b=1", "c=removed"}));
    EXPECT_FALSE(writer.isWriting("a"));
    EXPECT_FALSE(writer.waiting("a").has_value());
    EXPECT_EQ(writer.writeCount(), 3);
    EXPECT_NE(record.writerThread, std::this_thread::get_id());
}

TEST(KeyedWriter, AValueBeingWrittenStaysReadableAndANewerOneIsWrittenAfter)
{
    Record record;
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    KeyedWriter writer(
        [&](const QString &key, const KeyedWriter::Value &value) {
            if (first) {
                first = false;
                started.set_value();
                released.wait();
            }
            record.add(key, value);
        },
        {});
    writer.put("k", QByteArray("1"));
    started.get_future().wait();
    EXPECT_EQ(writer.waiting("k"), KeyedWriter::Value(QByteArray("1")));
    writer.put("k", QByteArray("2"));
    EXPECT_EQ(writer.waiting("k"), KeyedWriter::Value(QByteArray("2")));
    release.set_value();
    writer.waitFor("k");
    EXPECT_EQ(record.taken(), (QStringList{"k=1", "k=2"}));
}

TEST(KeyedWriter, AFailedWriteIsReportedAndTheNextOnesGoOn)
{
    Record record;
    KeyedWriter writer(
        [&](const QString &key, const KeyedWriter::Value &value) {
            if (key == "bad") {
                throw std::runtime_error("disk full");
            }
            record.add(key, value);
        },
        [&](const QString &key, std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                const std::lock_guard lock(record.mutex);
                record.failures.append(key + u':' + QString::fromUtf8(e.what()));
            }
        });
    writer.put("bad", QByteArray("x"));
    writer.put("good", QByteArray("y"));
    writer.waitForAll();
    EXPECT_EQ(record.failures, (QStringList{"bad:disk full"}));
    EXPECT_EQ(record.taken(), (QStringList{"good=y"}));
    EXPECT_EQ(writer.writeCount(), 1);
    EXPECT_FALSE(writer.isWriting("bad"));
}

TEST(KeyedWriter, EndingWritesWhatIsQueuedThenFinishesOnTheWriterThread)
{
    Record record;
    std::thread::id finishThread;
    {
        KeyedWriter writer([&](const QString &key, const KeyedWriter::Value &value) { record.add(key, value); }, {},
                           [&] { finishThread = std::this_thread::get_id(); });
        writer.holdForTest(true);
        for (int i = 0; i < 50; ++i) {
            writer.put(QString::number(i), QByteArray::number(i));
        }
    }
    EXPECT_EQ(record.taken().size(), 50);
    EXPECT_EQ(record.taken().last(), "49=49");
    EXPECT_EQ(finishThread, record.writerThread);

    bool finished = false;
    {
        // A writer never asked for anything has no thread to finish.
        KeyedWriter idle([](const QString &, const KeyedWriter::Value &) {}, {}, [&] { finished = true; });
    }
    EXPECT_FALSE(finished);
}

} // namespace
