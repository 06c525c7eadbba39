#include "timing/signal_within.h"

#include "support/async_test.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

QCoro::Task<> waitOn(QObject *sender, std::chrono::milliseconds limit, std::optional<bool> *came, int *resumes)
{
    timing::SignalWithin wait(sender, &QObject::objectNameChanged, limit);
    *came = co_await wait;
    ++*resumes;
}

enum class Ending { signal, timeOut, senderDeleted, signalAndTimeOutQueuedTogether };

struct Case {
    Ending ending;
    std::optional<bool> came; ///< none: either answer is right
    const char *name;
};

class SignalWithinTest : public testing::TestWithParam<Case> {};

// Whatever ends the wait, it resumes exactly once with the right answer, and what was still
// queued for it afterwards touches nothing that is gone.
TEST_P(SignalWithinTest, ResumesOnceWithWhetherTheSignalCame)
{
    auto *sender = new QObject;
    std::optional<bool> came;
    int resumes = 0;
    const auto limit = GetParam().ending == Ending::signal || GetParam().ending == Ending::senderDeleted ? 5s : 20ms;
    auto task = waitOn(sender, limit, &came, &resumes);
    switch (GetParam().ending) {
    case Ending::signal:
        sender->setObjectName(QStringLiteral("now"));
        break;
    case Ending::timeOut:
        break;
    case Ending::senderDeleted:
        delete sender;
        sender = nullptr;
        break;
    case Ending::signalAndTimeOutQueuedTogether: {
        // The limit passes without the event loop running, then the signal queues too.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 40) {
            QThread::msleep(5);
        }
        sender->setObjectName(QStringLiteral("late"));
        break;
    }
    }
    ASSERT_TRUE(test_support::waitFor([&] { return came.has_value(); }));
    ASSERT_TRUE(test_support::flushPosted()); // what was queued with the ending has run
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (sender != nullptr) {
        sender->setObjectName(QStringLiteral("after"));
        ASSERT_TRUE(test_support::flushPosted());
    }
    if (GetParam().came) {
        EXPECT_EQ(*came, *GetParam().came);
    }
    EXPECT_EQ(resumes, 1);
    delete sender;
}

INSTANTIATE_TEST_SUITE_P(Endings, SignalWithinTest,
                         testing::Values(Case{Ending::signal, true, "signal"}, Case{Ending::timeOut, false, "timeOut"},
                                         Case{Ending::senderDeleted, false, "senderDeleted"},
                                         Case{Ending::signalAndTimeOutQueuedTogether, std::nullopt, "bothQueued"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Without a limit only the signal or the sender's deletion ends the wait, each exactly once.
TEST(SignalWithinWithoutALimit, EndsOnTheSignalOrTheDeletionOnly)
{
    for (const bool deleting : {false, true}) {
        auto *sender = new QObject;
        std::optional<bool> came;
        int resumes = 0;
        auto task = [](QObject *watched, std::optional<bool> *result, int *count) -> QCoro::Task<> {
            timing::SignalWithin wait(watched, &QObject::objectNameChanged);
            *result = co_await wait;
            ++*count;
        }(sender, &came, &resumes);
        test_support::processEventsFor(50ms); // time passing is what is tested
        EXPECT_FALSE(came.has_value()) << "no limit runs out";
        if (deleting) {
            delete sender;
            sender = nullptr;
        } else {
            sender->setObjectName(QStringLiteral("now"));
        }
        ASSERT_TRUE(test_support::waitFor([&] { return came.has_value(); }));
        EXPECT_EQ(*came, !deleting);
        if (sender != nullptr) {
            sender->setObjectName(QStringLiteral("again"));
        }
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_EQ(resumes, 1);
        delete sender;
    }
}

// The process's end resumes what still waits at once, inside the stop and without an event
// loop, and a wait begun afterwards does not suspend; a pause tells the whole time from an end
// that came first. Each case undoes the stop before the next.
TEST(ProcessStopTest, EndsPendingWaitsAndPausesAtOnce)
{
    enum class End { timePasses, ownerDeleted, processStops };
    struct Case {
        End end;
        bool wholeTime;
        const char *name;
    };
    for (const Case &c : {Case{End::timePasses, true, "time passes"}, Case{End::ownerDeleted, false, "owner deleted"},
                          Case{End::processStops, false, "process stops"}}) {
        SCOPED_TRACE(c.name);
        const auto undo = qScopeGuard([] { timing::ProcessStop::resetForTest(); });
        auto *owner = new QObject;
        auto *sender = new QObject;
        std::optional<bool> paused;
        std::optional<bool> came;
        auto pausing = [](QObject *of, std::chrono::milliseconds length, std::optional<bool> *result) -> QCoro::Task<> {
            timing::Pause pause(length, of);
            *result = co_await pause;
        }(owner, c.end == End::timePasses ? 20ms : 1h, &paused);
        int resumes = 0;
        auto waiting = waitOn(sender, 1h, &came, &resumes);
        switch (c.end) {
        case End::timePasses:
            ASSERT_TRUE(test_support::waitFor([&] { return paused.has_value(); }));
            break;
        case End::ownerDeleted:
            delete owner;
            owner = nullptr;
            ASSERT_TRUE(test_support::waitFor([&] { return paused.has_value(); }));
            break;
        case End::processStops:
            timing::ProcessStop::stop();
            EXPECT_TRUE(paused.has_value() && came.has_value()) << "resumed inside the stop";
            EXPECT_EQ(came, std::optional<bool>(false));
            std::optional<bool> late;
            int lateResumes = 0;
            auto after = waitOn(sender, 1h, &late, &lateResumes);
            EXPECT_EQ(late, std::optional<bool>(false)) << "a wait begun after the stop ends at once";
            sender->setObjectName(QStringLiteral("after the stop"));
            ASSERT_TRUE(test_support::flushPosted());
            EXPECT_EQ(resumes + lateResumes, 2) << "the signal after the stop resumes nothing again";
            break;
        }
        EXPECT_EQ(paused, std::optional<bool>(c.wholeTime));
        delete owner;
        delete sender; // ends the sender's wait where the stop did not
        ASSERT_TRUE(test_support::flushPosted());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
