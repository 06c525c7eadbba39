#include "ui/pages/area/screen_share/screen_share_user_vip_info.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/image_source.h"

#include "ui/pages/area/screen_share/screen_share_purchase_paint.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "ui/widgets/user/user_avatar.h"

#include <QPainter>

#include <algorithm>

namespace zeph {

using app_theme::AppColors;
using Colors = app_theme::SharePurchaseColors;
using purchase_paint::blueGradient;
using purchase_paint::rgba;

namespace {

constexpr int kVipUserAvatar = 40;

bool isProNow(const ScreenShareBloc *share) { return share != nullptr && share->isPro(); }

} // namespace

ScreenShareUserVipInfo::ScreenShareUserVipInfo(QPointer<ScreenShareBloc> share, QPointer<CurrentUserSource> user, QWidget *parent)
    : QWidget(parent)
    , m_share(std::move(share))
    , m_user(std::move(user))
{
    setObjectName(QStringLiteral("ScreenShareUserVipInfo"));
    setFixedHeight(kHeight);
    m_pro = isProNow(m_share);
    m_validity = m_share ? m_share->proStateString() : QStringLiteral("有效期:永久");
    if (m_share) {
        connect(m_share, &bloc::BlocBase::stateChanged, this, &ScreenShareUserVipInfo::onShare);
    }
    if (m_user) {
        connect(m_user, &CurrentUserSource::changed, this, &ScreenShareUserVipInfo::onUser);
    }
    onUser();
}

QString ScreenShareUserVipInfo::levelText() const
{
    return QStringLiteral("当前版本：") + (m_pro ? QStringLiteral("PRO版") : QStringLiteral("免费版"));
}

void ScreenShareUserVipInfo::onShare()
{
    const bool pro = isProNow(m_share);
    if (pro == m_pro) {
        return;
    }
    m_pro = pro;
    m_validity = m_share->proStateString();
    placeAvatar();
    update();
}

void ScreenShareUserVipInfo::onUser()
{
    const QString name = m_user ? m_user->name() : QString();
    const QString avatar = m_user ? m_user->avatar() : QString();
    if (m_avatar != nullptr && name == m_name && avatar == m_avatarSource) {
        return;
    }
    m_name = name;
    if (m_avatar == nullptr || avatar != m_avatarSource) {
        m_avatarSource = avatar;
        delete m_avatar;
        UserAvatarProps props;
        props.source = avatar;
        props.size = kVipUserAvatar;
        m_avatar = new UserAvatar(props, this, ImageSource::current(), UserSource::current());
        m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_avatar->show();
    }
    placeAvatar();
    update();
}

void ScreenShareUserVipInfo::placeAvatar()
{
    if (m_avatar == nullptr) {
        return;
    }
    // Pro: 38 across inside a white ring of 1 in the 40 box.
    const int side = m_pro ? kVipUserAvatar - 2 : kVipUserAvatar;
    const int offset = (kVipUserAvatar - side) / 2;
    m_avatar->setGeometry(16 + offset, (kHeight - kVipUserAvatar) / 2 + offset, side, side);
}

void ScreenShareUserVipInfo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF box(rect());
    if (m_pro) {
        painter.setBrush(blueGradient(box));
    } else {
        painter.setBrush(rgba(Colors::userStrip));
    }
    painter.drawRoundedRect(box, 10, 10);
    const QRectF avatarBox(16, (kHeight - kVipUserAvatar) / 2.0, kVipUserAvatar, kVipUserAvatar);
    if (m_pro) {
        painter.setPen(QPen(rgba(Colors::paper), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(avatarBox.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(Qt::NoPen);
    }
    const qreal textLeft = avatarBox.right() + 10;
    const QRgb nameInk = m_pro ? AppColors::shareNearWhite : Colors::nearBlack;
    const QRgb noteInk = m_pro ? AppColors::shareNearWhite : Colors::text40;
    const QRgb levelInk = m_pro ? AppColors::shareNearWhite : AppColors::accent;
    const QString level = levelText();
    const qreal levelWidth = share_paint::textWidth(level, 14);
    const qreal textWidth = std::max<qreal>(0, width() - textLeft - levelWidth - 32);
    share_paint::text(painter, QRectF(textLeft, 10, textWidth, 24), m_name, rgba(nameInk), 18);
    share_paint::text(painter, QRectF(textLeft, 35, textWidth, 14), m_validity, rgba(noteInk), 10);
    share_paint::text(painter, QRectF(width() - 16 - levelWidth, 0, levelWidth, height()), level, rgba(levelInk), 14);
}

} // namespace zeph
