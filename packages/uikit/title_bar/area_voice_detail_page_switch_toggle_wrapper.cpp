#include "uikit/title_bar/area_voice_detail_page_switch_toggle_wrapper.h"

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

} // namespace ui
