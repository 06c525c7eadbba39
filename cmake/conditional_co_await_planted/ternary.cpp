// flagged
QCoro::Task<QList<int>> numbers(Source *source)
{
    co_return source != nullptr ? co_await source->numbers()
                                : QList<int>{};
}
