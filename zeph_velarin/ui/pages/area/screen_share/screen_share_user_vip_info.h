#pragma once

#include "ui/pages/area/screen_share/screen_share_purchase_holders.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class UserAvatar;

/// The user strip: avatar, name and Pro validity at the left, "当前版本：" and the level at the
/// right; a blue gradient while Pro. Follows the share holder only when the Pro test changes, and
/// the user only when the name or avatar does.
class ScreenShareUserVipInfo final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    ScreenShareUserVipInfo(QPointer<ScreenShareBloc> share, QPointer<CurrentUserSource> user, QWidget *parent = nullptr);
    [[nodiscard]] bool shownPro() const { return m_pro; }
    [[nodiscard]] QString levelText() const;
    [[nodiscard]] QString nameText() const { return m_name; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onShare();
    void onUser();
    void placeAvatar();

    QPointer<ScreenShareBloc> m_share;
    QPointer<CurrentUserSource> m_user;
    UserAvatar *m_avatar = nullptr;
    QString m_name;
    QString m_avatarSource;
    QString m_validity;
    bool m_pro = false;
};

} // namespace zeph
