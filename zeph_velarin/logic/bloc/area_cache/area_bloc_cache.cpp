#include "logic/bloc/area_cache/area_bloc_cache.h"

#include "data/data/area_data_detail_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "logging/logger.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area/rtc_remote_volume_sink.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QTimer>

namespace zeph {

AreaBlocCache &AreaBlocCache::instance()
{
    static AreaBlocCache *cache = new AreaBlocCache();
    return *cache;
}

AreaBlocCache::AreaBlocCache() = default;

void AreaBlocCache::useSession(SessionContext session)
{
    m_session = session;
    m_areaFactory = [session](const QString &areaId) -> AreaBlocPtr {
        auto bloc = std::make_shared<AreaBloc>(session, areaId, QDateTime::currentMSecsSinceEpoch() * 1000);
        bloc->setRemoteVolumeSink(&RtcRemoteVolumeSink::instance());
        return bloc;
    };
}

AreaBlocCache::AreaBlocPtr AreaBlocCache::build(const QString &areaId)
{
    AreaBlocPtr bloc = m_areaFactory ? m_areaFactory(areaId) : nullptr;
    if (bloc) {
        bloc->initHolder();
        insert(bloc);
    }
    return bloc;
}

std::pair<AreaBlocCache::AreaBlocPtr, AreaBlocCache::MembersBlocPtr> AreaBlocCache::activateMainAreaBloc(const QString &areaId)
{
    log(QStringLiteral("activateMainAreaBloc areaId %1 start").arg(areaId));
    AreaBlocPtr cached = find(areaId);
    log(QStringLiteral("activateMainAreaBloc bloc caches %1 ").arg(cached ? cached->areaId() : QString()));
    AreaBlocPtr bloc = cached ? cached : build(areaId);
    setCurrentAreaBloc(bloc);
    const QString lastText = LastTextChannelProvider::lastTextChannelId(areaId);
    if (bloc && cached) {
        if (!lastText.isEmpty()) {
            bloc->rejoinTextChannel(lastText);
        }
        bloc->refreshOnReentry();
    }
    if (bloc && !lastText.isEmpty()) {
        bloc->joinTextChannel(lastText);
    }
    const QString lastVoice = LastVoiceChannelProvider::lastVoiceChannelId(areaId);
    if (!lastVoice.isEmpty() && m_session) {
        LastVoiceChannelProvider::removeVoiceChannelCache(areaId);
        ChannelDataProvider &channels = m_session->channels();
        std::chrono::milliseconds delay{0};
        if (!channels.cachedChannel(lastVoice)) {
            delay += std::chrono::milliseconds(500);
        }
        if (!m_session->areaDetails().getCacheById(areaId)) {
            delay += std::chrono::milliseconds(500);
        }
        QTimer::singleShot(timing::scaled(delay), this, [&channels, areaId, lastVoice] {
            channels.triggerJoinChannel(areaId, lastVoice);
        });
    }
    if (!m_members || m_members->areaId() != areaId) {
        if (MembersBlocPtr old = std::exchange(m_members, nullptr)) {
            old->closeHolder();
        }
        if (m_membersFactory) {
            m_members = m_membersFactory(areaId);
            if (m_members) {
                m_members->start();
            }
        }
    }
    openOrCloseTimer();
    return {bloc, m_members};
}

AreaBlocCache::AreaBlocPtr AreaBlocCache::activateMixerAreaBloc(const QString &areaId)
{
    AreaBlocPtr bloc = find(areaId);
    if (!bloc) {
        bloc = build(areaId);
    }
    openOrCloseTimer();
    return bloc;
}

void AreaBlocCache::openOrCloseTimer()
{
    const QString shown = m_current ? m_current->areaId() : QString();
    const QString voiceArea = m_session ? m_session->channels().currentVoiceChannelAreaId() : QString();
    // A copy: a holder reacting synchronously must not change the list being walked.
    const QStringList order = m_order;
    for (const QString &id : order) {
        const AreaBlocPtr bloc = m_blocs.value(id);
        if (!bloc || bloc->isHolderClosed()) {
            continue;
        }
        bloc->setTimersOpen((!shown.isEmpty() && id == shown) || (!voiceArea.isEmpty() && id == voiceArea));
    }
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
        insert(created);
    }
    return created;
}

void AreaBlocCache::insert(AreaBlocPtr bloc)
{
    if (bloc) {
        const QString areaId = bloc->areaId();
        if (!m_blocs.contains(areaId)) {
            m_order.append(areaId);
        }
        m_blocs.insert(areaId, std::move(bloc));
    }
}

AreaBlocCache::AreaBlocPtr AreaBlocCache::take(const QString &areaId)
{
    m_order.removeAll(areaId);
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
    m_order.clear();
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
    m_order.clear();
    m_areaFactory = {};
    m_membersFactory = {};
    m_session.reset();
    m_current.reset();
    m_members.reset();
}

} // namespace zeph
