#include "logic/bloc/setting/setting_member_panel_flag.h"

#include "logic/bloc/setting/setting_bloc.h"

namespace zeph {

bool SettingMemberPanelFlag::shown() const
{
    return m_holder ? m_holder->isPopupMemberView() : true;
}

void SettingMemberPanelFlag::setShown(bool shown)
{
    if (m_holder) {
        m_holder->setPopupMemberView(shown);
    }
}

void SettingMemberPanelFlag::attach(SettingHolder *holder)
{
    disconnect(m_changes);
    m_holder = holder;
    if (holder != nullptr) {
        m_changes = connect(holder, &SettingHolder::popupMemberViewChanged, this, [this](bool shown) {
            if (shown != m_last) {
                m_last = shown;
                Q_EMIT shownChanged(shown);
            }
        });
    }
    const bool now = shown();
    if (now != m_last) {
        m_last = now;
        Q_EMIT shownChanged(now);
    }
}

} // namespace zeph
