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
#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/account/update_avatar_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "service/path/path_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QPointer>

namespace zeph {

namespace {


QString onboardText(const json_qt::Json &json, const char *key)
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
    : AvatarAndNameUpdateCubit(auth, std::move(initial), Services{}, parent)
{
}

AvatarAndNameUpdateCubit::AvatarAndNameUpdateCubit(AuthDataProvider &auth, AvatarAndNameUpdateInitial initial, Services services,
                                                   QObject *parent)
    : Cubit(std::move(initial), parent)
    , m_auth(auth)
    , m_services(std::move(services))
{
    if (!m_services.sandboxFolder) {
        m_services.sandboxFolder = []() -> QCoro::Task<QString> {
            PathService paths;
            if (paths.sandboxDirPath().isEmpty()) {
                auto ensuring = paths.ensure();
                co_await std::move(ensuring);
            }
            co_return paths.sandboxDirPath();
        };
    }
}

QCoro::Task<> AvatarAndNameUpdateCubit::onAvatarAndNameUpdate()
{
    QPointer<AvatarAndNameUpdateCubit> self(this);
    const QString nameAtStart = state().name;
    auto call = app_api::UserService().getSelfDetail(m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || isClosed() || !answer.status || !answer.data || !answer.data->is_object()) {
        co_return;
    }
    const json_qt::Json &profile = *answer.data;
    QString name = onboardText(profile, "name");
    QString avatar = onboardText(profile, "avatar");
    const bool forBinding = state().forBindingView;
    bool defaultAvatar = false;
    if (forBinding) {
        const auto flag = [&profile](const char *key) {
            const auto found = profile.find(key);
            return found != profile.end() && found->is_boolean() && found->get<bool>();
        };
        // The service still holds a generated name or picture: the WeChat ones stand in.
        if (flag("defaultName")) {
            name = state().wxNickName;
        }
        defaultAvatar = flag("defaultAvatar");
        if (defaultAvatar) {
            avatar = state().wxAvatar;
        }
    }
    QString local;
    if (m_services.cacheAvatar && !avatar.isEmpty()) {
        auto caching = m_services.cacheAvatar(avatar);
        local = co_await std::move(caching);
    }
    if (!self || isClosed()) {
        co_return;
    }
    AvatarAndNameUpdateInitial next = state();
    // A name typed while the profile loaded is the user's; an empty answer keeps what shows.
    if (next.name == nameAtStart && !name.isEmpty()) {
        next.name = name;
    }
    next.avatarPath = local;
    next.timestamp = QDateTime::currentMSecsSinceEpoch();
    next.forBindingView = false;
    emitState(next);
    if (defaultAvatar && !local.isEmpty()) {
        auto uploading = onUserInfoImageUpdateAutoRequest(local);
        co_await std::move(uploading);
    }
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

QCoro::Task<> AvatarAndNameUpdateCubit::userInfoImageManualClipUpdate(ImageCropperConfig crop)
{
    QPointer<AvatarAndNameUpdateCubit> self(this);
    const Services services = m_services;
    const QString uid = m_auth.uid();
    const QString signature = m_auth.signature();
    if (services.uploads == nullptr || services.settings == nullptr) {
        co_return;
    }
    try {
        auto folding = services.sandboxFolder();
        const QString folder = co_await std::move(folding);
        if (!self) {
            co_return;
        }
        // The file the avatar shows now is never overwritten while it shows.
        QString target = QDir(folder).filePath(kAvatarFile);
        if (state().avatarPath == target) {
            target = QDir(folder).filePath(kAvatarTempFile);
        }
        auto uploading = services.uploads->uploadImageForCorp(crop, target, QSizeF(200, 200), UploadImageType::avatar);
        const std::optional<UploadImageDetail> uploaded = co_await std::move(uploading);
        if (!self || !uploaded) {
            co_return;
        }
        auto setting = services.settings->setInfoByName(UpdateInfoType::avatar, uploaded->path);
        const SetInfoByNameRet set = co_await std::move(setting);
        if (!self || !set.success) {
            co_return;
        }
        auto fetching = app_api::UserService().getSelfDetail(uid, signature);
        const app_api::ApiResponse answer = co_await std::move(fetching);
        if (!self || self->isClosed()) {
            co_return;
        }
        AvatarAndNameUpdateInitial next = self->state();
        next.avatarPath = answer.status && answer.data && answer.data->is_object() ? onboardText(*answer.data, "avatar") : QString();
        self->emitState(next);
    } catch (...) {
        ToastService::debugError(QStringLiteral("convert failed"));
        ErrorService::error(std::current_exception(), QStringLiteral("first-run avatar upload"));
    }
}

QCoro::Task<bool> AvatarAndNameUpdateCubit::onUserInfoImageUpdateAutoRequest(QString path)
{
    QPointer<AvatarAndNameUpdateCubit> self(this);
    UpdateAvatarService *avatars = m_services.avatars;
    if (avatars == nullptr) {
        co_return false;
    }
    // Only the header is read for the size; a file that does not read is left alone.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) {
        size.transpose();
    }
    if (!size.isValid() || size.isEmpty()) {
        co_return false;
    }
    auto updating = avatars->updateAvatarFromCropperConfig(QSizeF(size), path);
    const UpdateAvatarResult result = co_await std::move(updating);
    if (!self || self->isClosed()) {
        co_return result.success;
    }
    if (result.success) {
        AvatarAndNameUpdateInitial next = self->state();
        next.avatarPath = result.path;
        self->emitState(next);
    }
    co_return result.success;
}

QCoro::Task<> onDelayedInvitationCodeSubmit(QString code, QString uid, QString signature)
{
    auto call = app_api::InvitationRewardsSerivce().submit(code, uid, signature, timing::scaled(kDelayedInvitationToast));
    co_await std::move(call);
}

} // namespace zeph
