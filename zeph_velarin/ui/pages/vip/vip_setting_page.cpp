#include "ui/pages/vip/vip_setting_page.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/image_source.h"

#include "app_theme/app_colors.h"
#include "app_theme/membership_colors.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/bloc/vip/vip_state.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/vip/vip_paint.h"
#include "ui/widgets/user/user_avatar.h"

#include <QPainter>

namespace zeph {

namespace {

using app_theme::AppColors;

constexpr int kVipPageMargin = 24;
constexpr int kBannerHeight = 190;
constexpr int kStripHeight = 76;
constexpr int kVipCardGap = 12;

VipPrivilege card(int n, const char *title, const char *description, bool upper)
{
    VipPrivilege p;
    p.title = QString::fromUtf8(title);
    p.description = QString::fromUtf8(description);
    p.icon = QStringLiteral("assets/vectors/setting/membership_svg%1.svg").arg(n);
    p.vipIcon = QStringLiteral("assets/vectors/setting/membership_vip_svg%1.svg").arg(n);
    p.width = upper ? 144 : 114;
    p.height = upper ? 120 : 110;
    p.iconAt = upper ? QPoint(72, 48) : QPoint(42, 42);
    p.gap = upper ? 2 : 0;
    return p;
}

/// The strip's button.
class StripButton final : public ui::InteractiveView {
public:
    StripButton(std::function<void()> onTap, QWidget *parent)
        : InteractiveView(parent)
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("vipApply"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(96, 32);
    }
    void setText(const QString &text)
    {
        m_text = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(isPressed() ? AppColors::accentPressed : isHovering() ? AppColors::accentHover : AppColors::accent));
        painter.drawRoundedRect(QRectF(rect()), 16, 16);
        vip_paint::text(painter, rect(), m_text, QColor::fromRgba(AppColors::textBright), 13, Qt::AlignCenter);
    }
    void tapped(const QPoint &) override
    {
        if (const std::function<void()> tap = m_onTap) {
            tap();
        }
    }

private:
    std::function<void()> m_onTap;
    QString m_text;
};

} // namespace

const QList<VipPrivilege> &VipPrivilege::all()
{
    static const QList<VipPrivilege> cards = {
        card(1, "专属短 ID", "专属个性用户短ID", true),       card(2, "动态头像", "个性 GIF 动态头像 ", true),
        card(3, "个性化资料卡", "专属资料卡样式", true),       card(4, "专属用户名色彩", "专属公民用户名色彩", true),
        card(5, "专属短 ID", "专属域短ID", false),             card(6, "尊贵身份", "专属尊贵公民标识", false),
        card(7, "专属动态背景", "个性动态背景装扮", false),    card(8, "个性身份组", "自定义个性身份", false),
        card(9, "大容量文件", "支持 100M 大文件", false),
    };
    return cards;
}

VipSettingPage::VipSettingPage(UserBloc &user, std::function<void(QWidget *)> showVipDialog, ImageSource &images, UserSource &users,
                               QWidget *parent)
    : QWidget(parent)
    , m_user(&user)
    , m_showVipDialog(std::move(showVipDialog))
    , m_images(images)
    , m_users(users)
{
    setObjectName(QStringLiteral("vipSettingPage"));
    setMinimumSize(2 * kVipPageMargin + 5 * 114 + 4 * kVipCardGap, kBannerHeight + 330);
    auto *button = new StripButton([this] { activate(); }, this);
    m_button = button;
    connect(&user, &bloc::BlocBase::stateChanged, this, &VipSettingPage::onUser);
    onUser();
}

QString VipSettingPage::buttonText() const
{
    return m_state.isVip() ? QStringLiteral("延续认证") : QStringLiteral("申请认证");
}

QString VipSettingPage::statusText() const
{
    return vipStatusText(m_state.vipEndTime);
}

void VipSettingPage::activate()
{
    if (const std::function<void(QWidget *)> show = m_showVipDialog) {
        show(this);
    }
}

void VipSettingPage::onUser()
{
    if (!m_user) {
        return;
    }
    const QString oldAvatar = m_state.avatar;
    m_state = m_user->state();
    if (m_avatar == nullptr || oldAvatar != m_state.avatar) {
        delete m_avatar;
        UserAvatarProps props;
        props.source = m_state.avatar;
        props.size = 48;
        m_avatar = new UserAvatar(props, this, m_images, m_users);
        m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_avatar->show();
    }
    static_cast<StripButton *>(m_button)->setText(buttonText());
    place();
    update();
}

