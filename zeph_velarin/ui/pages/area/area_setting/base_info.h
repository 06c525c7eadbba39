#pragma once

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace ui {
class Button;
class FixedText;
class UpdateImageMaskLayer;
} // namespace ui

namespace zeph {

class AreaBloc;
class AreaSettingBannerImage;
class CurrentUserSource;
class ImageSource;
class MyAreasBloc;

/// "基本信息", the owner's page of the area settings: the avatar (a click or "上传域头像"
/// picks, checks and crops a picture), the name with "修改域名称", and the banner (likewise
/// with "上传域横幅"). The crops go to the area's holder, which uploads them. A new avatar or
/// name refreshes the list of the user's areas.
class BaseInfo final : public QWidget {
    Q_OBJECT
public:
    /// `myAreas` (asked when needed) and `user` may give null (no refresh; no moving previews).
    BaseInfo(AreaBloc &area, std::function<MyAreasBloc *()> myAreas, QPointer<CurrentUserSource> user, QWidget *parent,
             ImageSource &images);

    [[nodiscard]] ui::UpdateImageMaskLayer *avatarMask() const { return m_avatarMask; }
    [[nodiscard]] ui::UpdateImageMaskLayer *bannerMask() const { return m_bannerMask; }
    [[nodiscard]] AreaSettingBannerImage *banner() const { return m_banner; }
    [[nodiscard]] ui::FixedText *nameText() const { return m_name; }
    [[nodiscard]] ui::Button *renameButton() const { return m_rename; }
    [[nodiscard]] ui::Button *avatarButton() const { return m_avatarButton; }
    [[nodiscard]] ui::Button *bannerButton() const { return m_bannerButton; }

    /// The two upload flows (what the buttons and the pictures start).
    QCoro::Task<> updateAvatarClick();
    QCoro::Task<> onRequestUpdateBanner();

private:
    void follow();
    QPointer<AreaBloc> m_area;
    std::function<MyAreasBloc *()> m_myAreas;
    QPointer<CurrentUserSource> m_user;
    QString m_lastAvatar;
    QString m_lastName;
    ui::UpdateImageMaskLayer *m_avatarMask = nullptr;
    ui::UpdateImageMaskLayer *m_bannerMask = nullptr;
    AreaSettingBannerImage *m_banner = nullptr;
    ui::FixedText *m_name = nullptr;
    ui::Button *m_rename = nullptr;
    ui::Button *m_avatarButton = nullptr;
    ui::Button *m_bannerButton = nullptr;
};

} // namespace zeph
