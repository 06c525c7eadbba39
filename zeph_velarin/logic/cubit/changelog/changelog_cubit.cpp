#include "logic/cubit/changelog/changelog_cubit.h"

#include "etc/error/error_service.h"
#include "service/store/store.h"

#include <QPointer>

namespace zeph {

ChangelogCubit::ChangelogCubit(Store &store, int version, QObject *parent)
    : Cubit(ChangelogState{version}, parent)
    , m_store(&store)
{
}

QCoro::Task<bool> ChangelogCubit::needShowChangeLogDialog()
{
    const int version = state().version;
    QPointer<Store> store(m_store);
    try {
        auto reading = store->readCache(kCacheName);
        const std::optional<json_qt::Json> cache = co_await std::move(reading);
        if (!cache || !cache->is_object() || !cache->contains("seenVersion")) {
            co_return true;
        }
        const json_qt::Json &seen = (*cache)["seenVersion"];
        if (!seen.is_number_integer()) {
            co_return true;
        }
        co_return seen.get<qint64>() < version;
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("change log seen version read"));
        co_return true;
    }
}

QCoro::Task<> ChangelogCubit::setSeenVersionToFile()
{
    const int version = state().version;
    QPointer<Store> store(m_store);
    try {
        auto writing = store->writeCache(kCacheName, json_qt::Json{{"seenVersion", version}});
        co_await std::move(writing);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("change log seen version write"));
    }
}

} // namespace zeph
