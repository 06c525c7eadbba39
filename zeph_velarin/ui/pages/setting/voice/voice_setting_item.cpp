#include "ui/pages/setting/voice/voice_setting_item.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/customer_switch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

VoiceSettingItem::VoiceSettingItem(SwitchProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("voiceItem-") + m_props.title);
    setMaximumWidth(kMaxWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new ui::FixedText({.text = m_props.title, .style = AppTextStyle::of(14, 400, AppColors::textStandard)}));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new ui::FixedText({.text = m_props.description,
                                      .style = AppTextStyle::of(12, 400, AppColors::textSecondary),
                                      .maxLines = 1}),
                   1);
    if (m_props.switchable) {
        m_switch = new ui::CustomerSwitch(ui::CustomerSwitchProps{});
        m_switch->setObjectName(QStringLiteral("toggle-") + m_props.title);
        m_switch->setAccessibleName(m_props.title + QStringLiteral("开关"));
        row->addWidget(m_switch);
    } else {
        m_inEffect = new ui::FixedText({.text = kInEffect, .style = AppTextStyle::of(12, 400, AppColors::accent)});
        m_inEffect->hide();
        row->addWidget(m_inEffect);
    }
    column->addLayout(row);
}

void VoiceSettingItem::setValue(bool value, std::function<void(MixerEvent)> send)
{
    if (m_switch != nullptr) {
        m_switch->setProps({.value = value, .onToggle = [make = m_props.onChange, send = std::move(send)](bool next) {
                                if (make && send) {
                                    send(make(next));
                                }
                            }});
    } else if (m_inEffect != nullptr) {
        m_inEffect->setVisible(value);
    }
}

bool VoiceSettingItem::showsInEffect() const { return m_inEffect != nullptr && !m_inEffect->isHidden(); }

} // namespace zeph
