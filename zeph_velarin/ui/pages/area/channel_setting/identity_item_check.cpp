#include "ui/pages/area/channel_setting/identity_item_check.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui/pages/area/small_views/area_role_icon.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/value_controls/customer_switch.h"

#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

IdentityItemCheck::IdentityItemCheck(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("identityItemCheck"));
    setFixedSize(m_props.width, kHeight);
    const int level = identityLevel(m_props.identity);
    if (const auto role = AreaRoleExtensionList::getRole(m_props.roles, m_props.identity)) {
        m_name = role->name;
        if (!AreaRoleIcon::iconFor(level).isEmpty()) {
            m_badge = new AreaRoleIcon(level, this);
            m_badge->adjustSize();
            m_badge->move(10, (kHeight - m_badge->sizeHint().height()) / 2);
        }
    }
    setAccessibleName(m_name);
    if (m_props.editable) {
        m_switch = new ui::CustomerSwitch({.value = m_props.hasAccess, .onToggle = [this](bool on) {
                                               if (m_props.onAccessChanged) {
                                                   m_props.onAccessChanged(on);
                                               }
                                           }},
                                          this);
        m_switch->setAccessibleName(m_name);
        m_switch->resize(m_switch->sizeHint());
        m_switch->move(width() - 10 - m_switch->width(), (kHeight - m_switch->height()) / 2);
    } else if (m_props.hasAccess) {
        m_mark = new ui::FixedIcon({.source = QStringLiteral("assets/vectors/Checkmark.svg"), .size = 20}, this);
        m_mark->resize(20, 20);
        m_mark->move(width() - 10 - 20, (kHeight - 20) / 2);
    }
}

void IdentityItemCheck::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const AppTextStyle style = AppTextStyle::of(14, 400, AppColors::textStandard);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const int left = m_badge ? 10 + m_badge->width() + 8 : 10;
    painter.drawText(QRect(left, 0, width() - left - 60, height()), Qt::AlignVCenter | Qt::AlignLeft, m_name);
}

AreaGroupSwitch::AreaGroupSwitch(Props props, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("areaGroupSwitch"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QList<int> levels = props.levels;
    for (IdentityType identity : {IdentityType::seniorAdmin, IdentityType::admin, IdentityType::guest, IdentityType::tourist}) {
        const int level = identityLevel(identity);
        auto onChanged = props.onChanged;
        auto *row = new IdentityItemCheck({.editable = props.editable,
                                           .hasAccess = levels.contains(level),
                                           .identity = identity,
                                           .onAccessChanged = [levels, level, onChanged](bool on) {
                                               if (onChanged) {
                                                   onChanged(switched(levels, level, on));
                                               }
                                           },
                                           .roles = props.roles});
        m_rows.append(row);
        layout->addWidget(row);
    }
}

QList<int> AreaGroupSwitch::switched(const QList<int> &levels, int level, bool on)
{
    QList<int> next = levels;
    if (on && !next.contains(level)) {
        next.append(level);
    } else if (!on) {
        next.removeOne(level);
    }
    return next;
}

} // namespace zeph
