#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"

#include "app_api/area_service.h"
#include "etc/error/error_service.h"
#include "service/account/auth_data_provider.h"

#include <QPointer>

#include <exception>

namespace zeph {

AreaSettingBannedBloc::AreaSettingBannedBloc(QString area, AuthDataProvider &identity, QObject *parent)
    : AreaSettingBannedBloc(std::move(area), identity, {}, parent)
{
}

AreaSettingBannedBloc::AreaSettingBannedBloc(QString area, AuthDataProvider &identity, Search search, QObject *parent)
    : Bloc(AreaSettingBannedState{.area = std::move(area)}, parent)
    , m_identity(identity)
    , m_search(std::move(search))
{
    if (!m_search) {
        m_search = [this](QString areaId, QString name) { return request(std::move(areaId), std::move(name), uid(), signature()); };
    }
    on<AreaSettingBannedSearch>(&AreaSettingBannedBloc::onAreaSettingBannedSearch, bloc::Policy::concurrent());
}

QString AreaSettingBannedBloc::uid() const
{
    return m_identity.uid();
}

QString AreaSettingBannedBloc::signature() const
{
    return m_identity.signature();
}

QCoro::Task<std::optional<QList<User>>> AreaSettingBannedBloc::request(QString area, QString name, QString uid,
                                                                        QString signature)
{
    auto task = app_api::AreaService().searchBannedMemberList(area, name, uid, signature);
    const http_api::ApiResponse response = co_await std::move(task);
    if (!response.data || !response.data->is_array()) {
        co_return std::nullopt;
    }
    QList<User> users;
    for (const auto &element : *response.data) {
        // An element that is no person is left out rather than losing the whole list.
        if (std::optional<User> user = element.is_object() ? asUser(element) : std::nullopt; user && !user->uid.isEmpty()) {
            users.append(std::move(*user));
        }
    }
    co_return users;
}

QCoro::Task<> AreaSettingBannedBloc::onAreaSettingBannedSearch(AreaSettingBannedSearch event, Emitter out)
{
    out(state().copyWith(std::nullopt, event.name));
    const int number = ++m_sent;
    std::optional<QList<User>> list;
    try {
        auto task = m_search(state().area, event.name);
        list = co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("AreaSettingBannedSearch"));
    }
    if (out.isDone() || !list || number != m_sent) {
        co_return;
    }
    out(state().copyWith(std::move(*list)));
}

QCoro::Task<bool> AreaSettingBannedBloc::onAreaBannedCannel(QString target, QString area)
{
    QPointer<AreaSettingBannedBloc> self(this);
    auto task = app_api::AreaService().unblock(area, target, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(task);
    if (!response.status) {
        co_return false;
    }
    if (self && !self->isClosed()) {
        self->add(AreaSettingBannedSearch{self->state().bannedSearchName});
    }
    co_return true;
}

} // namespace zeph
