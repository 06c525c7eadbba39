#include "logic/cubit/disturb/disturb_cubit.h"

#include "app_api/person_service.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"
#include "etc/error/error_service.h"
#include "logic/mixin/bloc_auth_data_mixin.h"
#include "logic/provider/main_holder_slots.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>

#include <exception>

namespace zeph {

namespace {

OrderedIds withFirst(const OrderedIds &ids, const QString &id)
{
    OrderedIds next{id};
    for (const QString &other : ids) {
        if (other != id) {
            next << other;
        }
    }
    return next;
}

OrderedIds idsWithout(const OrderedIds &ids, const QString &id)
{
    OrderedIds next = ids;
    next.removeAll(id);
    return next;
}

} // namespace

bool DisturbState::isChannelDisturb(const QString &areaId, const QString &channelId) const
{
    if (!isAreaDisturb(areaId)) {
        return false;
    }
    const OrderedIds *channels = channelsOf(areaId);
    return !channels || !channels->contains(channelId);
}

const OrderedIds *DisturbState::channelsOf(const QString &areaId) const
{
    for (const auto &[area, channels] : channelDoNotDisturbData) {
        if (area == areaId) {
            return &channels;
        }
    }
    return nullptr;
}

QStringList DisturbState::equalityKey() const
{
    QStringList key = areaDoNotDisturbData;
    for (const auto &[area, channels] : channelDoNotDisturbData) {
        key << area + QStringLiteral("-(") + channels.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return key;
}

DisturbCubit::DisturbCubit(AuthDataProvider &identity, ImRepository *repository, AreaDataProvider *areas, QObject *parent)
    : Cubit(DisturbState{}, parent)
    , m_identity(identity)
    , m_repository(repository)
    , m_areas(areas)
{
}

QCoro::Task<> DisturbCubit::init()
{
    QPointer<DisturbCubit> self(this);
    m_loaded = false;
    co_await fetchData();
    if (self && !self->isClosed()) {
        self->registerEvents();
    }
}

QCoro::Task<> DisturbCubit::fetchData()
{
    QPointer<DisturbCubit> self(this);
    if (m_loaded) {
        co_return;
    }
    if (m_loading) {
        // One load at a time: later callers wait for the one under way.
        co_await qCoro(this, &DisturbCubit::loadSettled);
        co_return;
    }
    m_loading = true;
    http_api::ApiResponse response;
    try {
        auto fetching = app_api::PersonService().fetchDisturbData(BlocAuthDataMixin::uid(m_identity),
                                                                  BlocAuthDataMixin::signature(m_identity));
        response = co_await std::move(fetching);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("DisturbCubit.fetchData"));
        response.status = false;
    }
    if (!self) {
        co_return;
    }
    m_loading = false;
    if (response.status && !isClosed()) {
        m_loaded = true;
        if (response.data && response.data->is_array()) {
            DisturbState next;
            for (const json_qt::Json &element : *response.data) {
                if (!element.is_object() || !element.contains("area") || !element["area"].is_string()) {
                    continue;
                }
                const QString area = QString::fromStdString(element["area"].get<std::string>());
                if (element.contains("notDisturb") && element["notDisturb"].is_boolean() && element["notDisturb"].get<bool>()
                    && !next.areaDoNotDisturbData.contains(area)) {
                    next.areaDoNotDisturbData << area;
                }
                if (element.contains("channels") && element["channels"].is_array()) {
                    OrderedIds channels;
                    for (const json_qt::Json &channel : element["channels"]) {
                        const QString id = channel.is_string() ? QString::fromStdString(channel.get<std::string>()) : QString();
                        if (channel.is_string() && !channels.contains(id)) {
                            channels << id;
                        }
                    }
                    bool replaced = false;
                    for (auto &entry : next.channelDoNotDisturbData) {
                        if (entry.first == area) {
                            entry.second = channels;
                            replaced = true;
                        }
                    }
                    if (!replaced) {
                        next.channelDoNotDisturbData.append({area, channels});
                    }
                }
            }
            emitState(next);
        }
    }
    Q_EMIT loadSettled();
}

QCoro::Task<> DisturbCubit::setAreaDisturb(QString areaId, bool notDisturb)
{
    QPointer<DisturbCubit> self(this);
    co_await fetchData();
    if (!self || isClosed()) {
        co_return;
    }
    http_api::ApiResponse response;
    try {
        auto sending = app_api::PersonService().setAreaDisturb(areaId, json_qt::Json(notDisturb), BlocAuthDataMixin::uid(m_identity),
                                                               BlocAuthDataMixin::signature(m_identity));
        response = co_await std::move(sending);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("DisturbCubit.setAreaDisturb"));
        co_return;
    }
    if (!self || self->isClosed() || !response.status) {
        co_return;
    }
    DisturbState next = state();
    next.areaDoNotDisturbData = notDisturb ? withFirst(next.areaDoNotDisturbData, areaId) : idsWithout(next.areaDoNotDisturbData, areaId);
    emitState(next);
}

