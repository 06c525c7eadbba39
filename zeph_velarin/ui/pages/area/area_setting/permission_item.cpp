#include "ui/pages/area/area_setting/permission_item.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/value_controls/customer_switch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

PermissionItem::PermissionItem(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("permissionItem"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(m_props.inset, 7, m_props.inset, 7);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Boxes of known size: a list of many rows lays out without measuring their texts.
    const qreal textWidth = m_props.width - 2 * m_props.inset;
    m_name = new ui::FixedText(
        {.style = AppTextStyle::of(18, 500, AppColors::textHighlight), .width = textWidth - 40, .height = 26, .maxLines = 1});
    row->addWidget(m_name, 1);
    m_switch = new ui::CustomerSwitch(ui::CustomerSwitchProps{});
    m_switch->setObjectName(QStringLiteral("permissionSwitch"));
    m_switch->setFixedSize(m_switch->sizeHint());
    row->addWidget(m_switch);
    m_mark = new ui::FixedIcon({.source = QStringLiteral("assets/vectors/Checkmark.svg"), .size = 20, .colorType = ui::IconColorType::fixed});
    m_mark->setObjectName(QStringLiteral("permissionMark"));
    row->addWidget(m_mark);
    column->addLayout(row);
    column->addSpacing(8);
    m_note = new ui::FixedText(
        {.style = AppTextStyle::of(14, 400, AppColors::textSecondary), .width = textWidth, .height = 20, .maxLines = 1});
    column->addWidget(m_note);
    setFixedSize(m_props.width, 7 + 26 + 8 + 20 + 7);
    apply();
}

void PermissionItem::setProps(Props props)
{
    m_props = std::move(props);
    apply();
}

ui::CustomerSwitch *PermissionItem::toggle() const
{
    return m_props.status == AuthorityItemStatus::editor ? m_switch : nullptr;
}

bool PermissionItem::marked() const
{
    return m_props.status == AuthorityItemStatus::display && m_props.active;
}

void PermissionItem::apply()
{
    if (m_name->props().text != m_props.name) {
        ui::FixedTextProps name = m_name->props();
        name.text = m_props.name;
        m_name->setProps(name);
    }
    if (m_note->props().text != m_props.note) {
        ui::FixedTextProps note = m_note->props();
        note.text = m_props.note;
        m_note->setProps(note);
    }
    const bool editing = m_props.status == AuthorityItemStatus::editor;
    // What assistive tools (and journeys) call the switch.
    if (const QString label = m_props.name + QStringLiteral("开关"); m_switch->accessibleName() != label) {
        m_switch->setAccessibleName(label);
    }
    m_switch->setVisible(editing);
    m_switch->setProps({.value = m_props.active, .onToggle = [this](bool value) {
                            // Copied first: the callback may rebuild the list this row is in.
                            auto changed = m_props.onChanged;
                            if (changed) {
                                changed(value);
                            }
                        }});
    // The mark keeps its room when hidden, so names line up whether a row is active or not.
    QSizePolicy policy = m_mark->sizePolicy();
    policy.setRetainSizeWhenHidden(!editing);
    m_mark->setSizePolicy(policy);
    m_mark->setVisible(marked());
}

} // namespace zeph
