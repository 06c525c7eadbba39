#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"

#include "app_api/area_service.h"
#include "etc/error/error_service.h"
#include "service/account/auth_data_provider.h"

#include <exception>

namespace zeph {

AreaSettingMemberBloc::AreaSettingMemberBloc(QString areaId, AuthDataProvider &identity, QObject *parent)
    : AreaSettingMemberBloc(std::move(areaId),
                            [uid = identity.uid(), signature = identity.signature()](QString area, QStringList roles,
                                                                                     QString name) {
                                return request(std::move(area), std::move(roles), std::move(name), uid, signature);
                            },
                            parent)
{
}

AreaSettingMemberBloc::AreaSettingMemberBloc(QString areaId, Search search, QObject *parent)
    : Bloc(AreaSettingMemberState{.areaId = std::move(areaId)}, parent)
    , m_search(std::move(search))
{
    on<AreaSettingMemberSearch>(&AreaSettingMemberBloc::onSearch, bloc::Policy::concurrent());
    on<AreaSettingMemberRefresh>(&AreaSettingMemberBloc::onRefresh, bloc::Policy::concurrent());
}

QCoro::Task<std::optional<QList<Member>>> AreaSettingMemberBloc::request(QString areaId, QStringList roles, QString name,
                                                                          QString uid, QString signature)
{
    json_qt::Json ids = json_qt::Json::array();
    for (const QString &role : roles) {
        ids.push_back(role.toStdString());
    }
    auto task = app_api::AreaService().searchAreaMember(areaId, ids, name, uid, signature);
    const http_api::ApiResponse response = co_await std::move(task);
    if (!response.data || !response.data->is_array()) {
        co_return std::nullopt;
    }
    co_return MembersList::membersListFromJson(*response.data);
}

QCoro::Task<> AreaSettingMemberBloc::onSearch(AreaSettingMemberSearch event, Emitter out)
{
    out(state().withFilter(event.name, event.roles));
    co_await fetch(event.roles, event.name, out);
}

QCoro::Task<> AreaSettingMemberBloc::onRefresh(AreaSettingMemberRefresh, Emitter out)
{
    co_await fetch(state().roles, state().name, out);
}

QCoro::Task<> AreaSettingMemberBloc::fetch(QStringList roles, QString name, Emitter out)
{
    const int number = ++m_sent;
    std::optional<QList<Member>> list;
    try {
        auto task = m_search(state().areaId, std::move(roles), std::move(name));
        list = co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("AreaSettingMemberSearch"));
    }
    if (out.isDone() || !list) {
        co_return;
    }
    if (number != m_sent) {
        ++m_dropped;
        co_return;
    }
    out(state().withList(std::move(*list)));
}

} // namespace zeph
