#include "ui/pages/area/area_setting/member_setting_menu.h"

namespace zeph {

using select_ui::ContextMenuAction;

std::vector<ContextMenuAction> memberSettingMenuEntries(const AreaState &state, const MemberSettingMenuInputs &in,
                                                        const MenuSink &sink, std::function<void()> transfer)
{
    std::vector<ContextMenuAction> entries;
    entries.push_back(personalInformationEntry(in.uid, sink));
    if (in.isSelf) {
        return entries;
    }
    entries.push_back(privateLetterEntry(in.uid, sink));
    entries.push_back(ContextMenuAction::divider());
    for (auto entry : {silenceEntry(state, in.memberLevel, in.textBanEnd, sink),
                       muteEntry(state, in.memberLevel, in.voiceBanEnd, sink), bannedEntry(state, in.memberLevel, sink)}) {
        if (entry) {
            entries.push_back(std::move(*entry));
        }
    }
    entries.push_back(ContextMenuAction::divider());
    if (auto roles = identityGroupEntry(state, in.memberLevel, in.heldLevel, sink)) {
        entries.push_back(std::move(*roles));
    }
    entries.push_back(ContextMenuAction::divider());
    if (in.memberLevel != 16 && state.level == 16) {
        entries.push_back(ContextMenuAction::make(QStringLiteral("所有权转让"), {.onTap = std::move(transfer)}));
    }
    return entries;
}

} // namespace zeph