void VipSettingPage::resizeEvent(QResizeEvent *)
{
    place();
}

void VipSettingPage::place()
{
    const int stripTop = kVipPageMargin + kBannerHeight - kStripHeight;
    if (m_avatar != nullptr) {
        m_avatar->move(kVipPageMargin + 16, stripTop + (kStripHeight - 48) / 2);
    }
    m_button->move(width() - kVipPageMargin - 16 - m_button->width(), stripTop + (kStripHeight - m_button->height()) / 2);
}

void VipSettingPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool member = m_state.isVip();
    const QRectF banner(kVipPageMargin, kVipPageMargin, width() - 2 * kVipPageMargin, kBannerHeight);
    vip_paint::pageBanner(painter, banner, member);
    vip_paint::text(painter, QRectF(banner.left() + 20, banner.top() + 18, 300, 28), QStringLiteral("星澜公民"),
                    QColor::fromRgba(AppColors::textBright), 20, Qt::AlignLeft | Qt::AlignVCenter);
    vip_paint::text(painter, QRectF(banner.left() + 20, banner.top() + 48, 400, 20),
                    member ? QStringLiteral("正在享受星澜公民所有权益") : QStringLiteral("获取星澜公民身份享受更多权益"),
                    QColor::fromRgba(AppColors::textHighlight), 12, Qt::AlignLeft | Qt::AlignVCenter);
    vip_paint::memberMark(painter, QRectF(banner.right() - 44, banner.top() + 16, 28, 28));

    const QRectF strip(banner.left(), banner.bottom() - kStripHeight, banner.width(), kStripHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::MembershipColors::stripShade));
    painter.drawRoundedRect(strip, 8, 8);
    if (member) {
        vip_paint::memberMark(painter, QRectF(strip.left() + 50, strip.top() + 46, 16, 16));
    }
    qreal x = strip.left() + 80;
    if (member) {
        vip_paint::memberMark(painter, QRectF(x, strip.top() + 13, 14, 14));
        x += 18;
    }
    const QColor lines = QColor::fromRgba(member ? AppColors::textBright : AppColors::textSecondary);
    vip_paint::text(painter, QRectF(x, strip.top() + 10, 300, 20), m_state.name, QColor::fromRgba(AppColors::textBright), 14,
                    Qt::AlignLeft | Qt::AlignVCenter);
    vip_paint::text(painter, QRectF(strip.left() + 80, strip.top() + 31, 300, 18), QStringLiteral("ID：") + m_state.pid, lines, 12,
                    Qt::AlignLeft | Qt::AlignVCenter);
    vip_paint::text(painter, QRectF(strip.left() + 80, strip.top() + 50, 300, 18), statusText(), lines, 12, Qt::AlignLeft | Qt::AlignVCenter);

    qreal y = banner.bottom() + 24;
    vip_paint::text(painter, QRectF(kVipPageMargin, y, 200, 24), QStringLiteral("公民权益"), QColor::fromRgba(AppColors::textHighlight), 15,
                    Qt::AlignLeft | Qt::AlignVCenter);
    y += 36;
    const QList<VipPrivilege> &cards = VipPrivilege::all();
    qreal cx = kVipPageMargin;
    for (int i = 0; i < cards.size(); ++i) {
        const VipPrivilege &c = cards[i];
        if (i == 4) {
            cx = kVipPageMargin;
            y += cards[0].height + kVipCardGap;
        }
        const QRectF box(cx, y, c.width, c.height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(AppColors::searchLine));
        painter.drawRoundedRect(box, 8, 8);
        const QRectF texts = box.adjusted(12, 12, -12, 0);
        vip_paint::text(painter, QRectF(texts.left(), texts.top(), texts.width(), 18), c.title, QColor::fromRgba(AppColors::textHighlight), 13,
                        Qt::AlignLeft | Qt::AlignVCenter);
        vip_paint::text(painter, QRectF(texts.left(), texts.top() + 18 + c.gap, texts.width(), 16), c.description,
                        QColor::fromRgba(AppColors::textSecondary), 11, Qt::AlignLeft | Qt::AlignVCenter);
        const qreal icon = std::min(c.width - c.iconAt.x(), c.height - c.iconAt.y()) - 12;
        vip_paint::privilegeIcon(painter, QRectF(box.left() + c.iconAt.x() + 6, box.top() + c.iconAt.y() + 6, icon, icon), i + 1, member);
        cx += c.width + kVipCardGap;
    }
}

} // namespace zeph
