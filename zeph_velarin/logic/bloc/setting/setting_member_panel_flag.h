#pragma once

#include "logic/cubit/member_panel/member_panel_flag.h"

#include <QPointer>

namespace zeph {

class SettingHolder;

/// The member panel flag the client runs with: the signed-in user's `SettingBloc` keeps it (per
/// user, mirrored into `SettingsProvider`). Until a window's setting holder is attached, and
/// after it is gone, the panel counts as shown, the value a user who never hid it has.
class SettingMemberPanelFlag final : public MemberPanelFlag {
    Q_OBJECT

public:
    using MemberPanelFlag::MemberPanelFlag;

    [[nodiscard]] bool shown() const override;
    void setShown(bool shown) override;

    /// Follows `holder` from now on (a later window's holder replaces an earlier one).
    void attach(SettingHolder *holder);

private:
    QPointer<SettingHolder> m_holder;
    QMetaObject::Connection m_changes;
    bool m_last = true;
};

} // namespace zeph
