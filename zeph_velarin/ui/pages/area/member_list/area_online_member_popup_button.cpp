#include "ui/pages/area/member_list/area_online_member_popup_button.h"

#include "logic/cubit/member_panel/member_panel_flag.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QHBoxLayout>

namespace zeph {

AreaOnlineMemberPopupButton::AreaOnlineMemberPopupButton(MemberPanelFlag &flag, QWidget *parent)
    : QWidget(parent)
    , m_flag(&flag)
{
    setObjectName(QStringLiteral("memberListButton"));
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/area/member_popup.svg");
    props.size = 24;
    props.onTap = [this] {
        if (m_flag) {
            m_flag->setShown(!m_flag->shown());
        }
    };
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    present(flag.shown());
    connect(&flag, &MemberPanelFlag::shownChanged, this, [this](bool shown) { present(shown); });
}

void AreaOnlineMemberPopupButton::present(bool shown)
{
    ui::BoxedIconProps next = m_icon->props();
    next.source = shown ? QStringLiteral("assets/vectors/area/member_close.svg")
                        : QStringLiteral("assets/vectors/area/member_popup.svg");
    next.tooltip = shown ? QStringLiteral("收起成员列表") : QStringLiteral("展开成员列表");
    m_icon->setProps(next);
    m_icon->setObjectName(shown ? QStringLiteral("memberListHide") : QStringLiteral("memberListShow"));
}

} // namespace zeph
