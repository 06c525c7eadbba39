// clean: a comment may ask why? and a later statement await
QCoro::Task<QList<int>> numbers(Source *source)
{
    const bool ready = source != nullptr ? source->ready() : false;
    if (!ready) {
        co_return {};
    }
    co_return co_await source->numbers();
}
