#pragma once

#include "data/models/user.h"
#include "app_theme/app_colors.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace zeph {

class ImageSource;
class UserSource;

/// What the profile card shows.
struct InfoDetailData {
    bool member = false;
    QString name;
    QString avatar;
    QString displayId;
    QString introduction;
    QString banner;
    QString ipLocation;
    bool editable = false;
    bool online = false;
    bool deleted = false;
    std::function<void()> bannerAction;
    std::function<void()> avatarAction;
    bool playing = false;
    QString gameName;
    QString gameImage;
    qint64 playTimeMs = 0;
    QList<UserBadge> badges;
    /// Names of the friends and the areas the shown user shares with the signed-in one.
    QStringList mutualFriends;
    QStringList mutualAreas;

    /// The card of another user from the fetched detail.
    [[nodiscard]] static InfoDetailData fromDetail(const UserDetail &detail);
};

/// The 300-pixel-wide profile card: banner, avatar with online dot, name with badges, display
/// id with copy button, IP location, introduction and the game being played. The membership
/// badge stands 22 px out of the card's right edge, so the view is wider than the card.
class InfoDetailWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCardWidth = 300;
    static constexpr int kVipOverhang = 22;

    explicit InfoDetailWidget(InfoDetailData data, QWidget *parent, ImageSource &images,
                              UserSource &users);
    [[nodiscard]] const InfoDetailData &data() const { return m_data; }
    /// The height of the card box itself.
    [[nodiscard]] int cardHeight() const { return m_cardHeight; }
    /// Name colour: mint for members.
    [[nodiscard]] static QRgb nameColor(bool member) { return member ? app_theme::AppColors::memberName : app_theme::AppColors::textStandard; }
    static inline const QString kDeletedText = QStringLiteral("此账号已注销");
    static inline const QString kEmptyIntroduction = QStringLiteral("这个人很懒什么都没写 ");

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    InfoDetailData m_data;
    int m_cardHeight = 0;
};

} // namespace zeph
