#include "ui/pages/chat/messages/message_decoration/message_user_badge.h"

#include "ui/pages/chat/messages/message_decoration/message_header_layout.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/cache_image.h"

namespace zeph {
namespace {

constexpr int kTipLines = 50;
constexpr qreal kTipOffset = 10;

} // namespace

MessageUserBadge::MessageUserBadge(UserBadge badge, QWidget *parent, ImageSource &images)
    : QWidget(parent)
    , m_badge(std::move(badge))
    , m_images(images)
{
    apply();
}

void MessageUserBadge::setBadge(UserBadge badge)
{
    if (badge == m_badge && (m_image || !takesSpace(m_badge))) {
        return;
    }
    m_badge = std::move(badge);
    apply();
}

QSize MessageUserBadge::sizeHint() const
{
    return takesSpace(m_badge) ? QSize(kHeaderBadgeSize, kHeaderBadgeSize) : QSize(0, 0);
}

void MessageUserBadge::apply()
{
    updateGeometry();
    if (!takesSpace(m_badge)) {
        delete m_image;
        m_image = nullptr;
        delete m_tooltip;
        m_tooltip = nullptr;
        return;
    }
    CacheImageProps props;
    props.source = m_badge.imageUrl;
    props.type = ImageCacheType::badge();
    props.width = kHeaderBadgeSize;
    props.height = kHeaderBadgeSize;
    props.fit = ui::BoxFit::contain;
    props.alignment = Qt::AlignCenter;
    if (!m_image) {
        m_image = new CacheImage(props, this, m_images);
    } else {
        m_image->setProps(props);
    }
    m_image->setGeometry(rect());
    m_image->setVisible(true);
    ui::TooltipWrapperProps tip;
    tip.text = m_badge.name;
    tip.maxLines = kTipLines;
    tip.offset = QPointF(0, kTipOffset);
    tip.alignment = ui::TooltipAlignType::frame;
    if (!m_tooltip) {
        m_tooltip = new ui::TooltipWrapper(this, tip);
    } else {
        m_tooltip->setProps(tip);
    }
}

void MessageUserBadge::resizeEvent(QResizeEvent *)
{
    if (m_image) {
        m_image->setGeometry(rect());
    }
}

} // namespace zeph
