#include "ui/pages/setting/voice/hotkey_input.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/hotkey/key_code_ext_on_set_int.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

using app_theme::AppColors;

namespace zeph {

namespace {

constexpr int kLine = 2;
constexpr int kHotkeyGap = 8;
constexpr int kRecordingGap = 16;
constexpr int kHotkeyDot = 6;
constexpr int kHotkeyDotGap = 6;

QFont textFont() { return app_theme::AppTextStyle::of(14, 400, AppColors::textStandard).font(); }

} // namespace

HotkeyInput::HotkeyInput(HotkeyInputProps props, QWidget *parent)
    : InteractiveView(parent)
    , m_props(std::move(props))
{
    setFixedHeight(kHeight);
    setMinimumWidth(200);
    setCursor(Qt::PointingHandCursor);
}

void HotkeyInput::setProps(HotkeyInputProps props)
{
    m_props = std::move(props);
    update();
}

QString HotkeyInput::text() const { return KeyCodeExtOnSetInt::keyCodeNames(m_props.keyCodes); }

bool HotkeyInput::showsClear() const { return !m_props.keyCodes.isEmpty() && isBright(); }

int HotkeyInput::recordingWidth() const
{
    if (!m_props.recording) {
        return 0;
    }
    return int(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(kRecording))) + kHotkeyDotGap + kHotkeyDot;
}

QRect HotkeyInput::clearRect() const
{
    if (!showsClear()) {
        return {};
    }
    const int gap = m_props.recording ? kRecordingGap : kHotkeyGap;
    const int right = width() - recordingWidth() - (m_props.recording ? gap : 0);
    return {right - kClearSize, (height() - kLine - kClearSize) / 2, kClearSize, kClearSize};
}

void HotkeyInput::tapped(const QPoint &position)
{
    // Copies: a callback may rebuild this control.
    if (showsClear() && clearRect().adjusted(-4, -4, 4, 4).contains(position)) {
        if (const auto clear = m_props.onClear) {
            clear();
        }
        return;
    }
    if (m_props.recording) {
        return;
    }
    if (const auto start = m_props.onStartRecording) {
        start();
    }
}

void HotkeyInput::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool bright = isBright();
    const int textBottom = height() - kLine;
    const QFont font = textFont();
    painter.setFont(font);

    // The right side first, to know where the names end; painted after them, so readers get
    // the names first.
    const int recordingWide = m_props.recording ? int(std::ceil(QFontMetricsF(font).horizontalAdvance(kRecording))) : 0;
    const QRect clear = clearRect();
    int right = width();
    if (m_props.recording) {
        right -= kHotkeyDot + kHotkeyDotGap + recordingWide + kRecordingGap;
    }
    if (!clear.isEmpty()) {
        right = clear.left() - kHotkeyGap;
    }

    const QString names = text();
    painter.setPen(QColor::fromRgba(bright ? AppColors::textHighlight : AppColors::textSecondary));
    const QRect textBox(0, 0, std::max(0, right), textBottom);
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(font).elidedText(names, Qt::ElideRight, textBox.width()));
    ui::accessibility::notePaintedText(painter, names);

    if (!clear.isEmpty()) {
        ui::FixedIcon::paint(painter, clear.topLeft(), {.source = QStringLiteral("assets/vectors/Dismiss.svg"), .size = kClearSize});
    }
    if (m_props.recording) {
        const int dotLeft = width() - kHotkeyDot;
        painter.setPen(QColor::fromRgba(AppColors::textStandard));
        painter.drawText(QRect(dotLeft - kHotkeyDotGap - recordingWide, 0, recordingWide, textBottom), Qt::AlignVCenter | Qt::AlignRight,
                         kRecording);
        ui::accessibility::notePaintedText(painter, kRecording);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(AppColors::accent));
        painter.drawEllipse(QRectF(dotLeft, (textBottom - kHotkeyDot) / 2.0, kHotkeyDot, kHotkeyDot));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(bright ? AppColors::textSecondary : AppColors::rule));
    painter.drawRect(QRect(0, height() - kLine, width(), kLine));
}

} // namespace zeph
