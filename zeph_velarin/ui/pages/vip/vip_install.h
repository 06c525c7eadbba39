#pragma once

#include <memory>

namespace zeph {

class MainWindowPages;
class MembershipDialog;
class SessionContext;
class SettingsProvider;

/// The membership dialog for the signed-in user of `session`: the one the start-up code hands to
/// the pages that offer the membership (the account and membership pages, the send bar's
/// large-file offer, the GIF prompts).
[[nodiscard]] std::shared_ptr<MembershipDialog> makeMembershipDialog(const SessionContext &session, SettingsProvider &settings);

/// Shows the membership page at "/setting/vip"; its offer opens `membership`.
void installMembership(MainWindowPages &pages, std::shared_ptr<MembershipDialog> membership);

} // namespace zeph
