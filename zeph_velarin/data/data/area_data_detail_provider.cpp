#include "data/data/area_data_detail_provider.h"

#include "app_api/area_service.h"
#include "service/account/auth_data_provider.h"
#include "data/data/provider_clock.h"
#include "data/models/json_fields.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_channel_setting_changed.h"
#include "data/socket/st_area_payloads.h"
#include "etc/error/error_service.h"

#include <stdexcept>

namespace zeph {

namespace {

std::optional<QStringList> textList(const json_qt::Json &map, const char *key)
{
    const auto *value = json_fields::member(map, key);
    if (value == nullptr || !value->is_array()) {
        return std::nullopt;
    }
    QStringList texts;
    for (const auto &element : *value) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        texts.append(QString::fromStdString(element.get<std::string>()));
    }
    return texts;
}

std::optional<QList<AreaRole>> roleList(const json_qt::Json &map)
{
    const auto *value = json_fields::member(map, "areaRoles");
    if (value == nullptr || !value->is_array()) {
        return std::nullopt;
    }
    QList<AreaRole> roles;
    for (const auto &element : *value) {
        auto role = AreaRole::fromAreaRoleJson(element);
        if (!role) {
            return std::nullopt;
        }
        roles.append(*role);
    }
    return roles;
}

} // namespace

QString toString(AreaDetailUpdatedReason reason)
{
    return reason == AreaDetailUpdatedReason::privilegeChanged
        ? QStringLiteral("AreaDetailUpdatedReason.privilegeChanged")
        : QStringLiteral("AreaDetailUpdatedReason.updateAreaDetails");
}

std::optional<AreaDetail> areaDetailFromJson(const json_qt::Json &map)
{
    const auto id = json_fields::text(map, "id");
    const auto name = json_fields::text(map, "name");
    const auto banner = json_fields::text(map, "banner");
    const auto avatar = json_fields::text(map, "avatar");
    const auto code = json_fields::text(map, "code");
    const auto role = json_fields::text(map, "role");
    const auto level = json_fields::integer(map, "level");
    const auto isPublic = json_fields::boolean(map, "isPublic");
    const auto privilegeKeys = textList(map, "privilegeKeys");
    const auto privateChannels = textList(map, "privateChannels");
    const auto roles = roleList(map);
    const bool extras = json_fields::boolean(map, "subscribed").has_value()
        && json_fields::integer(map, "editCount").has_value();
    if (!id || !name || !banner || !avatar || !code || !role || !level || !isPublic || !privilegeKeys
        || !privateChannels || !roles || !extras) {
        return std::nullopt;
    }
    AreaDetail detail;
    detail.id = *id;
    detail.name = *name;
    detail.banner = *banner;
    detail.avatar = *avatar;
    detail.code = *code;
    detail.role = *role;
    detail.level = int(*level);
    detail.isPublic = *isPublic;
    detail.privilegeKeys = *privilegeKeys;
    detail.privateChannels = *privateChannels;
    detail.areaRoles = *roles;
    return detail;
}

AreaDataDetailProvider &AreaDataDetailProvider::instance()
{
    static auto *provider = new AreaDataDetailProvider();
    return *provider;
}

AreaDataDetailProvider::AreaDataDetailProvider()
{
    try {
        // Kept for the rest of the process, like the provider itself.
        ImRepository::instance().areaEvent(this, [this](const SocketPayload &payload) { onAreaEvent(payload); });
    } catch (const std::exception &error) {
        // Without the messaging engine the cache still serves fetches; only pushes are missed.
        ErrorService::error(error, QStringLiteral("AreaDataDetailProvider: no area events"));
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("AreaDataDetailProvider: no area events"));
    }
}

void AreaDataDetailProvider::onAreaEvent(const std::shared_ptr<const SocketPackageObject> &payload)
{
    QString areaId;
    if (const auto *privileges = dynamic_cast<const StAreaPrivilegeChanged *>(payload.get())) {
        areaId = privileges->area;
    } else if (const auto *settings = dynamic_cast<const StAreaChannelSettingChanged *>(payload.get())) {
        areaId = settings->area;
    } else {
        return;
    }
    static_cast<void>(fetchAreaDetailInfo(areaId, AreaDetailUpdatedReason::privilegeChanged));
}

QCoro::Task<std::optional<AreaDetail>> AreaDataDetailProvider::fetchAreaDetailInfo(QString areaId,
                                                                                    AreaDetailUpdatedReason type)
{
    const auto &auth = AuthDataProvider::instance();
    const QString uid = auth.uid();
    const QString signature = auth.signature();
    http_api::ApiResponse response;
    try {
        auto call = app_api::AreaService().fetchAreaInfo(areaId, uid, signature);
        response = co_await std::move(call);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
    if (!response.status || !response.data || !response.data->is_object()) {
        co_return std::nullopt;
    }
    const auto detail = areaDetailFromJson(*response.data);
    if (!detail) {
        ErrorService::errorOnce(QStringLiteral("AreaDataDetailProvider: undecodable detail"),
                                std::runtime_error("undecodable area detail"), QStringLiteral("area %1").arg(areaId));
        co_return std::nullopt;
    }
    m_details.insert(areaId, *detail);
    const AreaDetailChange change{type, *detail};
    deliverLater(this, [this, change] { Q_EMIT areaDetailChanged(change); });
    co_return detail;
}

std::optional<AreaDetail> AreaDataDetailProvider::getCacheById(const QString &areaId) const
{
    const auto it = m_details.constFind(areaId);
    return it == m_details.cend() ? std::nullopt : std::optional(*it);
}

void AreaDataDetailProvider::resetForTest() { m_details.clear(); }

} // namespace zeph
