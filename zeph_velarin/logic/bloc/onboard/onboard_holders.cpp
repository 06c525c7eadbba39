#include "logic/bloc/onboard/onboard_holders.h"

#include "app_api/login_service.h"
#include "app_api/sms_service.h"
#include "app_api/wx_login_service.h"
#include "app_api/other_login_service.h"
#include "app_api/other_binding_service.h"
#include "app_api/user_service.h"
#include "app_api/device_service.h"
#include "app_api/area_service_v2.h"
#include "app_api/area_service_new.h"
#include "app_api/area_setting_service.h"
#include "app_api/area_channel_setting_service.h"
#include "app_api/my_areas_service.h"
#include "app_api/my_areas_service_v2.h"
#include "app_api/channel_invite_service.h"
#include "app_api/invitation_rewards_service.h"
#include "app_api/discover_service.h"
#include "app_api/area_service.h"
#include "constants/text_tools.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QPointer>

namespace zeph {

namespace {


QString text(const json_qt::Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end()) {
        return {};
    }
    if (it->is_string()) {
        return QString::fromStdString(it->get<std::string>());
    }
    return it->is_number_integer() ? QString::number(it->get<qint64>()) : QString();
}

} // namespace

bool AvatarAndNameUpdateInitial::canSave() const
{
    return !name.trimmed().isEmpty() && CharsetTool::charLength(name) <= AvatarAndNameUpdateCubit::kNameLimit;
}

AvatarAndNameUpdateCubit::AvatarAndNameUpdateCubit(AuthDataProvider &auth, AvatarAndNameUpdateInitial initial, QObject *parent)
    : Cubit(std::move(initial), parent)
    , m_auth(auth)
{
}

QCoro::Task<> AvatarAndNameUpdateCubit::onAvatarAndNameUpdate()
{
    QPointer<AvatarAndNameUpdateCubit> self(this);
    auto call = app_api::UserService().getSelfDetail(m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || isClosed()) {
        co_return;
    }
    AvatarAndNameUpdateInitial next = state();
    if (answer.status && answer.data && answer.data->is_object()) {
        const QString name = text(*answer.data, "name");
        const QString avatar = text(*answer.data, "avatar");
        if (!name.isEmpty()) {
            next.name = name;
        }
        if (!avatar.isEmpty()) {
            next.avatarPath = avatar;
        }
    }
    if (next.name.isEmpty() && next.forBindingView) {
        next.name = next.wxNickName;
    }
    // A new account gets the WeChat picture until it picks its own.
    if (next.avatarPath.isEmpty() && !next.wxAvatar.isEmpty()) {
        next.avatarPath = next.wxAvatar;
    }
    if (next.avatarPath != state().avatarPath) {
        next.timestamp = QDateTime::currentMSecsSinceEpoch();
    }
    emitState(next);
}

void AvatarAndNameUpdateCubit::onAvatarAndNameUpdateChangeName(const QString &name)
{
    AvatarAndNameUpdateInitial next = state();
    next.name = name;
    emitState(next);
}

QCoro::Task<bool> AvatarAndNameUpdateCubit::onNameSubmit()
{
    if (!state().canSave()) {
        co_return false;
    }
    QPointer<AvatarAndNameUpdateCubit> self(this);
    auto call = app_api::UserService().createUserName(state().name.trimmed(), m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self) {
        co_return false;
    }
    const bool accepted = answer.status && answer.data && answer.data->is_boolean() && answer.data->get<bool>();
    co_return accepted;
}

QCoro::Task<> onDelayedInvitationCodeSubmit(QString code, QString uid, QString signature)
{
    auto call = app_api::InvitationRewardsSerivce().submit(code, uid, signature, timing::scaled(kDelayedInvitationToast));
    co_await std::move(call);
}

} // namespace zeph
