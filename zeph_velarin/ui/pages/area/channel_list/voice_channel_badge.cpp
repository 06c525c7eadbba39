#include "ui/pages/area/channel_list/voice_channel_badge.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/pages/area/channel_list/channel_row_parts.h"

#include <QPainter>

namespace zeph {

using namespace channel_row_parts;

VoiceChannelBadge::VoiceChannelBadge(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VoiceChannelBadge"));
    setFixedSize(46, kRowHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString VoiceChannelBadge::format(int members, int capacity)
{
    const auto two = [](int value) { return QStringLiteral("%1").arg(std::max(0, value), 2, 10, QLatin1Char('0')); };
    return two(members) + QLatin1Char('/') + two(capacity);
}

void VoiceChannelBadge::setCounts(int members, int capacity)
{
    const QString text = format(members, capacity);
    if (text != m_text) {
        m_text = text;
        update();
    }
}

void VoiceChannelBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedText::paint(painter, QRectF(rect()),
                         ui::FixedTextProps{.text = m_text,
                                            .style = app_theme::AppTextStyle::of(12, std::nullopt, app_theme::AppColors::textDisabled),
                                            .width = 46.0, .height = qreal(kRowHeight),
                                            .alignment = Qt::AlignRight | Qt::AlignVCenter});
}

} // namespace zeph