QCoro::Task<> DisturbCubit::setChannelDisturb(QString areaId, QString channelId, bool notDisturb)
{
    QPointer<DisturbCubit> self(this);
    co_await fetchData();
    if (!self || isClosed()) {
        co_return;
    }
    http_api::ApiResponse response;
    try {
        auto sending = app_api::PersonService().setChannelDisturb(areaId, channelId, json_qt::Json(notDisturb),
                                                                  BlocAuthDataMixin::uid(m_identity),
                                                                  BlocAuthDataMixin::signature(m_identity));
        response = co_await std::move(sending);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("DisturbCubit.setChannelDisturb"));
        co_return;
    }
    if (!self || self->isClosed() || !response.status) {
        co_return;
    }
    DisturbState next = state();
    bool found = false;
    for (auto &[area, channels] : next.channelDoNotDisturbData) {
        if (area == areaId) {
            channels = notDisturb ? withFirst(channels, channelId) : idsWithout(channels, channelId);
            found = true;
        }
    }
    if (!found) {
        next.channelDoNotDisturbData.append({areaId, notDisturb ? OrderedIds{channelId} : OrderedIds{}});
    }
    emitState(next);
}

void DisturbCubit::registerEvents()
{
    if (m_registered) {
        return;
    }
    m_registered = true;
    if (m_repository) {
        addSubscription(m_repository->areaEvent(this, [this](const SocketPayload &payload) {
            if (const auto *kicked = dynamic_cast<const StAreaPersonKickOut *>(payload.get())) {
                resetAreaDisturb(kicked->area);
            }
        }));
    }
    if (m_areas) {
        addSubscription(QObject::connect(m_areas, &AreaDataProvider::areaExited, this,
                                         [this](const QString &areaId) { resetAreaDisturb(areaId); }));
    }
}

void DisturbCubit::resetAreaDisturb(const QString &areaId)
{
    if (isClosed()) {
        return;
    }
    DisturbState next = state();
    next.areaDoNotDisturbData.removeAll(areaId);
    next.channelDoNotDisturbData.removeIf([&](const auto &entry) { return entry.first == areaId; });
    emitState(next);
}

void DisturbCubit::cancelRunning()
{
    unregisterEvents();
}

DisturbRow::DisturbRow(AuthDataProvider &identity, ImRepository *repository, AreaDataProvider *areas, QObject *parent)
    : DisturbHolder(parent)
    , m_cubit(new DisturbCubit(identity, repository, areas, this))
{
    QObject::connect(m_cubit, &bloc::BlocBase::stateChanged, this, &DisturbHolder::changed);
    // Not awaited: until the answer every area and channel shows as notifying.
    m_cubit->init();
}

bool DisturbRow::areaNotificationsAllowed(const QString &areaId) const
{
    return m_cubit->state().isAreaDisturb(areaId);
}

void DisturbRow::setAreaDisturb(const QString &areaId, bool disturb)
{
    if (!m_cubit->isClosed()) {
        m_cubit->setAreaDisturb(areaId, disturb);
    }
}

bool DisturbRow::channelNotificationsAllowed(const QString &areaId, const QString &channelId) const
{
    return m_cubit->state().isChannelDisturb(areaId, channelId);
}

void DisturbRow::setChannelDisturb(const QString &areaId, const QString &channelId, bool disturb)
{
    if (!m_cubit->isClosed()) {
        m_cubit->setChannelDisturb(areaId, channelId, disturb);
    }
}

void DisturbRow::close()
{
    m_cubit->close();
}

void fillDisturbSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    // The parts outlive the tree; the context handed in may not.
    holderSlots.fill(MainHolderRow::disturb,
                                      [&identity = session.identity(), repository = &session.repository(),
                                       areas = &session.areas()](QObject *parent, const QString &) -> MainHolder * {
                                          return new DisturbRow(identity, repository, areas, parent);
                                      });
}

} // namespace zeph
