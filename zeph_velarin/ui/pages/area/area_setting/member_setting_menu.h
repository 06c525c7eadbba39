#pragma once

#include "logic/bloc/area/area_state.h"
#include "ui/pages/area/menus/area_menu_entries.h"

#include <functional>
#include <vector>

namespace zeph {

/// What the members page's row menu is built from, read when it opens.
struct MemberSettingMenuInputs {
    QString uid;
    bool isSelf = false;
    int memberLevel = 2;
    qint64 voiceBanEnd = 0;
    qint64 textBanEnd = 0;
    /// The level the role holder holds (the radio mark of "身份组").
    int heldLevel = 0;
};

/// The members page's row menu: only "个人资料" on the own row; else "个人资料", "私信", the
/// mute, silence and ban entries, "身份组", and "所有权转让" for the owner on anyone not an
/// owner, each section behind a divider the menu drops when it is empty. `transfer` is what
/// "所有权转让" runs.
[[nodiscard]] std::vector<select_ui::ContextMenuAction> memberSettingMenuEntries(const AreaState &state,
                                                                                  const MemberSettingMenuInputs &inputs,
                                                                                  const MenuSink &sink,
                                                                                  std::function<void()> transfer);

} // namespace zeph
