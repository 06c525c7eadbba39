#pragma once

#include "service/media/image_cropper_config.h"
#include "ui/pages/setting/account/account_security_dialogs.h"
#include "ui/widgets/image_crop/update_image_content.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace ui {
class DialogRoute;
}

namespace zeph {

class AuthDataProvider;
class UserBloc;
class UserDataProvider;
struct UserState;

/// The changes a page showing the signed-in user's account can start: pick and crop an avatar
/// or a banner, the membership prompt for moving pictures, the name and introduction dialogs,
/// and the frames of the security dialogs around the bodies `AccountSecurityDialogs` gives.
/// The page owns one; every step ends quietly once the page is gone.
class AccountSettingActions {
public:
    /// A picture must be smaller than this.
    static constexpr qint64 kMaxImageBytes = 10'000'000;
    static inline const QString kTooLarge = QStringLiteral("上传失败，最大支持10M的图片");
    static inline const QString kUnsupportedType = QStringLiteral("不支持的文件格式");

    enum class AvatarForm { accountPage, firstRun };

    struct Services {
        QPointer<UserBloc> user;
        const AuthDataProvider *identity = nullptr;
        /// Where the own cached copy is dropped after a rename; none: nothing cached.
        UserDataProvider *users = nullptr;
        ShowVipDialog showVipDialog;
        /// Asks the service to delete the account and signs out.
        std::function<void()> disableAccount;
        AccountSecurityDialogs security;
    };

    AccountSettingActions(QWidget *page, Services services);

    /// Members (role) and official accounts may use moving pictures.
    [[nodiscard]] static bool mayUseGif(const UserState &state);
    [[nodiscard]] static bool isGif(const QString &path);

    /// The avatar's crop, or nothing (cancelled, refused, the page gone). The first-run form
    /// never offers or plays GIFs and shows no title.
    static QCoro::Task<std::optional<ImageCropperConfig>> showUpdateAvatar(QWidget *context, AvatarForm form, bool mayUseGif,
                                                                          ShowVipDialog showVipDialog);
    /// The account-page form of the avatar change, then its upload.
    QCoro::Task<> changeAvatar();
    /// Picks and crops a banner and sends it to the user holder.
    QCoro::Task<> showUpdateBanner();
    /// Completes when the dialog closes.
    QCoro::Task<> showUpdateName();
    ui::DialogRoute *showUpdateIntroduction();
    ui::DialogRoute *showUpdatePassword();
    ui::DialogRoute *showUpdatePhone();
    ui::DialogRoute *showWxDialog(bool bound);
    /// Completes when the dialog closes; a confirmed deletion runs `disableAccount`.
    QCoro::Task<> showDisable();

    /// The frames: 350 wide on a transparent ground; the default size with the body in a
    /// 350-wide box; the crop dialog, giving its crop.
    static ui::DialogRoute *showAccountUpdateDialogBasic(QWidget *context, std::function<QWidget *(ui::DialogRoute &)> body);
    static ui::DialogRoute *showAccountNoHeightDialogBasic(QWidget *context, std::function<QWidget *(ui::DialogRoute &)> body);
    static QCoro::Task<std::optional<ImageCropperConfig>> showAccountUpdateImageDialog(QWidget *context, UpdateImageContentProps content);

    [[nodiscard]] const Services &services() const { return m_services; }
    [[nodiscard]] bool hasSecurityBody(const AccountSecurityDialogs::Body &body) const { return bool(body); }

private:
    /// The prompt for a non-member's GIF; "申请认证" then opens the membership offer.
    static QCoro::Task<> showGifAlert(QWidget *context, bool avatar, ShowVipDialog showVipDialog);
    static QCoro::Task<std::optional<QString>> pickImage(QWidget *context, bool offerGif);
    /// Closes when the image's size check fails (with its toast); the pixel size otherwise.
    static QCoro::Task<std::optional<QSize>> checkedSize(QString path);
    ui::DialogRoute *openSecurity(const AccountSecurityDialogs::Body &body, bool plainModal);

    QPointer<QWidget> m_page;
    Services m_services;
};

} // namespace zeph
