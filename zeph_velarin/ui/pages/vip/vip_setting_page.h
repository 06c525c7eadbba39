#pragma once

#include "logic/bloc/user/user_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class ImageSource;
class UserAvatar;
class UserBloc;
class UserSource;

/// One card of the member privileges: texts, the two icons (plain and member) and its box.
struct VipPrivilege {
    QString title;
    QString description;
    QString icon;
    QString vipIcon;
    int width = 0;
    int height = 0;
    QPoint iconAt;
    int gap = 0;

    /// The nine cards: 1 to 4 the upper row, 5 to 9 the lower.
    [[nodiscard]] static const QList<VipPrivilege> &all();
};

/// The settings page of the membership ("/setting/vip"): the banner with the member strip and
/// the button that opens the membership dialog, then the nine privileges. It follows the
/// current user and keeps no state of its own.
class VipSettingPage final : public QWidget {
    Q_OBJECT

public:
    /// `images`, `users`: what the member strip shows the avatar from.
    VipSettingPage(UserBloc &user, std::function<void(QWidget *context)> showVipDialog, ImageSource &images, UserSource &users,
                   QWidget *parent = nullptr);

    /// "延续认证" for members, else "申请认证".
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool showsMember() const { return m_state.isVip(); }
    /// Opens the dialog, as the button does.
    void activate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onUser();
    void place();

    QPointer<UserBloc> m_user;
    std::function<void(QWidget *)> m_showVipDialog;
    ImageSource &m_images;
    UserSource &m_users;
    UserState m_state;
    UserAvatar *m_avatar = nullptr;
    QWidget *m_button = nullptr;
};

} // namespace zeph
