#include "ui/pages/setting/account/account_setting_actions.h"

#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/sms/sms_holder.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/cubit/account/account_update_name_cubit.h"
#include "service/file/file_service.h"
#include "service/media/image_service.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/setting/account/gif_alert_dialog.h"
#include "ui/pages/setting/account/update_intro_content.h"
#include "ui/pages/setting/account/update_name_content.h"
#include "data/data/user_data_provider.h"

#include <QFileInfo>
#include <QVBoxLayout>

namespace zeph {

ShowVipDialog noVipDialog()
{
    return [](QWidget *) { ToastService::info(kVipNotOpen); };
}

AccountSettingActions::AccountSettingActions(QWidget *page, Services services)
    : m_page(page)
    , m_services(std::move(services))
{
}

bool AccountSettingActions::mayUseGif(const UserState &state)
{
    // The role alone counts here, not the membership's end.
    return state.userRole == UserRoles::vip || state.userType == UserTypes::service;
}

bool AccountSettingActions::isGif(const QString &path)
{
    return path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
}

ui::DialogRoute *AccountSettingActions::showAccountUpdateDialogBasic(QWidget *context, std::function<QWidget *(ui::DialogRoute &)> body)
{
    return ui::openBasicDialog(context, body, ui::BasicDialogOptions{.backgroundColor = Qt::transparent, .width = 350});
}

ui::DialogRoute *AccountSettingActions::showAccountNoHeightDialogBasic(QWidget *context, std::function<QWidget *(ui::DialogRoute &)> body)
{
    return ui::openBasicDialog(
        context,
        [body](ui::DialogRoute &route) -> QWidget * {
            QWidget *inner = body ? body(route) : nullptr;
            if (inner == nullptr) {
                return nullptr;
            }
            auto *box = new QWidget;
            box->setFixedWidth(350);
            auto *layout = new QVBoxLayout(box);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(inner);
            return box;
        },
        ui::BasicDialogOptions{});
}

QCoro::Task<std::optional<ImageCropperConfig>> AccountSettingActions::showAccountUpdateImageDialog(QWidget *context,
                                                                                                    UpdateImageContentProps content)
{
    ui::DialogRoute *route = ui::openBasicDialog(
        context, [content](ui::DialogRoute &) { return new UpdateImageContent(content); }, ui::BasicDialogOptions{});
    auto waiting = ui::awaitRoute(route);
    const std::optional<QVariant> result = co_await std::move(waiting);
    if (!result || !result->canConvert<ImageCropperConfig>()) {
        co_return std::nullopt;
    }
    co_return result->value<ImageCropperConfig>();
}

QCoro::Task<std::optional<QString>> AccountSettingActions::pickImage(QWidget *context, bool offerGif)
{
    QPointer<QWidget> page(context);
    // A short mask keeps a second click from opening a second file dialog.
    auto masking = ui::showTimeoutMask(page);
    co_await std::move(masking);
    if (!page) {
        co_return std::nullopt;
    }
    auto opening = FileService::instance().openImage(offerGif);
    const std::optional<FileHandle> file = co_await std::move(opening);
    if (!file || !page) {
        co_return std::nullopt;
    }
    co_return file->path;
}

QCoro::Task<std::optional<QSize>> AccountSettingActions::checkedSize(QString path)
{
    bool small = false;
    try {
        auto checking = FileService::instance().checkFileSize(path, kMaxImageBytes);
        small = co_await std::move(checking);
    } catch (...) {
        // The file went away after it was chosen: nothing to crop.
        ErrorService::error(std::current_exception(), QStringLiteral("account picture size"));
        co_return std::nullopt;
    }
    if (!small) {
        ToastService::error(kTooLarge);
        co_return std::nullopt;
    }
    auto reading = ImageService::instance().getImageSizeFromFile(FileHandle{path}, QFileInfo(path).fileName());
    const QSizeF size = co_await std::move(reading);
    co_return size.toSize();
}

QCoro::Task<> AccountSettingActions::showGifAlert(QWidget *context, bool avatar, ShowVipDialog showVipDialog)
{
    QPointer<QWidget> page(context);
    ui::DialogRoute *route = showAccountUpdateDialogBasic(context, [avatar](ui::DialogRoute &) { return new GifAlertDialog(avatar); });
    auto waiting = ui::awaitRoute(route);
    const std::optional<QVariant> result = co_await std::move(waiting);
    if (result && result->toBool() && page && showVipDialog) {
        showVipDialog(page);
    }
}

QCoro::Task<std::optional<ImageCropperConfig>> AccountSettingActions::showUpdateAvatar(QWidget *context, AvatarForm form, bool mayUseGif,
                                                                                      ShowVipDialog showVipDialog)
{
    QPointer<QWidget> page(context);
    const bool firstRun = form == AvatarForm::firstRun;
    const bool gifAllowed = !firstRun && mayUseGif;
    auto picking = pickImage(context, !firstRun);
    const std::optional<QString> path = co_await std::move(picking);
    if (!path || !page) {
        co_return std::nullopt;
    }
    if (!FileService::instance().checkIsImage(FileHandle{*path})) {
        ToastService::error(kUnsupportedType);
        co_return std::nullopt;
    }
    if (isGif(*path) && !gifAllowed) {
        auto alerting = showGifAlert(page, true, std::move(showVipDialog));
        co_await std::move(alerting);
        co_return std::nullopt;
    }
    auto sizing = checkedSize(*path);
    const std::optional<QSize> size = co_await std::move(sizing);
    if (!size || !page) {
        co_return std::nullopt;
    }
    const qreal side = firstRun ? 190 : 326;
    UpdateImageContentProps content{.sourcePath = *path,
                                    .imageSize = *size,
                                    .cropSize = QSizeF(side, side),
                                    .frameSize = QSizeF(side, side),
                                    .circle = true,
                                    .showTitle = !firstRun,
                                    .animated = gifAllowed};
    auto cropping = showAccountUpdateImageDialog(page, std::move(content));
    const std::optional<ImageCropperConfig> crop = co_await std::move(cropping);
    if (!page) {
        co_return std::nullopt;
    }
    co_return crop;
}

QCoro::Task<> AccountSettingActions::changeAvatar()
{
    QPointer<QWidget> page = m_page;
    QPointer<UserBloc> user = m_services.user;
    if (!page || !user) {
        co_return;
    }
    auto cropping = showUpdateAvatar(page, AvatarForm::accountPage, mayUseGif(user->state()), m_services.showVipDialog);
    const std::optional<ImageCropperConfig> crop = co_await std::move(cropping);
    if (crop && page && user && !user->isClosed()) {
        user->add(UserInfoImageUpdateRequest{UpdateInfoType::avatar, *crop});
    }
}

QCoro::Task<> AccountSettingActions::showUpdateBanner()
{
    QPointer<QWidget> page = m_page;
    QPointer<UserBloc> user = m_services.user;
    if (!page || !user) {
        co_return;
    }
    const bool gifAllowed = mayUseGif(user->state());
    const ShowVipDialog vip = m_services.showVipDialog;
    auto picking = pickImage(page, true);
    const std::optional<QString> path = co_await std::move(picking);
    if (!path || !page) {
        co_return;
    }
    if (!FileService::instance().checkIsImage(FileHandle{*path})) {
        ToastService::error(kUnsupportedType);
        co_return;
    }
    if (isGif(*path) && !gifAllowed) {
        auto alerting = showGifAlert(page, false, vip);
        co_await std::move(alerting);
        co_return;
    }
    auto sizing = checkedSize(*path);
    const std::optional<QSize> size = co_await std::move(sizing);
    if (!size || !page) {
        co_return;
    }
    UpdateImageContentProps content{.sourcePath = *path,
                                    .imageSize = *size,
                                    .cropSize = QSizeF(326, 130.4),
                                    .frameSize = QSizeF(326, 326),
                                    .circle = false,
                                    .radius = 0,
                                    .showTitle = true,
                                    .animated = false};
    auto cropping = showAccountUpdateImageDialog(page, std::move(content));
    const std::optional<ImageCropperConfig> crop = co_await std::move(cropping);
    if (crop && page && user && !user->isClosed()) {
        user->add(UserInfoImageUpdateRequest{UpdateInfoType::banner, *crop});
    }
}

QCoro::Task<> AccountSettingActions::showUpdateName()
{
    QPointer<UserBloc> user = m_services.user;
    if (!m_page || !user || m_services.identity == nullptr) {
        co_return;
    }
    auto *cubit = new AccountUpdateNameCubit(*m_services.identity);
    QPointer<UserDataProvider> users(m_services.users);
    const QString ownUid = user->state().uid;
    ui::DialogRoute *route = showAccountUpdateDialogBasic(m_page, [user, cubit, users, ownUid](ui::DialogRoute &) -> QWidget * {
        if (!user) {
            return nullptr;
        }
        return new UpdateNameContent(*user, *cubit, [users, ownUid] {
            if (users) {
                users->removeMemberById(ownUid);
            }
        });
    });
    if (route == nullptr) {
        delete cubit;
        co_return;
    }
    cubit->setParent(route);
    QPointer<ui::DialogRoute> open(route);
    QObject::connect(cubit, &bloc::BlocBase::stateChanged, route, [cubit, user, open] {
        if (cubit->state().updated && open) {
            if (user && !user->isClosed()) {
                user->add(UserFetchInfo{});
            }
            open->pop();
        }
    });
    auto wasVip = std::make_shared<bool>(user->state().isVip());
    QObject::connect(user, &bloc::BlocBase::stateChanged, route, [cubit, user, wasVip] {
        const bool vip = user && user->state().isVip();
        if (vip && !*wasVip && !cubit->isClosed()) {
            cubit->addVip();
        }
        *wasVip = vip;
    });
    auto waiting = ui::awaitRoute(route);
    co_await std::move(waiting);
}

ui::DialogRoute *AccountSettingActions::showUpdateIntroduction()
{
    QPointer<UserBloc> user = m_services.user;
    if (!m_page || !user) {
        return nullptr;
    }
    ui::DialogRoute *route = showAccountNoHeightDialogBasic(m_page, [user](ui::DialogRoute &route) -> QWidget * {
        if (!user) {
            return nullptr;
        }
        QPointer<ui::DialogRoute> open(&route);
        return new UpdateIntroContent({.introduction = user->state().introduction,
                                       .onSave = [user](const QString &text) {
                                           if (user && !user->isClosed()) {
                                               user->add(UserInfoUpdateRequest{UpdateInfoType::introduction, text, std::nullopt});
                                           }
                                       },
                                       .onCancel = [open] {
                                           if (open) {
                                               open->pop();
                                           }
                                       }});
    });
    if (route != nullptr) {
        auto last = std::make_shared<QString>(user->state().introduction);
        QPointer<ui::DialogRoute> open(route);
        QObject::connect(user, &bloc::BlocBase::stateChanged, route, [user, last, open] {
            if (user && open && user->state().introduction != *last) {
                open->pop();
            }
        });
    }
    return route;
}

ui::DialogRoute *AccountSettingActions::openSecurity(const AccountSecurityDialogs::Body &body, bool plainModal)
{
    QPointer<UserBloc> user = m_services.user;
    if (!m_page || !user || !body) {
        return nullptr;
    }
    // The page's SMS holder, so every dialog of the page counts down the same resend wait.
    QPointer<SmsBloc> sms = SmsHolder::of(m_page);
    const auto build = [body, user, sms](ui::DialogRoute &route) -> QWidget * { return user ? body(route, *user, sms.data()) : nullptr; };
    if (plainModal) {
        return ui::openAppDialog(m_page, build, false);
    }
    return showAccountUpdateDialogBasic(m_page, build);
}

ui::DialogRoute *AccountSettingActions::showUpdatePassword()
{
    return openSecurity(m_services.security.updatePassword, false);
}

ui::DialogRoute *AccountSettingActions::showUpdatePhone()
{
    return openSecurity(m_services.security.updatePhone, false);
}

ui::DialogRoute *AccountSettingActions::showWxDialog(bool bound)
{
    // Unbinding sits in the basic frame; binding in a plain modal dialog.
    return bound ? openSecurity(m_services.security.unbindWx, false) : openSecurity(m_services.security.bindWx, true);
}

QCoro::Task<> AccountSettingActions::showDisable()
{
    QPointer<QWidget> page = m_page;
    ui::DialogRoute *route = openSecurity(m_services.security.disable, false);
    if (route == nullptr) {
        co_return;
    }
    const std::function<void()> disable = m_services.disableAccount;
    auto waiting = ui::awaitRoute(route);
    const std::optional<QVariant> result = co_await std::move(waiting);
    // Only a confirmation deletes: a click outside or "取消" does nothing.
    if (result && result->typeId() == QMetaType::Bool && result->toBool() && page && disable) {
        disable();
    }
}

} // namespace zeph
