#include "uikit/settings/setting_button_text.h"

#include "uikit/boxed_rows/boxed_button_text_with_icon.h"

#include <QHBoxLayout>

namespace ui {

SettingButtonText::SettingButtonText(SettingButtonTextProps props, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new BoxedButtonTextWithIcon({.icon = props.icon,
                                            .stateImages = props.keepIconColors,
                                            .label = props.text,
                                            .selected = props.selected,
                                            .warning = props.warning,
                                            .action = std::move(props.onTap)});
    m_button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_button);
}

} // namespace ui
