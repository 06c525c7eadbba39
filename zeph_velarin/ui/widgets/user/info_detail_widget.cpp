#include "ui/widgets/user/info_detail_widget.h"

#include "uikit/small_views/update_image_mask_layer.h"

#include "ui/widgets/user/info_card_parts.h"

#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/user_avatar.h"

#include "ui/widgets/user/game_and_time.h"
#include "ui/widgets/user/vip_icon.h"

#include "etc/helpers/clipboard_service.h"

using app_theme::AppColors;

namespace zeph {

using namespace info_card;

namespace {

using app_theme::AppTextStyle;
using ui::FixedText;
using ui::FixedTextProps;

/// The 58-px dark disc behind the card's avatar.
class AvatarFrame final : public QWidget {
public:
    explicit AvatarFrame(QWidget *parent) : QWidget(parent) { setFixedSize(58, 58); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(AppColors::cardInset));
        painter.drawEllipse(QRectF(rect()));
    }
};

/// The 292 x 116 banner clipped to corner radius 10.
class Banner final : public QWidget {
public:
    Banner(const InfoDetailData &data, QWidget *parent, ImageSource &images, UserSource &users)
        : QWidget(parent)
    {
        setFixedSize(292, 116);
        if (!data.banner.isEmpty()) {
            auto props = generalBanner(data.banner, ui::BoxFit::fill, data.member, BannerKind::user, AppColors::panel);
            props.clipRadius = 10;
            props.width = 292;
            props.height = 116;
            auto *picture = new CacheImage(std::move(props), this, images, users);
            picture->move(0, 0);
        } else {
            new AssetPicture(QStringLiteral("assets/vectors/setting/icon_banner_default.svg"), size(),
                             paintDefaultBanner, this);
        }
    }
};

} // namespace

InfoDetailData InfoDetailData::fromDetail(const UserDetail &detail)
{
    InfoDetailData data;
    data.member = detail.role == UserRoles::vip || detail.type == UserTypes::service;
    data.name = detail.name;
    data.avatar = detail.avatar;
    data.displayId = detail.pid;
    data.introduction = detail.introduction;
    data.banner = detail.banner;
    data.ipLocation = detail.ipAddress.value_or(QString());
    data.online = detail.online.value_or(false);
    data.deleted = detail.status == UserAccountStatus::deleted || detail.status == UserAccountStatus::disabled;
    const QString playing = detail.playingState ? detail.playingState->playingState : QString();
    data.playing = !playing.isEmpty();
    data.gameName = playing;
    data.gameImage = detail.playingGameImage;
    data.playTimeMs = detail.playingTime;
    data.badges = detail.badges;
    return data;
}

