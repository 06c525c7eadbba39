// The area holder's area details: the area's info, its details pushed and edited, the avatar
// and banner uploads, and the member's name in the area.

#include "logic/bloc/area/area_bloc.h"

#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/area_data_detail_provider.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <qcoro/qcorotimer.h>

namespace zeph {

namespace {

// A private per-user folder for crops on their way to the server; other local users cannot
// read or replace files in it.
QString privateUploadFolder()
{
    const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("wendro-uploads-") + user);
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

QCoro::Task<> AreaBloc::onGetAreaInfo(AreaGetAreaInfo, Emitter out)
{
    auto fetching = m_session.areaDetails().fetchAreaDetailInfo(m_areaId);
    co_await std::move(fetching);
    if (!out.isDone()) {
        add(AreaUpdatedChannelListMentionCount{true});
    }
}

void AreaBloc::onInfoChanged(AreaInfoChanged event, Emitter out)
{
    if (event.areaId != state().id) {
        return;
    }
    AreaStateChanges changes;
    changes.areaAvatar = event.avatar;
    changes.areaName = event.name;
    changes.code = event.code;
    out(state().copyWith(changes));
}

void AreaBloc::onDetailsChanged(AreaDetailsChanged event, Emitter out)
{
    const AreaDetail &detail = event.detail;
    if (detail.id != state().id) {
        return;
    }
    AreaStateChanges changes;
    changes.code = detail.code;
    changes.areaName = detail.name;
    changes.areaAvatar = detail.avatar;
    changes.areaBanner = detail.banner;
    changes.role = detail.role;
    changes.level = detail.level;
    changes.isPublic = detail.isPublic;
    changes.privilegeKeys = detail.privilegeKeys;
    changes.privateChannels = detail.privateChannels;
    changes.roles = detail.areaRoles;
    out(state().copyWith(changes));
    if (!state().isSelectedTextChannelAccessible()) {
        add(AreaJoinMainPage{QStringLiteral("selectedTextChannelIsNotAccessible")});
    }
}

void AreaBloc::onDetailUpdate(AreaDetailUpdate event, Emitter out)
{
    AreaStateChanges changes;
    changes.areaName = event.name;
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::uploadPicture(ImageCropperConfig config, bool banner, Emitter out)
{
    try {
        QTemporaryFile crop(QDir(privateUploadFolder()).filePath(QStringLiteral("crop-XXXXXX.png")));
        if (!crop.open()) {
            throw std::runtime_error("no private file for the crop");
        }
        crop.close();
        const QSizeF size = banner ? QSizeF(652, 390) : QSizeF(200, 200);
        const UploadImageType type = banner ? UploadImageType::areaBanner : UploadImageType::areaAvatar;
        auto uploading = m_session.imageUploads().uploadImageForCorp(config, crop.fileName(), size, type);
        const std::optional<UploadImageDetail> uploaded = co_await std::move(uploading);
        if (out.isDone() || !uploaded) {
            co_return;
        }
        auto updating = banner ? m_session.areas().updateAreaBanner(m_areaId, uploaded->path)
                               : m_session.areas().updateAreaAvatar(m_areaId, uploaded->path);
        const bool updated = co_await std::move(updating);
        if (!out.isDone() && updated) {
            add(AreaGetAreaInfo{});
        }
    } catch (const std::exception &error) {
        ToastService::debugError(QStringLiteral("convert failed"));
        ErrorService::error(error);
    }
}

QCoro::Task<> AreaBloc::onUpdateAvatar(AreaDetailBasicUpdateAreaAvatar event, Emitter out)
{
    auto task = uploadPicture(event.config, false, out);
    co_await std::move(task);
}

QCoro::Task<> AreaBloc::onUpdateBanner(AreaDetailBasicUpdateAreaBanner event, Emitter out)
{
    auto task = uploadPicture(event.config, true, out);
    co_await std::move(task);
}

void AreaBloc::onChangeIdentityName(AreaChangeIdentityName event, Emitter out)
{
    QList<AreaRole> roles = state().roles;
    for (auto &role : roles) {
        if (role.id == event.role.id) {
            role = role.copyWith(event.role.name);
        }
    }
    AreaStateChanges changes;
    changes.roles = std::move(roles);
    out(state().copyWith(changes));
}

} // namespace zeph
