#include "ui/pages/discover/discover_menu_entries.h"

#include "etc/helpers/clipboard_service.h"

namespace zeph {

using select_ui::ContextMenuAction;

void copyDiscoverCode(const QString &code)
{
    if (!code.isEmpty()) {
        ClipboardService::copy(code, true);
    }
}

std::vector<ContextMenuAction> discoverMenuEntries(const DiscoverListItem &entry, const DiscoverMembership &membership,
                                                   const MenuSink &sink, std::function<void()> join)
{
    std::vector<ContextMenuAction> entries;
    entries.push_back(ContextMenuAction::make(QStringLiteral("复制域ID"), {.onTap = [code = entry.code] {
                                                                               copyDiscoverCode(code);
                                                                           }}));
    const bool leavable = membership.joined && !membership.owner;
    if (membership.joined) {
        entries.push_back(invitationEntry(entry.area, sink));
        entries.push_back(ContextMenuAction::divider());
    }
    if (leavable) {
        entries.push_back(ContextMenuAction::divider());
        entries.push_back(quitAreaEntry(entry.area, sink));
    }
    if (!membership.joined) {
        entries.push_back(ContextMenuAction::make(QStringLiteral("加入域"), {.onTap = [join = std::move(join)] {
                                                                                if (join) {
                                                                                    join();
                                                                                }
                                                                            }}));
    }
    return entries;
}

} // namespace zeph