InfoDetailWidget::InfoDetailWidget(InfoDetailData data, QWidget *parent, ImageSource &images, UserSource &users)
    : QWidget(parent)
    , m_data(std::move(data))
{
    QWidget *banner = new Banner(m_data, nullptr, images, users);
    if (m_data.editable) {
        auto *mask = new ui::UpdateImageMaskLayer(
            banner, {.icon = QStringLiteral("assets/vectors/setting/camera_add_large.svg"), .radius = 10, .onTap = m_data.bannerAction, .topOnly = true});
        mask->setFixedSize(292, 116);
        banner = mask;
        banner->setObjectName(QStringLiteral("editableBanner"));
    }
    banner->setParent(this);
    banner->move(4, 4);

    // Main information from 78 px below the top; the avatar overlaps the banner's lower edge.
    const int left = 4 + 17;
    int y = 4 + 78;
    auto *avatarBox = new AvatarFrame(this);
    avatarBox->setObjectName(QStringLiteral("infoAvatar"));
    avatarBox->move(left, y);
    auto *avatar = new UserAvatar(UserAvatarProps{.source = m_data.avatar, .size = 50, .animated = m_data.member,
                                                  .online = m_data.online, .dotSize = 8, .dotFrame = 3,
                                                  .showOnlineDot = true},
                                  avatarBox, images, users);
    avatar->move(4, 4);
    if (m_data.editable) {
        // Clicking the avatar or its mask runs the avatar action.
        auto *editable = new ui::UpdateImageMaskLayer(
            new QWidget, {.icon = QStringLiteral("assets/vectors/setting/camera_add.svg"), .radius = 25, .onTap = m_data.avatarAction},
            avatarBox);
        editable->setObjectName(QStringLiteral("editableAvatar"));
        editable->setGeometry(4, 4, 50, 50);
        editable->raise();
    }
    y += 58 + 7;

    if (m_data.deleted) {
        auto *gone = text(this, FixedTextProps{.text = kDeletedText, .style = AppTextStyle::of(18, 400, AppColors::textBright),
                                               .width = 128.0, .height = 26.0, .baseline = 17.0});
        gone->setObjectName(QStringLiteral("deleted"));
        gone->move(left, y);
        y += 26;
    } else {
        auto *name = new FixedText(FixedTextProps{.text = m_data.name,
                                                  .style = AppTextStyle::of(16, 700, nameColor(m_data.member))},
                                   this);
        name->setObjectName(QStringLiteral("name"));
        name->adjustSize();
        name->setFixedWidth(std::min(name->width(), 226));
        name->move(left, y);
        new ui::TooltipWrapper(name, ui::TooltipWrapperProps{.text = m_data.name, .offset = QPointF(0, -10)});
        int badgeX = left + name->width() + 9;
        for (const auto &badge : m_data.badges) {
            CacheImageProps props;
            props.source = badge.imageUrl;
            props.type = ImageCacheType::badge();
            props.width = 20;
            props.height = 20;
            auto *picture = new CacheImage(std::move(props), this, images, users);
            picture->move(badgeX, y);
            badgeX += 24;
        }
        y += name->height() + 10;

        const auto small = AppTextStyle::of(12, std::nullopt, AppColors::textStandard);
        auto *id = text(this, FixedTextProps{.text = QStringLiteral("ID: ") + m_data.displayId, .style = small,
                                             .height = 18.0, .baseline = 13.0, .maxLines = 1});
        id->setObjectName(QStringLiteral("displayId"));
        id->setFixedWidth(std::min(id->width(), 110));
        id->move(left, y);
        const QString displayId = m_data.displayId;
        auto *copy = new ui::BoxedIcon(ui::BoxedIconProps{.source = QStringLiteral("assets/vectors/copy.svg"), .size = 16.0,
                                                          .onTap = [displayId] { ClipboardService::copy(displayId, true); }},
                                       this);
        copy->setObjectName(QStringLiteral("copyId"));
        copy->move(id->x() + id->width() + 5, y + 1);
        auto *ip = text(this, FixedTextProps{.text = QStringLiteral("IP: ") + m_data.ipLocation, .style = small,
                                             .height = 18.0, .baseline = 13.0, .maxLines = 1});
        ip->setObjectName(QStringLiteral("ip"));
        ip->move(copy->x() + 16 + 30, y);
        ip->setFixedWidth(std::max(0, std::min(ip->width(), kCardWidth - 4 - ip->x() - 20)));
        y += 18 + 20;

        const int maxIntro = m_data.editable ? 999 : 225;
        auto *intro = new FixedText(FixedTextProps{.text = m_data.introduction.isEmpty() ? kEmptyIntroduction : m_data.introduction,
                                                   .style = AppTextStyle::of(12, std::nullopt, AppColors::textSecondary, 1.9),
                                                   .width = qreal(kCardWidth - 8 - 17 - 20),
                                                   .maxLines = m_data.editable ? 999 : 10},
                                    this);
        intro->setObjectName(QStringLiteral("introduction"));
        intro->setAttribute(Qt::WA_TransparentForMouseEvents);
        intro->adjustSize();
        intro->setFixedHeight(std::min(intro->height(), maxIntro));
        intro->move(left, y);
        const bool showGames = m_data.playing && !m_data.gameName.isEmpty();
        y += intro->height() + (showGames ? 10 : 20);
        if (showGames && !m_data.editable) {
            auto *game = new GameAndTime(m_data.gameName, m_data.gameImage, m_data.playTimeMs, true, true, this, images);
            game->setObjectName(QStringLiteral("game"));
            game->move(left, y + (80 - game->height()) / 2);
            y += 80;
        }
        // What both users share, a heading and the names on up to two lines each.
        const struct {
            const char *name;
            QString title;
            const QStringList &names;
        } shared[] = {{"mutualAreas", QStringLiteral("共同的域"), m_data.mutualAreas},
                      {"mutualFriends", QStringLiteral("共同好友"), m_data.mutualFriends}};
        for (const auto &section : shared) {
            if (section.names.isEmpty() || m_data.editable) {
                continue;
            }
            auto *heading = text(this, FixedTextProps{.text = section.title + QStringLiteral(" · %1").arg(section.names.size()),
                                                      .style = AppTextStyle::of(12, 500, AppColors::textSecondary),
                                                      .height = 18.0, .baseline = 13.0, .maxLines = 1});
            heading->move(left, y);
            y += 18 + 4;
            auto *names = new FixedText(FixedTextProps{.text = section.names.join(QStringLiteral("、")),
                                                       .style = AppTextStyle::of(12, std::nullopt, AppColors::textStandard, 1.6),
                                                       .width = qreal(kCardWidth - 8 - 17 - 20),
                                                       .maxLines = 2},
                                        this);
            names->setObjectName(QLatin1String(section.name));
            names->adjustSize();
            names->move(left, y);
            y += names->height() + 14;
        }
    }
    m_cardHeight = y + 4;

    if (m_data.member) {
        auto *vip = new VipIcon(true, this);
        vip->setObjectName(QStringLiteral("vipIcon"));
        vip->move(4 + 292 + kVipOverhang - 129, 4 - 3);
        vip->raise();
    }
    setFixedSize(kCardWidth + kVipOverhang, m_cardHeight);
}

void InfoDetailWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(0, 0, kCardWidth, m_cardHeight).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(card.topLeft(), card.bottomLeft());
    gradient.setColorAt(0, QColor::fromRgba(AppColors::cardGradientTop));
    gradient.setColorAt(1, QColor::fromRgba(AppColors::cardGradientBottom));
    painter.setBrush(gradient);
    painter.setPen(QPen(QColor::fromRgba(AppColors::hoverVeil), 1));
    painter.drawRoundedRect(card, 10, 10);
}

} // namespace zeph
