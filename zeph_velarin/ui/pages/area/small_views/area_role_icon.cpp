#include "ui/pages/area/small_views/area_role_icon.h"

#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QHBoxLayout>

namespace zeph {

QString AreaRoleIcon::iconFor(int level)
{
    switch (level) {
    case 2: return QStringLiteral("assets/vectors/area/icon_guest.svg");
    case 4: return QStringLiteral("assets/vectors/area/icon_admin.svg");
    case 8: return QStringLiteral("assets/vectors/area/icon_senior_admin.svg");
    case 16: return QStringLiteral("assets/vectors/area/icon_area_owner.svg");
    default: return QStringLiteral("assets/vectors/area/icon_visitor.svg");
    }
}

AreaRoleIcon::AreaRoleIcon(int level, QWidget *parent)
    : QWidget(parent)
    , m_source(iconFor(level))
{
    setObjectName(QStringLiteral("AreaRoleIcon"));
    ui::FixedIconProps props;
    props.source = m_source;
    props.size = 7;
    props.fit = ui::BoxFit::contain;
    auto *icon = new ui::FixedIcon(props, this);
    // The level icons carry their own colours.
    icon->setProperty("ownColours", true);
    new ui::TooltipWrapper(icon, ui::TooltipWrapperProps{.offset = QPointF(0, 10)});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
}

} // namespace zeph
