#include "ui/pages/setting/voice/hotkey_input.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui/accessibility/painted_text.h"
#include "ui/text_and_icons/fixed_icon.h"

#include <QPainter>

namespace zeph {

HotkeyInput::HotkeyInput(HotkeyInputProps props, QWidget *parent)
    : InteractiveView(parent)
    , m_props(std::move(props))
{
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
}

void HotkeyInput::setProps(HotkeyInputProps props)
{
    m_props = std::move(props);
    update();
}

bool HotkeyInput::showsClear() const { return m_props.hasKeys && (m_props.recording || isHovering()); }

QRect HotkeyInput::clearRect() const { return {width() - 36, (height() - 20) / 2, 20, 20}; }

void HotkeyInput::tapped(const QPoint &position)
{
    if (showsClear() && clearRect().contains(position)) {
        if (m_props.onClear) {
            m_props.onClear();
        }
        return;
    }
    if (!m_props.recording && m_props.onStartRecording) {
        m_props.onStartRecording();
    }
}

void HotkeyInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(m_props.recording ? app_theme::AppColors::accent : app_theme::AppColors::ruleStrong), 1));
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::inputFill));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    int left = 16;
    if (m_props.recording) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::accent));
        painter.drawEllipse(QPointF(left + 4, height() / 2.0), 4, 4);
        left += 16;
    }
    const QString text = m_props.recording ? kRecording : m_props.keys;
    painter.setFont(app_theme::AppTextStyle::standard().withSize(14).font());
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    painter.drawText(QRect(left, 0, width() - left - 48, height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    ui::accessibility::notePaintedText(painter, text);
    if (showsClear()) {
        ui::FixedIcon::paint(painter, clearRect().topLeft(), {.source = QStringLiteral("assets/vectors/Dismiss.svg"), .size = 20});
    }
}

} // namespace zeph
