#include "uikit/title_bar/create_channel_top_title.h"

#include "uikit/accessibility/painted_text.h"

#include "app_theme/app_text_style.h"
#include "app_theme/app_colors.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

using app_theme::AppColors;

namespace ui {

CreateChannelTopTitle::CreateChannelTopTitle(bool vendorSwitch, QString vendorCode, std::function<void()> onVendorChanged,
                                             QWidget *parent)
    : QWidget(parent), m_vendorSwitch(vendorSwitch), m_vendorCode(std::move(vendorCode)),
      m_onVendorChanged(std::move(onVendorChanged))
{
    setFixedSize(73, 26 + 16);
}

void CreateChannelTopTitle::setVendorCode(const QString &code)
{
    m_vendorCode = code;
    update();
}

QString CreateChannelTopTitle::shownText() const
{
    return m_vendorSwitch ? m_vendorCode : QStringLiteral("创建频道");
}

QString CreateChannelTopTitle::toggledVendor(const QString &code)
{
    return code == QLatin1String("AG") ? QStringLiteral("TR") : QStringLiteral("AG");
}

void CreateChannelTopTitle::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_vendorSwitch && event->button() == Qt::LeftButton && QRect(0, 0, 73, 26).contains(event->position().toPoint())
        && m_onVendorChanged) {
        m_onVendorChanged();
    }
}

void CreateChannelTopTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto style = app_theme::AppTextStyle::of(18, 500, AppColors::lightText);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const QRectF box(0, 0, 73, 26);
    const QString text = QFontMetricsF(style.font()).elidedText(shownText(), Qt::ElideRight, box.width());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    accessibility::notePaintedText(painter, shownText());
}

} // namespace ui
