#include "ui/widgets/local_accompaniment/music_row.h"

#include "app_theme/app_colors.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QFontMetricsF>
#include <QPainter>

namespace zeph {
namespace {

constexpr int kMusicInset = 12;
constexpr int kMusicIcon = 16;
constexpr int kRadio = 16;

} // namespace

MusicRow::MusicRow(MusicRowProps props, QWidget *parent)
    : ui::InteractiveView(parent)
{
    setProps(std::move(props));
}

void MusicRow::setProps(MusicRowProps props)
{
    m_props = std::move(props);
    setFixedSize(m_props.width, kHeight);
    setAccessibleName(m_props.title);
    setCursor(m_props.disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

QString MusicRow::radioSource() const
{
    if (m_props.disabled) {
        return {};
    }
    return m_props.checked ? QStringLiteral("assets/vectors/mixer/radio_checked.svg")
                           : QStringLiteral("assets/vectors/mixer/radio_unchecked.svg");
}

void MusicRow::tapped(const QPoint &)
{
    if (auto tap = m_props.onTap) { // the tap may close the menu and this row with it
        tap();
    }
}

void MusicRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_props.disabled && (isPressed() || isHovering())) {
        painter.fillRect(rect(), QColor::fromRgba(isPressed() ? app_theme::AppColors::pressVeil : app_theme::AppColors::hoverVeil));
    }
    int x = kMusicInset;
    if (!m_props.icon.isEmpty()) {
        ui::FixedIcon::paint(painter, QPointF(x, (kHeight - kMusicIcon) / 2.0),
                             ui::FixedIconProps{.source = m_props.icon, .size = qreal(kMusicIcon), .disabled = m_props.disabled});
        x += kMusicIcon + 4;
    }
    const QString radio = radioSource();
    const int right = width() - kMusicInset - (radio.isEmpty() ? 0 : kRadio + 8);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    QRgb colour = m_props.disabled ? app_theme::AppColors::textDisabled : app_theme::AppColors::textStandard;
    if (isPressed() && !m_props.disabled) {
        colour = app_theme::AppColors::textSecondary; // a pressed row dims its text to half
    }
    painter.setPen(QColor::fromRgba(colour));
    const QString shown = QFontMetricsF(font).elidedText(m_props.title, Qt::ElideRight, std::max(0, right - x));
    painter.drawText(QRect(x, 0, std::max(0, right - x), kHeight), Qt::AlignLeft | Qt::AlignVCenter, shown);
    ui::accessibility::notePaintedText(painter, shown);
    if (!radio.isEmpty()) {
        ui::FixedIcon::paint(painter, QPointF(width() - kMusicInset - kRadio, (kHeight - kRadio) / 2.0),
                             ui::FixedIconProps{.source = radio, .size = qreal(kRadio), .stateImages = true});
    }
}

} // namespace zeph
