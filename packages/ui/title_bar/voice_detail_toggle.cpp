#include "ui/title_bar/voice_detail_toggle.h"

#include "app_theme/app_text_style.h"
#include "app_theme/app_colors.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

using app_theme::AppColors;

namespace ui {

VoiceDetailToggleAction AreaVoiceDetailPageSwitchToggleWrapper::actionFor(bool locked, bool onSettingsPage, bool shown)
{
    if (locked) {
        return {.lockedWarning = QStringLiteral("注意！你尚未保存更改！")};
    }
    VoiceDetailToggleAction action;
    action.navigateBack = onSettingsPage;
    action.newShown = !shown;
    return action;
}

AreaVoiceDetailPageSwitchToggleWrapper::AreaVoiceDetailPageSwitchToggleWrapper(
    Navigation navigation, std::function<void(const VoiceDetailToggleAction &)> perform, QWidget *parent)
    : BoxedIcon({.source = QStringLiteral("assets/vectors/mixer/call_in.svg")}, parent),
      m_navigation(std::move(navigation)), m_perform(std::move(perform))
{
    setProps(makeProps());
}

void AreaVoiceDetailPageSwitchToggleWrapper::setShown(bool shown)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    setProps(makeProps());
}

BoxedIconProps AreaVoiceDetailPageSwitchToggleWrapper::makeProps() const
{
    BoxedIconProps props;
    props.source = m_shown ? QStringLiteral("assets/vectors/mixer/call_out.svg")
                           : QStringLiteral("assets/vectors/mixer/call_in.svg");
    props.tooltip = m_shown ? QStringLiteral("收起语音频道") : QStringLiteral("展开语音频道");
    props.tooltipOffset = QPointF(0, -5);
    props.size = 24;
    props.fit = BoxFit::none;
    props.colorType = IconColorType::switchToggle;
    props.onTap = [this] {
        const bool locked = m_navigation.isLocked && m_navigation.isLocked();
        const bool onSettingsPage = m_navigation.onSettingsPage && m_navigation.onSettingsPage();
        if (m_perform) {
            m_perform(actionFor(locked, onSettingsPage, m_shown));
        }
    };
    return props;
}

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
}

} // namespace ui
