#include "ui/pages/discover/discover_item_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/small_views/online_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/cache_image.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;

namespace {

constexpr qreal kDiscoverItemInset = 12;

CacheImageProps bannerProps(const QString &url, int width)
{
    CacheImageProps props = generalBanner(url, ui::BoxFit::cover, false, BannerKind::area, AppColors::rule);
    props.emptyView = props.placeholder;
    // Decoded at the size shown (twice over for sharp scaling), not at the file's.
    props.decodeWidth = std::max(1, width * 2);
    props.clipRadius = 10;
    return props;
}

ui::FixedTextProps discoverNameProps(const QString &text, qreal width)
{
    ui::FixedTextProps props;
    props.text = text;
    props.style = app_theme::AppTextStyle::of(15, 600, AppColors::textHighlight);
    props.maxLines = 1;
    props.width = width;
    return props;
}

ui::FixedTextProps descProps(const QString &text, qreal width)
{
    ui::FixedTextProps props;
    props.text = text;
    props.style = app_theme::AppTextStyle::of(12, 400, AppColors::textSecondary);
    props.maxLines = 2;
    props.width = width;
    return props;
}

} // namespace

DiscoveryAreaAvatar::DiscoveryAreaAvatar(QWidget *parent, ImageSource &images)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    CacheImageProps props = avatarCached({}, kAvatarSize, false, [] { return new QWidget; }, ImageCacheType::areaAvatar());
    props.clipRadius = 8;
    m_image = new CacheImage(props, this, images);
    m_image->setGeometry((kSize - kAvatarSize) / 2, (kSize - kAvatarSize) / 2, kAvatarSize, kAvatarSize);
}

void DiscoveryAreaAvatar::setAvatar(const QString &url)
{
    if (m_image->props().source == url) {
        return;
    }
    CacheImageProps props = m_image->props();
    props.source = url;
    m_image->setProps(props);
}

void DiscoveryAreaAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
    painter.setBrush(QColor::fromRgba(AppColors::ruleStrong));
    painter.drawRoundedRect(QRectF(m_image->geometry()), 8, 8);
}

DiscoverItemContent::DiscoverItemContent(QWidget *parent, ImageSource &images)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_banner = new CacheImage(bannerProps({}, 240), this, images);
    m_avatar = new DiscoveryAreaAvatar(this, images);
    auto *online = new ui::OnlineIcon(this);
    online->setObjectName(QStringLiteral("DiscoverOnlineIcon"));
}

void DiscoverItemContent::setEntry(const DiscoverListItem &entry)
{
    const bool pictures = entry.banner != m_entry.banner || m_banner->props().source != entry.banner;
    m_entry = entry;
    if (pictures) {
        m_banner->setProps(bannerProps(entry.banner, width()));
    }
    m_avatar->setAvatar(entry.avatar);
    update();
}

QString DiscoverItemContent::heatText() const
{
    return m_entry.livingPersonNumReadable() + QStringLiteral(" 热度");
}

void DiscoverItemContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_banner->setGeometry(0, 0, width(), kBannerHeight);
    m_avatar->move(static_cast<int>(kDiscoverItemInset), kBannerHeight - DiscoveryAreaAvatar::kSize / 2);
    if (auto *online = findChild<ui::OnlineIcon *>()) {
        online->setGeometry(static_cast<int>(kDiscoverItemInset), height() - 16 - 14, 16, 16);
    }
}

void DiscoverItemContent::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal textWidth = std::max<qreal>(0, width() - 2 * kDiscoverItemInset);
    qreal top = kBannerHeight + DiscoveryAreaAvatar::kSize / 2.0 + 8;
    const ui::FixedTextProps name = discoverNameProps(m_entry.name, textWidth);
    const qreal nameHeight = ui::FixedText::rowHeight(name);
    ui::FixedText::paint(painter, QRectF(kDiscoverItemInset, top, textWidth, nameHeight), name);
    ui::accessibility::notePaintedText(painter, name.text);
    top += nameHeight + 4;
    const ui::FixedTextProps desc = descProps(m_entry.desc, textWidth);
    const qreal descHeight = ui::FixedText::measure(desc, textWidth).height();
    ui::FixedText::paint(painter, QRectF(kDiscoverItemInset, top, textWidth, descHeight), desc);
    if (!desc.text.isEmpty()) {
        ui::accessibility::notePaintedText(painter, desc.text);
    }
    ui::FixedTextProps heat;
    heat.text = heatText();
    heat.style = app_theme::AppTextStyle::of(12, 400, AppColors::textSecondary);
    heat.maxLines = 1;
    heat.width = std::max<qreal>(0, textWidth - 20);
    const qreal heatHeight = ui::FixedText::rowHeight(heat);
    ui::FixedText::paint(painter, QRectF(kDiscoverItemInset + 20, height() - 14 - 8 - heatHeight / 2, *heat.width, heatHeight), heat);
    ui::accessibility::notePaintedText(painter, heat.text);
}

} // namespace zeph
