#pragma once

namespace zeph {

class MainWindowPages;
class SessionContext;
class SettingsProvider;

/// Makes the membership dialog the process's one (the send bar's large-file offer, the GIF
/// prompts, the account pages) and shows the membership page at "/setting/vip".
void installMembership(MainWindowPages &pages, const SessionContext &session, SettingsProvider &settings);

} // namespace zeph
