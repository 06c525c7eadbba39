#pragma once

#include <memory>

namespace zeph {

class MainWindowPages;
class MembershipDialog;
class SessionContext;
class SettingsProvider;
struct ViewSources;

/// The membership dialog for the signed-in user of `session`: the one the start-up code hands to
/// the pages that offer the membership (the account and membership pages, the send bar's
/// large-file offer, the GIF prompts); `views`: what its header shows the avatar from.
[[nodiscard]] std::shared_ptr<MembershipDialog> makeMembershipDialog(const SessionContext &session, SettingsProvider &settings,
                                                                     const ViewSources &views);

/// Shows the membership page at "/setting/vip"; its offer opens `membership`; `views`: what its
/// member strip shows the avatar from.
void installMembership(MainWindowPages &pages, const ViewSources &views, std::shared_ptr<MembershipDialog> membership);

} // namespace zeph
