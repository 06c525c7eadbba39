#include "ui/pages/chat/send_bar/mention/send_mention_list_item.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "data/data/user_data_provider.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/user_item_name.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace zeph {

namespace {

constexpr int kMentionAvatar = 24;
constexpr int kMentionPadding = 12;

void paintRowBackground(QPainter &painter, const QRect &box, bool lit)
{
    if (!lit) {
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(box).adjusted(4, 1, -4, -1), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::hoverVeil));
}

} // namespace

SendMentionListItem::SendMentionListItem(QString uid, bool selected, std::function<void(const QString &)> onChoose,
                                         QWidget *parent, UserSource &users, ImageSource &images)
    : InteractiveView(parent)
    , m_uid(std::move(uid))
    , m_selected(selected)
    , m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("SendMentionListItem"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    m_avatar = new UserAvatar(UserAvatarProps{.size = kMentionAvatar}, this, images, users);
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nameView = new UserItemName({.name = QStringLiteral("loading")}, this);
    m_nameView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_binder = new UserDataStreamBuilder(UserId{m_uid}, [this](const UserPtr &user) {
        if (!user) {
            return;
        }
        m_userKnown = true;
        m_name = user->name;
        m_vip = user->isVip();
        UserAvatarProps props = m_avatar->props();
        props.source = user->avatar;
        m_avatar->setProps(props);
        applyLooks();
    }, this, users);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { applyLooks(); });
    applyLooks();
}

void SendMentionListItem::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        applyLooks();
    }
}

QString SendMentionListItem::shownName() const
{
    return m_userKnown ? m_name : QStringLiteral("loading");
}

void SendMentionListItem::clickItem()
{
    if (m_userKnown && m_onChoose) {
        m_onChoose(m_uid);
    }
}

void SendMentionListItem::applyLooks()
{
    m_nameView->setProps({.name = shownName(), .hovering = isHovering(), .pressed = isPressed(), .selected = m_selected,
                          .vip = m_vip});
    update();
}

void SendMentionListItem::resizeEvent(QResizeEvent *)
{
    m_avatar->move(kMentionPadding, (height() - m_avatar->height()) / 2);
    const int nameLeft = kMentionPadding + kMentionAvatar + 8;
    // The name's glyphs start at the top of its box, one em high: centring that em, not the
    // box, puts the name level with the avatar.
    const int em = qRound(UserItemName::Props{}.style.pixelSize());
    const int nameHeight = m_nameView->sizeHint().height();
    m_nameView->setGeometry(nameLeft, (height() - em) / 2, std::max(0, width() - nameLeft - kMentionPadding), nameHeight);
}

void SendMentionListItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRowBackground(painter, rect(), isHovering() || m_selected);
}

MentionAllItem::MentionAllItem(bool selected, std::function<void()> onChoose, QWidget *parent)
    : InteractiveView(parent)
    , m_selected(selected)
    , m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("MentionAllItem"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(SendMentionListItem::kHeight);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { update(); });
}

void MentionAllItem::setSelected(bool selected)
{
    if (m_selected != selected) {
        m_selected = selected;
        update();
    }
}

void MentionAllItem::tapped(const QPoint &)
{
    if (m_onChoose) {
        m_onChoose();
    }
}

void MentionAllItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRowBackground(painter, rect(), isHovering() || m_selected);
    const QColor pink = QColor::fromRgba(isHovering() ? AppColors::mentionAllHover : AppColors::mentionAll);
    const QRectF badge(kMentionPadding, (height() - kMentionAvatar) / 2.0, kMentionAvatar, kMentionAvatar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pink);
    painter.drawEllipse(badge);
    ui::FixedText::paint(painter, badge,
                         ui::FixedTextProps{.text = QStringLiteral("@"),
                                            .style = app_theme::AppTextStyle::of(13, QFont::Bold, AppColors::textBright),
                                            .width = badge.width(), .height = badge.height(),
                                            .alignment = Qt::AlignCenter});
    const QRectF label(badge.right() + 8, 0, width() - badge.right() - 8 - kMentionPadding, height());
    ui::FixedText::paint(painter, label,
                         ui::FixedTextProps{.text = QStringLiteral("全体成员"),
                                            .style = app_theme::AppTextStyle::of(14, std::nullopt, pink.rgba()),
                                            .width = label.width(), .height = label.height(),
                                            .alignment = Qt::AlignVCenter | Qt::AlignLeft});
}

} // namespace zeph
