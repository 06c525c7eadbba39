#include "ui/pages/chat/messages/blocks/invite/invite_content.h"

#include "app_theme/app_text_style.h"
#include "logging/logger.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"

#include <QDateTime>
#include <QPainter>

namespace zeph {
namespace {

const logging::Logger kInviteLog(QStringLiteral("invite.content"));

/// The area's picture stands in as its initial on a rounded plate.
void paintAreaMark(QPainter &p, const QRectF &box, const QString &areaName)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(app_theme::AppColors::avatarBack));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    p.setFont(InviteContent::cardFont(18));
    p.drawText(box, Qt::AlignCenter, areaName.left(1));
}

} // namespace

QString InviteContent::channelLine(const QString &channelName)
{
    return channelName.isEmpty() ? QStringLiteral("主页") : channelName;
}

QString InviteContent::title(bool fromSelf)
{
    return fromSelf ? QStringLiteral("你发出了一个域邀请") : QStringLiteral("你收到了一个域邀请");
}

InviteContent::InviteContent(InviteContentProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setFixedSize(m_props.width, kHeight);
    ui::BoxedTextProps button;
    button.text = QStringLiteral("进入");
    button.style = app_theme::AppTextStyle::of(16, 400, app_theme::AppColors::textStandard);
    button.width = 56;
    button.height = 36;
    button.centred = true;
    button.action = [this] { enter(); };
    m_enter = new ui::BoxedText(button, this);
    m_enter->setGeometry(width() - 56 - 12, 10 + 114, 56, 36);
}

void InviteContent::enter()
{
    kInviteLog.warning(QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + m_props.areaId
                 + m_props.channelId + m_props.channelType);
    if (m_props.enter) {
        m_props.enter(m_props.areaId, m_props.channelId, m_props.channelType);
    }
}

QFont InviteContent::cardFont(int size)
{
    return app_theme::AppTextStyle::of(size, 400, app_theme::AppColors::textStandard).font();
}

QRectF InviteContent::paintFrame(QPainter &p, int width, bool fromSelf, int panelHeight)
{
    p.setRenderHint(QPainter::Antialiasing);
    const int pad = 12;
    const int w = width - 2 * pad;
    p.setFont(cardFont(14));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    p.drawText(QRect(pad, 10, w, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(cardFont(14)).elidedText(title(fromSelf), Qt::ElideRight, w));
    const QRectF panel(pad, 10 + 30, w, panelHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(media_palette::invitePanel));
    p.drawRoundedRect(panel, 4, 4);
    return panel;
}

void InviteContent::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF panel = paintFrame(p, width(), m_props.fromSelf, 76);
    paintAreaMark(p, QRectF(panel.left() + 12, panel.top() + 14, 48, 48), m_props.areaName);
    const int textLeft = int(panel.left()) + 12 + 48 + 12;
    const int textWidth = int(panel.right()) - 12 - textLeft;
    p.setFont(cardFont(16));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    p.drawText(QRect(textLeft, int(panel.top()) + 14, textWidth, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(cardFont(16)).elidedText(m_props.areaName, Qt::ElideRight, textWidth));
    p.setFont(cardFont(12));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textDisabled));
    p.drawText(QRect(textLeft, int(panel.top()) + 40, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(cardFont(12)).elidedText(channelLine(m_props.channelName), Qt::ElideRight, textWidth));
}

} // namespace zeph
