#include "ui/pages/mixer/mixer_setting_toggle.h"

#include "app_theme/app_colors.h"
#include "ui/pages/mixer/mixer_setting_item.h"

#include <QHBoxLayout>

namespace zeph {

MixerSettingToggle::MixerSettingToggle(MixerSettingToggleProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_item(new MixerSettingItem({}, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_item);
    apply();
}

void MixerSettingToggle::setProps(MixerSettingToggleProps props)
{
    m_props = std::move(props);
    apply();
}

void MixerSettingToggle::apply()
{
    setObjectName(m_props.title + (m_props.checked ? QStringLiteral(" checked") : QString()));
    m_item->setProps({.title = m_props.title,
                      .subtitle = m_props.subtitle,
                      .icon = m_props.checked ? QStringLiteral("assets/vectors/mixer/radio_checked.svg")
                                              : QStringLiteral("assets/vectors/mixer/radio_unchecked.svg"),
                      .color = QColor::fromRgba(app_theme::AppColors::textStandard),
                      .onTap = [this] {
                          if (m_props.onChanged) {
                              m_props.onChanged(!m_props.checked);
                          }
                      },
                      .ownColours = true});
}

} // namespace zeph
