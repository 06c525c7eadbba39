#include "logic/bloc/area_cache/area_bloc_cache.h"

#include "logging/logger.h"

namespace zeph {

AreaBlocCache &AreaBlocCache::instance()
{
    static AreaBlocCache *cache = new AreaBlocCache();
    return *cache;
}

AreaBlocCache::AreaBlocPtr AreaBlocCache::find(const QString &areaId) const
{
    return m_blocs.value(areaId);
}

AreaBlocCache::AreaBlocPtr AreaBlocCache::obtain(const QString &areaId, const std::function<AreaBlocPtr()> &create)
{
    if (AreaBlocPtr cached = find(areaId)) {
        return cached;
    }
    AreaBlocPtr created = create ? create() : nullptr;
    if (created) {
        m_blocs.insert(areaId, created);
    }
    return created;
}

void AreaBlocCache::insert(AreaBlocPtr bloc)
{
    if (bloc) {
        const QString areaId = bloc->areaId();
        m_blocs.insert(areaId, std::move(bloc));
    }
}

AreaBlocCache::AreaBlocPtr AreaBlocCache::take(const QString &areaId)
{
    return m_blocs.take(areaId);
}

void AreaBlocCache::setCurrentAreaBloc(AreaBlocPtr bloc)
{
    if (bloc == m_current) {
        return;
    }
    m_current = std::move(bloc);
    Q_EMIT currentAreaBlocChanged();
}

void AreaBlocCache::setAreaMembersBloc(MembersBlocPtr bloc)
{
    m_members = std::move(bloc);
}

void AreaBlocCache::cleanAreaBlocCache()
{
    log(QStringLiteral("cleanAreaBlocCache"));
    // Taken out first, so that a holder reacting to its close cannot change the map being walked.
    const QHash<QString, AreaBlocPtr> blocs = std::exchange(m_blocs, {});
    for (const AreaBlocPtr &bloc : blocs) {
        bloc->unregisterEvents();
        bloc->closeTimers();
        bloc->closeHolder();
    }
    if (MembersBlocPtr members = std::exchange(m_members, nullptr)) {
        members->closeHolder();
    }
}

void AreaBlocCache::log(const QString &text)
{
    static const logging::Logger logger(QStringLiteral("log.cache.bloc"));
    logger.info(text);
}

void AreaBlocCache::resetForTest()
{
    m_blocs.clear();
    m_current.reset();
    m_members.reset();
}

} // namespace zeph
