#include "data/sdk/repository/completion_signal.h"

#include "timing/signal_within.h"


#include <memory>

namespace zeph {
namespace {

QCoro::Task<> runAndAnnounce(QCoro::Task<> task, std::shared_ptr<CompletionSignal> signal)
{
    try {
        co_await std::move(task);
    } catch (...) {
        signal->error = std::current_exception();
    }
    signal->done = true;
    Q_EMIT signal->finished();
}

} // namespace

QCoro::Task<bool> awaitAtMost(QCoro::Task<> task, std::chrono::milliseconds limit)
{
    auto signal = std::make_shared<CompletionSignal>();
    runAndAnnounce(std::move(task), signal);
    if (!signal->done) {
        CompletionSignal *raw = signal.get();
        timing::SignalWithin finished(raw, &CompletionSignal::finished, limit);
        co_await finished;
    }
    if (signal->done && signal->error) {
        std::rethrow_exception(signal->error);
    }
    co_return signal->done;
}

} // namespace zeph
