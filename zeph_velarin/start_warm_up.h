#pragma once

namespace zeph {

/// Loads what the first window needs anyway: the SQLite driver the state store opens, the font
/// database, the faces of the interface font in the weights the login window draws and the
/// icon and image plugins. Start-up runs it at the beginning of its fixed pause before the
/// store, while the UI thread is idle, so none of it lands between that pause and the login
/// window. Safe to run more than once.
void warmUpBeforeWindow();

} // namespace zeph
