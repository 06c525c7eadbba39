#pragma once

#include "logic/bloc/create_area/create_area_bloc.h"
#include "logic/bloc/my_areas_code/my_areas_code_bloc.h"
#include "logic/bloc/create_status/create_status.h"
#include "service/media/image_cropper_config.h"

#include "bloc/bloc.h"
#include "bloc/cubit.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

namespace zeph {

class AuthDataProvider;
class ImageUploadProvider;
class SettingsProvider;
class UpdateAvatarService;

// The first-run pages' own state holders: the profile name and avatar, and the inviter's code.
// Creating an area and finding one by its code are the main window's holders, included here.

struct AvatarAndNameUpdateInitial {
    QString name;
    QString avatarPath;
    qint64 timestamp = 0;
    QString wxAvatar;
    QString wxNickName;
    bool forBindingView = false;

    /// A trimmed name that is not empty and at most 10 user-perceived characters.
    [[nodiscard]] bool canSave() const;
    friend bool operator==(const AvatarAndNameUpdateInitial &, const AvatarAndNameUpdateInitial &) = default;
};

class AvatarAndNameUpdateCubit final : public bloc::Cubit<AvatarAndNameUpdateInitial> {
public:
    static constexpr int kNameLimit = 10;
    static inline const QString kAvatarFile = QStringLiteral("zeph_image.webp");
    static inline const QString kAvatarTempFile = QStringLiteral("zeph_image_temp.webp");

    /// Where the picture steps go, handed in by the start-up code; without them the load
    /// keeps no local copy and the uploads do nothing.
    struct Services {
        /// The local file of a picture address ("" when it cannot be had).
        std::function<QCoro::Task<QString>(QString url)> cacheAvatar;
        ImageUploadProvider *uploads = nullptr;
        SettingsProvider *settings = nullptr;
        UpdateAvatarService *avatars = nullptr;
        /// The folder the cropped avatar is written to.
        std::function<QCoro::Task<QString>()> sandboxFolder;
    };

    AvatarAndNameUpdateCubit(AuthDataProvider &auth, AvatarAndNameUpdateInitial initial, QObject *parent = nullptr);
    AvatarAndNameUpdateCubit(AuthDataProvider &auth, AvatarAndNameUpdateInitial initial, Services services, QObject *parent = nullptr);

    /// Loads the profile with its avatar cached locally; after a WeChat sign-in the WeChat
    /// nickname and picture stand in for the generated ones the service marks as defaults,
    /// and a default picture is replaced by the WeChat one at once.
    QCoro::Task<> onAvatarAndNameUpdate();
    void onAvatarAndNameUpdateChangeName(const QString &name);
    /// Whether the service accepted the name.
    QCoro::Task<bool> onNameSubmit();
    /// Cuts the crop out of its file into the sandbox, uploads it as the avatar and shows the
    /// service's address. Failures leave the state as it was.
    QCoro::Task<> userInfoImageManualClipUpdate(ImageCropperConfig crop);
    /// The whole picture at `path` (its top-left square) as the avatar; whether it worked.
    QCoro::Task<bool> onUserInfoImageUpdateAutoRequest(QString path);

private:
    AuthDataProvider &m_auth;
    Services m_services;
};

/// Submits an inviter's code; the answer's toast shows this long after it arrives, once the
/// first-run pages have moved on. Changes no state.
inline constexpr std::chrono::milliseconds kDelayedInvitationToast{5000};
QCoro::Task<> onDelayedInvitationCodeSubmit(QString code, QString uid, QString signature);

} // namespace zeph
