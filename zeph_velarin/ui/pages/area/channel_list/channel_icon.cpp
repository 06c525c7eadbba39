#include "ui/pages/area/channel_list/channel_icon.h"

#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "ui/pages/area/channel_list/channel_row_parts.h"

#include <QPainter>

namespace zeph {

using namespace channel_row_parts;

ChannelIcon::ChannelIcon(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(props)
{
    setObjectName(QStringLiteral("ChannelIcon"));
    const int box = m_props.large ? 24 : 14;
    setFixedSize(box + 2 * kIconMargin, box + 2 * kIconMargin);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChannelIcon::setProps(const Props &props)
{
    if (props == m_props) {
        return;
    }
    m_props = props;
    const int box = m_props.large ? 24 : 14;
    setFixedSize(box + 2 * kIconMargin, box + 2 * kIconMargin);
    update();
}

bool ChannelIcon::showsDot() const
{
    return m_props.unread && !isVoiceKind(m_props.kind);
}

QString ChannelIcon::source(ChannelTypeDetail kind, bool home, bool selected)
{
    QString name;
    if (home) {
        name = QStringLiteral("home");
    } else {
        switch (kind) {
        case ChannelTypeDetail::voiceChannel: name = QStringLiteral("voice_channel"); break;
        case ChannelTypeDetail::textChannel: name = QStringLiteral("text_channel"); break;
        case ChannelTypeDetail::privacyVoiceChannel: name = QStringLiteral("voice_channel_locked"); break;
        case ChannelTypeDetail::privacyTextChannel: name = QStringLiteral("text_channel_locked"); break;
        case ChannelTypeDetail::unknownChannel: name = QStringLiteral("home"); break;
        }
    }
    return QStringLiteral("assets/vectors/area/") + name + (selected ? QStringLiteral("_selected.svg") : QStringLiteral(".svg"));
}

void ChannelIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal box = m_props.large ? 24 : 14;
    const qreal shift = m_props.large && m_props.kind == ChannelTypeDetail::unknownChannel && !m_props.home ? 1 : 0;
    ui::FixedIcon::paint(painter, QPointF(kIconMargin, kIconMargin + shift),
                         ui::FixedIconProps{.source = source(m_props.kind, m_props.home, m_props.selected),
                                            .size = box, .baseColor = QColor::fromRgba(app_theme::AppColors::textSecondary),
                                            .fit = ui::BoxFit::fill});
    if (!showsDot()) {
        return;
    }
    // The 6-px dot sits over the top-right corner, 1 px outside it, inside a 1.5-px ring.
    const QPointF centre(kIconMargin + box + 1 - 3, kIconMargin - 1 + 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(m_props.onBackground ? app_theme::AppColors::rule : app_theme::AppColors::window));
    painter.drawEllipse(centre, 4.5, 4.5);
    painter.setBrush(QColor::fromRgba(dotColor()));
    painter.drawEllipse(centre, 3, 3);
}

} // namespace zeph
