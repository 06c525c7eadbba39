#include "ui/pages/area/area_setting/permission_item.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/customer_switch.h"

#include <QPainter>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr int kMarkSize = 20;

} // namespace

PermissionItem::PermissionItem(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("permissionItem"));
    setFixedSize(m_props.width, kHeight);
    apply();
}

void PermissionItem::setProps(Props props)
{
    const bool looksSame = props.name == m_props.name && props.note == m_props.note && props.status == m_props.status
        && props.active == m_props.active;
    m_props = std::move(props);
    apply();
    if (!looksSame) {
        update();
    }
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
    // What assistive tools (and journeys) call the row: its name, not the note beside it.
    if (accessibleName() != m_props.name) {
        setAccessibleName(m_props.name);
    }
    const bool editing = m_props.status == AuthorityItemStatus::editor;
    if (!editing) {
        if (m_switch) {
            m_switch->hide();
        }
        return;
    }
    if (!m_switch) {
        // Made on the first edit only: a list of many rows shown read-only makes none.
        m_switch = new ui::CustomerSwitch(ui::CustomerSwitchProps{}, this);
        m_switch->setObjectName(QStringLiteral("permissionSwitch"));
        const QSize size = m_switch->sizeHint();
        m_switch->setGeometry(m_props.width - m_props.inset - size.width(), 7 + (26 - size.height()) / 2, size.width(),
                              size.height());
    }
    if (const QString label = m_props.name + QStringLiteral("开关"); m_switch->accessibleName() != label) {
        m_switch->setAccessibleName(label);
    }
    m_switch->setProps({.value = m_props.active, .onToggle = [this](bool value) {
                            // Copied first: the callback may change this row's props.
                            auto changed = m_props.onChanged;
                            if (changed) {
                                changed(value);
                            }
                        }});
    m_switch->show();
}

void PermissionItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal left = m_props.inset;
    const qreal textWidth = m_props.width - 2 * m_props.inset;
    ui::FixedText::paint(painter, QRectF(left, 7, textWidth - 40, 26),
                         {.text = m_props.name,
                          .style = AppTextStyle::of(18, 500, AppColors::textHighlight),
                          .width = textWidth - 40,
                          .height = 26,
                          .maxLines = 1});
    ui::FixedText::paint(painter, QRectF(left, 7 + 26 + 8, textWidth, 20),
                         {.text = m_props.note,
                          .style = AppTextStyle::of(14, 400, AppColors::textSecondary),
                          .width = textWidth,
                          .height = 20,
                          .maxLines = 1});
    if (marked()) {
        ui::FixedIcon::paint(painter, QPointF(m_props.width - m_props.inset - kMarkSize, 7 + (26 - kMarkSize) / 2.0),
                             {.source = QStringLiteral("assets/vectors/Checkmark.svg"),
                              .size = kMarkSize,
                              .colorType = ui::IconColorType::fixed});
    }
}

} // namespace zeph
