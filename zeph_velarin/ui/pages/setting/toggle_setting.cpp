#include "ui/pages/setting/toggle_setting.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/customer_switch.h"

#include <QHBoxLayout>

namespace zeph {

ToggleSetting::ToggleSetting(ToggleSettingProps props, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(22);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_label = new ui::FixedText({}, this);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(m_label, 1);
    m_switch = new ui::CustomerSwitch({}, this);
    m_switch->setCursor(Qt::PointingHandCursor);
    m_switch->setFixedSize(m_switch->sizeHint());
    row->addWidget(m_switch, 0, Qt::AlignRight | Qt::AlignVCenter);
    setProps(std::move(props));
}

void ToggleSetting::setProps(ToggleSettingProps props)
{
    m_props = std::move(props);
    setMaximumWidth(m_props.maxWidth);
    m_label->setProps({.text = m_props.label, .style = m_props.labelStyle, .ellipsis = true});
    m_label->setObjectName(QStringLiteral("toggleLabel-") + m_props.label);
    m_switch->setObjectName(QStringLiteral("toggle-") + m_props.label);
    // The switch paints no text: assistive tools name it by its row.
    m_switch->setAccessibleName(m_props.label + QStringLiteral("开关"));
    m_switch->setProps({.value = m_props.value, .disabled = false, .onToggle = m_props.onChange});
}

} // namespace zeph
